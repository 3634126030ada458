#pragma once
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

#include <vector>

namespace engine {

class Animator;

/// Advances every enabled animator on an active object once per frame, after navigation, on scaled time.
class AnimationSystem : public WorldSystem {
public:
    int Order() const override { return 10; }
    void AdvanceSimulation(float deltaTime) override;

    void Register(Animator& animator);
    void Unregister(const Animator& animator);

private:
    std::vector<Ref<Animator>> animators;
};

} // namespace engine
