#pragma once
#include <cstdint>

namespace engine {
class GameObject;
class Collider;
class Transform;
} // namespace engine

namespace Quillmarsh::Aislewise {

/// A layer mask is the engine's 32-bit set of layers: bit n stands for layer n.
using LayerMask = uint32_t;

class LayerMaskExtensions {
public:
    /// 0 for the empty mask, else the lowest of layers 1 to 31 in the mask, else -1: layer 0 is never
    /// picked, so a mask holding only layer 0 gives -1.
    static int32_t ToSingleLayer(LayerMask mask);
    /// The layer is taken modulo 32.
    static bool Contains(LayerMask mask, int32_t layer);
    static bool Contains(LayerMask mask, const engine::GameObject& object);
    static bool Contains(LayerMask mask, const engine::Collider& collider);
    static bool Contains(LayerMask mask, const engine::Transform& transform);
};

} // namespace Quillmarsh::Aislewise
