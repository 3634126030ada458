/*
 * Ends tweens early, by handle, by target, through KillAll or by destroying the target, and checks
 * which callbacks fire and which values stay. Track counts completions and kills in the fixture,
 * and most tests step the world on after the end to show that nothing moves or fires again. Others
 * use empty and outdated handles, change the set of tweens from inside a callback, and hand an
 * object from one parent to another. A target is matched as an object of its own, so a Transform
 * and its GameObject count as two.
 */
#include "tests/tween/TweenTestSupport.h"

using engine::Tween;
namespace Tweens = engine::Tweens;
using tween_tests::Near;
using tween_tests::TweenFixture;

namespace {

// One way to end a 1 s tween at its middle, with the expected completion count and final value.
struct KillCase {
    const char* name;
    bool complete;
    bool byTarget;
    int completions;
    float value;
};

TEST(TweenKill, CompletingJumpsToTheEndAndFiresOnCompleteOtherwiseOnlyOnKill) {
    const KillCase cases[] = {
        {"handle, not completing", false, false, 0, 0.5f},
        {"handle, completing", true, false, 1, 1.0f},
        {"target, not completing", false, true, 0, 0.5f},
        {"target, completing", true, true, 1, 1.0f},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenFixture f;
        // The target is set in all cases, so the handle and target variants differ in nothing but
        // the way of killing. Half of the linear second gives the 0.5 that a plain kill leaves
        // behind.
        Tween tween = f.Track(f.Number(1.0f, 1.0f).SetEase(engine::Ease::Linear).SetTarget(f.object));
        f.world.Step(0.5f);
        if (c.byTarget)
            EXPECT_EQ(Tweens::Kill(f.object, c.complete), 1);
        else
            tween.Kill(c.complete);
        EXPECT_EQ(f.completions, c.completions);
        EXPECT_EQ(f.kills, 1);
        EXPECT_FLOAT_EQ(f.number, c.value);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(tween.IsComplete(), c.complete);
        // Another 1.5 s, enough for a tween that was still alive to pass its end.
        f.world.RunFrames(3, 0.5f);
        EXPECT_EQ(f.completions, c.completions);
        EXPECT_EQ(f.kills, 1);
        EXPECT_FLOAT_EQ(f.number, c.value);
        tween.Kill(true); // a second kill of a dead tween does nothing
        EXPECT_EQ(f.completions, c.completions);
    }
}

TEST(TweenKill, CompletingATweenStillInItsDelayCapturesStartAndEnds) {
    TweenFixture f;
    int starts = 0;
    Tween tween = f.Track(Tweens::LocalMove(f.T(), {0, 0, 0}, 1.0f).SetDelay(5.0f).OnStart([&] { ++starts; }));
    f.world.Step(0.5f);
    // 4.5 s of delay remain. Completing skips them but still goes through the start, so OnStart
    // fires before the end value is written and OnComplete runs.
    tween.Complete();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(f.completions, 1);
    EXPECT_TRUE(Near(f.T().LocalPosition(), {0, 0, 0}));
}

TEST(TweenTargets, KillAndIsTweeningFindTheTweensOfOneTargetOnly) {
    TweenFixture f;
    engine::GameObject* other = engine::GameObject::Create("Other");
    Tweens::Move(f.T(), {0, 0, 0}, 1.0f);
    // Still waiting out its delay when the kill comes, yet it counts as a tween of the transform.
    Tweens::Rotate(f.T(), {0, 90, 0}, 1.0f).SetDelay(2.0f);
    Tween otherTween = Tweens::Scale(other->GetTransform(), 2.0f, 1.0f);
    // Clearing the target detaches the tween from target lookups, although it goes on moving the
    // same transform.
    Tween detached = Tweens::LocalMoveX(f.T(), 3.0f, 1.0f).SetTarget(nullptr);
    f.Number(1.0f, 1.0f).SetTarget(f.object);

    EXPECT_TRUE(Tweens::IsTweening(&f.T()));
    EXPECT_TRUE(Tweens::IsTweening(f.object));
    EXPECT_FALSE(Tweens::IsTweening(f.parent));
    EXPECT_FALSE(Tweens::IsTweening(nullptr));
    EXPECT_EQ(Tweens::Kill(&f.T()), 2); // the transform's own two; not the detached one nor the object's
    EXPECT_FALSE(Tweens::IsTweening(&f.T()));
    EXPECT_TRUE(Tweens::IsTweening(f.object));
    EXPECT_TRUE(otherTween.IsActive());
    EXPECT_TRUE(detached.IsActive());
    EXPECT_EQ(Tweens::Kill(&f.T()), 0);

    Tweens::KillAll();
    EXPECT_FALSE(otherTween.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(f.object));
}

// Silently means that neither OnComplete nor OnKill fires, unlike a call to Kill, which fires
// OnKill.
TEST(TweenTargets, ATweenDiesSilentlyWithItsTarget) {
    struct DeathCase {
        const char* name;
        std::function<Tween(TweenFixture&)> make;
        bool destroyParent;
        bool targetsObject;
    };
    const DeathCase cases[] = {
        {"transform tween, object destroyed",
         [](TweenFixture& f) {
             return Tweens::Move(f.T(), {0, 0, 0}, 1.0f);
         },
         false, false},
        {"transform tween, parent destroyed",
         [](TweenFixture& f) {
             return Tweens::LocalJump(f.T(), {0, 0, 0}, 0.5f, 1, 1.0f);
         },
         true, false},
        {"value tween targeting the object", [](TweenFixture& f) { return f.Number(1.0f, 1.0f).SetTarget(f.object); },
         false, true},
        {"sequence targeting the object",
         [](TweenFixture& f) {
             // Adds 100 rather than 1, so a sequence callback that fired after the death could not
             // be taken for a normal completion.
             return Tween(Tweens::NewSequence()
                              .Append(f.Number(1.0f, 1.0f))
                              .AppendCallback([&f] { f.completions += 100; })
                              .SetTarget(f.object));
         },
         false, true},
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenFixture f;
        int updates = 0;
        // Must name the same object that the case's tween has as its target. The cast gives both
        // branches a common pointer type.
        const engine::Object* target = c.targetsObject ? static_cast<engine::Object*>(f.object) : &f.T();
        Tween tween = f.Track(c.make(f).OnUpdate([&] { ++updates; }));
        f.world.Step(0.25f);
        // Proves that the tween was really running, as the later check for one update would
        // otherwise say little.
        ASSERT_EQ(updates, 1);
        ASSERT_TRUE(Tweens::IsTweening(target));
        engine::Destroy(c.destroyParent ? f.parent : f.object);
        EXPECT_FALSE(Tweens::IsTweening(target)); // at once, before the tween phase notices
        // Two seconds go by, longer than the 1 s tweens, so a survivor would have updated and
        // completed.
        f.world.RunFrames(8, 0.25f);              // the object's memory is freed meanwhile
        EXPECT_FALSE(Tweens::IsTweening(target));
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(f.completions, 0);
        EXPECT_EQ(f.kills, 0);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(Tweens::Kill(target, true), 0);
    }
}

TEST(TweenHandles, EmptyAndStaleHandlesAreSafe) {
    Tween empty;
    // A default handle refers to no tween, so each setter has to return a handle that the next
    // call can be chained on.
    empty.SetEase(engine::Ease::InQuad).SetDelay(1).SetLoops(3).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsComplete());
    EXPECT_EQ(empty.Duration(), 0.0f);

