#pragma once
#include <concepts>
#include <string>
#include <utility>

namespace engine {

namespace detail {
/// What every Result has, whatever it carries: whether it failed, and why.
class ResultState {
public:
    bool Ok() const { return !failed; }
    explicit operator bool() const { return Ok(); }
    /// Why it failed; empty when ok.
    const std::string& Error() const { return reason; }

protected:
    /// A failure stays one even when a library leaves its `reason` empty.
    void Fail(std::string why) {
        reason = std::move(why);
        failed = true;
    }

private:
    std::string reason;
    bool failed = false;
};
} // namespace detail

/// The outcome of an operation that can fail with a reason: ok with a value, or failed with a reason.
/// A failure may still carry a value when it has more to say than its reason (the file was missing, the old file
/// was kept); otherwise its value is the type's default.
template <class T> class Result : public detail::ResultState {
public:
    Result() requires std::default_initializable<T>
    = default;
    Result(T value) : value(std::move(value)) {}

    static Result Failure(std::string reason, T details = T{}) {
        Result result(std::move(details));
        result.Fail(std::move(reason));
        return result;
    }

    T& Value() & { return value; }
    const T& Value() const& { return value; }
    T&& Value() && { return std::move(value); }

private:
    T value{};
};

template <> class Result<void> : public detail::ResultState {
public:
    static Result Failure(std::string reason) {
        Result result;
        result.Fail(std::move(reason));
        return result;
    }
};

/// A failure with only a reason, which becomes a failed Result of whatever type the caller returns.
struct Failed {
    std::string reason;

    template <class T>
    requires std::default_initializable<T> || std::same_as<T, void>
    operator Result<T>() && { return Result<T>::Failure(std::move(reason)); }
};

/// `return Failure("why");` from a function returning any Result.
inline Failed Failure(std::string reason) {
    return Failed{std::move(reason)};
}

/// A failure that carries `details` beside its reason.
template <class T> Result<T> Failure(std::string reason, T details) {
    return Result<T>::Failure(std::move(reason), std::move(details));
}

} // namespace engine
