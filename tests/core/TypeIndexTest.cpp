// Lookups by type and the answers the world keeps between changes: they must follow every change at once.
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::FrameRecorder;
using testing_support::TestWorld;

namespace {

class Probe {
public:
    virtual ~Probe() = default;
};
class Marker : public Component {};
class SpecialMarker : public Marker, public Probe {};
class OtherProbe : public Component, public Probe {};

template <class T> std::vector<T*> All(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

// Components made before and after a type is first looked up, of the type, of subclasses and of interfaces,
// come back in creation order; destroyed ones leave at once, inactive ones only on request.
TEST(TypeLookups, FollowCreationActivationAndDestructionInAnyOrder) {
    TestWorld w;
    GameObject* parent = GameObject::Create("parent");
    auto* early = GameObject::Create("early")->AddComponent<Marker>();
    auto* earlySpecial = GameObject::Create("earlySpecial", &parent->GetTransform())->AddComponent<SpecialMarker>();
    // Destroyed before anything asked for its type: never listed.
    auto* gone = GameObject::Create("gone")->AddComponent<Marker>();
    Destroy(&gone->GetGameObject());

    EXPECT_EQ(All<Marker>(), (std::vector<Marker*>{early, earlySpecial}));
    auto* late = GameObject::Create("late")->AddComponent<SpecialMarker>();
    auto* other = GameObject::Create("other")->AddComponent<OtherProbe>();
    EXPECT_EQ(All<Marker>(), (std::vector<Marker*>{early, earlySpecial, late}));
    EXPECT_EQ(All<SpecialMarker>(), (std::vector<SpecialMarker*>{earlySpecial, late}));
    EXPECT_EQ(All<Probe>(), (std::vector<Probe*>{earlySpecial, late, other}));
    EXPECT_EQ(World::Current().FindObjectOfType<Probe>(), earlySpecial);

    parent->SetActive(false);
    EXPECT_EQ(All<Probe>(), (std::vector<Probe*>{late, other}));
    EXPECT_EQ(All<Probe>(true).size(), 3u);
    late->SetEnabled(false); // a disabled component on an active object is still there
    EXPECT_EQ(All<SpecialMarker>(), (std::vector<SpecialMarker*>{late}));

    // A class met before the Probe list existed, destroyed after: the list must drop it too.
    Destroy(&late->GetGameObject());
    EXPECT_EQ(All<Probe>(true), (std::vector<Probe*>{earlySpecial, other}));
    w.Step();
    EXPECT_EQ(All<Probe>(true), (std::vector<Probe*>{earlySpecial, other}));
    EXPECT_EQ(All<Marker>(true), (std::vector<Marker*>{early, earlySpecial}));
}

// Whether an object is active is kept between changes; every kind of change must reach it.
TEST(TypeLookups, ActivityFollowsEveryChangeAtOnce) {
    TestWorld w;
    GameObject* off = GameObject::Create("off");
    GameObject* on = GameObject::Create("on");
    GameObject* child = GameObject::Create("child", &on->GetTransform());
    GameObject* grandchild = GameObject::Create("grandchild", &child->GetTransform());
    off->SetActive(false);
    ASSERT_TRUE(grandchild->IsActiveInHierarchy());

    child->GetTransform().SetParent(&off->GetTransform());
    EXPECT_FALSE(grandchild->IsActiveInHierarchy());
    off->SetActive(true);
    EXPECT_TRUE(grandchild->IsActiveInHierarchy());
    child->SetActive(false);
    EXPECT_FALSE(grandchild->IsActiveInHierarchy());
    EXPECT_TRUE(off->IsActiveInHierarchy());
    child->SetActive(true);
    Destroy(off);
    EXPECT_FALSE(grandchild->IsActiveInHierarchy());
    EXPECT_TRUE(on->IsActiveInHierarchy());
}

class Updating : public Component {
public:
    FrameRecorder* recorder = nullptr;
    std::string name;

protected:
    void Update() override { recorder->Record(name + ".Update"); }
};
class LateOnly : public Component {
public:
    FrameRecorder* recorder = nullptr;

protected:
    void LateUpdate() override { recorder->Record("late.LateUpdate"); }
};
/// Its base has no Update of its own; its override must still run.
class DerivedUpdating : public Marker {
public:
    FrameRecorder* recorder = nullptr;

protected:
    void Update() override { recorder->Record("derived.Update"); }
};

// The world stops calling hooks a class does not have; the ones it has keep running, in creation order.
TEST(TypeLookups, OnlyRealFrameHooksRunAndKeepTheirOrder) {
    TestWorld w;
    FrameRecorder recorder;
    GameObject* go = GameObject::Create("go");
    auto* first = go->AddComponent<Updating>();
    first->recorder = &recorder;
    first->name = "first";
    go->AddComponent<Marker>();
    go->AddComponent<LateOnly>()->recorder = &recorder;
    go->AddComponent<DerivedUpdating>()->recorder = &recorder;
    auto* last = go->AddComponent<Updating>();
    last->recorder = &recorder;
    last->name = "last";
    w.RunFrames(3);
    EXPECT_EQ(recorder.Joined(), "1:first.Update 1:derived.Update 1:last.Update 1:late.LateUpdate "
                                 "2:first.Update 2:derived.Update 2:last.Update 2:late.LateUpdate "
                                 "3:first.Update 3:derived.Update 3:last.Update 3:late.LateUpdate");
}

} // namespace
