#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <array>
#include <string_view>

namespace engine {

class Animator;
class Transform;

enum class FigureLimb { Torso, Head, LeftArm, RightArm, LeftLeg, RightLeg };

/// Rotations (Euler degrees) added to each limb's authored rotation, indexed by `FigureLimb`.
struct FigurePose {
    std::array<Vector3, 6> limbs{};
    Vector3& operator[](FigureLimb limb) { return limbs[static_cast<size_t>(limb)]; }
    const Vector3& operator[](FigureLimb limb) const { return limbs[static_cast<size_t>(limb)]; }
};

/// Poses a simple jointed body — descendants named "Torso", "Head", "LeftArm", "RightArm", "LeftLeg",
/// "RightLeg", each pivoting at its joint and hanging along -Y — after the animator on the same object,
/// in the late update so it follows this frame's state. The pose comes from the state's `pose` tag:
/// Idle, Walk, PickLow, PickMedium (or Pick), PickHigh, Scan, Pay (HandOver, Take) and Talk; anything
/// else stands idle. Missing limbs are skipped.
class JointedFigure : public Component {
public:
    /// Degrees the legs swing to each side in a walk; the arms swing 70% of it.
    float walkSwingDegrees = 28.0f;
    /// Degrees of the idle body sway.
    float swayDegrees = 2.5f;

    static constexpr std::array<std::string_view, 6> kLimbNames{"Torso",    "Head",    "LeftArm",
                                                                "RightArm", "LeftLeg", "RightLeg"};

    /// The pose for a pose tag at `phase` (0 to 1 through the clip) and `seconds` in the state.
    FigurePose PoseFor(std::string_view pose, float phase, float seconds) const;
    /// The limb found at creation; nullptr when the figure has none of that name.
    Transform* Limb(FigureLimb limb) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::array<Ref<Transform>, 6> limbs;
    std::array<Quaternion, 6> restRotations{};
};

} // namespace engine
