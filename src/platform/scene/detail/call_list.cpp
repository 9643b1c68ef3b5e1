#include "platform/scene/detail/call_list.h"

namespace detail {

CallList::CallList(void (Component::*callback)(), bool ComponentType::* wanted,
                   int Component::* slot)
    : callback_(callback), wanted_(wanted), slot_(slot)
{
}

CallList CallList::updates()
{
    return {&Component::onUpdate, &ComponentType::hasUpdate, &Component::updateSlot_};
}

CallList CallList::lateUpdates()
{
    return {&Component::onLateUpdate, &ComponentType::hasLateUpdate, &Component::lateUpdateSlot_};
}

void CallList::add(Component& component)
{
    if (!(component.type_->*wanted_))
        return;
    std::vector<Component*>& members = buckets_[component.type_->executionOrder].members;
    component.*slot_ = countOf(members);
    members.push_back(&component);
}

void CallList::remove(Component& component)
{
    if (component.*slot_ < 0)
        return;
    Bucket& bucket = buckets_[component.type_->executionOrder];
    const auto slot = static_cast<std::size_t>(std::exchange(component.*slot_, -1));
    bucket.members[slot] = nullptr;
    ++bucket.gaps;
    bucket.firstGap = std::min(bucket.firstGap, slot);
}

void CallList::run()
{
    for (auto& [order, bucket] : buckets_) {
        closeGaps(bucket);
        const std::size_t due = bucket.members.size();
        for (std::size_t i = 0; i < due; ++i) {
            fetchAhead(bucket, i);
            Component* const component = bucket.members[i];
            if (!component)
                continue;
            contain(component->typeName(), [&] { (component->*callback_)(); });
            if (!(component->type_->*wanted_))
                remove(*component);
        }
    }
}

void CallList::fetchAhead(const Bucket& bucket, std::size_t next)
{
    // A horde's components lie apart in memory, and so do their objects, whose pose nearly every
    // update reads: ask for the components some way ahead, and for the objects of those nearer,
    // whose components have arrived by then, so that the reads wait together rather than in turn.
    constexpr std::size_t componentAhead = 4;
    constexpr std::size_t objectAhead = 2;
    const std::size_t due = bucket.members.size();
    if (next + componentAhead < due)
        __builtin_prefetch(bucket.members[next + componentAhead]);
    if (next + objectAhead < due) {
        if (const Component* component = bucket.members[next + objectAhead]) {
            __builtin_prefetch(component->object_);
            component->object_->prefetchWorldPose();
        }
    }
}

void CallList::closeGaps(Bucket& bucket) const
{
    // Closing them moves and renumbers every member past the first, each a read of memory in a
    // crowd, so a few gaps are stepped over until they are many. The order is the same either way.
    constexpr int fewGapsIn = 8;
    if (bucket.gaps == 0 || bucket.gaps * fewGapsIn < countOf(bucket.members))
        return;
    const auto from = bucket.members.begin() + static_cast<std::ptrdiff_t>(bucket.firstGap);
    bucket.members.erase(std::remove(from, bucket.members.end(), nullptr), bucket.members.end());
    for (int i = static_cast<int>(bucket.firstGap); i < countOf(bucket.members); ++i)
        bucket.members[i]->*slot_ = i;
    bucket.gaps = 0;
    bucket.firstGap = std::numeric_limits<std::size_t>::max();
}

}  // namespace detail
