/// The components that are due one per-frame callback, by execution order and then by arrival.
#pragma once

#include "platform/scene/component.h"

#include <limits>
#include <map>

namespace detail {

/// Components may join and leave while the list runs; those that join wait for its next run.
class CallList {
public:
    static CallList updates();
    static CallList lateUpdates();

    void add(Component& component);
    void remove(Component& component);
    void run();

private:
    struct Bucket {
        std::vector<Component*> members;  ///< Null where one has left.
        int gaps = 0;
        /// Where the first gap lies, or past the end while there is none.
        std::size_t firstGap = std::numeric_limits<std::size_t>::max();
    };

    CallList(void (Component::*callback)(), bool ComponentType::* wanted, int Component::* slot);
    static void fetchAhead(const Bucket& bucket, std::size_t next);
    void closeGaps(Bucket& bucket) const;

    void (Component::*callback_)();
    bool ComponentType::* wanted_;
    int Component::* slot_;
    std::map<int, Bucket> buckets_;
};

}  // namespace detail
