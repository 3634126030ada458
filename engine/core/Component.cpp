/*
 * Switches a component on and off with its matching hooks, and passes routine requests to the
 * current world's scheduler. The enabled flag is stored before any hook can run.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

void Component::SetEnabled(bool value) {
    if (enabled == value)
        return;
    enabled = value;
    World::NoteHierarchyChange();
    if (!IsAlive() || !owner->isLive || owner->isPrototype)
        return;
    if (value) {
        // On an inactive object only the flag changes; no wake is requested here.
        if (owner->IsActiveInHierarchy())
            World::Current().WakeComponent(*this);
    } else if (enableCalled) {
        // Cleared before the hook, so an OnDisable that toggles the component is not entered again
        // on the same flag.
        enableCalled = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && enabled && owner->IsActiveInHierarchy();
}

// Only the object's activity counts: a disabled component can still start a routine.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !owner->IsActiveInHierarchy()) {
        Log::Warning("'{}': a routine cannot start on an inactive or destroyed object", owner->Name());
        return {};
    }
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // With no current world, stopping does nothing.
    if (World* world = World::CurrentOrNull())
        world->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (World* world = World::CurrentOrNull())
        world->Routines().StopAllOf(*this);
}

} // namespace engine
