#pragma once
#include <concepts>
#include <string>
#include <utility>

namespace engine {

/// The outcome of an operation that can fail with a reason: ok with a value, or failed with a non-empty reason.
/// A failure may still carry a value when it has more to say than its reason (the file was missing, the old file
/// was kept); otherwise its value is the type's default.
template <class T>
class Result {
public:
    Result()
        requires std::default_initializable<T>
    = default;
    Result(T value) : value(std::move(value)) {}

    /// A failure stays one even when a library leaves its `reason` empty.
    static Result Failure(std::string reason, T details = T{}) {
        Result result(std::move(details));
        result.reason = std::move(reason);
        result.failed = true;
        return result;
    }

    bool Ok() const { return !failed; }
    explicit operator bool() const { return Ok(); }
    /// Why it failed; empty when ok.
    const std::string& Error() const { return reason; }
    T& Value() & { return value; }
    const T& Value() const& { return value; }
    T&& Value() && { return std::move(value); }

private:
    T value{};
    std::string reason;
    bool failed = false;
};

template <>
class Result<void> {
public:
    Result() = default;

    /// A failure stays one even when a library leaves its `reason` empty.
    static Result Failure(std::string reason) {
        Result result;
        result.reason = std::move(reason);
        result.failed = true;
        return result;
    }

    bool Ok() const { return !failed; }
    explicit operator bool() const { return Ok(); }
    /// Why it failed; empty when ok.
    const std::string& Error() const { return reason; }

private:
    std::string reason;
    bool failed = false;
};

/// A failure with only a reason, which becomes a failed Result of whatever type the caller returns.
struct Failed {
    std::string reason;

    template <class T>
        requires std::default_initializable<T> || std::same_as<T, void>
    operator Result<T>() && {
        return Result<T>::Failure(std::move(reason));
    }
};

/// `return Failure("why");` from a function returning any Result.
inline Failed Failure(std::string reason) { return Failed{std::move(reason)}; }

/// A failure that carries `details` beside its reason.
template <class T>
Result<T> Failure(std::string reason, T details) {
    return Result<T>::Failure(std::move(reason), std::move(details));
}

} // namespace engine
