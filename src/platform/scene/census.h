/// Every component of a class that counts itself in, for the few scans of the whole scene that
/// run again and again: a walk of the tree reads every object and component of a crowd.
#pragma once

#include "platform/core/utility.h"
#include "platform/scene/object.h"

#include <vector>

/// A class that counts itself in calls `add` from its `onCreate`, which runs for every component of
/// an active object. `active` then finds what `findAll` finds, as a set: those of active objects,
/// in the order in which they were made, not the tree's.
template <class T>
class Census {
public:
    static void add(T& member) { entries().push_back({Ref<T>(member), member.object()}); }

    static std::vector<Ref<T>> active()
    {
        return active([](const Ref<T>&) { return false; });
    }

    /// As `active`, but leaves out the members that `passBy` picks, reading neither them nor their
    /// objects: a scan that deals with each member once reads only those it has not dealt with.
    static std::vector<Ref<T>> active(auto&& passBy)
    {
        std::vector<Entry>& all = entries();
        std::erase_if(all, [](const Entry& entry) { return !entry.member; });
        std::vector<Ref<T>> found;
        // The object's own flag says whether it and all above it are active in a scene, and the
        // component itself is not read.
        for (const Entry& entry : all) {
            if (!passBy(entry.member) && entry.object && entry.object->isActive())
                found.push_back(entry.member);
        }
        return found;
    }

private:
    struct Entry {
        Ref<T> member;
        Ref<Object> object;
    };

    static std::vector<Entry>& entries() { return immortal<std::vector<Entry>>(); }
};
