#include "platform/core/heap.h"

#include "platform/core/utility.h"

#include <algorithm>
#include <atomic>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace heap {
namespace {

#ifdef __GLIBC__
/// The C library gives each thread that allocates a heap of its own, and each keeps what was freed
/// in it: the threads that make a scene's sound and bake its navigation as it loads, and those of
/// the software renderer, held some 10 MB so. One heap serves the game as well, set before any
/// thread starts.
[[maybe_unused]] const bool oneHeap = mallopt(M_ARENA_MAX, 1) == 1;

constexpr std::uintptr_t largePage = std::uintptr_t{2} << 20;

/// The heap grows by whole large pages, so that the part it has not written yet is backed by
/// large pages once advised, rather than by the small ones its first writes would fault in.
[[maybe_unused]] const bool growsByLargePages = mallopt(M_TOP_PAD, largePage * 2) == 1;

/// Where the heap began, and how far it had been advised.
const std::uintptr_t heapStart = reinterpret_cast<std::uintptr_t>(sbrk(0));
std::uintptr_t advisedEnd = heapStart;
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

void adviseLargePages()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (end <= advisedEnd)
        return;
    // The system backs only whole aligned large pages: the one under way is advised again next
    // time, with the rest that the heap has grown by.
    const std::uintptr_t from = advisedEnd & ~(largePage - 1);
    const std::uintptr_t to = end & ~(largePage - 1);
    if (to <= from)
        return;
    madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    advisedEnd = to;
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
