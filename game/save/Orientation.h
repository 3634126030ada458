#pragma once
#include "engine/math/Types.h"
#include "game/save/SavedField.h"

namespace Quillmarsh::Aislewise {

/// A world rotation as the save file stores it: the quaternion's components exactly, never normalised.
struct Orientation {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    Orientation() = default;
    explicit Orientation(const engine::Quaternion& rotation)
        : X(rotation.x), Y(rotation.y), Z(rotation.z), W(rotation.w) {}

    engine::Quaternion ToQuaternion() const { return engine::Quaternion(W, X, Y, Z); }

    static constexpr SavedClass Saved{"Quillmarsh.Aislewise.Orientation", true};
    static constexpr auto SavedFields() {
        return std::tuple{Property("X", &Orientation::X), Property("Y", &Orientation::Y),
                          Property("Z", &Orientation::Z), Property("W", &Orientation::W)};
    }
};

} // namespace Quillmarsh::Aislewise
