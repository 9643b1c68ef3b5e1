#include "platform/physics/detail/node_store.h"

#include "platform/core/utility.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace physics::detail {
namespace {

/// The trees' nodes, each on a line of its own, side by side in blocks of their own. Left to the
/// general heap they lie among whatever was made beside them, a crowd's figures and parts, and
/// often across two lines: every search of a crowd walks a hundred or more of them.
class NodeStore {
public:
    static constexpr std::size_t slot = 64;
    static constexpr std::size_t slotsPerBlock = 1024;

    static bool fits(std::size_t size, int alignment)
    {
        return size == sizeof(btDbvtNode) && std::size_t(alignment) <= slot;
    }

    void* take()
    {
        const std::scoped_lock lock(mutex_);
        if (free_.empty())
            grow();
        void* taken = free_.back();
        free_.pop_back();
        return taken;
    }

    /// False when the memory is not the store's.
    bool give(void* memory)
    {
        const auto at = reinterpret_cast<std::uintptr_t>(memory);
        const std::scoped_lock lock(mutex_);
        const auto block = std::ranges::upper_bound(blocks_, at);
        if (block == blocks_.begin() || at - block[-1] >= slot * slotsPerBlock)
            return false;
        free_.push_back(memory);
        return true;
    }

private:
    void grow()
    {
        auto* block = static_cast<std::byte*>(std::aligned_alloc(slot, slot * slotsPerBlock));
        if (!block)
            throw std::bad_alloc();
        blocks_.insert(std::ranges::upper_bound(blocks_, reinterpret_cast<std::uintptr_t>(block)),
                       reinterpret_cast<std::uintptr_t>(block));
        // Handed out from the start of the block, so that the first nodes lie together.
        for (std::size_t i = slotsPerBlock; i-- > 0;)
            free_.push_back(block + i * slot);
    }

    std::mutex mutex_;
    std::vector<std::uintptr_t> blocks_;  ///< The blocks' starts, in order.
    std::vector<void*> free_;
};

NodeStore& store()
{
    return immortal<NodeStore>();
}

// Everything else is laid out as the library itself lays it out, so that what it had made before
// this was put in place is freed as it expects.
void* allocate(std::size_t size, int alignment)
{
    if (NodeStore::fits(size, alignment))
        return store().take();
    const auto align = std::size_t(std::max(alignment, 1));
    auto* real = static_cast<char*>(std::malloc(size + sizeof(void*) + align - 1));
    if (!real)
        return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(real + sizeof(void*));
    auto* aligned = reinterpret_cast<char*>((start + align - 1) / align * align);
    reinterpret_cast<void**>(aligned)[-1] = real;
    return aligned;
}

void release(void* memory)
{
    if (!memory || store().give(memory))
        return;
    std::free(reinterpret_cast<void**>(memory)[-1]);
}

}  // namespace

void keepNodesTogether()
{
    static const bool installed = [] {
        btAlignedAllocSetCustomAligned(allocate, release);
        return true;
    }();
    (void)installed;
}

}  // namespace physics::detail
