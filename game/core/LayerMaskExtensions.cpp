/*
 * Turns engine layer masks into single layer numbers and tests membership; the object, collider
 * and transform overloads all end in the numeric test.
 */
#include "game/core/LayerMaskExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Quillmarsh::Aislewise {

int32_t LayerMaskExtensions::ToSingleLayer(LayerMask mask) {
    if (mask == 0)
        return 0;
    // Starting at 1 and going up makes the lowest layer win: mask 0b1100 gives 2.
    for (int32_t layer = 1; layer < 32; ++layer)
        if (mask & (LayerMask{1} << layer))
            return layer;
    return -1;
}

bool LayerMaskExtensions::Contains(LayerMask mask, int32_t layer) {
    // Modulo as the engine's shift would wrap it, without the undefined shift of a negative layer.
    const uint32_t bit = static_cast<uint32_t>(layer) % 32u;
    // Layer 35 tests bit 3, and layer -1 converts to 4294967295 and tests bit 31.
    return (mask & (LayerMask{1} << bit)) != 0;
}

bool LayerMaskExtensions::Contains(LayerMask mask, const engine::GameObject& object) {
    return Contains(mask, object.Layer());
}

bool LayerMaskExtensions::Contains(LayerMask mask, const engine::Collider& collider) {
    return Contains(mask, collider.GetGameObject());
}

bool LayerMaskExtensions::Contains(LayerMask mask, const engine::Transform& transform) {
    return Contains(mask, transform.GetGameObject());
}

} // namespace Quillmarsh::Aislewise
