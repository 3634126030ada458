/*
 * Checks in which frame each kind of routine wait returns, and what stops a routine early. A
 * Waiter component starts a routine from its first Update and notes the frame numbers at which it
 * goes on; the tests compare those lists or ask the scheduler how many routines still run. The
 * first Step is frame 1, so a wait is counted from there. Stopping is tried through the handle,
 * the component and the object.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

/// Starts a routine from its first Update and notes the frame at which each wait returns.
class Waiter : public Component {
public:
    // Kept in the component so that the function is there when Update calls it, which is later
    // than the creation of the Waiter.
    std::function<Routine(Waiter&)> body;
    std::vector<int64_t> resumedAt;
    RoutineHandle handle;
    bool started = false;

    void Note() { resumedAt.push_back(Time::frameCount); }

protected:
    void Update() override {
        // Update runs in each frame, and without this flag every one of them would start another
        // routine.
        if (started) return;
        started = true;
        handle = StartRoutine(body(*this));
    }
};

// The body is set after AddComponent, which is early enough: it is needed in the first Update, and
// no step has run yet.
Waiter* MakeWaiter(std::function<Routine(Waiter&)> body) {
    auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
    w->body = std::move(body);
    return w;
}

struct WaitCase {
    const char* name;
    float dt;
    std::function<Routine(Waiter&)> body;
    std::vector<int64_t> expected;
};

Routine NextFrameTwice(Waiter& w) {
    w.Note();
    co_await NextFrame();
    w.Note();
    co_await NextFrame();
    w.Note();
}

// At 1/60 s a frame the second takes 60 frames, so a start in frame 1 resumes in frame 61. With
// quarter-second frames it takes four, which gives frame 5.
Routine OneSecond(Waiter& w) {
    co_await WaitForSeconds(1.0f);
    w.Note();
}

// A wait of zero seconds still gives up the current frame, so it resumes in frame 2.
Routine ZeroSeconds(Waiter& w) {
    co_await WaitForSeconds(0.0f);
    w.Note();
}

// The first wait ends in the frame that started it. The second is asked for when that end has
// already come, so it lasts until the end of frame 2.
Routine EndOfFrameWait(Waiter& w) {
    co_await EndOfFrame();
    w.Note();
    co_await EndOfFrame();
    w.Note();
}

Routine UntilFrameFour(Waiter& w) {
    co_await WaitUntil([] { return Time::frameCount >= 4; });
    w.Note();
}

// A condition that already holds costs no frame, unlike a wait of zero seconds.
Routine UntilAlreadyTrue(Waiter& w) {
    co_await WaitUntil([] { return true; });
    w.Note();
}

Routine Child(Waiter& w) {
    co_await WaitForSeconds(0.5f);
    w.Note();
}

// The parent goes on in the same frame in which its child finishes, hence the doubled number: at
// 1/60 s both note frame 31, and the wait after that gives 32.
Routine ParentOfChild(Waiter& w) {
    co_await Child(w);
    w.Note();
    co_await NextFrame();
    w.Note();
}

std::vector<WaitCase> Cases() {
    return {
        // Started in frame 1's Update.
        {"NextFrame_60", 1.0f / 60, NextFrameTwice, {1, 2, 3}},
        {"Seconds_60", 1.0f / 60, OneSecond, {61}},
        {"Seconds_quarter", 0.25f, OneSecond, {5}},
        {"ZeroSecondsWaitsAFrame", 0.25f, ZeroSeconds, {2}},
        {"EndOfFrame", 0.25f, EndOfFrameWait, {1, 2}},
        {"UntilTestedPerFrame", 0.25f, UntilFrameFour, {4}},
        {"UntilTrueAtOnce", 0.25f, UntilAlreadyTrue, {1}},
        {"NestedChild_60", 1.0f / 60, ParentOfChild, {31, 31, 32}},
        {"NestedChild_quarter", 0.25f, ParentOfChild, {3, 3, 4}},
    };
}

} // namespace

TEST(Routine, EachWaitResumesOnItsFrame) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        Waiter* waiter = MakeWaiter(c.body);
        // 70 frames are enough for the slowest row, which resumes in frame 61.
        w.RunFrames(70, c.dt);
        EXPECT_EQ(waiter->resumedAt, c.expected);
    }
}

TEST(Routine, StopByHandleStopsNestedChildren) {
    TestWorld w;
    Waiter* waiter = MakeWaiter(ParentOfChild);
    w.Step(0.25f);
    EXPECT_TRUE(waiter->handle.IsRunning());
    waiter->StopRoutine(waiter->handle);
    EXPECT_FALSE(waiter->handle.IsRunning());
    w.RunFrames(10, 0.25f);
    // The child was still in its half-second wait when it was stopped, so neither it nor the
    // parent reached a Note.
    EXPECT_TRUE(waiter->resumedAt.empty());
    EXPECT_EQ(w.World().Routines().RunningCount(), 0u);
}

TEST(Routine, DeactivationAndDestructionStopRoutinesButDisablingDoesNot) {
    struct Case {
        const char* name;
        std::function<void(Waiter&)> act;
        bool keepsRunning;
    };
    Case cases[] = {
        {"disable component", [](Waiter& w) { w.SetEnabled(false); }, true},
        {"deactivate object", [](Waiter& w) { w.GetGameObject().SetActive(false); }, false},
        {"destroy object", [](Waiter& w) { Destroy(&w.GetGameObject()); }, false},
        {"stop all", [](Waiter& w) { w.StopAllRoutines(); }, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        Waiter* waiter = MakeWaiter(NextFrameTwice);
        // The Ref turns false once the object is destroyed, which tells the checks below not to
        // touch the raw pointer.
        Ref<Waiter> ref(waiter);
        // One step starts the routine and leaves it in its first wait, with one Note taken.
        w.Step(0.25f);
        RoutineHandle handle = waiter->handle;
        c.act(*waiter);
        w.RunFrames(3, 0.25f);
        // Holds for the disabled component as well: its two waits end in frames 2 and 3, so after
        // three more frames it has finished by itself.
        EXPECT_EQ(handle.IsRunning() || w.World().Routines().RunningCount() > 0, false);
        // A disabled component's routine finishes its waits; the others never resume.
        if (c.keepsRunning) {
            EXPECT_EQ(waiter->resumedAt.size(), 3u);
        } else if (ref) {
            EXPECT_EQ(ref->resumedAt.size(), 1u);
        }
    }
}

namespace {
Routine DestroyOwnObject(Waiter& w) {
    co_await NextFrame();
    w.Note();
    Destroy(&w.GetGameObject());
    // Still running this resume: the frame is torn down only after it suspends.
    co_await NextFrame();
    w.Note();
}
} // namespace

TEST(Routine, DestroyingOwnerFromInsideTheRoutineIsSafe) {
    TestWorld w;
    Waiter* waiter = MakeWaiter(DestroyOwnObject);
    Ref<Waiter> ref(waiter);
    w.RunFrames(5, 0.25f);
    // The Waiter is gone with its list, so the test can only check that the reference died and
    // that no routine is left in the scheduler.
    EXPECT_FALSE(ref);
    EXPECT_EQ(w.World().Routines().RunningCount(), 0u);
}

TEST(Routine, StartOnInactiveObjectIsRefused) {
    TestWorld w;
    auto* waiter = GameObject::Create("w")->AddComponent<Waiter>();
    waiter->GetGameObject().SetActive(false);
    // The routine is handed over, but on an inactive object the returned handle is not running and
    // a warning is logged.
    RoutineHandle h = waiter->StartRoutine(NextFrameTwice(*waiter));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(w.Log().Contains(LogLevel::Warning, "routine cannot start"));
}
