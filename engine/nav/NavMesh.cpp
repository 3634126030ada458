/*
 * Static queries that look up the navigation world on each call and forward to it; without one
 * they return false, and CalculatePath has by then emptied the caller's corners.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/World.h"
#include "engine/nav/NavigationWorld.h"

namespace engine {

bool NavMesh::SamplePosition(Vector3 point, float maxDistance, Vector3& out) {
    NavigationWorld* nav = NavigationWorld::Find();
    return nav && nav->SamplePosition(point, maxDistance, out);
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
    corners.clear();
    NavigationWorld* nav = NavigationWorld::Find();
    return nav && nav->CalculatePath(from, to, corners);
}

bool NavMesh::IsBuilt() {
    NavigationWorld* nav = NavigationWorld::Find();
    return nav && nav->HasSurface();
}

} // namespace engine
