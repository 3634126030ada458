#pragma once

#include <vector>

namespace engine {
class Transform;
}

namespace Quillmarsh::Aislewise {

struct NightLights;

/// Outside the store: the ground of the site, the pavement in front with its street lamps and trees, the
/// street with its lanes, the buildings across it, the site's invisible bounds and the customers' spawn points
/// at the pavement's ends.
class StreetScene {
public:
    /// Builds it into the scene being built; the spawn points.
    static std::vector<engine::Transform*> Build(NightLights& night);
};

} // namespace Quillmarsh::Aislewise
