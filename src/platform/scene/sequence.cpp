/*
 * Passes control between nested coroutines that share one run. Awaiting a sequence makes it the
 * run's innermost coroutine and enters it; finishing resumes its caller, where a stored exception
 * is rethrown. A timed wait records its clock and wake time on the run, then suspends.
 */
#include "platform/scene/sequence.h"

#include "platform/scene/detail/sequence_runner.h"

using detail::SequenceRun;
using detail::SequenceRunner;

namespace {

/// Carries on in another coroutine of the same run, unless the run has been stopped.
std::coroutine_handle<> continueIn(SequenceRun& run, Sequence::Coroutine next)
{
    // The outermost sequence finishes with a null caller; the no-op handle then returns control to
    // whatever resumed the run.
    if (run.ended || !next)
        return std::noop_coroutine();
    run.innermost = next;
    return next;
}

}  // namespace

Sequence::~Sequence()
{
    if (coroutine_)
        coroutine_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Coroutine caller) const noexcept
{
    promise_type& promise = coroutine_.promise();
    promise.caller = caller;
    // A nested promise starts with a null run, which the next line dereferences, so it is
    // inherited first.
    promise.run = caller.promise().run;
    return continueIn(*promise.run, coroutine_);
}

void Sequence::await_resume() const
{
    if (const std::exception_ptr& failure = coroutine_.promise().failure)
        std::rethrow_exception(failure);
}

std::coroutine_handle<>
Sequence::promise_type::ReturnToCaller::await_suspend(Coroutine finished) const noexcept
{
    return continueIn(*finished.promise().run, finished.promise().caller);
}

void Sequence::promise_type::unhandled_exception() noexcept
{
    failure = std::current_exception();
}

std::suspend_always Sequence::promise_type::await_transform(detail::TimedWait wait) const noexcept
{
    const bool inGameTime = wait.clock == detail::WaitClock::Game;
    run->clock = wait.clock;
    // At game time 10, a wait of 0.5 gives 10.5.
    run->wakeTime = (inGameTime ? clocks::preciseNow() : clocks::preciseRealNow()) + wait.duration;
    return {};
}

SequenceHandle::SequenceHandle(const SequenceHandle& other) noexcept
    : id_(detail::handleRemapper ? 0 : other.id_)
{
}

bool SequenceHandle::isRunning() const
{
    return SequenceRunner::instance().find(id_) != nullptr;
}

void SequenceHandle::stop() const
{
    if (SequenceRun* run = SequenceRunner::instance().find(id_))
        SequenceRunner::stop(*run);
}
