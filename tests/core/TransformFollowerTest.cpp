// Systems that mirror transforms follow the moves of the ones they hold through a queue per kind of follower: a
// move reaches the queue once, from the transform itself or from any ancestor, and never for what nobody follows.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr TransformFollower Physics = TransformFollower::Physics;
constexpr TransformFollower Render = TransformFollower::Render;

/// Takes the queue and reads each entry's matrix, as a follower must.
std::vector<Transform*> Take(TransformFollower kind) {
    // Taking also empties the queue, so a second call returns only what moved since.
    std::vector<Transform*> moved = Transform::TakeMovedFollowed(kind);
    for (Transform* t : moved)
        t->LocalToWorldMatrix();
    return moved;
}

bool Holds(const std::vector<Transform*>& list, const Transform* t) {
    // A duplicate entry fails as well as a missing one, which is how "once" is checked.
    return std::count(list.begin(), list.end(), t) == 1;
}

TEST(TransformFollower, MovesReachTheQueueOfTheirFollowersOnce) {
    struct Case {
        const char* name;
        std::function<void(Transform& root, Transform& child)> act;
        // Whether act must leave child in the Physics queue.
        bool isChildQueued;
    } cases[] = {
        {"nothing moved", [](Transform&, Transform&) {}, false},
        {"it moved",
         [](Transform&, Transform& child) {
             child.SetLocalPosition({1, 0, 0});
         },
         true},
        {"it moved twice",
         [](Transform&, Transform& child) {
             child.SetLocalPosition({1, 0, 0});
             child.SetLocalRotation(Quaternion(0, 0, 1, 0));
         },
         true},
        {"its parent moved",
         [](Transform& root, Transform&) {
             root.SetPosition({0, 2, 0});
         },
         true},
        {"its parent moved twice without a read between",
         [](Transform& root, Transform&) {
             root.SetPosition({0, 2, 0});
             root.SetPosition({0, 3, 0});
         },
         true},
        {"it was re-parented", [](Transform&, Transform& child) { child.SetParent(nullptr); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps one case's hierarchy out of the next.
        testing_support::TestWorld w;
        Transform& root = GameObject::Create("Root")->GetTransform();
        Transform& child = GameObject::Create("Child", &root)->GetTransform();
        Transform& other = GameObject::Create("Unfollowed", &root)->GetTransform();
        child.AddFollower(Physics);
        // Drops whatever the setup queued, so that only the moves made by act are counted.
        Take(Physics);
        Take(Render);
        c.act(root, child);
        const auto moved = Take(Physics);
        EXPECT_EQ(Holds(moved, &child), c.isChildQueued);
        // Holds is also false for an entry listed twice, so the size is what rules out any stray
        // or repeated transform.
        EXPECT_EQ(moved.size(), c.isChildQueued ? 1u : 0u) << "only what is followed, once";
        EXPECT_FALSE(Holds(moved, &other));
        EXPECT_TRUE(Take(Render).empty()) << "another kind of follower hears nothing of it";
        child.RemoveFollower(Physics);
    }
}

TEST(TransformFollower, EachKindKeepsItsOwnQueueAndTheDestroyedLeaveIt) {
    testing_support::TestWorld w;
    Transform& root = GameObject::Create("Root")->GetTransform();
    Transform& child = GameObject::Create("Child", &root)->GetTransform();
    child.AddFollower(Physics);
    child.AddFollower(Render);
    Take(Physics);
    Take(Render);
    // One move of the parent puts child in both queues, but only the Physics one is taken before
    // the second move.
    root.SetPosition({1, 0, 0});
    EXPECT_TRUE(Holds(Take(Physics), &child));
    root.SetPosition({2, 0, 0});
    EXPECT_TRUE(Holds(Take(Physics), &child)) << "moved again after physics read it";
    // Two moves happened since Render was last taken, and child must still be listed a single
    // time.
    EXPECT_TRUE(Holds(Take(Render), &child)) << "the render queue kept the first move";

    // The Render queue was emptied just above, so anything found in it later would come from the
    // next move.
    child.RemoveFollower(Render);
    root.SetPosition({3, 0, 0});
    EXPECT_TRUE(Take(Render).empty()) << "no longer followed";
    // The last move left child waiting in the Physics queue, and destroying root takes child with
    // it. Take reads the matrix of every entry, so a leftover one would be a read of freed memory.
    // Neither reference may be used after the Step.
    w.World().Destroy(&root.GetGameObject());
    w.Step();
    EXPECT_TRUE(Take(Physics).empty()) << "freed transforms leave the queue";
}

} // namespace
