/*
 * Runs a world: it builds objects from registered scene and template functions, wakes them, steps
 * them frame by frame and frees them. Waking is held back until the outermost build ends;
 * components then get Awake and OnEnable and are queued for Start, and only started ones enter the
 * update lists. Destruction has two stages: objects are marked dead and their hooks run at once,
 * while the memory stays until FreeDestroyed, normally at the end of Step. Code between those
 * stages must therefore check IsAlive. The scene and template registries are shared by all worlds,
 * as is the pointer to the current one.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>
#include <map>

namespace engine {

namespace {
World* currentWorld = nullptr;

struct SceneEntry {
    int buildIndex;
    std::string name;
    World::SceneBuilder builder;
};

// A function-local static is built on first use, so registering from a static initializer works
// whatever order the source files initialize in.
std::vector<SceneEntry>& SceneRegistry() {
    static std::vector<SceneEntry> entries;
    return entries;
}

// The transparent comparator lets lookups take a string_view without building a string.
std::map<std::string, World::TemplateBuilder, std::less<>>& TemplateRegistry() {
    static std::map<std::string, World::TemplateBuilder, std::less<>> templates;
    return templates;
}

template <class F> void ForEachInHierarchy(GameObject& object, F&& visit) {
    visit(object);
    // A copy of the child list, so a visitor may change the hierarchy during the walk.
    auto children = object.GetTransform().Children();
    for (Transform* child : children)
        ForEachInHierarchy(child->GetGameObject(), visit);
}
} // namespace

World::World()
    : routines(std::make_unique<RoutineScheduler>()), tweens(std::make_unique<TweenManager>()),
      previousWorld(currentWorld) {
    currentWorld = this;
    NoteHierarchyChange();
    // The clock is process-wide, so a new world restarts it.
    Time::Reset();
    scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
    persistentScene = scenes.back().get();
    // Gives objects made before the first LoadScene a scene to belong to.
    scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    activeScene = scenes.back().get();
}

World::~World() {
    World* saved = currentWorld;
    // Hooks run during teardown may ask for the current world and must reach this one.
    currentWorld = this;
    for (auto& object : std::vector<GameObject*>(Objects()))
        if (object->IsAlive() && !object->GetTransform().Parent())
            DestroyObject(*object);
    routines->StopAll();
    tweens->KillAll();
    FreeDestroyed();
    // The map holds raw pointers into the prototypes, so it is emptied before their owner.
    prototypeByName.clear();
    prototypes.clear();
    // Systems go in reverse order of adding, so a later one can still use an earlier one while it
    // is torn down.
    for (auto it = systemOrder.rbegin(); it != systemOrder.rend(); ++it)
        systems.erase(*it);
    currentWorld = saved == this ? previousWorld : saved;
}

World& World::Current() {
    assert(currentWorld && "no world exists");
    return *currentWorld;
}

World* World::CurrentOrNull() {
    return currentWorld;
}

void World::Step(float dt) {
    inFrame = true;
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    // With dt 0.02 and timeScale 0.5, deltaTime is 0.01: time advances by 0.01 and unscaledTime by
    // 0.02.
    Time::deltaTime = dt * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += dt;

    auto ordered = OrderedSystems();
    for (WorldSystem* s : ordered)
        s->SampleInput();
    // Runs before the updates, so a component started here gets its first Update in the same
    // frame.
    RunPendingStarts();
    for (WorldSystem* s : ordered)
        s->StepPhysics(Time::deltaTime);
    RunUpdates(false);
    routines->ResumeFrame();
    RunDelayedDestroys();
    tweens->Advance(Time::deltaTime, Time::unscaledDeltaTime);
    // The list is fetched again because game code may have added systems during the updates.
    for (WorldSystem* s : OrderedSystems())
        s->AdvanceSimulation(Time::deltaTime);
    // Comes after routines, tweens and the simulation, so LateUpdate sees where they left things
    // this frame.
    RunUpdates(true);
    for (WorldSystem* s : OrderedSystems())
        s->Draw();
    routines->ResumeEndOfFrame();
    // Last in the frame, so pointers to objects destroyed during it stay valid up to here.
    FreeDestroyed();
    inFrame = false;
}

// --- Scenes ---------------------------------------------------------------------------------

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    auto& entries = SceneRegistry();
    for (auto& e : entries) {
        if (e.buildIndex == buildIndex) {
            // Registering an index again replaces its entry in place, so an index appears only
            // once.
            e = {buildIndex, std::move(name), std::move(builder)};
            return;
        }
    }
    entries.push_back({buildIndex, std::move(name), std::move(builder)});
}

bool World::HasScene(int buildIndex) {
    for (auto& e : SceneRegistry())
        if (e.buildIndex == buildIndex)
            return true;
    return false;
}

bool World::LoadScene(std::string_view name) {
    for (auto& e : SceneRegistry())
        if (e.name == name)
            return LoadScene(e.buildIndex);
    Log::Error("LoadScene: no scene named '{}'", name);
    return false;
}

bool World::LoadScene(int buildIndex) {
    const SceneEntry* entry = nullptr;
    for (auto& e : SceneRegistry())
        if (e.buildIndex == buildIndex)
            entry = &e;
    if (!entry) {
        Log::Error("LoadScene: no scene with build index {}", buildIndex);
        return false;
    }
    SceneBuilder builder = entry->builder; // the registry may change while building
    // Only the active scene's objects go; those moved to the persistent scene survive the load.
    DestroySceneObjects(*activeScene);
    scenes.push_back(std::make_unique<Scene>(entry->name, buildIndex));
    activeScene = scenes.back().get();
    // Holds back waking until the builder is done, so Awake can find every object of the scene.
    // Inside an outer build, waking waits for that one to end.
    BeginBuild();
    builder(*activeScene);
    EndBuild();
    for (WorldSystem* s : OrderedSystems())
        s->OnSceneLoaded();
    // During a frame the caller may itself belong to the old scene, so freeing is left to the end
    // of Step.
    if (!inFrame)
        FreeDestroyed();
    return true;
}

void World::DestroySceneObjects(Scene& scene) {
    // Objects() returns a snapshot, so objects created by the destroy hooks are not visited.
    for (GameObject* object : Objects())
        if (object->IsAlive() && !object->GetTransform().Parent() && object->scene == &scene)
            DestroyObject(*object);
}

void World::MoveToPersistentScene(GameObject& object) {
    // Scene membership is judged by the root, so moving any object of a tree moves the whole tree.
    GameObject& root = object.GetTransform().Root().GetGameObject();
    root.scene = persistentScene;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (GameObject* object : World::Current().Objects())
        if (object->IsAlive() && !object->GetTransform().Parent() && object->GetScene() == this)
            roots.push_back(object);
    return roots;
}

// --- Templates ------------------------------------------------------------------------------

void World::RegisterTemplate(std::string name, TemplateBuilder builder) {
    // Replaces an earlier builder of that name, but a prototype this world already built from it
    // stays cached.
    TemplateRegistry()[std::move(name)] = std::move(builder);
}

bool World::HasTemplate(std::string_view name) {
    return TemplateRegistry().count(name) > 0;
}

// Returns with the build still open: the caller must call EndBuild, and can pose the object before
// anything wakes.
GameObject* World::BuildFromTemplate(std::string name, const TemplateBuilder& builder, Transform* parent) {
    BeginBuild();
    GameObject* root = GameObject::Create(name);
    builder(*root);
    // Set again because the builder may have renamed the root.
    root->SetName(std::move(name));
    if (parent)
        root->GetTransform().SetParent(parent, false);
    return root;
}

namespace {
/// A copy, since a builder may register templates while it runs. Empty (with an error) when unknown.
World::TemplateBuilder FindTemplate(std::string_view name, const char* caller) {
    auto& registry = TemplateRegistry();
    auto it = registry.find(name);
    if (it != registry.end())
        return it->second;
    Log::Error("{}: no template named '{}'", caller, name);
    return {};
}
} // namespace

GameObject* World::Instantiate(std::string_view templateName, Transform* parent) {
    TemplateBuilder builder = FindTemplate(templateName, "Instantiate");
    if (!builder)
        return nullptr;
    GameObject* root = BuildFromTemplate(std::string(templateName), builder, parent);
    EndBuild();
    return root;
}

GameObject* World::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    TemplateBuilder builder = FindTemplate(templateName, "Instantiate");
    if (!builder)
        return nullptr;
    GameObject* root = BuildFromTemplate(std::string(templateName), builder, parent);
    // The pose is in world space, so it is set after parenting, and before EndBuild so that Awake
    // already sees it.
    root->GetTransform().SetPositionAndRotation(position, rotation);
    EndBuild();
    return root;
}

GameObject* World::InstantiateWith(std::string name, const TemplateBuilder& builder, Transform* parent) {
    GameObject* root = BuildFromTemplate(std::move(name), builder, parent);
    EndBuild();
    return root;
}

const GameObject* World::Prototype(std::string_view templateName) {
    if (auto it = prototypeByName.find(std::string(templateName)); it != prototypeByName.end())
        return it->second;
    TemplateBuilder builder = FindTemplate(templateName, "Prototype");
    if (!builder)
        return nullptr;
    // A counter rather than a flag, so a builder that asks for another prototype does not end this
    // one's bracket early.
    ++prototypeDepth;
    GameObject* root = GameObject::Create(std::string(templateName));
    builder(*root);
    root->SetName(std::string(templateName));
    --prototypeDepth;
    prototypeByName[std::string(templateName)] = root;
    return root;
}

// --- Lifecycle ------------------------------------------------------------------------------

void World::RegisterObject(std::unique_ptr<GameObject> object) {
    // Objects and components draw from one counter, so serials give creation order across both.
    object->serial = nextSerial++;
    // Prototypes are kept apart, so Objects(), Find and the scene functions never see them.
    if (object->isPrototype) {
        prototypes.push_back(std::move(object));
        return;
    }
    object->scene = activeScene;
    objects.push_back(std::move(object));
}

void World::RegisterComponent(Component& component) {
    component.serial = nextSerial++;
    index.Add(component);
    NoteHierarchyChange();
}

void World::EndBuild() {
    assert(buildDepth > 0);
    // Only the outermost build wakes: a template instantiated inside a scene builder takes the
    // depth from 2 to 1 and returns here.
    if (--buildDepth > 0)
        return;
    // Waking may open builds of its own; those handle their own lists.
    auto wakeObjects = std::move(pendingWake);
    pendingWake.clear();
    auto wakeComponents = std::move(pendingWakeComponents);
    pendingWakeComponents.clear();
    for (GameObject* object : wakeObjects)
        if (object->IsAlive())
            WakeObject(*object);
    for (Component* component : wakeComponents)
        if (component->IsAlive() && component->owner->IsActiveInHierarchy())
            WakeComponent(*component);
}

void World::WakeObject(GameObject& object) {
    // Set even when the object is inactive, so that WakeHierarchy can wake it once it is
    // activated.
    object.isLive = true;
    if (!object.IsActiveInHierarchy())
        return;
    // Goes by index and rereads the size because Awake may add components and move the array; it
    // may also deactivate the object, hence the check inside.
    for (size_t i = 0; i < object.components.size(); ++i) {
        if (!object.IsActiveInHierarchy())
            return;
        WakeComponent(*object.components[i]);
    }
}

// Can be called repeatedly: Awake runs once, OnEnable once per enabling, and Start is queued until
// it has run. Each flag is set before its call, so a hook that leads back here does not trigger it
// twice.
void World::WakeComponent(Component& c) {
    if (!c.IsAlive() || !c.owner->IsActiveInHierarchy())
        return;
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
    }
    // Everything is tested again because Awake may have destroyed or disabled the component or its
    // object.
    if (c.IsAlive() && c.enabled && !c.enableCalled && c.owner->IsActiveInHierarchy()) {
        c.enableCalled = true;
        c.OnEnable();
    }
    if (c.IsAlive() && c.enableCalled && !c.started && !c.startQueued) {
        c.startQueued = true;
        pendingStart.emplace_back(&c);
    }
}

// An object whose activeSelf is false stops the walk, so its subtree stays asleep. One that is not
// yet live is passed over, but its children are still visited.
void World::WakeHierarchy(GameObject& object) {
    if (!object.IsAlive() || !object.activeSelf)
        return;
    if (object.isLive)
        WakeObject(object);
    auto children = object.GetTransform().Children();
    for (Transform* child : children)
        WakeHierarchy(child->GetGameObject());
}

// Leaves awoken and started set, so waking again brings OnEnable but no second Awake or Start.
// Children that are themselves inactive are skipped, being asleep already.
void World::SleepHierarchy(GameObject& object) {
    if (!object.IsAlive())
        return;
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        routines->StopAllOf(c);
        if (c.enableCalled) {
            c.enableCalled = false;
            c.OnDisable();
        }
    }
    auto children = object.GetTransform().Children();
    for (Transform* child : children)
        if (child->GetGameObject().activeSelf)
            SleepHierarchy(child->GetGameObject());
}

void World::RunPendingStarts() {
    // Start may create objects that queue more starts; looping until the queue is empty starts
    // those in the same frame.
    while (!pendingStart.empty()) {
        auto batch = std::move(pendingStart);
        pendingStart.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c)
                continue;
            // Cleared before the check below, so a component skipped there can be queued again by
            // WakeComponent.
            c->startQueued = false;
            // A component disabled before its first frame starts when it is enabled again.
            if (c->started || !c->enableCalled)
                continue;
            c->started = true;
            c->Start();
            // Only started components are updated, so the lists take them now: components on objects that
            // never wake (hidden panels, stored pages) then cost nothing per frame.
            if (c->IsAlive()) {
                InsertInCreationOrder(updaters, *c);
                InsertInCreationOrder(lateUpdaters, *c);
            }
        }
    }
}

void World::InsertInCreationOrder(std::vector<Component*>& list, Component& component) {
    // Updates run in creation order whenever the components started.
    if (list.empty() || list.back()->serial < component.serial) {
        list.push_back(&component);
        return;
    }
    // With serials 3, 7, 9 in the list, a component with serial 5 goes in before 7. The list must
    // hold no null slots here, which is why RunUpdates removes its blanks before returning.
    auto at = std::lower_bound(list.begin(), list.end(), component.serial,
                               [](const Component* c, uint64_t serial) { return c->serial < serial; });
    list.insert(at, &component);
}

void World::RunUpdates(bool late) {
    std::vector<Component*>& list = late ? lateUpdaters : updaters;
    // Components added during the loop have not started, so they wait for the next frame.
    const size_t count = list.size();
    bool hasEmpty = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Disabled components keep their place and are merely skipped; dead ones stay until
        // FreeDestroyed.
        if (!c->started || !c->enableCalled || !c->IsAlive())
            continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
        // Read after the call, so a component gets at least one. It then leaves the list for good,
        // because RunPendingStarts does not insert a started component again.
        if (late ? c->lacksLateUpdate : c->lacksUpdate) {
            // Blanked rather than erased, so the indices of the running loop stay correct.
            list[i] = nullptr;
            hasEmpty = true;
        }
    }
    if (hasEmpty)
        std::erase(list, nullptr);
}

// --- Destruction ----------------------------------------------------------------------------

void World::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive())
        return;
    if (delaySeconds > 0.0f) {
        // The life flag travels with the raw pointer, so expiry can be tested without touching an
        // object already freed. The due time is in scaled seconds: at time 3.0 a delay of 0.5
        // falls due at 3.5, and a pause holds it off.
        delayedDestroys.push_back({object->Life(), object, Time::time + delaySeconds});
        return;
    }
    // A Transform is also a Component, so the order of these casts matters: testing Component
    // first would let a transform be destroyed alone.
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->isPrototype) {
            Log::Error("Destroy: '{}' is a template prototype", go->Name());
            return;
        }
        DestroyObject(*go);
    } else if (auto* transform = dynamic_cast<Transform*>(object)) {
        Log::Error("Destroy: the transform of '{}' cannot be destroyed on its own", transform->GetGameObject().Name());
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponent(*component);
    }
}

void World::DestroyObject(GameObject& object) {
    if (!object.IsAlive())
        return;
    std::vector<GameObject*> subtree;
    // Dead objects are left out, but the walk still goes on to their children.
    ForEachInHierarchy(object, [&](GameObject& go) {
        if (go.IsAlive())
            subtree.push_back(&go);
    });
    std::vector<Component*> doomed;
    // The whole subtree is marked dead before any hook runs, so handles to it already read empty
    // and a hook that destroys part of it again returns early.
    for (GameObject* go : subtree) {
        go->MarkDead();
        for (auto& c : go->components) {
            if (!c->IsAlive())
                continue;
            c->MarkDead();
            if (!go->isPrototype)
                index.NoteDead(*c);
            doomed.push_back(c.get());
        }
    }
    hasDead = true;
    NoteHierarchyChange();
    // These raw pointers remain valid through the hooks because marking dead frees nothing.
    for (Component* c : doomed) {
        routines->StopAllOf(*c);
        if (c->enableCalled) {
            c->enableCalled = false;
            c->OnDisable();
        }
        // Pairs with Awake: a component that never awoke gets no OnDestroy.
        if (c->awoken)
            c->OnDestroy();
    }
}

// Follows the same order as DestroyObject for a single component: dead first, then routines,
// OnDisable and OnDestroy.
void World::DestroyComponent(Component& c) {
    if (!c.IsAlive())
        return;
    c.MarkDead();
    if (!c.owner->isPrototype)
        index.NoteDead(c);
    hasDead = true;
    NoteHierarchyChange();
    routines->StopAllOf(c);
    if (c.enableCalled) {
        c.enableCalled = false;
        c.OnDisable();
    }
    if (c.awoken)
        c.OnDestroy();
}

void World::RunDelayedDestroys() {
    if (delayedDestroys.empty())
        return;
    // Moved out first because hooks run by Destroy may schedule new delayed destroys, which go
    // into the fresh list along with the entries not yet due.
    auto due = std::move(delayedDestroys);
    delayedDestroys.clear();
    for (auto& entry : due) {
        if (!entry.life->alive)
            continue;
        // The tolerance absorbs rounding from adding up frame times: a clock at 0.4999995 counts
        // as having reached 0.5.
        if (Time::time + 1e-6 >= entry.dueTime)
            Destroy(entry.object);
        else
            delayedDestroys.push_back(entry);
    }
}

void World::FreeDestroyed() {
    if (!hasDead)
        return;
    hasDead = false;
    // The index and the update lists hold raw pointers, so they drop the dead before the
    // components are freed below.
    index.FreeDead();
    auto isDead = [](Component* c) { return !c->IsAlive(); };
    std::erase_if(updaters, isDead);
    std::erase_if(lateUpdaters, isDead);
    for (auto& object : objects) {
        if (object->IsAlive()) {
            auto& list = object->components;
            list.erase(std::remove_if(list.begin(), list.end(), [](auto& c) { return !c->IsAlive(); }), list.end());
        } else {
            object->transform->DetachFromParent();
            object->transform->children.clear();
        }
    }
    // Freed only after the loop, since DetachFromParent reads the parent's child list and that
    // parent may be dead as well.
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](auto& o) { return !o->IsAlive(); }), objects.end());
}

// A snapshot in registration order that still includes dead objects not yet freed, so callers
// filter with IsAlive.
std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> list;
    list.reserve(objects.size());
    for (auto& object : objects)
        list.push_back(object.get());
    return list;
}

GameObject* World::Find(std::string_view name) const {
    for (auto& object : objects)
        if (object->IsAlive() && object->Name() == name && object->IsActiveInHierarchy())
            return object.get();
    return nullptr;
}

// --- Systems --------------------------------------------------------------------------------

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    // Replacing a system of the same type keeps its original place in the order.
    if (systems.find(type) == systems.end())
        systemOrder.push_back(type);
    systems[type] = std::move(system);
}

std::vector<WorldSystem*> World::OrderedSystems() const {
    std::vector<WorldSystem*> ordered;
    ordered.reserve(systemOrder.size());
    for (auto& type : systemOrder)
        if (auto it = systems.find(type); it != systems.end())
            ordered.push_back(it->second.get());
    // The sort is stable, so systems with equal Order() run as added: A at 10, B at 0 and C at 10
    // give B, A, C.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](WorldSystem* a, WorldSystem* b) { return a->Order() < b->Order(); });
    return ordered;
}

} // namespace engine
