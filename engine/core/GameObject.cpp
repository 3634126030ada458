/*
 * Creates game objects and keeps their active state, scene and components in step with the world.
 * A new object goes to the world, which owns it, then gets its transform and parent, and is woken
 * at once, queued while a build is open, or left inert as a prototype. Whether it is active is
 * cached against the world's hierarchy version, so later questions cost one comparison until that
 * version moves.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, bool isPrototype) : name(std::move(name)), isPrototype(isPrototype) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& world = World::Current();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), world.prototypeDepth > 0));
    GameObject* object = owned.get();
    auto transform = std::make_unique<Transform>();
    // Set before the object is registered or attached to, as other methods follow this pointer
    // without a check. Being attached first also puts the transform at index 0 of the components.
    object->transform = transform.get();
    world.RegisterObject(std::move(owned));
    object->AttachComponent(std::move(transform));
    // Parented before waking, so the object wakes in its final place in the hierarchy.
    if (parent)
        object->transform->SetParent(parent, false);
    if (object->isPrototype)
        return object;
    if (world.buildDepth > 0)
        world.pendingWake.push_back(object);
    else
        world.WakeObject(*object);
    return object;
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Log::Error("'{}': layer {} is outside 0 to 31", name, value);
        return;
    }
    // Setting the same layer again leaves the version alone, so systems that copy layers are not
    // made to look again.
    if (layer != value)
        ++layerVersion;
    layer = value;
}

bool GameObject::IsActiveInHierarchy() const {
    // Asked for every renderer and every lookup each frame.
    const uint64_t version = World::HierarchyVersion();
    if (activeCheckedAt == version)
        return activeCached;
    bool isActive = activeSelf && IsAlive();
    if (isActive)
        if (const Transform* parent = transform->Parent())
            isActive = parent->GetGameObject().IsActiveInHierarchy();
    activeCached = isActive;
    activeCheckedAt = version;
    return isActive;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value)
        return;
    // Asked before the flag changes, which caches the old answer; the version must then move, or
    // the second call would return that cached value. Under an inactive parent both answers are
    // false and nothing is woken or put to sleep.
    bool wasActive = IsActiveInHierarchy();
    activeSelf = value;
    World::NoteHierarchyChange();
    bool isActive = IsActiveInHierarchy();
    if (wasActive != isActive)
        OnHierarchyActiveChanged(isActive);
}

void GameObject::OnHierarchyActiveChanged(bool nowActive) {
    if (isPrototype || !isLive || !IsAlive())
        return;
    World& world = World::Current();
    if (nowActive)
        world.WakeHierarchy(*this);
    else
        world.SleepHierarchy(*this);
}

Scene* GameObject::GetScene() const {
    if (isPrototype)
        return nullptr;
    return transform->Root().GetGameObject().scene;
}

void GameObject::OnParentChanging() {
    // GetScene reads the root's field, so an object about to leave its root first copies the scene
    // it is in.
    scene = GetScene();
}

void GameObject::OnParentChanged() {}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    lacksContactHooks = 0;
    if (isPrototype)
        return;
    World& world = World::Current();
    world.RegisterComponent(c);
    if (!IsAlive()) {
        // Added to an object already destroyed this frame: it dies with it, unwoken.
        world.DestroyComponent(c);
        return;
    }
    if (!isLive)
        return; // woken with its object
    if (world.buildDepth > 0)
        world.pendingWakeComponents.push_back(&c);
    else if (IsActiveInHierarchy())
        world.WakeComponent(c);
}

} // namespace engine
