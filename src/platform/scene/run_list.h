/// The running components of one class, for a system that steps them all.
#pragma once

#include "platform/scene/component.h"

/// The stages by which `RunList::forEach` asks ahead for what a member's step will read.
enum class RunListAhead { Far, Middle, Near };

/// Components leave by themselves when they stop running. `T` has a `Transient<bool> listed_`, and
/// calls `leave` from its `onDisable`, which comes before its destruction too.
///
/// A member that stopped is taken out at the next `forEach`, unless it runs again by then, when it
/// keeps its place; only the members that stopped are read for it, not the whole list.
template <class T>
class RunList {
public:
    static void add(T& component)
    {
        if (!std::exchange(*component.listed_, true))
            immortal<RunList>().members_.emplace_back(component);
    }

    static void leave(T& component)
    {
        if (*component.listed_)
            immortal<RunList>().stopped_.emplace_back(component);
    }

    /// `step` may enable, disable and destroy members. What it throws is logged.
    static void forEach(auto step)
    {
        std::vector<Ref<T>>& members = pruned();
        constexpr std::size_t lookAhead = 2;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // Members lie apart in memory: fetch one ahead while this one steps.
            if (i + lookAhead < members.size())
                __builtin_prefetch(members[i + lookAhead].get());
            if (T* member = members[i].get(); member && member->isRunning())
                contain(member->typeName(), [&] { step(*member); });
        }
    }

    /// The same, and before each member's step `fetch(member, stage)` for the stages `Far`,
    /// `Middle` and `Near` in turn, a few members apart, so that each stage may follow a pointer
    /// that the stage before asked the processor to fetch. It must change nothing.
    static void forEach(auto step, auto fetch)
    {
        std::vector<Ref<T>>& members = pruned();
        // Before that, whether each member lives: the ids of a crowd's members lie far apart in
        // the table of living ids, and the first stage would otherwise wait for it.
        constexpr std::size_t living = 8;
        constexpr std::size_t far = 6;
        constexpr std::size_t middle = 4;
        constexpr std::size_t near = 2;
        const auto fetchAt = [&](std::size_t i, RunListAhead stage) {
            if (i < members.size()) {
                if (const T* member = members[i].get())
                    fetch(*member, stage);
            }
        };
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i + living < members.size())
                __builtin_prefetch(&detail::liveIds[members[i + living].key().slot]);
            fetchAt(i + far, RunListAhead::Far);
            fetchAt(i + middle, RunListAhead::Middle);
            fetchAt(i + near, RunListAhead::Near);
            if (T* member = members[i].get(); member && member->isRunning())
                contain(member->typeName(), [&] { step(*member); });
        }
    }

private:
    static std::vector<Ref<T>>& pruned()
    {
        RunList& list = immortal<RunList>();
        if (list.stopped_.empty())
            return list.members_;
        // Known by id, so that the members that did not stop stay unread.
        std::vector<int>& ids = list.stoppedIds_;
        ids.clear();
        for (const Ref<T>& member : list.stopped_)
            ids.push_back(member.id());
        std::ranges::sort(ids);
        list.stopped_.clear();
        std::erase_if(list.members_, [&ids](const Ref<T>& member) {
            if (!std::ranges::binary_search(ids, member.id()))
                return false;
            const bool runs = member && member->isRunning();
            if (member)
                *member->listed_ = runs;
            return !runs;
        });
        return list.members_;
    }

    std::vector<Ref<T>> members_;
    std::vector<Ref<T>> stopped_;  ///< Since the last `forEach`, perhaps running again.
    std::vector<int> stoppedIds_;
};
