/*
 * Checks the scene model through small hierarchies whose expected values can be worked out by
 * hand: transform maths, lookup order, references, scene loading and timed destruction. Each test
 * first builds its own TestWorld, and the static GameObject::Create calls come after it.
 * Destruction is mostly checked twice over, by what lookups and Refs answer straight after Destroy
 * and by what remains after a Step. The scene test drives a Manager component that registers
 * itself on Awake and gives up its slot on OnDestroy.
 */
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Marker : public Component {};
class SpecialMarker : public Marker {};
} // namespace

TEST(Transform, PointsRoundTripThroughAParentChain) {
    TestWorld w;
    GameObject* a = GameObject::Create("a");
    a->GetTransform().SetLocalPosition({1, 2, 3});
    a->GetTransform().SetLocalRotation(Euler(0, 90, 0));
    a->GetTransform().SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("b", &a->GetTransform());
    b->GetTransform().SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +Z toward +X; scale 2 doubles the offset.
    ExpectNear(b->GetTransform().Position(), {3, 2, 3});
    // The inverse undoes the steps in reverse: (3,2,3) less (1,2,3) is (2,0,0), turning back gives
    // (0,0,2), and halving gives (0,0,1).
    ExpectNear(a->GetTransform().InverseTransformPoint(b->GetTransform().Position()), {0, 0, 1});
    ExpectNear(b->GetTransform().Forward(), {1, 0, 0});
    // Moving the parent moves the cached child pose.
    a->GetTransform().SetLocalPosition({0, 0, 0});
    // Position was already read above, so a stale cached pose would still answer (3,2,3).
    ExpectNear(b->GetTransform().Position(), {2, 0, 0});
}

TEST(Transform, SetParentKeepsOrDropsTheWorldPose) {
    TestWorld w;
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetRotation(Euler(0, 180, 0));
    GameObject* kept = GameObject::Create("kept");
    kept->GetTransform().SetPosition({1, 1, 1});
    kept->GetTransform().SetParent(&parent->GetTransform(), true);
    ExpectNear(kept->GetTransform().Position(), {1, 1, 1});
    // The offset from the parent is (-9,1,1); undoing the half turn negates x and z, which gives
    // (9,1,-1).
    ExpectNear(kept->GetTransform().LocalPosition(), {9, 1, -1});

    GameObject* moved = GameObject::Create("moved");
    moved->GetTransform().SetPosition({1, 1, 1});
    moved->GetTransform().SetParent(&parent->GetTransform(), false);
    ExpectNear(moved->GetTransform().LocalPosition(), {1, 1, 1});
    // With false the local numbers stay and the world pose changes: (1,1,1) turns to (-1,1,-1),
    // then adding (10,0,0) gives (9,1,-1).
    ExpectNear(moved->GetTransform().Position(), {9, 1, -1});

    // A cycle is refused.
    parent->GetTransform().SetParent(&kept->GetTransform());
    EXPECT_EQ(parent->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(w.Log().Contains(LogLevel::Error, "descendant"));
}

TEST(Transform, SiblingOrder) {
    TestWorld w;
    GameObject* root = GameObject::Create("root");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, &root->GetTransform());
    auto names = [&] {
        std::string s;
        for (Transform* t : root->GetTransform().Children()) s += t->GetGameObject().Name();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    root->GetTransform().GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    // Child 0 is now c. An index past the end is clamped to the last place, so c returns behind a
    // and b.
    root->GetTransform().GetChild(0)->SetSiblingIndex(99);
    EXPECT_EQ(names(), "abc");
    EXPECT_EQ(root->GetTransform().Find("b")->SiblingIndex(), 1);
}

TEST(Lookups, ChildrenParentsAndTypesInOrder) {
    TestWorld w;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->GetTransform());
    GameObject* a1 = GameObject::Create("a1", &a->GetTransform());
    GameObject* b = GameObject::Create("b", &root->GetTransform());
    // This marker is added before the one on a1, so creation order and hierarchy order differ and
    // the two kinds of lookup can be told apart.
    auto* mb = b->AddComponent<Marker>();
    auto* ma1 = a1->AddComponent<SpecialMarker>();
    // Pre-order: a1 (under a) comes before b.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), ma1);
    // Only a is switched off, yet a1 below it drops out of the default search too.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), mb);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), ma1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The upward search starts at a1 itself; true is passed because a is still inactive here.
    EXPECT_EQ(a1->GetComponentInParent<Marker>(true), ma1);
    // All alive active of a type, subclasses included, in creation order.
    a->SetActive(true);
    auto all = FindObjectsOfType<Marker>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], mb);
    EXPECT_EQ(all[1], ma1);
    // No Step runs before the checks below: a destroyed object leaves type and name lookups at
    // once.
    Destroy(b);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(w.World().Find("b"), nullptr);
    EXPECT_EQ(w.World().Find("a1"), a1);
}

