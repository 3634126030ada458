#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class PhysicsWorld;
class Routine;
class RoutineHandle;

/// A behaviour attached to a game object.
///
/// Lifecycle contract: `Awake` runs once when the object first becomes active (inside `Instantiate`
/// or a scene load, after every object of that build exists), immediately followed by `OnEnable` when
/// the component is enabled. `Start` runs once at the next frame's start phase, before the first
/// `Update`. `OnDisable` runs when the component or its object stops being active; `OnDestroy` runs
/// when it is destroyed, if it ever woke. Inactive objects get no hooks and no updates. A class that does not
/// override `Update` or `LateUpdate` costs nothing per frame: the world stops calling the empty one.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled; }
    /// Runs OnEnable/OnDisable when the effective state changes. Routines keep running.
    void SetEnabled(bool value);
    /// Enabled, on an active object, and not destroyed.
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    /// Runs the routine synchronously to its first wait. Refused (empty handle, a warning) when the
    /// object is inactive or destroyed. The routine stops when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    /// Creation order across the world; Update runs in this order.
    uint64_t CreationSerial() const { return serial; }
    bool HasStarted() const { return started; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class PhysicsWorld;

    // Private so that no override can call them: running one means the class has no such hook, and the
    // world stops calling it.
    virtual void Update() { lacksUpdate = true; }
    virtual void LateUpdate() { lacksLateUpdate = true; }

    // Physics callbacks, delivered to every component of the object after the physics step; override them
    // (at any access) to hear contacts. As with Update, the empty ones tell the physics to skip them.
    enum ContactHook : uint8_t {
        CollisionEnterHook = 1,
        CollisionStayHook = 2,
        CollisionExitHook = 4,
        TriggerEnterHook = 8,
        TriggerStayHook = 16,
        TriggerExitHook = 32,
    };
    virtual void OnCollisionEnter(const Collision&) { lacksContactHooks |= CollisionEnterHook; }
    virtual void OnCollisionStay(const Collision&) { lacksContactHooks |= CollisionStayHook; }
    virtual void OnCollisionExit(const Collision&) { lacksContactHooks |= CollisionExitHook; }
    virtual void OnTriggerEnter(Collider&) { lacksContactHooks |= TriggerEnterHook; }
    virtual void OnTriggerStay(Collider&) { lacksContactHooks |= TriggerStayHook; }
    virtual void OnTriggerExit(Collider&) { lacksContactHooks |= TriggerExitHook; }

    GameObject* owner = nullptr;
    uint64_t serial = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;
    bool startQueued = false;
    bool lacksUpdate = false;
    bool lacksLateUpdate = false;
    uint8_t lacksContactHooks = 0;
};

} // namespace engine
