/*
 * Advances a world frame by frame with a step length the caller gives, and reduces its state to
 * one number so that two runs can be compared. Random draws and the clock are static engine state
 * outside the world object, so the constructor seeds the generator and drops any script, and the
 * destructor drops the script again. Hook recorders write through a frame recorder, which stamps
 * each entry with the current frame count.
 */
#include "tests/support/TestWorld.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>
#include <cstring>
#include <sstream>

namespace testing_support {

TestWorld::TestWorld(uint32_t seed)
    : log(std::make_unique<engine::LogCapture>(true)), world(std::make_unique<engine::World>()) {
    engine::Random::InitState(seed);
    engine::Random::ClearScript();
}

TestWorld::~TestWorld() {
    // The world goes first, while the log capture is still alive, and the script is cleared only
    // after teardown has run.
    world.reset();
    engine::Random::ClearScript();
}

void TestWorld::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world->Step(dt);
}

void TestWorld::RunFor(float seconds, float dt) {
    // The small subtraction absorbs rounding in the division: 0.5 s at 1/60 s gives 30 frames,
    // even if the quotient lands just above 30.
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4));
    RunFrames(frames, dt);
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, float maxSeconds, float dt) {
    double end = engine::Time::unscaledTime + maxSeconds;
    // With a limit of zero no frame runs and the result is false, even if the condition already
    // holds.
    while (engine::Time::unscaledTime < end) {
        world->Step(dt);
        if (condition()) return true;
    }
    return false;
}

void TestWorld::ScriptRandom(std::vector<float> unitValues) { engine::Random::Script(std::move(unitValues)); }

namespace {
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // Hashes the raw bytes of the value, so a type with padding could hash differently for equal
    // values.
    template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
};
} // namespace

uint64_t TestWorld::StateHash() const {
    Fnv f;
    for (engine::GameObject* go : world->Objects()) {
        if (!go->IsAlive()) continue;
        f.Bytes(go->Name().data(), go->Name().size());
        f.Value(go->IsActiveSelf());
        f.Value(go->Layer());
        auto& t = go->GetTransform();
        engine::Vector3 p = t.LocalPosition(), s = t.LocalScale();
        engine::Quaternion q = t.LocalRotation();
        f.Value(p);
        f.Value(s);
        f.Value(q);
        f.Value(go->Components().size());
    }
    f.Value(engine::Time::frameCount);
    engine::RandomState state = engine::Random::State();
    std::string text;
    {
        // The generator's state is only reachable through its stream form.
        std::ostringstream out;
        out << state.generator;
        text = out.str();
    }
    f.Bytes(text.data(), text.size());
    return f.h;
}

void FrameRecorder::Record(const std::string& label) {
    events.push_back(std::to_string(engine::Time::frameCount) + ":" + label);
}

std::string FrameRecorder::Joined() const {
    std::string all;
    for (auto& e : events) {
        if (!all.empty()) all += ' ';
        all += e;
    }
    return all;
}

void HookRecorder::Awake() {
    // Recording comes before the action, so events the action logs follow the hook's own entry.
    recorder->Record(name + ".Awake");
    if (onAwake) onAwake(*this);
}
void HookRecorder::Start() {
    recorder->Record(name + ".Start");
    if (onStart) onStart(*this);
}
void HookRecorder::Update() {
    recorder->Record(name + ".Update");
    if (onUpdate) onUpdate(*this);
}
void HookRecorder::LateUpdate() {
    recorder->Record(name + ".LateUpdate");
    if (onLateUpdate) onLateUpdate(*this);
}
void HookRecorder::OnDestroy() {
    recorder->Record(name + ".OnDestroy");
    if (onDestroy) onDestroy(*this);
}

} // namespace testing_support
