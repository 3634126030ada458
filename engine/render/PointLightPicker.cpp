/*
 * Walks the lights once, keeping a short list sorted by distance to the box: each light that
 * reaches is inserted at its place and the farthest falls off the end, so the full list is never
 * sorted.
 */
#include "engine/render/PointLightPicker.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

std::array<int, PointLightPicker::MaxPerObject> PointLightPicker::Pick(const std::vector<Vector4>& lights,
                                                                       const Bounds& bounds) {
    std::array<int, MaxPerObject> chosen;
    chosen.fill(-1);
    std::array<float, MaxPerObject> nearest{};
    int count = 0;
    for (size_t i = 0; i < lights.size(); ++i) {
        const Vector4& light = lights[i];
        // Squared distance from the light to the nearest point of the box (0 inside it).
        Vector3 outside = glm::max(glm::abs(Vector3(light) - bounds.center) - bounds.extents, Vector3(0.0f));
        float d = glm::dot(outside, outside);
        // A light whose range ends exactly on the box is left out, as is one with range 0.
        if (!(d < light.w * light.w))
            continue;
        int at = count;
        while (at > 0 && nearest[static_cast<size_t>(at - 1)] > d)
            --at;
        if (at >= MaxPerObject)
            continue;
        // With two held and at = 0, k starts at 2 and both move up; with four held it starts at 3,
        // overwriting the farthest.
        for (int k = std::min(count, MaxPerObject - 1); k > at; --k) {
            nearest[static_cast<size_t>(k)] = nearest[static_cast<size_t>(k - 1)];
            chosen[static_cast<size_t>(k)] = chosen[static_cast<size_t>(k - 1)];
        }
        nearest[static_cast<size_t>(at)] = d;
        chosen[static_cast<size_t>(at)] = static_cast<int>(i);
        count = std::min(count + 1, MaxPerObject);
    }
    return chosen;
}

} // namespace engine
