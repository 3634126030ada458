#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Routine;
class RoutineHandle;

/// A behaviour attached to a game object.
///
/// Lifecycle contract: `Awake` runs once when the object first becomes active (inside `Instantiate`
/// or a scene load, after every object of that build exists), immediately followed by `OnEnable` when
/// the component is enabled. `Start` runs once at the next frame's start phase, before the first
/// `Update`. `OnDisable` runs when the component or its object stops being active; `OnDestroy` runs
/// when it is destroyed, if it ever woke. Inactive objects get no hooks and no updates.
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

    // Physics callbacks: delivered to every component of the object after the physics step.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    /// Creation order across the world; Update runs in this order.
    uint64_t CreationSerial() const { return serial; }
    bool HasStarted() const { return started; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner = nullptr;
    uint64_t serial = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;
    bool startQueued = false;
};

} // namespace engine
