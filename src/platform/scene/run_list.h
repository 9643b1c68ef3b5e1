/// The running components of one class, for a system that steps them all.
#pragma once

#include "platform/scene/component.h"

/// Components leave by themselves when they stop running. `T` has a `Transient<bool> listed_`.
template <class T>
class RunList {
public:
    static void add(T& component)
    {
        if (!std::exchange(*component.listed_, true))
            immortal<RunList>().members_.emplace_back(component);
    }

    /// `step` may enable, disable and destroy members. What it throws is logged.
    static void forEach(auto step)
    {
        std::vector<Ref<T>>& members = immortal<RunList>().members_;
        std::erase_if(members, [](const Ref<T>& member) {
            if (member)
                *member->listed_ = member->isRunning();
            return !member || !member->isRunning();
        });
        constexpr std::size_t lookAhead = 2;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // Members lie apart in memory: fetch one ahead while this one steps.
            if (i + lookAhead < members.size())
                __builtin_prefetch(members[i + lookAhead].get());
            if (T* member = members[i].get(); member && member->isRunning())
                contain(member->typeName(), [&] { step(*member); });
        }
    }

private:
    std::vector<Ref<T>> members_;
};
