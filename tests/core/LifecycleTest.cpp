/*
 * Pins the order and the frame in which component hooks run as objects are created, activated,
 * disabled and destroyed. HookRecorder components write to a FrameRecorder, and the tests compare
 * the joined log, whose entries read frame:name.hook. Frame 0 stands for what happens before the
 * first Step, and calls made between steps carry the number of the last frame run. Whole strings
 * are compared, so an extra hook fails a test just as a missing one does.
 */
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::FrameRecorder;
using testing_support::HookRecorder;
using testing_support::TestWorld;

namespace {

// Outside a template build, Awake and OnEnable are recorded before this returns, since adding the
// component to an active object wakes it at once.
GameObject* MakeRecorded(FrameRecorder& rec, const std::string& name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<HookRecorder>(rec, name);
    return go;
}

} // namespace

TEST(Lifecycle, InstantiateRunsAwakeAtOnceAndStartBeforeFirstUpdate) {
    FrameRecorder rec; // outlives the world, whose teardown still records
    TestWorld w;
    World::RegisterTemplate("Recorded", [&](GameObject& root) {
        root.AddComponent<HookRecorder>(rec, "root");
        MakeRecorded(rec, "child", &root.GetTransform());
    });
    GameObject* go = w.World().Instantiate("Recorded");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Name(), "Recorded");
    // Awake of every object of the build runs before Instantiate returns; nothing starts yet.
    EXPECT_EQ(rec.Joined(), "0:root.Awake 0:root.OnEnable 0:child.Awake 0:child.OnEnable");
    rec.Clear();
    w.Step();
    // The phases run one after another across the objects: both Starts come before the first
    // Update, and both Updates before the first LateUpdate.
    EXPECT_EQ(rec.Joined(),
              "1:root.Start 1:child.Start 1:root.Update 1:child.Update 1:root.LateUpdate 1:child.LateUpdate");
}

TEST(Lifecycle, BuildDefersAwakeUntilEveryObjectExists) {
    FrameRecorder rec; // outlives the world, whose teardown still records
    TestWorld w;
    // Set from inside Awake, and only if the sibling can be found there, so a null at the end
    // means that Awake ran too early.
    GameObject* seen = nullptr;
    World::RegisterTemplate("Pair", [&](GameObject& root) {
        auto* first = root.AddComponent<HookRecorder>(rec, "first");
        // The sibling is created after this component, yet is already there when Awake runs.
        first->onAwake = [&](HookRecorder& self) { seen = self.GetGameObject().GetTransform().Find("second") ? &self.GetGameObject() : nullptr; };
        MakeRecorded(rec, "second", &root.GetTransform());
    });
    w.World().Instantiate("Pair");
    EXPECT_NE(seen, nullptr);
}

TEST(Lifecycle, ObjectsCreatedMidFrameStartNextFrame) {
    FrameRecorder rec; // outlives the world, whose teardown still records
    TestWorld w;
    GameObject* spawner = MakeRecorded(rec, "spawner");
    bool spawned = false;
    spawner->GetComponent<HookRecorder>()->onUpdate = [&](HookRecorder&) {
        // Spawns once only, otherwise the second Step would add another object and more log
        // entries.
        if (spawned) return;
        spawned = true;
        MakeRecorded(rec, "late");
    };
    w.Step();
    w.Step();
    // The late object wakes inside frame 1, in the middle of the spawner's Update, but sits out
    // the rest of that frame, LateUpdate included. Its Start comes at the head of frame 2, ahead
    // of the Updates.
    EXPECT_EQ(rec.Joined(), "0:spawner.Awake 0:spawner.OnEnable 1:spawner.Start 1:spawner.Update "
                            "1:late.Awake 1:late.OnEnable 1:spawner.LateUpdate "
                            "2:late.Start 2:spawner.Update 2:late.Update 2:spawner.LateUpdate 2:late.LateUpdate");
}

TEST(Lifecycle, DestroyedBeforeStartNeverStarts) {
    FrameRecorder rec; // outlives the world, whose teardown still records
    TestWorld w;
    GameObject* go = MakeRecorded(rec, "doomed");
    Destroy(go);
    // The object can still be asked after Destroy, because its memory is kept until a frame ends.
    EXPECT_FALSE(go->IsAlive());
    w.Step();
    EXPECT_EQ(rec.Joined(), "0:doomed.Awake 0:doomed.OnEnable 0:doomed.OnDisable 0:doomed.OnDestroy");
}

