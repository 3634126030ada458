#pragma once
// Private to engine/render: what the frame's collection knows about every mesh renderer between frames.
#include "engine/math/Bounds.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class MeshRenderer;
class Transform;
class World;

/// The enabled mesh renderers on active objects, in registry order, with what culling needs of them. Kept from
/// frame to frame: rebuilt when anything is created, destroyed, (de)activated, re-parented or re-layered, or a
/// renderer's mesh or material changes; otherwise only the boxes of renderers whose transforms moved are worked
/// out again, so a still renderer costs nothing until it is seen.
class RendererCache {
public:
    struct Entry {
        MeshRenderer* renderer = nullptr;
        Bounds bounds;
        int layer = 0;
        bool isTransparent = false;
        int triangles = 0;
        /// The next entry on the same transform, or -1.
        int32_t nextOnTransform = -1;
    };

    const std::vector<Entry>& Refresh(World& world);
    /// Whether the latest Refresh rebuilt the entries.
    bool WasRebuilt() const { return wasRebuilt; }
    /// The entries whose boxes the latest Refresh worked out again after a move; empty after a rebuild, which
    /// works out every box.
    const std::vector<int32_t>& Moved() const { return moved; }

private:
    void Rebuild(World& world);
    void Restate(Entry& entry) const;

    std::vector<Entry> entries;
    std::vector<int32_t> moved;
    std::unordered_map<const Transform*, int32_t> firstOnTransform;
    const World* builtFor = nullptr;
    uint64_t hierarchyVersion = ~0ull;
    uint64_t layerVersion = ~0ull;
    uint64_t rendererVersion = ~0ull;
    uint64_t transparencyVersion = ~0ull;
    bool wasRebuilt = false;
};

} // namespace engine
