/// Hit set: the targets that one area strike has hit, so that each is hit once.
#pragma once

#include "platform/core/ref.h"

#include <algorithm>
#include <vector>

class HealthSystem;

class SonsuzVurusSeti {
public:
    /// Empties the shared set and returns it. A strike that spans frames keeps a set of its own.
    static SonsuzVurusSeti& Al()
    {
        static SonsuzVurusSeti shared;
        shared.clear();
        return shared;
    }

    /// False when the target was in the set already.
    bool add(Ref<HealthSystem> target)
    {
        if (contains(target))
            return false;
        ids_.push_back(target.id());
        return true;
    }

    bool contains(Ref<HealthSystem> target) const
    {
        return std::ranges::find(ids_, target.id()) != ids_.end();
    }

    int count() const { return static_cast<int>(ids_.size()); }
    void clear() { ids_.clear(); }

private:
    std::vector<int> ids_;
};
