/*
 * Turns the animator's current state into limb rotations. Awake looks up the six limbs once and
 * stores the rotation each has at that moment. LateUpdate then reads the animator, gets a set of
 * angles from PoseFor, mixes in the previous state's pose while a transition runs, and writes the
 * result to the limbs that were found. Each write starts from the stored rest rotation and not
 * from the limb's current one, so angles do not add up from frame to frame.
 */
#include "engine/anim/JointedFigure.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;

// Searches depth first: a child's whole subtree comes before its next sibling, so the first match
// in that order wins when a name occurs twice. The root itself is not tested, and a dead child is
// skipped together with everything below it.
Transform* FindDescendant(const Transform& root, std::string_view name) {
    for (Transform* child : root.Children()) {
        if (!child->GetGameObject().IsAlive())
            continue;
        if (child->GetGameObject().Name() == name)
            return child;
        if (Transform* found = FindDescendant(*child, name))
            return found;
    }
    return nullptr;
}

// Both branches name strings owned by `state`, so the view stays valid only as long as that state
// does; a temporary string here would leave it dangling.
std::string_view PoseTag(const AnimatorState& state) {
    return state.pose.empty() ? state.name : state.pose;
}

// Raising an arm forward is a negative pitch: a positive pitch turns the limb's forward side down.
constexpr float Forward(float degrees) {
    return -degrees;
}
} // namespace

void JointedFigure::Awake() {
    for (size_t i = 0; i < limbs.size(); ++i) {
        Transform* limb = FindDescendant(GetTransform(), kLimbNames[i]);
        limbs[i] = Ref<Transform>(limb);
        // A missing limb still fills its slot, which keeps this array in step with `limbs` and
        // `kLimbNames`.
        restRotations[i] = limb ? limb->LocalRotation() : QuaternionIdentity;
    }
}

Transform* JointedFigure::Limb(FigureLimb limb) const {
    return limbs[static_cast<size_t>(limb)].Get();
}

FigurePose JointedFigure::PoseFor(std::string_view pose, float phase, float seconds) const {
    FigurePose p;
    // One full swing per clip: +1 at phase 0.25, -1 at 0.75 and 0 at both ends, so a looping clip
    // closes without a jump.
    const float cycle = std::sin(kTwoPi * phase);
    // Rises and falls once through the clip: reaching out and back.
    const float reach = std::sin(kPi * std::clamp(phase, 0.0f, 1.0f));
    if (pose == "Walk") {
        // Each arm swings against the leg on its own side. At phase 0.25 with the default 28
        // degrees, the left leg is at 28 and the left arm at -19.6.
        p[FigureLimb::LeftLeg].x = walkSwingDegrees * cycle;
        p[FigureLimb::RightLeg].x = -walkSwingDegrees * cycle;
        p[FigureLimb::LeftArm].x = -0.7f * walkSwingDegrees * cycle;
        p[FigureLimb::RightArm].x = 0.7f * walkSwingDegrees * cycle;
        p[FigureLimb::Torso].y = 3.0f * cycle;
    } else if (pose == "PickLow") {
        p[FigureLimb::Torso].x = 35.0f * reach;
        p[FigureLimb::Head].x = 10.0f * reach;
        p[FigureLimb::RightArm].x = Forward(45.0f * reach);
    } else if (pose == "PickMedium" || pose == "Pick") {
        p[FigureLimb::Torso].x = 8.0f * reach;
        p[FigureLimb::RightArm].x = Forward(85.0f * reach);
    } else if (pose == "PickHigh") {
        p[FigureLimb::Head].x = -15.0f * reach;
        p[FigureLimb::RightArm].x = Forward(150.0f * reach);
    } else if (pose == "Scan") {
        p[FigureLimb::Head].x = 15.0f;
        p[FigureLimb::RightArm].x = Forward(70.0f);
        p[FigureLimb::RightArm].y = 20.0f * cycle;
        p[FigureLimb::LeftArm].x = Forward(40.0f);
    } else if (pose == "Pay" || pose == "HandOver" || pose == "Take") {
        // Fully extended after a third of the clip and held there, unlike `reach`, which returns:
        // phase 0.2 gives 0.6, phase 0.5 gives 1.
        const float extend = std::min(1.0f, 3.0f * std::max(phase, 0.0f));
        p[FigureLimb::RightArm].x = Forward(75.0f * extend);
        p[FigureLimb::Head].x = 8.0f * extend;
    } else if (pose == "Talk") {
        p[FigureLimb::Head].x = 6.0f * std::sin(2.0f * kTwoPi * phase);
        p[FigureLimb::RightArm].x = Forward(20.0f + 10.0f * cycle);
    } else {
        // Idle: a slow breath-like sway on its own clock, so it does not restart with each loop.
        const float sway = std::sin(kTwoPi * seconds / 3.0f);
        // One sway takes three seconds. The head and arms turn against the torso: at 0.75 seconds
        // with the default sway, the torso is at 2.5 degrees, the head at -1.25 and the arms at
        // -2.
        p[FigureLimb::Torso].z = swayDegrees * sway;
        p[FigureLimb::Head].z = -0.5f * swayDegrees * sway;
        p[FigureLimb::LeftArm].z = -swayDegrees * 0.8f * sway;
        p[FigureLimb::RightArm].z = -swayDegrees * 0.8f * sway;
    }
    return p;
}

void JointedFigure::LateUpdate() {
    const Animator* animator = GetComponent<Animator>();
    const AnimatorState* state = animator ? animator->CurrentState() : nullptr;
    FigurePose pose;
    if (state) {
        // The floor keeps the division below finite for a state of zero length.
        const float length = std::max(state->length, 1e-3f);
        const float phase = animator->StateTime() / length;
        const float seconds = animator->NormalizedTime() * length;
        pose = PoseFor(PoseTag(*state), phase, seconds);
        const float blend = animator->TransitionProgress();
        if (const AnimatorState* before = animator->PreviousState(); before && blend < 1.0f) {
            // The old pose held where it was left, faded out over the transition's duration.
            FigurePose from = PoseFor(PoseTag(*before), 1.0f, before->length);
            // Each angle is interpolated linearly on its own: an arm going from -75 to 0 is at
            // -56.25 when `blend` is 0.25.
            for (size_t i = 0; i < pose.limbs.size(); ++i)
                pose.limbs[i] = from.limbs[i] + (pose.limbs[i] - from.limbs[i]) * blend;
        }
    } else {
        // At zero seconds the sway is zero, so without an animator or a state the limbs take their
        // rest rotations.
        pose = PoseFor("Idle", 0.0f, 0.0f);
    }
    for (size_t i = 0; i < limbs.size(); ++i)
        if (Transform* limb = limbs[i].Get())
            limb->SetLocalRotation(restRotations[i] * Euler(pose.limbs[i]));
}

} // namespace engine
