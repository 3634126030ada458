/*
 * Builds the wait descriptions that routines suspend on, and lets a handle query or stop its
 * routine. Each wait factory records the current frame and, for timed waits, a due time on the
 * matching clock. The awaiter moves this into the coroutine's promise, where the scheduler reads
 * it.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // Frame code must not throw; a routine that does is a programmer error worth stopping on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine threw: {}", e.what());
    } catch (...) {
        Log::Error("routine threw an unknown exception");
    }
    std::terminate();
}

detail::WaitAwaiter NextFrame() {
    return {RoutineWait{RoutineWait::Kind::NextFrame, Time::frameCount, 0.0, {}}, false};
}

detail::WaitAwaiter WaitForSeconds(float seconds) {
    // Called at time 2.0 with 0.5, this is due at 2.5; with 0 it still waits for a later frame.
    return {RoutineWait{RoutineWait::Kind::Seconds, Time::frameCount, Time::time + seconds, {}}, false};
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {RoutineWait{RoutineWait::Kind::RealtimeSeconds, Time::frameCount, Time::unscaledTime + seconds, {}},
            false};
}

detail::WaitAwaiter EndOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame, Time::frameCount, 0.0, {}}, false}; }

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    // Tested before the condition is moved into the wait; when true, the routine continues without
    // suspending.
    bool ready = condition();
    return {RoutineWait{RoutineWait::Kind::Condition, Time::frameCount, 0.0, std::move(condition)}, ready};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil(std::function<bool()>([c = std::move(condition)] { return !c(); }));
}

bool RoutineHandle::IsRunning() const {
    auto r = record.lock();
    return r && !r->finished && !r->stopRequested;
}

void RoutineHandle::Stop() const {
    auto r = record.lock();
    if (!r || r->finished) return;
    // Without an owner the routine is only marked here; the scheduler destroys its frame later.
    if (Component* owner = r->owner.Get()) owner->StopRoutine(*this);
    else r->stopRequested = true;
}

} // namespace engine