TEST(Lifecycle, DestroyTakesEffectAtOnceAndFreesAtFrameEnd) {
    FrameRecorder rec; // outlives the world, whose teardown still records
    TestWorld w;
    GameObject* parent = MakeRecorded(rec, "parent");
    GameObject* child = MakeRecorded(rec, "child", &parent->GetTransform());
    Ref<GameObject> childRef(child);
    // Gets Start out of the way, so the log cleared below holds nothing but the frame of the
    // destruction.
    w.Step();
    rec.Clear();
    bool destroyedInUpdate = false;
    parent->GetComponent<HookRecorder>()->onUpdate = [&](HookRecorder& self) {
        // The flag limits the destruction to a single time, should the hook be called again.
        if (destroyedInUpdate) return;
        destroyedInUpdate = true;
        Destroy(&self.GetGameObject());
        // Gone from lookups at once, still in memory until the frame ends.
        EXPECT_EQ(World::Current().Find("child"), nullptr);
        EXPECT_FALSE(childRef);
        EXPECT_EQ(childRef.Raw(), child);
    };
    size_t before = w.World().ObjectCount();
    w.Step();
    // The child is destroyed along with its parent and after it. Its Update in frame 2 never
    // happens, nor does LateUpdate for either object, because the parent's Update comes first and
    // ends them both.
    EXPECT_EQ(rec.Joined(), "2:parent.Update 2:parent.OnDisable 2:parent.OnDestroy 2:child.OnDisable 2:child.OnDestroy");
    // The count drops by two only once the frame is over, which is when the parent and the child
    // are really freed.
    EXPECT_EQ(w.World().ObjectCount(), before - 2);
}

// Switching the parent off reaches the child, whose OnDisable is logged under frame 1 because no
// new step has begun. Frame 2 stays silent. On return only OnEnable runs, without a second Awake
// or Start.
TEST(Lifecycle, DeactivationStopsHooksAndReactivationResumesThem) {
    FrameRecorder rec; // outlives the world, whose teardown still records
    TestWorld w;
    GameObject* parent = GameObject::Create("parent");
    MakeRecorded(rec, "child", &parent->GetTransform());
    w.Step();
    parent->SetActive(false);
    w.Step();
    parent->SetActive(true);
    w.Step();
    EXPECT_EQ(rec.Joined(), "0:child.Awake 0:child.OnEnable 1:child.Start 1:child.Update 1:child.LateUpdate "
                            "1:child.OnDisable 2:child.OnEnable 3:child.Update 3:child.LateUpdate");
}

TEST(Lifecycle, InactiveAtCreationWakesOnFirstActivation) {
    FrameRecorder rec; // outlives the world, whose teardown still records
    TestWorld w;
    World::RegisterTemplate("Hidden", [&](GameObject& root) {
        root.AddComponent<HookRecorder>(rec, "hidden");
        // Switching off inside the build works because Awake is held back until the build is done,
        // so not even Awake is recorded.
        root.SetActive(false);
    });
    GameObject* go = w.World().Instantiate("Hidden");
    w.Step();
    EXPECT_EQ(rec.Joined(), "");
    go->SetActive(true);
    w.Step();
    // The first activation supplies the Awake that was skipped, at once and under frame 1; Start
    // then waits for the next frame.
    EXPECT_EQ(rec.Joined(), "1:hidden.Awake 1:hidden.OnEnable 2:hidden.Start 2:hidden.Update 2:hidden.LateUpdate");
}

// Disabling the component does not undo its Awake, but it holds back Start. Start is still owed
// when the component is enabled again and runs in frame 2, just before its first Update.
TEST(Lifecycle, DisabledComponentStartsWhenEnabled) {
    FrameRecorder rec; // outlives the world, whose teardown still records
    TestWorld w;
    GameObject* go = GameObject::Create("go");
    auto* c = go->AddComponent<HookRecorder>(rec, "c");
    c->SetEnabled(false);
    w.Step();
    c->SetEnabled(true);
    w.Step();
    EXPECT_EQ(rec.Joined(), "0:c.Awake 0:c.OnEnable 0:c.OnDisable 1:c.OnEnable 2:c.Start 2:c.Update 2:c.LateUpdate");
}

// A prototype is built from the template and holds its components, yet no hook runs on it and
// searches do not list it. Asking again returns the same object instead of building another.
TEST(Lifecycle, PrototypeIsInertAndUnlisted) {
    FrameRecorder rec; // outlives the world, whose teardown still records
    TestWorld w;
    World::RegisterTemplate("Proto", [&](GameObject& root) { root.AddComponent<HookRecorder>(rec, "proto"); });
    const GameObject* proto = w.World().Prototype("Proto");
    ASSERT_NE(proto, nullptr);
    EXPECT_TRUE(proto->IsPrototype());
    EXPECT_NE(proto->GetComponent<HookRecorder>(), nullptr);
    EXPECT_EQ(w.World().Prototype("Proto"), proto);
    w.Step();
    EXPECT_EQ(rec.Joined(), "");
    EXPECT_TRUE(w.World().FindObjectsOfType<HookRecorder>(true).empty());
}

TEST(Lifecycle, UnknownTemplateIsAnErrorNotACrash) {
    TestWorld w;
    EXPECT_EQ(w.World().Instantiate("NoSuchTemplate"), nullptr);
    // The log entry must name the template, since the null return alone does not say what was
    // missing.
    EXPECT_TRUE(w.Log().Contains(LogLevel::Error, "NoSuchTemplate"));
}
