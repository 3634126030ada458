#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineRecord;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealtimeSeconds, EndOfFrame, Condition, Child };
    Kind kind = Kind::None;
    /// Frame in which the wait began: frame and time waits never resume within it.
    int64_t sinceFrame = 0;
    /// For the seconds waits, the clock value (scaled or unscaled) at which to resume.
    double dueTime = 0.0;
    std::function<bool()> condition;
};

/// A time-stepped routine: a coroutine returning `Routine` that `co_await`s the waits below.
///
/// Contract: `StartRoutine` runs it synchronously to its first wait. `NextFrame` resumes in the
/// routine phase of the next frame; `WaitForSeconds(s)` in the routine phase of the first later
/// frame whose scaled time has advanced by `s`; `WaitForSecondsRealtime` likewise on unscaled time;
/// `EndOfFrame` after drawing of the current frame (the next one when already past it);
/// `WaitUntil`/`WaitWhile` test at once, then once per later frame in the routine phase;
/// `co_await child()` starts a nested routine at once, owned by the caller (stopping the caller stops
/// it) and resumes the caller the moment the child finishes.
///
/// Compiler caveat (GCC 12): a routine destroyed while suspended destroys once more any lambda or aggregate
/// temporary of the `co_await` expression it is suspended in. `WaitUntil`/`WaitWhile` therefore refuse, at
/// compile time, a temporary condition that needs destruction (one capturing a shared pointer, a string, a
/// container): name it in a variable first, or poll in a loop over `NextFrame`.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;
        RoutineRecord* record = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto parent = h.promise().parent;
                if (parent) {
                    parent.promise().child = nullptr;
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle, nullptr); }

    // Awaiting a routine runs it as a nested child of the awaiting routine.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle.promise().parent = parent;
        handle.promise().record = parent.promise().record;
        parent.promise().child = handle;
        parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, 0.0, {}};
        return handle;
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = nullptr;
    }
    Handle handle;
};

namespace detail {
/// Shared awaiter: suspends with the given wait unless it is already satisfied.
struct WaitAwaiter {
    RoutineWait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

/// Resume in the next frame's routine phase.
detail::WaitAwaiter NextFrame();
/// Resume once scaled time has advanced by `seconds` (never in the same frame).
detail::WaitAwaiter WaitForSeconds(float seconds);
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
detail::WaitAwaiter EndOfFrame();
/// Tested at once; if false, then once per later frame.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

namespace detail {
template <class F>
concept TemporaryNeedingDestruction = !std::is_lvalue_reference_v<F> &&
                                      !std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>> &&
                                      !std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
template <class> inline constexpr bool kAlwaysFalse = false;
} // namespace detail

// Chosen over the overloads above only for the temporaries the caveat on `Routine` is about.
template <class F>
    requires detail::TemporaryNeedingDestruction<F>
detail::WaitAwaiter WaitUntil(F&&) {
    static_assert(detail::kAlwaysFalse<F>, "a condition that captures something needing destruction must be a "
                                           "named variable: a suspended routine would destroy this temporary twice");
    return {};
}
template <class F>
    requires detail::TemporaryNeedingDestruction<F>
detail::WaitAwaiter WaitWhile(F&& condition) {
    return WaitUntil(std::forward<F>(condition));
}

/// A started routine. Empty handles and finished routines report not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> r) : record(std::move(r)) {}
    bool IsRunning() const;
    /// Same as the owner's StopRoutine.
    void Stop() const;
    bool operator==(const RoutineHandle& other) const { return !record.owner_before(other.record) && !other.record.owner_before(record); }
    std::weak_ptr<RoutineRecord> Record() const { return record; }

private:
    std::weak_ptr<RoutineRecord> record;
};

} // namespace engine
