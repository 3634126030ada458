#pragma once
#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class RoutineScheduler;
class TweenManager;

/// Owns every scene object and runs the frame. One world is current at a time (the newest alive).
///
/// Frame contract, one `Step(dt)`: 1 input is sampled; 2 pending `Start`s run; 3 physics steps at a
/// fixed 50 Hz accumulator, then contact and trigger callbacks; 4 `Update` on every active component
/// in creation order; 5 routines waiting for a frame, seconds or a condition resume, and delayed
/// destroys fire; 6 tweens advance; 7 navigation and animators advance; 8 `LateUpdate`; 9 drawing;
/// 10 routines waiting for the end of the frame resume; 11 destroyed objects are freed.
/// Components created during a frame start at the next frame's phase 2 (or later in phase 2 itself).
class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using TemplateBuilder = std::function<void(GameObject& root)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    /// Runs one frame of `dt` unscaled seconds.
    void Step(float dt);
    bool IsInFrame() const { return inFrame; }

    // Scenes. Builders are registered once per process, by build index and name.
    static void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    static bool HasScene(int buildIndex);
    Scene& ActiveScene() { return *activeScene; }
    Scene& PersistentScene() { return *persistentScene; }
    /// Destroys the active scene's objects (survivors stay) and builds the new scene: every
    /// Awake of the new scene runs before this returns, Starts at the next frame. False if unknown.
    bool LoadScene(int buildIndex);
    bool LoadScene(std::string_view name);
    /// The object's root survives scene switches.
    void MoveToPersistentScene(GameObject& object);

    // Templates. The root is named exactly as the template; creation hooks run before returning.
    static void RegisterTemplate(std::string name, TemplateBuilder builder);
    static bool HasTemplate(std::string_view name);
    /// nullptr with an error logged when the template is unknown.
    GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    /// Builds an unregistered hierarchy the same way.
    GameObject* InstantiateWith(std::string name, const TemplateBuilder& builder, Transform* parent = nullptr);
    /// The template built once, inert: no hooks run, never listed; fields can be read. nullptr if unknown.
    const GameObject* Prototype(std::string_view templateName);

    /// While a build is open, new objects do not wake; they wake together when the outermost closes.
    void BeginBuild() { ++buildDepth; }
    void EndBuild();

    // Lookups: alive objects only.
    /// First alive, active object with that name, in creation order.
    GameObject* Find(std::string_view name) const;
    /// Alive components of T (subclasses and interfaces included) on active objects, or on any object with
    /// `includeInactive`, in creation order. Costs what the world holds of T, not what it holds.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachObjectOfType<T>([&](T& t) { found.push_back(&t); }, includeInactive);
        return found;
    }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (const ComponentIndex::Member& m : index.MembersOf<T>())
            if (IsListed(*m.component, includeInactive))
                return static_cast<T*>(m.as);
        return nullptr;
    }
    /// FindObjectsOfType without the list: `visit(T&)` for each, in the same order. Components added while it
    /// runs are not visited.
    template <class T, class F> void ForEachObjectOfType(F&& visit, bool includeInactive = false) const {
        const auto& members = index.MembersOf<T>();
        const size_t count = members.size();
        for (size_t i = 0; i < count; ++i)
            if (IsListed(*members[i].component, includeInactive))
                visit(*static_cast<T*>(members[i].as));
    }
    /// Bumped whenever an object or component is created, destroyed, activated, deactivated, enabled,
    /// disabled or re-parented, in any world: caches of "what is active" stay valid while it holds.
    static uint64_t HierarchyVersion() { return hierarchyVersion; }
    static void NoteHierarchyChange() { ++hierarchyVersion; }
    /// Every object in creation order, destroyed ones included until the frame ends.
    std::vector<GameObject*> Objects() const;
    size_t ObjectCount() const { return objects.size(); }

    /// Logically at once (or after `delaySeconds` of scaled time): hooks run, lookups and queries
    /// forget it; memory is freed at the end of the frame.
    void Destroy(Object* object, float delaySeconds = 0.0f);
    /// Frees what was destroyed; the frame does this at its end.
    void FreeDestroyed();

    RoutineScheduler& Routines() { return *routines; }
    TweenManager& Tweens() { return *tweens; }

    /// The world's system of that type, created on first use.
    template <class T> T& System() {
        auto it = systems.find(std::type_index(typeid(T)));
        if (it != systems.end())
            return static_cast<T&>(*it->second);
        auto created = std::make_unique<T>();
        T& ref = *created;
        AddSystem(std::type_index(typeid(T)), std::move(created));
        return ref;
    }
    template <class T> T* FindSystem() const {
        auto it = systems.find(std::type_index(typeid(T)));
        return it == systems.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    /// Replaces any system registered under that type (tests install recording backends this way).
    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);

private:
    friend class GameObject;
    friend class Component;

    void RegisterObject(std::unique_ptr<GameObject> object);
    void RegisterComponent(Component& component);
    void WakeObject(GameObject& object);
    void WakeComponent(Component& component);
    void WakeHierarchy(GameObject& object);
    void SleepHierarchy(GameObject& object);
    void DestroyObject(GameObject& object);
    void DestroyComponent(Component& component);
    void RunPendingStarts();
    void RunUpdates(bool late);
    void RunDelayedDestroys();
    void DestroySceneObjects(Scene& scene);
    GameObject* BuildFromTemplate(std::string name, const TemplateBuilder& builder, Transform* parent);
    std::vector<WorldSystem*> OrderedSystems() const;
    static bool IsListed(const Component& component, bool includeInactive) {
        return component.IsAlive() && (includeInactive || component.GetGameObject().IsActiveInHierarchy());
    }

    std::vector<std::unique_ptr<GameObject>> objects;
    mutable ComponentIndex index;
    static void InsertInCreationOrder(std::vector<Component*>& list, Component& component);
    /// Started components whose Update (LateUpdate) may do something, in creation order; a component leaves
    /// when its class turns out to have none.
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    std::vector<std::unique_ptr<GameObject>> prototypes;
    std::unordered_map<std::string, GameObject*> prototypeByName;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    Scene* persistentScene = nullptr;

    std::vector<GameObject*> pendingWake;
    std::vector<Component*> pendingWakeComponents;
    std::vector<Ref<Component>> pendingStart;
    struct DelayedDestroy {
        std::shared_ptr<LifeFlag> life;
        Object* object;
        double dueTime;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    bool hasDead = false;

    int buildDepth = 0;
    int prototypeDepth = 0;
    bool inFrame = false;
    uint64_t nextSerial = 1;

    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<TweenManager> tweens;
    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems;
    std::vector<std::type_index> systemOrder;

    World* previousWorld = nullptr;
    static inline uint64_t hierarchyVersion = 0;
};

// Shorthands on the current world, as game code uses them.
inline GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr) {
    return World::Current().Instantiate(templateName, parent);
}
inline GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    return World::Current().Instantiate(templateName, position, rotation, parent);
}
inline void Destroy(Object* object, float delaySeconds = 0.0f) {
    World::Current().Destroy(object, delaySeconds);
}
inline void DontDestroyOnLoad(GameObject& object) {
    World::Current().MoveToPersistentScene(object);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}

} // namespace engine