TEST(Refs, ReadEmptyOnceDestroyedAndCrossCast) {
    TestWorld w;
    GameObject* go = GameObject::Create("go");
    auto* special = go->AddComponent<SpecialMarker>();
    Ref<Marker> asBase(special);
    Ref<SpecialMarker> back = asBase.As<SpecialMarker>();
    EXPECT_EQ(back.Get(), special);
    EXPECT_TRUE(asBase == back);
    // From here special serves only as an old address; the Ref is what tells that the component is
    // gone.
    Destroy(special);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    w.Step();
    EXPECT_EQ(asBase.Get(), nullptr);
}

namespace {
class Manager : public Component {
public:
    static Manager* Instance() { return Singleton<Manager>::Instance(); }

protected:
    void Awake() override {
        // A refused registration means another instance holds the slot, so the whole object goes,
        // not just this component.
        if (!Singleton<Manager>::Register(this)) Destroy(&GetGameObject());
    }
    // Passing this names the instance that is leaving; the scene test expects the first Manager to
    // stay registered after a duplicate is destroyed.
    void OnDestroy() override { Singleton<Manager>::Clear(this); }
};
} // namespace

TEST(Scenes, SingletonsSurvivorsAndSwitching) {
    TestWorld w;
    World::RegisterScene(90, "First", [](Scene&) {
        GameObject* keeper = GameObject::Create("keeper");
        keeper->AddComponent<Manager>();
        // Without this call keeper would go with the first scene, as local does.
        DontDestroyOnLoad(*keeper);
        GameObject::Create("local");
    });
    World::RegisterScene(91, "Second", [](Scene&) {
        GameObject::Create("second")->AddComponent<Manager>(); // a duplicate destroys itself
    });
    ASSERT_TRUE(w.World().LoadScene(90));
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(w.World().LoadScene("Second"));
    EXPECT_EQ(w.World().ActiveScene().Name(), "Second");
    EXPECT_EQ(w.World().Find("local"), nullptr);
    EXPECT_NE(w.World().Find("keeper"), nullptr);
    EXPECT_EQ(w.World().Find("second"), nullptr);
    EXPECT_EQ(Manager::Instance(), first);
    // No scene is registered here under 92, so the load reports false.
    EXPECT_FALSE(w.World().LoadScene(92));
    Destroy(&first->GetGameObject());
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(Scenes, DelayedDestroyFiresAfterScaledTime) {
    TestWorld w;
    GameObject* go = GameObject::Create("temp");
    Ref<GameObject> ref(go);
    Destroy(go, 1.0f);
    // Three frames reach 0.75 of the 1.0 second delay; the next one reaches exactly 1.0, which is
    // enough. Quarters add up without rounding in floats.
    w.RunFrames(3, 0.25f);
    EXPECT_TRUE(ref);
    w.Step(0.25f);
    EXPECT_FALSE(ref);
}
