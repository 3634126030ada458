#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class World;

/// A named object in the scene with a layer, an active flag, a transform and components.
/// The world owns it; everything else holds `Ref<GameObject>`.
class GameObject final : public Object {
public:
    /// Creates an object in the current world's active scene (or under `parent`). Outside a
    /// template or scene build it is live at once, so components added later wake immediately.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// 0 to 31.
    int Layer() const { return layer; }
    /// Bumped whenever any object's layer changes: lets systems that copy layers skip checking them.
    static uint64_t LayerVersion() { return layerVersion; }
    void SetLayer(int value);

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself and every ancestor active, and alive.
    bool IsActiveInHierarchy() const;
    void SetActive(bool value);

    Transform& GetTransform() const { return *transform; }
    /// The scene of the root object; nullptr for inert prototypes.
    Scene* GetScene() const;
    /// Built inertly to read fields from: never wakes, never listed.
    bool IsPrototype() const { return isPrototype; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }

    template <class T> T* GetComponent() const {
        for (const auto& c : components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    found.push_back(t);
        return found;
    }

    /// Self first, then children depth-first in sibling order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>())
                found.push_back(t);
            return true;
        });
        return found;
    }

    /// Self first, then each ancestor.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform; t; t = t->Parent()) {
            const GameObject& go = t->GetGameObject();
            if (!go.IsAlive() || (!includeInactive && !go.IsActiveInHierarchy()))
                continue;
            if (T* found = go.GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    /// Every component, destroyed ones included until the frame ends; index 0 is the transform.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class PhysicsWorld;
    GameObject(std::string name, bool isPrototype);

    void AttachComponent(std::unique_ptr<Component> component);
    /// Calls `visit` on self and alive descendants in pre-order; a false return stops the walk.
    template <class F> bool VisitHierarchy(bool includeInactive, F&& visit) const {
        if (!IsAlive() || (!includeInactive && !IsActiveInHierarchy()))
            return true;
        if (!visit(*this))
            return false;
        for (Transform* child : transform->Children())
            if (!child->GetGameObject().VisitHierarchy(includeInactive, visit))
                return false;
        return true;
    }

    void OnParentChanging();
    void OnParentChanged();
    void OnHierarchyActiveChanged(bool nowActive);

    std::string name;
    int layer = 0;
    static inline uint64_t layerVersion = 0;
    bool activeSelf = true;
    bool isPrototype = false;
    /// IsActiveInHierarchy as of World::HierarchyVersion `activeCheckedAt`: siblings share their parent's
    /// answer, and nothing is walked again until something is activated, moved or destroyed.
    mutable bool activeCached = false;
    mutable uint64_t activeCheckedAt = ~0ull;
    bool isLive = false;
    Scene* scene = nullptr;
    uint64_t serial = 0;
    /// Contact hooks none of its components has (Component::lacksContactHooks of all of them); a new
    /// component clears it until the physics has asked the newcomer.
    uint8_t lacksContactHooks = 0;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T> T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
