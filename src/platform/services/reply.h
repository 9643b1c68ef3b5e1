/// How an asynchronous service answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace services {

/// Why a call gave no value. A cancelled call has no message.
struct Failure {
    std::string message;
};

/// A value, or the failure that took its place. `Result<>` only tells success from failure.
template <typename T = std::monostate>
class Result {
public:
    Result(T value = {}) : value_(std::move(value)) {}
    Result(Failure failure) : reason_(std::move(failure)) {}

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return value_.value(); }
    const T* operator->() const { return &value_.value(); }
    const Failure& failure() const { return reason_; }

private:
    std::optional<T> value_;
    Failure reason_;
};

/// Called exactly once, on the game thread, and never inside the call it answers. A service that
/// cannot be reached fails its calls, so callers need no time-out of their own.
template <typename T = std::monostate>
using Reply = std::function<void(const Result<T>&)>;

/// Runs `action` with the service replies of the next frame. Game thread only.
void later(std::function<void()> action);
/// Forgets the replies not yet run, for services that are going away with them.
void dropPendingReplies();

template <typename T>
void replyLater(Reply<T> reply, std::type_identity_t<Result<T>> result = {})
{
    later([reply = std::move(reply), result = std::move(result)] { reply(result); });
}

}  // namespace services
