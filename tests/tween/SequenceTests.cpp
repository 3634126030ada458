/*
 * Steps sequences through a test world in fixed frames and compares values, callback order and
 * completion counts with timelines worked out by hand. Timeline makes the child tweens and logging
 * callbacks; its array and string are the shared state that children write and tests read. A test
 * builds the sequence first and then steps the world, checking after each step or kill.
 */
#include "tests/tween/TweenTestSupport.h"

#include <array>
#include <string>

using engine::Sequence;
using engine::Tween;
namespace Tweens = engine::Tweens;
using tween_tests::TweenFixture;

namespace {

/// Four values starting at -1 ("never touched"), tweened linearly to 1, and a log of callbacks.
struct Timeline : TweenFixture {
    std::array<float, 4> values{-1, -1, -1, -1};
    std::string calls;

    Tween Value(int index, float duration) {
        // The getter turns the -1 marker into 0, so a child starts from 0 while an untouched slot
        // still reads -1. Both lambdas capture this, so the Timeline must stay in place while its
        // tweens live.
        return Tweens::To([this, index] { return values[index] < 0 ? 0.0f : values[index]; },
                          [this, index](float v) { values[index] = v; }, 1.0f, duration)
            .SetEase(engine::Ease::Linear);
    }
    // Keeps the pointer rather than a copy of the text, so name must outlive the callback; the
    // tests pass string literals.
    std::function<void()> Call(const char* name) {
        return [this, name] { calls += name; };
    }
};

TEST(Sequence, AppendJoinInsertCallbacksAndIntervalsLayOutTheTimeline) {
    Timeline t;
    // Built as a 0.25 s lead-in, then A [0.25, 0.75] with B joined [0.25, 0.5], C [0.75, 1.25],
    // D inserted [0.5, 0.75], callback m at 0.75, callback e at 1.25, and a trailing 0.25 s interval.
    Sequence seq = Tweens::NewSequence()
                       .Append(t.Value(0, 0.5f))
                       .Join(t.Value(1, 0.25f))
                       .Append(t.Value(2, 0.5f))
                       .Insert(0.25f, t.Value(3, 0.25f))
                       .AppendCallback(t.Call("e"))
                       .InsertCallback(0.5f, t.Call("m"))
                       .AppendInterval(0.25f)
                       .PrependInterval(0.25f);
    t.Track(seq);
    // Two appended tweens give 1 s and the two intervals 0.5 s. PrependInterval comes last and
    // shifts what is already placed, so the insert at 0.25 lands at 0.5 and callback m moves from
    // 0.5 to 0.75.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);

    struct Frame {
        std::array<float, 4> values;
        const char* calls;
    };
    // A -1 marks a child whose start has not been reached. A child that starts on a frame writes
    // its start value in that frame, hence the 0 for D at 0.5.
    const Frame frames[] = {
        {{0.0f, 0.0f, -1, -1}, ""},       // 0.25: A and B start
        {{0.5f, 1.0f, -1, 0.0f}, ""},     // 0.5: B done, D starts
        {{1.0f, 1.0f, 0.0f, 1.0f}, "m"},  // 0.75: A and D done, C starts
        {{1.0f, 1.0f, 0.5f, 1.0f}, "m"},  // 1.0
        {{1.0f, 1.0f, 1.0f, 1.0f}, "me"}, // 1.25
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        t.world.Step(0.25f);
        SCOPED_TRACE(testing::Message() << "frame " << i + 1);
        for (int v = 0; v < 4; ++v)
            EXPECT_NEAR(t.values[v], frames[i].values[v], 1e-6f) << "value " << v;
        EXPECT_EQ(t.calls, frames[i].calls);
        EXPECT_EQ(t.completions, 0);
    }
    t.world.Step(0.25f); // 1.5: the interval ends the sequence
    EXPECT_EQ(t.completions, 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(t.calls, "me");
}

TEST(Sequence, KillingWithCompletionPlaysToTheEndAndFiresPendingCallbacksOnce) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "Kill(true)" : "Kill()");
        Timeline t;
        int childCompletions = 0;
        Sequence seq = Tweens::NewSequence()
                           .AppendCallback(t.Call("a"))
                           .Append(t.Value(0, 1.0f).OnComplete([&] { ++childCompletions; }))
                           .AppendCallback(t.Call("b"))
                           .Append(t.Value(1, 1.0f))
                           .AppendCallback(t.Call("c"));
        t.Track(seq);
        // The timeline is a at 0, a child from 0 to 1, b at 1, a child from 1 to 2, and c at 2, so
        // half a second reaches a alone.
        t.world.Step(0.5f);
        EXPECT_EQ(t.calls, "a");
        seq.Kill(complete);
        EXPECT_EQ(t.calls, complete ? "abc" : "a");
        EXPECT_EQ(childCompletions, complete ? 1 : 0);
        EXPECT_FLOAT_EQ(t.values[1], complete ? 1.0f : -1.0f);
        EXPECT_EQ(t.completions, complete ? 1 : 0);
        EXPECT_EQ(t.kills, 1);
        // Three more seconds outlast the 2 s timeline, so a sequence that was still running would
        // add to the log.
        t.world.RunFrames(6, 0.5f);
        EXPECT_EQ(t.calls, complete ? "abc" : "a");
    }
}

