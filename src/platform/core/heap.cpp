#include "platform/core/heap.h"

#include "platform/core/utility.h"

#include <algorithm>
#include <atomic>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace heap {
namespace {

#ifdef __GLIBC__
/// The C library gives each thread that allocates a heap of its own, and each keeps what was freed
/// in it: the threads that make a scene's sound and bake its navigation as it loads, and those of
/// the software renderer, held some 10 MB so. One heap serves the game as well, set before any
/// thread starts.
[[maybe_unused]] const bool oneHeap = mallopt(M_ARENA_MAX, 1) == 1;
/// A block of a megabyte or more is mapped apart, and goes back to the system as it is freed; and
/// more than 128 KiB free at the heap's top goes back as well. Left to itself the C library raises
/// the first bound to the largest block yet freed and the second to twice that, after which the
/// pictures, targets and uploads of the frames came from the heap, and what they left free there
/// stayed the game's until a trim: some 6 MB at the highest, a crowd's first drawn frame. The heap
/// then grows and shrinks at its top a little more often: about 950 more calls to the system and
/// 21,000 more pages touched anew in a run of three minutes, a few microseconds a frame.
[[maybe_unused]] const bool largeBlocksApart = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
#endif

struct HandedBack {
    /// What was free when the heap last handed its pages back; a thread that has made something
    /// large hands back as well.
    std::atomic<std::size_t> free = 0;
};

std::atomic<std::size_t>& freeAtHandBack()
{
    return immortal<HandedBack>().free;
}

}  // namespace

Figures figures()
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    return {.inUse = info.uordblks + info.hblkhd, .free = info.fordblks};
#else
    return {};
#endif
}

void handBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
    freeAtHandBack() = figures().free;
#endif
}

void handBackPast(std::size_t freedBytes)
{
    const std::size_t free = figures().free;
    // Blocks taken since then make the free figure fall: it is measured from the lowest.
    freeAtHandBack() = std::min(freeAtHandBack().load(), free);
    if (free >= freeAtHandBack() + freedBytes)
        handBack();
}

}  // namespace heap