    // Declared outside the inner block so that it outlives the world its tween belonged to.
    Tween stale;
    {
        TweenFixture f;
        stale = f.Number(1.0f, 0.25f);
        f.world.Step(0.25f);
        EXPECT_TRUE(stale.IsComplete());
    }
    TweenFixture next; // a new world never mistakes the old handle for one of its tweens
    next.Number(1.0f, 1.0f);
    EXPECT_FALSE(stale.IsActive());
    stale.Kill();
    // The one tween of the new world is still active, so killing through the old handle did not
    // reach it.
    EXPECT_EQ(next.world.World().Tweens().ActiveCount(), 1u);
}

TEST(TweenCallbacks, CallbacksMayCreateAndKillTweensWhileTweensAdvance) {
    TweenFixture f;
    std::vector<Tween> spawned;
    Tween victim = f.Number(1.0f, 10.0f);
    // This tween ends in the first step, so its callback kills one tween and adds 200 others while
    // the manager is still advancing.
    Tweens::LocalMoveX(f.T(), 5.0f, 0.25f).OnComplete([&] {
        victim.Kill();
        for (int i = 0; i < 200; ++i)
            spawned.push_back(Tweens::LocalMoveY(f.T(), float(i), 0.25f));
    });
    f.world.Step(0.25f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(f.T().LocalPosition().y, 2.0f); // spawned tweens wait for the next frame
    // All 200 tweens finish in this step and write the same y, so the result shows the order of
    // writing: the one created last, with 199, wins.
    f.world.Step(0.25f);
    EXPECT_EQ(f.T().LocalPosition().y, 199.0f); // the newest writes last
}

} // namespace

namespace {

TEST(TweenTargets, AHandOverStopsRunningTweensThenJumpsAndTurnsIntoTheNewHolder) {
    // How stock moves between holders: stop what runs on the object, re-parent keeping the world pose,
    // then a local jump (power 0.5, one hop, 0.5 s) to the slot and a local turn to zero.
    TweenFixture f;
    engine::GameObject* shelf = engine::GameObject::Create("Shelf");
    shelf->GetTransform().SetPositionAndRotation({0, 1, 5}, engine::Euler(0, 90, 0));
    int staleCompletions = 0;
    Tweens::LocalMove(f.T(), {9, 9, 9}, 1.0f).OnComplete([&] { ++staleCompletions; });
    Tweens::LocalRotate(f.T(), {0, 180, 0}, 1.0f);
    f.world.Step(0.25f);

    // Has to come before the re-parenting: both tweens write local values, which would mean
    // another place once the parent has changed.
    EXPECT_EQ(Tweens::Kill(&f.T()), 2);
    f.T().SetParent(&shelf->GetTransform(), true);
    Tweens::LocalJump(f.T(), {0.2f, 0, 0.1f}, 0.5f, 1, 0.5f);
    Tweens::LocalRotate(f.T(), {0, 0, 0}, 0.5f);
    // Two frames of 0.25 s fill the 0.5 s of both new tweens.
    f.world.RunFrames(2, 0.25f);

    EXPECT_TRUE(Near(f.T().LocalPosition(), {0.2f, 0, 0.1f}));
    EXPECT_TRUE(tween_tests::SameRotation(f.T().LocalRotation(), engine::QuaternionIdentity));
    EXPECT_FALSE(Tweens::IsTweening(&f.T()));
    EXPECT_EQ(staleCompletions, 0);
}

} // namespace