TEST(Sequence, ItsEaseMapsTheWholeTimeline) {
    Timeline t;
    Tweens::NewSequence().Append(t.Value(0, 0.5f)).Append(t.Value(1, 0.5f)).SetEase(engine::Ease::InQuad);
    // InQuad squares the progress: 0.5 * 0.5 = 0.25 s, halfway through the first 0.5 s child.
    t.world.Step(0.5f); // timeline at 0.25 of 1
    EXPECT_FLOAT_EQ(t.values[0], 0.5f);
    EXPECT_FLOAT_EQ(t.values[1], -1.0f);
    // 0.5625 is 0.0625 s into the second child, and 0.0625 / 0.5 = 0.125.
    t.world.Step(0.25f); // 0.75 of 1 -> 0.5625
    EXPECT_FLOAT_EQ(t.values[0], 1.0f);
    EXPECT_NEAR(t.values[1], 0.125f, 1e-5f);
}

TEST(Sequence, LoopsReplayChildrenAndCallbacks) {
    struct LoopCase {
        const char* name;
        engine::LoopType type;
        std::vector<float> valuesPerFrame;
        const char* calls;
    };
    // With Restart, the frame at 0.5 s fires e, then s for the new play, and shows the new play's
    // start value 0. With Yoyo the second play runs backwards, so e comes before s and the value
    // ends at 0.
    const LoopCase cases[] = {
        // One 0.5 s child, callbacks at 0 and 0.5, two plays, 0.25 s per frame.
        {"restart", engine::LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}, "sese"},
        {"yoyo", engine::LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}, "sees"},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Timeline t;
        t.Track(Tweens::NewSequence()
                    .AppendCallback(t.Call("s"))
                    .Append(t.Value(0, 0.5f))
                    .AppendCallback(t.Call("e"))
                    .SetLoops(2, c.type));
        for (size_t frame = 0; frame < c.valuesPerFrame.size(); ++frame) {
            t.world.Step(0.25f);
            EXPECT_NEAR(t.values[0], c.valuesPerFrame[frame], 1e-6f) << "frame " << frame + 1;
        }
        EXPECT_EQ(t.calls, c.calls);
        EXPECT_EQ(t.completions, 1);
    }
}

TEST(Sequence, ChildrenLeaveIndependentPlayAndRefusedTweensStayIndependent) {
    Timeline t;
    Tween started = t.Value(1, 0.5f);
    t.world.Step(0.25f); // `started` is playing on its own now
    Tween fresh = t.Value(0, 0.5f);
    // Appending hands fresh over to seq, which starts it at 0.5 s instead of letting it play at
    // once.
    Sequence seq = Tweens::NewSequence().AppendInterval(0.5f).Append(fresh);
    Sequence other = Tweens::NewSequence().Append(fresh).Append(started).Append(other);
    EXPECT_EQ(t.world.Log().Count(engine::LogLevel::Warning), 3u);
    EXPECT_EQ(other.Duration(), 0.0f);

    t.world.Step(0.25f);
    EXPECT_FLOAT_EQ(t.values[0], -1.0f); // waits for its place on the timeline
    EXPECT_FLOAT_EQ(t.values[1], 1.0f);
    EXPECT_TRUE(started.IsComplete());
    // seq reaches 0.75 s, which is 0.25 s into its 0.5 s child, so the value is 0.5 with 0.25 s
    // left to play.
    t.world.RunFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(t.values[0], 0.5f);
    EXPECT_TRUE(seq.IsActive());
}

TEST(Sequence, AChildWhoseTargetDiesIsSkippedWhileTheRestPlays) {
    Timeline t;
    engine::GameObject* lid = engine::GameObject::Create("Lid");
    Tween lidTurn = Tweens::LocalRotate(lid->GetTransform(), {0, 90, 0}, 0.5f);
    Sequence seq = Tweens::NewSequence().Append(lidTurn).Join(t.Value(0, 0.5f)).AppendCallback(t.Call("done"));
    t.Track(seq);
    t.world.Step(0.25f);
    // The dead target belongs to one child and not to the sequence, so the joined child, the
    // callback and the completion still have to happen.
    engine::Destroy(lid);
    t.world.RunFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(t.values[0], 1.0f);
    EXPECT_EQ(t.calls, "done");
    EXPECT_EQ(t.completions, 1);
    EXPECT_FALSE(lidTurn.IsActive());
}

} // namespace
