#pragma once
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// A headless world for tests: fixed-dt stepping, seeded random draws, log capture and a state hash.
class TestWorld {
public:
    explicit TestWorld(uint32_t seed = 12345);
    ~TestWorld();

    engine::World& World() { return *world; }
    engine::LogCapture& Log() { return *log; }

    void Step(float dt = 1.0f / 60.0f) { world->Step(dt); }
    void RunFrames(int frames, float dt = 1.0f / 60.0f);
    /// Steps whole frames until at least `seconds` of unscaled time have passed.
    void RunFor(float seconds, float dt = 1.0f / 60.0f);
    /// Steps until the condition holds (checked after each frame); false if `maxSeconds` ran out.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds, float dt = 1.0f / 60.0f);
    void ScriptRandom(std::vector<float> unitValues);

    /// A hash of every alive object's name, flags, layer, local pose and component count, the frame count
    /// and the random generator: equal runs give equal hashes.
    uint64_t StateHash() const;

private:
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::World> world;
};

/// Collects labelled events with their frame numbers, for checking call order.
class FrameRecorder {
public:
    void Record(const std::string& label);
    const std::vector<std::string>& Events() const { return events; }
    /// Events as "frame:label" joined by spaces.
    std::string Joined() const;
    void Clear() { events.clear(); }

private:
    std::vector<std::string> events;
};

/// Records each lifecycle hook as "<name>.<Hook>" into a recorder; optional actions run inside hooks.
class HookRecorder : public engine::Component {
public:
    HookRecorder(FrameRecorder& recorder, std::string name) : recorder(&recorder), name(std::move(name)) {}
    std::function<void(HookRecorder&)> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;

protected:
    void Awake() override;
    void OnEnable() override { recorder->Record(name + ".OnEnable"); }
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { recorder->Record(name + ".OnDisable"); }
    void OnDestroy() override;

private:
    FrameRecorder* recorder;
    std::string name;
};

} // namespace testing_support
