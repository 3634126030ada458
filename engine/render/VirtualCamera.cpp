#include "engine/render/VirtualCamera.h"

#include "engine/core/World.h"

namespace engine {

VirtualCamera* VirtualCamera::Live() {
    World* world = World::CurrentOrNull();
    if (!world)
        return nullptr;
    VirtualCamera* best = nullptr;
    for (VirtualCamera* cam : world->FindObjectsOfType<VirtualCamera>()) {
        if (!cam->IsEnabled())
            continue;
        if (!best || cam->priority > best->priority ||
            (cam->priority == best->priority && cam->activationStamp > best->activationStamp))
            best = cam;
    }
    return best;
}

void VirtualCamera::OnEnable() {
    activationStamp = nextStamp++;
}

} // namespace engine
