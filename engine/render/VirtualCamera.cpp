/*
 * Picks the camera to view through from a cached list of enabled candidates, rebuilt when the
 * world or its hierarchy version changes, then compares priority and activation stamp on every
 * call.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/World.h"

#include <vector>

namespace engine {

VirtualCamera* VirtualCamera::Live() {
    World* world = World::CurrentOrNull();
    if (!world)
        return nullptr;
    // The candidates change only with what is active; priorities are fields, so the choice is made each time.
    static World* cachedWorld = nullptr;
    static uint64_t cachedVersion = 0;
    static std::vector<Ref<VirtualCamera>> candidates;
    if (world != cachedWorld || World::HierarchyVersion() != cachedVersion) {
        candidates.clear();
        for (VirtualCamera* cam : world->FindObjectsOfType<VirtualCamera>())
            if (cam->IsEnabled())
                candidates.emplace_back(cam);
        cachedWorld = world;
        cachedVersion = World::HierarchyVersion();
    }
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : candidates) {
        VirtualCamera* cam = ref.Get();
        if (!cam)
            continue;
        // With priorities 10, 20, 20 and stamps 9, 3, 5, the third camera wins.
        if (!best || cam->priority > best->priority ||
            (cam->priority == best->priority && cam->activationStamp > best->activationStamp))
            best = cam;
    }
    return best;
}

void VirtualCamera::OnEnable() {
    // Stamps start at 1 and grow, so a later enable beats an earlier one.
    activationStamp = nextStamp++;
}

} // namespace engine
