#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

#include <array>
#include <vector>

namespace engine {

/// Chooses the point lights one object is lit by, so a draw never evaluates more than a few however many lamps
/// the store holds: of the frame's lights, those whose range reaches the object's box, nearest first.
class PointLightPicker {
public:
    static constexpr int MaxPerObject = 4;

    /// `lights`: position in xyz, range in w (metres). Indices into `lights`, nearest first; -1 where fewer
    /// reach. Equally near lights keep their order in `lights`.
    static std::array<int, MaxPerObject> Pick(const std::vector<Vector4>& lights, const Bounds& bounds);
};

} // namespace engine
