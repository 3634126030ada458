/*
 * Keeps one reference per registered animator and advances those that are alive and enabled by the
 * frame's time step.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"

#include <algorithm>

namespace engine {

void AnimationSystem::Register(Animator& animator) {
    // A repeated registration is ignored; a second entry would advance the animator twice per
    // frame.
    for (auto& a : animators)
        if (a.Raw() == &animator)
            return;
    animators.emplace_back(&animator);
}

void AnimationSystem::Unregister(const Animator& animator) {
    std::erase_if(animators, [&](const Ref<Animator>& a) { return a.Raw() == &animator; });
}

void AnimationSystem::AdvanceSimulation(float deltaTime) {
    std::erase_if(animators, [](const Ref<Animator>& a) { return !a.IsAlive(); });
    // Event handlers may create, enable or destroy animators meanwhile.
    auto snapshot = animators;
    // Each reference is checked at its turn, so an animator destroyed or disabled by an earlier
    // handler is skipped, while one registered meanwhile waits for the next call.
    for (auto& ref : snapshot)
        if (Animator* animator = ref.Get(); animator && animator->IsActiveAndEnabled())
            animator->Advance(deltaTime);
}

} // namespace engine
