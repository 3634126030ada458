/*
 * Converts an engine vector to three saved floats and back unchanged, and lists them by name for
 * the serializer.
 */
#pragma once
#include "engine/math/Types.h"
#include "game/save/SavedField.h"

namespace Quillmarsh::Aislewise {

/// A world position as the save file stores it.
struct Location {
    float X = 0;
    float Y = 0;
    float Z = 0;

    Location() = default;
    explicit Location(const engine::Vector3& position) : X(position.x), Y(position.y), Z(position.z) {}

    engine::Vector3 ToVector3() const { return {X, Y, Z}; }

    static constexpr SavedClass Saved{"Quillmarsh.Aislewise.Location", true};
    static constexpr auto SavedFields() {
        // The order here is the order in the file, so swapping entries changes the bytes.
        return std::tuple{Property("X", &Location::X), Property("Y", &Location::Y), Property("Z", &Location::Z)};
    }
};

} // namespace Quillmarsh::Aislewise
