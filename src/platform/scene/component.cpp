/*
 * Hands a component's requests on to the runtime: enabling to `LifeCycle`, sequences to
 * `SequenceRunner`, and memory to the entity allocator. Timers are wrapped in small coroutines, so
 * they start and stop through the same path as any other sequence.
 */
#include "platform/scene/component.h"

#include "platform/scene/detail/life_cycle.h"
#include "platform/scene/detail/sequence_runner.h"
#include "platform/scene/tree_arena.h"

namespace {

Sequence callOnce(float delay, std::function<void()> action)
{
    co_await seconds(delay);
    action();
}

Sequence callRepeatedly(float firstDelay, float interval, std::function<void()> action)
{
    co_await seconds(firstDelay);
    // There is no exit condition, so the timer goes on until its sequence is stopped. With a first
    // delay of 1 and an interval of 2, it waits 1, acts, waits 2, and acts again.
    while (true) {
        action();
        co_await seconds(interval);
    }
}

}  // namespace

void Component::setEnabled(bool enabled)
{
    // One that is not created yet is waiting its turn, and will find the flag as it is then.
    if (std::exchange(enabled_, enabled) != enabled && created_)
        detail::LifeCycle::instance().settle(*this);
}

SequenceHandle Component::start(Sequence sequence)
{
    return detail::SequenceRunner::instance().start(*this, std::move(sequence));
}

void Component::stopAllSequences()
{
    detail::SequenceRunner::instance().stopAll(*this);
}

SequenceHandle Component::after(float delay, std::function<void()> action)
{
    return start(callOnce(delay, std::move(action)));
}

SequenceHandle Component::every(float firstDelay, float interval, std::function<void()> action)
{
    return start(callRepeatedly(firstDelay, interval, std::move(action)));
}

// Repeated calls do nothing. The copy constructor does not carry the flag over, so a clone has to
// ask for itself.
void Component::watchTransform()
{
    if (!std::exchange(watchesPose_, true))
        object_->listPoseWatchers();
}

void* Component::operator new(std::size_t size)
{
    return detail::entityMemory(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

void* Component::operator new(std::size_t size, std::align_val_t alignment)
{
    return detail::entityMemory(size, static_cast<std::size_t>(alignment));
}

// Size and alignment must be those the memory was taken with, so each form of delete mirrors its
// form of new.
void Component::operator delete(void* memory, std::size_t size) noexcept
{
    detail::freeEntityMemory(memory, size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

void Component::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept
{
    detail::freeEntityMemory(memory, size, static_cast<std::size_t>(alignment));
}
