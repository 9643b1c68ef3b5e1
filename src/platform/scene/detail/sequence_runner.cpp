#include "platform/scene/detail/sequence_runner.h"

namespace detail {

namespace {

bool isDue(const SequenceRun& run)
{
    // Thirty frames of 1/60 s must count as half a second, however they round.
    constexpr double tolerance = 1e-6;
    const double now =
        run.clock == WaitClock::Game ? clocks::preciseNow() : clocks::preciseRealNow();
    return !run.ended && run.lastFrame != clocks::frame() && now + tolerance >= run.wakeTime;
}

}  // namespace

SequenceHandle SequenceRunner::start(Component& owner, Sequence sequence)
{
    if (owner.dying_ || !owner.object_->isActive())
        return {};

    SequenceRun& run = *runs_.emplace_back(std::make_unique<SequenceRun>());
    run.id = ++lastId_;
    run.owner = &owner;
    run.innermost = sequence.coroutine();
    run.innermost.promise().run = &run;
    run.outermost.emplace(std::move(sequence));
    ++owner.sequenceCount_;
    resume(run);
    return SequenceHandle(run.id);
}

SequenceRun* SequenceRunner::find(std::uint64_t id)
{
    const auto found = std::ranges::lower_bound(runs_, id, {}, &SequenceRun::id);
    return found != runs_.end() && (*found)->id == id && !(*found)->ended ? found->get() : nullptr;
}

void SequenceRunner::stopAll(Component& owner)
{
    // By index, since unwinding may start other sequences.
    const std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count && owner.sequenceCount_ > 0; ++i) {
        if (runs_[i]->owner == &owner)
            stop(*runs_[i]);
    }
}

void SequenceRunner::resumeDue()
{
    std::erase_if(runs_, [](const auto& run) { return run->ended; });
    const std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (isDue(*runs_[i]))
            resume(*runs_[i]);
    }
}

void SequenceRunner::rebase(const clocks::Restart& taken)
{
    for (const auto& run : runs_)
        run->wakeTime -= run->clock == WaitClock::Game ? taken.game : taken.real;
}

void SequenceRunner::stop(SequenceRun& run)
{
    if (std::exchange(run.ended, true))
        return;
    --run.owner->sequenceCount_;
    // A sequence that is on the call stack is unwound by `resume`, at its next wait.
    if (!run.executing)
        run.outermost.reset();
}

void SequenceRunner::resume(SequenceRun& run)
{
    run.lastFrame = clocks::frame();
    run.executing = true;
    run.innermost.resume();
    run.executing = false;

    const Sequence& outermost = *run.outermost;
    if (outermost.coroutine().done())
        contain(run.owner->typeName(), [&] { outermost.await_resume(); });

    if (run.ended)
        run.outermost.reset();
    else if (outermost.coroutine().done())
        stop(run);
}

}  // namespace detail
