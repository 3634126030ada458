/*
 * Runs tweens made by the factory functions against a stepped test world and checks where they
 * end, when they complete and which values they pass on the way. A table of factories shares one
 * test of end values and completion frames; the later tests cover delay, time scale, pausing,
 * loops, speed-based durations, jump arcs and rotation modes. Each case gets a fresh TweenFixture,
 * whose fields and child object are what the tweens read and write. Frame times are mostly
 * quarters or eighths of a second, which floats hold exactly, so expected values can be worked out
 * by hand for each frame.
 */
#include "tests/tween/TweenTestSupport.h"

#include <functional>

using engine::Quaternion;
using engine::Tween;
using engine::Vector3;
namespace Tweens = engine::Tweens;
using tween_tests::Near;
using tween_tests::SameRotation;
using tween_tests::TweenFixture;

namespace {

// One row of the factory table. make builds the tween on the given fixture, and expectEnd checks
// the end state; it runs twice, so it must leave the fixture as it found it.
struct FactoryCase {
    const char* name;
    std::function<Tween(TweenFixture&, float duration)> make;
    std::function<void(TweenFixture&)> expectEnd;
};

// The child starts at world (11, 2, 3), local (1, 2, 3), no rotation, unit scale.
const FactoryCase kFactories[] = {
    {"Move",
     [](TweenFixture& f, float d) {
         // The target is in world space: with the parent at x = 10, the local x has to become -6.
         return Tweens::Move(f.T(), {4, 5, 6}, d);
     },
     [](TweenFixture& f) {
         EXPECT_TRUE(Near(f.T().Position(), {4, 5, 6}));
     }},
    {"LocalMove",
     [](TweenFixture& f, float d) {
         return Tweens::LocalMove(f.T(), {4, 5, 6}, d);
     },
     [](TweenFixture& f) {
         // The target was local x = 4, and the parent adds 10. Checking the world position shows
         // that the parent offset was kept.
         EXPECT_TRUE(Near(f.T().Position(), {14, 5, 6}));
     }},
    {"MoveX", [](TweenFixture& f, float d) { return Tweens::MoveX(f.T(), 7, d); },
     [](TweenFixture& f) {
         // Y and z must keep their old values, as a single-axis tween may write its own axis
         // alone.
         EXPECT_TRUE(Near(f.T().Position(), {7, 2, 3}));
     }},
    {"MoveY", [](TweenFixture& f, float d) { return Tweens::MoveY(f.T(), 7, d); },
     [](TweenFixture& f) {
         EXPECT_TRUE(Near(f.T().Position(), {11, 7, 3}));
     }},
    {"MoveZ", [](TweenFixture& f, float d) { return Tweens::MoveZ(f.T(), 7, d); },
     [](TweenFixture& f) {
         EXPECT_TRUE(Near(f.T().Position(), {11, 2, 7}));
     }},
    {"LocalMoveX", [](TweenFixture& f, float d) { return Tweens::LocalMoveX(f.T(), 7, d); },
     [](TweenFixture& f) {
         // Here 7 is a local coordinate; the world x would be 17.
         EXPECT_TRUE(Near(f.T().LocalPosition(), {7, 2, 3}));
     }},
    {"LocalMoveY", [](TweenFixture& f, float d) { return Tweens::LocalMoveY(f.T(), 7, d); },
     [](TweenFixture& f) {
         EXPECT_TRUE(Near(f.T().LocalPosition(), {1, 7, 3}));
     }},
    {"LocalMoveZ", [](TweenFixture& f, float d) { return Tweens::LocalMoveZ(f.T(), 7, d); },
     [](TweenFixture& f) {
         EXPECT_TRUE(Near(f.T().LocalPosition(), {1, 2, 7}));
     }},
    {"Jump",
     [](TweenFixture& f, float d) {
         return Tweens::Jump(f.T(), {0, 0, 5}, 2.0f, 3, d);
     },
     [](TweenFixture& f) {
         // The last of the three hops has landed at the end, so the jump power of 2 leaves no
         // trace in the final height.
         EXPECT_TRUE(Near(f.T().Position(), {0, 0, 5}));
     }},
    {"LocalJump",
     [](TweenFixture& f, float d) {
         return Tweens::LocalJump(f.T(), {0, 0, 0}, 0.5f, 1, d);
     },
     [](TweenFixture& f) {
         EXPECT_TRUE(Near(f.T().LocalPosition(), {0, 0, 0}));
     }},
    {"Rotate",
     [](TweenFixture& f, float d) {
         return Tweens::Rotate(f.T(), {0, 90, 0}, d);
     },
     [](TweenFixture& f) { EXPECT_TRUE(SameRotation(f.T().Rotation(), engine::Euler(0, 90, 0))); }},
    {"LocalRotate",
     [](TweenFixture& f, float d) {
         return Tweens::LocalRotate(f.T(), {30, 0, 45}, d);
     },
     [](TweenFixture& f) { EXPECT_TRUE(SameRotation(f.T().LocalRotation(), engine::Euler(30, 0, 45))); }},
    {"RotateQuaternion",
     [](TweenFixture& f, float d) { return Tweens::RotateQuaternion(f.T(), engine::Euler(0, 0, 120), d); },
     [](TweenFixture& f) { EXPECT_TRUE(SameRotation(f.T().Rotation(), engine::Euler(0, 0, 120))); }},
    {"LocalRotateQuaternion",
     [](TweenFixture& f, float d) { return Tweens::LocalRotateQuaternion(f.T(), engine::Euler(10, 20, 0), d); },
     [](TweenFixture& f) { EXPECT_TRUE(SameRotation(f.T().LocalRotation(), engine::Euler(10, 20, 0))); }},
    {"Scale",
     [](TweenFixture& f, float d) {
         // Naming Vector3 picks the per-axis overload; the ScaleUniform row passes a plain float
         // and gets the same factor on all three axes.
         return Tweens::Scale(f.T(), Vector3{2, 3, 4}, d);
     },
     [](TweenFixture& f) {
         EXPECT_TRUE(Near(f.T().LocalScale(), {2, 3, 4}));
     }},
    {"ScaleUniform", [](TweenFixture& f, float d) { return Tweens::Scale(f.T(), 0.5f, d); },
     [](TweenFixture& f) {
         EXPECT_TRUE(Near(f.T().LocalScale(), {0.5f, 0.5f, 0.5f}));
     }},
    {"ToFloat", [](TweenFixture& f, float d) { return f.Number(0.3f, d); },
     [](TweenFixture& f) { EXPECT_EQ(f.number, 0.3f); }},
    {"ToVector2",
     [](TweenFixture& f, float d) {
         // The lambdas hold the fixture by reference and reach its field through it, so the
         // fixture has to outlive the tween.
         return Tweens::To([&f] { return f.vector2; }, [&f](engine::Vector2 v) { f.vector2 = v; }, {1.5f, -2}, d);
     },
     [](TweenFixture& f) { EXPECT_EQ(f.vector2, engine::Vector2(1.5f, -2)); }},
    {"ToVector3",
     [](TweenFixture& f, float d) {
         return Tweens::To([&f] { return f.vector3; }, [&f](Vector3 v) { f.vector3 = v; }, Vector3{0.1f, 0.2f, 0.7f},
                           d);
     },
     [](TweenFixture& f) { EXPECT_EQ(f.vector3, Vector3(0.1f, 0.2f, 0.7f)); }},
    {"ToColor",
     [](TweenFixture& f, float d) {
         return Tweens::To([&f] { return f.color; }, [&f](engine::Color c) { f.color = c; },
                           engine::Color{0.2f, 0.4f, 0.6f, 0.5f}, d);
     },
     [](TweenFixture& f) {
         // Compared exactly, because a tween must finish on the requested value itself; 0.2 has no
         // exact float form, so a small rounding drift would show here. The alpha check proves
         // that the fourth channel is tweened as well.
         EXPECT_EQ(f.color.r, 0.2f);
         EXPECT_EQ(f.color.a, 0.5f);
     }},
};

// A frame length and the number of such frames that fill a 0.5 s tween: 30 frames of 1/60 s, or 2
// of 0.25 s.
struct Timing {
    float dt;
    int framesToComplete;
};

TEST(TweenFactories, ReachTheirEndValuesAndCompleteOnceOnTheExpectedFrame) {
    // 0.5 s tweens created between frames: the first frame already advances them.
    for (Timing timing : {Timing{1.0f / 60.0f, 30}, Timing{0.25f, 2}}) {
        for (const FactoryCase& c : kFactories) {
            SCOPED_TRACE(testing::Message() << c.name << " at dt " << timing.dt);
            TweenFixture f;
            Tween tween = f.Track(c.make(f, 0.5f));
            ASSERT_TRUE(tween.IsActive());
            // Stops one frame short of the end. At 1/60 s the frame times are rounded floats, so
            // this and the next step also show that the summed error neither brings completion
            // forward nor puts it off by a frame.
            f.world.RunFrames(timing.framesToComplete - 1, timing.dt);
            EXPECT_EQ(f.completions, 0);
            EXPECT_TRUE(tween.IsPlaying());
            f.world.Step(timing.dt);
            EXPECT_EQ(f.completions, 1);
            EXPECT_EQ(f.kills, 1);
            c.expectEnd(f);
            // Further frames must not fire the callbacks again or write other values. The handle
            // then reports inactive but still complete.
            f.world.RunFrames(3, timing.dt);
            EXPECT_EQ(f.completions, 1);
            EXPECT_FALSE(tween.IsActive());
            EXPECT_TRUE(tween.IsComplete());
            c.expectEnd(f);
        }
    }
}

// Runs a given function once from inside Update, so that a test can create a tween in the middle
// of a frame.
class SpawnsTweenInUpdate : public engine::Component {
public:
    std::function<void()> spawn;

protected:
    void Update() override {
        // The member is emptied before the call, so the function runs in one Update alone, and it
        // may set a new spawn without that being wiped afterwards.
        if (spawn)
            std::exchange(spawn, nullptr)();
    }
};

TEST(TweenTiming, TweenCreatedDuringAFrameFirstAdvancesInTheNextFrame) {
    TweenFixture f;
    auto* spawner = f.object->AddComponent<SpawnsTweenInUpdate>();
    int64_t completedFrame = 0;
    spawner->spawn = [&] { f.Number(1.0f, 0.5f).OnComplete([&] { completedFrame = engine::Time::frameCount; }); };
    f.world.Step(0.25f); // frame 1: the component starts and creates the tween in Update
    EXPECT_EQ(f.number, 0.0f);
    // Frames 2 and 3 each advance the tween by 0.25 s, which ends it in frame 3. Frame 4 is run as
    // well, so a completion that came one frame late would be noted as 4.
    f.world.RunFrames(3, 0.25f);
    EXPECT_EQ(completedFrame, 3);
}

TEST(TweenTiming, DefaultEaseIsOutQuadAndStartValuesAreTakenAfterTheDelay) {
    TweenFixture f;
    int starts = 0;
    Tween tween = f.Number(10.0f, 0.5f).SetDelay(0.5f).OnStart([&] { ++starts; });
    f.world.Step(0.25f);
    EXPECT_EQ(starts, 0);
    f.number = 2.0f; // changed during the delay: the tween must start from here
    // The delay is used up exactly here, so the tween starts and reads 2 as its start value but
    // has not advanced. Elapsed therefore reads 0 and leaves the delay out.
    f.world.Step(0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(f.number, 2.0f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);
    // Halfway through, OutQuad gives 1 - 0.5 * 0.5 = 0.75, so the value is 2 + 8 * 0.75 = 8. A
    // linear ease would give 6.
    f.world.Step(0.25f);
    EXPECT_FLOAT_EQ(f.number, 2.0f + 8.0f * 0.75f);
    f.world.Step(0.25f);
    EXPECT_FLOAT_EQ(f.number, 10.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(starts, 1);
}

TEST(TweenTiming, TimeScaleZeroMovesOnlyUnscaledTweens) {
    TweenFixture f;
    float unscaledValue = 0.0f;
    f.Number(1.0f, 0.5f).SetEase(engine::Ease::Linear);
    Tweens::To([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
    engine::Time::timeScale = 0.0f;
    // The scaled frame time is zero, so the first tween stays put, while the tween with
    // SetUpdate(true) takes the full 0.25 s and gets halfway.
    f.world.Step(0.25f);
    EXPECT_EQ(f.number, 0.0f);
    EXPECT_FLOAT_EQ(unscaledValue, 0.5f);
    engine::Time::timeScale = 1.0f;
    // With the scale back at 1 both tweens advance by 0.25 s, but the scaled one is a frame
    // behind: 0.5 against 1.
    f.world.Step(0.25f);
    EXPECT_FLOAT_EQ(f.number, 0.5f);
    EXPECT_FLOAT_EQ(unscaledValue, 1.0f);
}

TEST(TweenTiming, PausedTweensHoldUntilPlayed) {
    TweenFixture f;
    Tween tween = f.Number(1.0f, 0.5f).SetEase(engine::Ease::Linear);
    f.world.Step(0.25f);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // One second passes, twice the tween's whole length, so paused time that was counted would
    // show as soon as it plays again.
    f.world.RunFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(f.number, 0.5f);
    tween.Play();
    // The remaining 0.25 s is enough to finish, which shows that the tween resumed from the
    // middle.
    f.world.Step(0.25f);
    EXPECT_FLOAT_EQ(f.number, 1.0f);
    EXPECT_TRUE(tween.IsComplete());
}

struct LoopCase {
    const char* name;
    engine::LoopType type;
    int loops;
    std::vector<float> valuesPerFrame; // one frame = 0.25 s of a 0.5 s linear 0 -> 1 tween
};

TEST(TweenLoops, RestartAndYoyoPlayEveryLoopAndCompleteOnceAfterTheLast) {
    // A frame that lands on a loop boundary shows the next loop. Restart thus reads 0 at 0.5 s and
    // reaches 1 at the very end, while Yoyo reads its turning point 1. An even number of yoyo
    // loops ends back at 0, an odd number at 1.
    const LoopCase cases[] = {
        {"once", engine::LoopType::Restart, 1, {0.5f, 1.0f}},
        {"restart x2", engine::LoopType::Restart, 2, {0.5f, 0.0f, 0.5f, 1.0f}},
        {"yoyo x2", engine::LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f}},
        {"yoyo x3", engine::LoopType::Yoyo, 3, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenFixture f;
        f.Track(f.Number(1.0f, 0.5f).SetEase(engine::Ease::Linear).SetLoops(c.loops, c.type));
        for (size_t frame = 0; frame < c.valuesPerFrame.size(); ++frame) {
            // Checked ahead of each step, so together with the count after the loop it pins
            // completion to the last listed frame.
            EXPECT_EQ(f.completions, 0) << "before frame " << frame + 1;
            f.world.Step(0.25f);
            EXPECT_NEAR(f.number, c.valuesPerFrame[frame], 1e-6f) << "frame " << frame + 1;
        }
        EXPECT_EQ(f.completions, 1);
        f.world.RunFrames(4, 0.25f);
        EXPECT_EQ(f.completions, 1);
    }
}

TEST(TweenLoops, EndlessLoopsRunUntilKilledAndCompleteAtTheEndOfTheCurrentLoop) {
    TweenFixture f;
    Tween tween = f.Track(f.Number(1.0f, 0.5f).SetEase(engine::Ease::Linear).SetLoops(-1));
    // 41 frames make 10.25 s, which is 20 loops of 0.5 s plus half a loop, so the value is 0.5.
    f.world.RunFrames(41, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(f.number, 0.5f);
    EXPECT_EQ(f.completions, 0);
    // With no last loop to jump to, completing goes to the end of the loop in progress, and both
    // callbacks fire once.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(f.number, 1.0f);
    EXPECT_EQ(f.completions, 1);
    EXPECT_EQ(f.kills, 1);
}

// A tween whose duration argument is read as a speed in units or degrees per second, because the
// test adds SetSpeedBased to it.
struct SpeedCase {
    const char* name;
    std::function<Tween(TweenFixture&)> make;
    float expectedDuration;
};

TEST(TweenSpeedBased, DurationIsDistanceOverSpeedMeasuredAtStart) {
    const SpeedCase cases[] = {
        // From local (1, 2, 3): 4 units at 8 per second.
        {"move",
         [](TweenFixture& f) {
             return Tweens::LocalMove(f.T(), {1, 2, 7}, 8.0f);
         },
         0.5f},
        {"axis", [](TweenFixture& f) { return Tweens::LocalMoveY(f.T(), -1.0f, 2.0f); }, 1.5f},
        {"rotation in degrees",
         [](TweenFixture& f) {
             // 90 degrees at 180 per second take 0.5 s.
             return Tweens::LocalRotate(f.T(), {0, 90, 0}, 180.0f);
         },
         0.5f},
        {"beyond 360 in degrees",
         [](TweenFixture& f) {
             // A turn of -360 ends where it began, so the distance must come from the 360 degrees
             // turned and not from the angle between start and end: 360 / 720 = 0.5 s.
             return Tweens::LocalRotate(f.T(), {-360, 0, 0}, 720.0f, engine::RotateMode::FastBeyond360);
         },
         0.5f},
        {"float difference", [](TweenFixture& f) { return f.Number(-3.0f, 2.0f); }, 1.5f},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenFixture f;
        Tween tween = f.Track(c.make(f).SetSpeedBased());
        EXPECT_EQ(tween.Duration(), 0.0f); // not known before it starts
        // The first step starts the tween, and this is when the distance is measured and divided
        // by the speed.
        f.world.Step(0.25f);
        EXPECT_NEAR(tween.Duration(), c.expectedDuration, 1e-4f);
        f.world.RunUntil([&] { return f.completions > 0; }, 5.0f, 0.25f);
        // The expected durations are whole numbers of 0.25 s frames, 2 or 6, so the clock at
        // completion equals the duration without rounding up to a later frame.
        EXPECT_NEAR(engine::Time::time, c.expectedDuration, 1e-4);
    }
}

TEST(TweenSpeedBased, DistanceIsMeasuredFromWhereTheTweenStartsAfterItsDelay) {
    TweenFixture f;
    Tween tween = f.Number(4.0f, 4.0f).SetSpeedBased().SetDelay(0.25f);
    // Measured at creation the distance would be 4 units, or 1 s at speed 4; measured at the start
    // it is 8 units, or 2 s.
    f.number = -4.0f; // before it starts: now 8 units away
    f.world.Step(0.25f);
    EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);
}

TEST(TweenJump, RisesPowerTimesFourPOneMinusPInEveryHop) {
    struct JumpCase {
        int jumps;
        std::vector<float> heightsPerQuarter;
    };
    // One hop at p = 0.25 rises 0.5 * 4 * 0.25 * 0.75 = 0.375. With two hops, the same quarter is
    // the middle of the first hop, p = 0.5, which gives the full 0.5, and at half time the object
    // touches the ground.
    for (JumpCase c : {JumpCase{1, {0.375f, 0.5f, 0.375f, 0.0f}}, JumpCase{2, {0.5f, 0.0f, 0.5f, 0.0f}}}) {
        SCOPED_TRACE(c.jumps);
        TweenFixture f;
        // Starting at the origin makes x equal to 2 * progress and y equal to the bare hop height.
        f.T().SetLocalPosition({0, 0, 0});
        Tweens::LocalJump(f.T(), {2, 0, 0}, 0.5f, c.jumps, 1.0f).SetEase(engine::Ease::Linear);
        for (size_t q = 0; q < c.heightsPerQuarter.size(); ++q) {
            f.world.Step(0.25f);
            float progress = 0.25f * static_cast<float>(q + 1);
            EXPECT_TRUE(Near(f.T().LocalPosition(), {2 * progress, c.heightsPerQuarter[q], 0})) << "quarter " << q + 1;
        }
    }
}

TEST(TweenRotate, FastTurnsTheShortWayAndFastBeyond360SpinsThroughEveryTurn) {
    struct RotateCase {
        const char* name;
        engine::RotateMode mode;
        Vector3 to;
        std::vector<float> yawPerFrame; // one frame = 1/8 of a 1 s linear tween
    };
    // Fast and FastBeyond360 can end in the same orientation, since -270 and 90 are the same turn,
    // so it is the frames in between that tell them apart. For 720 in eight frames each frame adds
    // 90 degrees; Fast turns 270 into -90 and moves by -11.25 a frame.
    const RotateCase cases[] = {
        {"beyond 360: two full turns",
         engine::RotateMode::FastBeyond360,
         {0, 720, 0},
         {90, 180, 270, 0, 90, 180, 270, 0}},
        {"beyond 360: 270 backwards passes -90 first",
         engine::RotateMode::FastBeyond360,
         {0, -270, 0},
         {-33.75f, -67.5f, -101.25f, -135, -168.75f, -202.5f, -236.25f, -270}},
        {"fast: 720 is no turn at all", engine::RotateMode::Fast, {0, 720, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"fast: 270 is 90 the other way",
         engine::RotateMode::Fast,
         {0, 270, 0},
         {-11.25f, -22.5f, -33.75f, -45, -56.25f, -67.5f, -78.75f, -90}},
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenFixture f;
        Tweens::LocalRotate(f.T(), c.to, 1.0f, c.mode).SetEase(engine::Ease::Linear);
        for (size_t frame = 0; frame < c.yawPerFrame.size(); ++frame) {
            f.world.Step(0.125f);
            // SameRotation compares orientations, which lets the table write 0 where the running
            // angle is 360 or 720.
            EXPECT_TRUE(SameRotation(f.T().LocalRotation(), engine::Euler(0, c.yawPerFrame[frame], 0)))
                << "frame " << frame + 1;
        }
    }
}

} // namespace
