/// Sequences: coroutines that span frames, owned by a component (see `Component::start`).
///
///     Sequence Lamp::flash(Color color)
///     {
///         co_await seconds(0.5f);
///         co_await tween(0.3f, [&](float t) { glow = lerp(color, colors::black, t); });
///         co_await until([&] { return isDark(); });
///     }
///
/// A sequence takes its parameters by value and is never a capturing lambda. Across a wait it holds
/// objects by `Ref`. Awaiting another sequence runs it to its end, as part of this one.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace detail {

struct SequenceRun;

enum class WaitClock { Game, Real };

/// Resumes the sequence in the first later frame in which that much time has passed.
struct TimedWait {
    WaitClock clock;
    float duration;
};

}  // namespace detail

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

    Coroutine coroutine() const { return coroutine_; }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const noexcept;
    void await_resume() const;

private:
    explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

struct Sequence::promise_type {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    };

    detail::SequenceRun* run = nullptr;
    Coroutine caller;
    std::exception_ptr failure;

    Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;

    Sequence&& await_transform(Sequence&& nested) const noexcept { return std::move(nested); }
    std::suspend_always await_transform(detail::TimedWait wait) const noexcept;
};

/// Names a started sequence. It is harmless when empty or stale, and a clone's copy is empty.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::uint64_t id) : id_(id) {}
    SequenceHandle(const SequenceHandle& other) noexcept;
    SequenceHandle& operator=(const SequenceHandle&) = default;

    bool isRunning() const;
    /// Unwinds the sequence's locals at once; one that stops itself runs on to its next wait first.
    void stop() const;

private:
    std::uint64_t id_ = 0;
};

/// Waits for at least one frame, even for a duration of 0.
[[nodiscard]] inline detail::TimedWait seconds(float duration)
{
    return {detail::WaitClock::Game, duration};
}

[[nodiscard]] inline detail::TimedWait realSeconds(float duration)
{
    return {detail::WaitClock::Real, duration};
}

[[nodiscard]] inline detail::TimedWait nextFrame()
{
    return realSeconds(0);
}

/// Tests the condition at once, and then every frame until it holds.
template <class Condition>
Sequence until(Condition condition)
{
    while (!condition())
        co_await nextFrame();
}
