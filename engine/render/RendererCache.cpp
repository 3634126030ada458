/*
 * Keeps a per-renderer list of box, layer, transparency and triangle count between frames. Refresh
 * compares four change counters and the world with those of the last build; a difference runs
 * Rebuild, otherwise only entries on moved transforms get new boxes. Entries on one transform are
 * linked by index, so one move reaches them all.
 */
#include "engine/render/RendererCache.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Needs entry.renderer set and a mesh on it, which Rebuild checks first; the chain link is left
// alone.
void RendererCache::Restate(Entry& entry) const {
    const MeshRenderer& r = *entry.renderer;
    entry.bounds = r.Bounds();
    entry.layer = r.GetGameObject().Layer();
    entry.isTransparent = r.SharedMaterial()->IsTransparent();
    entry.triangles = static_cast<int>(r.GetMesh()->TriangleCount());
}

void RendererCache::Rebuild(World& world) {
    entries.clear();
    firstOnTransform.clear();
    world.ForEachObjectOfType<MeshRenderer>([&](MeshRenderer& r) {
        if (!r.IsEnabled() || !r.GetMesh())
            return;
        Entry entry;
        entry.renderer = &r;
        Restate(entry);
        const auto index = static_cast<int32_t>(entries.size());
        // The map holds a transform's first entry only. If entries 2 and 5 share one, the map
        // keeps 2, entry 2 links to 5, and 5 keeps -1 as the end.
        auto [at, isNew] = firstOnTransform.try_emplace(&r.GetTransform(), index);
        if (!isNew) {
            // Appended at the end of that transform's chain, which keeps no tail: chains are short.
            Entry* last = &entries[static_cast<size_t>(at->second)];
            while (last->nextOnTransform >= 0)
                last = &entries[static_cast<size_t>(last->nextOnTransform)];
            last->nextOnTransform = index;
        }
        entries.push_back(entry);
    });
}

const std::vector<RendererCache::Entry>& RendererCache::Refresh(World& world) {
    // Read before the rebuild and stored afterwards as read, so a change made while rebuilding
    // still shows as a difference next time.
    const uint64_t hierarchy = World::HierarchyVersion();
    const uint64_t layers = GameObject::LayerVersion();
    const uint64_t renderers = MeshRenderer::ChangeVersion();
    const uint64_t transparency = Material::TransparencyVersion();
    wasRebuilt = &world != builtFor || hierarchy != hierarchyVersion || layers != layerVersion ||
                 renderers != rendererVersion || transparency != transparencyVersion;
    // Taken on a rebuild too, so moves already covered by it are not worked through again next
    // frame.
    std::vector<Transform*> movedTransforms = Transform::TakeMovedFollowed(TransformFollower::Render);
    moved.clear();
    if (wasRebuilt) {
        Rebuild(world);
        builtFor = &world;
        hierarchyVersion = hierarchy;
        layerVersion = layers;
        rendererVersion = renderers;
        transparencyVersion = transparency;
    }
    for (Transform* t : movedTransforms) {
        auto it = firstOnTransform.find(t);
        if (it == firstOnTransform.end()) {
            // Another world's renderer: that world's collection still has to hear of it.
            if (t->IsFollowed(TransformFollower::Render))
                t->RequeueMove(TransformFollower::Render);
            continue;
        }
        if (wasRebuilt)
            continue; // the rebuild has just read it
        for (int32_t i = it->second; i >= 0; i = entries[static_cast<size_t>(i)].nextOnTransform) {
            entries[static_cast<size_t>(i)].bounds = entries[static_cast<size_t>(i)].renderer->Bounds();
            moved.push_back(i);
        }
    }
    return entries;
}

} // namespace engine
