#pragma once
#include "engine/math/Types.h"

namespace Quillmarsh::Aislewise {

/// A world position as the save file stores it.
struct Location {
    float X = 0;
    float Y = 0;
    float Z = 0;

    Location() = default;
    explicit Location(const engine::Vector3& position) : X(position.x), Y(position.y), Z(position.z) {}

    engine::Vector3 ToVector3() const { return {X, Y, Z}; }
};

} // namespace Quillmarsh::Aislewise
