/*
 * Checks in which frame a routine resumes after awaiting a tween that completes, is killed, or had
 * already ended. AwaitsTween creates and awaits the tween inside its routine, and the test steps
 * six frames and compares the frame number it recorded.
 */
#include "tests/tween/TweenTestSupport.h"

#include "engine/routine/Routine.h"

using engine::Tween;
namespace Tweens = engine::Tweens;
using tween_tests::TweenFixture;

namespace {

/// Starts a tween in Start (frame 1), awaits it, and notes the frame it resumed in.
class AwaitsTween : public engine::Component {
public:
    std::function<Tween()> make;
    // Runs between creating and awaiting the tween, so a case can end it before the wait begins.
    std::function<void(Tween)> meddle;
    Tween tween;
    // Stays 0 if the routine never resumes, which matches none of the expected frames.
    int64_t resumedFrame = 0;

protected:
    void Start() override { StartRoutine(Run()); }
    engine::Routine Run() {
        tween = make();
        if (meddle)
            meddle(tween);
        co_await Tweens::WaitForCompletion(tween);
        resumedFrame = engine::Time::frameCount;
    }
};

TEST(TweenWaitForCompletion, ResumesInTheRoutinePhaseAfterTheTweenEnds) {
    struct WaitCase {
        const char* name;
        std::function<void(Tween)> meddle;
        int64_t killAtFrame;
        int64_t expectedFrame;
    };
    const WaitCase cases[] = {
        // Created in frame 1, a 0.5 s tween at dt 0.25 completes in frame 3's tween phase.
        {"completes", nullptr, 0, 4},
        {"killed in frame 2", nullptr, 2, 3},
        {"already complete", [](Tween t) { t.Complete(); }, 0, 1},
        {"killed before awaiting", [](Tween t) { t.Kill(); }, 0, 1},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenFixture f;
        auto* waiter = f.object->AddComponent<AwaitsTween>();
        waiter->make = [&f] { return f.Number(1.0f, 0.5f); };
        waiter->meddle = c.meddle;
        // Frames count from 1, so a killAtFrame of 0 means no kill.
        for (int64_t frame = 1; frame <= 6; ++frame) {
            f.world.Step(0.25f);
            // The kill comes after frame 2 has finished, so the routine can resume in frame 3 at
            // the earliest.
            if (frame == c.killAtFrame)
                waiter->tween.Kill();
        }
        EXPECT_EQ(waiter->resumedFrame, c.expectedFrame);
    }
}

} // namespace
