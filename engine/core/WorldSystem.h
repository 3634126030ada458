#pragma once

namespace engine {

/// A service stepped by the world in its frame phases (input, physics, navigation, animation,
/// drawing). Each phase hook is optional; systems of one phase run by ascending `Order()`.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual int Order() const { return 0; }
    /// Phase 1.
    virtual void SampleInput() {}
    /// Phase 3: scaled frame time; the system runs its own fixed-step accumulator and contacts.
    virtual void StepPhysics(float /*deltaTime*/) {}
    /// Phase 7: navigation crowd, then animators.
    virtual void AdvanceSimulation(float /*deltaTime*/) {}
    /// Phase 9 (windowed only).
    virtual void Draw() {}
    /// After the scene switch has destroyed the old scene's objects.
    virtual void OnSceneLoaded() {}
};

} // namespace engine
