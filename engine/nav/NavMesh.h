#pragma once
#include "engine/math/Types.h"

#include <vector>

namespace engine {

/// Queries on the current world's navigation surface.
class NavMesh {
public:
    /// The nearest surface point within maxDistance (metres) of point; false if none.
    static bool SamplePosition(Vector3 point, float maxDistance, Vector3& out);
    /// Path corners from one surface point to another (both snapped first); false without a surface.
    /// A partial path ends at the nearest reachable point.
    static bool CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);
    /// A surface exists in the current world.
    static bool IsBuilt();
};

} // namespace engine
