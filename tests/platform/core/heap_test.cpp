#include "platform/core/heap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

constexpr std::size_t megabyte = std::size_t(1) << 20;

std::size_t residentBytes()
{
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return std::size_t(resident) * std::size_t(sysconf(_SC_PAGESIZE));
}

/// 96 MB in blocks that the heap serves itself, each written to. Every other one is freed, so that
/// what they leave lies between blocks in use, where freeing alone keeps its pages.
struct Filled {
    Filled()
    {
        for (int i = 0; i < 96 * 16; ++i) {
            blocks.push_back(std::make_unique<char[]>(megabyte / 16));
            std::fill_n(blocks.back().get(), megabyte / 16, char(i));
        }
    }

    void freeHalf()
    {
        for (std::size_t i = 0; i < blocks.size(); i += 2)
            blocks[i].reset();
    }

    std::vector<std::unique_ptr<char[]>> blocks;
};

}  // namespace

TEST(Heap, HandsBackWhatWasFreedOnceItPassesTheAmountAsked)
{
    // The resident figure is the whole process's: in one that already holds much else, such as
    // every test run in one process, other threads' pages move it as much as the hand-back does.
    if (residentBytes() > 512 * megabyte)
        GTEST_SKIP() << "the hand-back is measured in a process that holds little else";
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The address checker serves the blocks from a heap of its own, which the C library's
    // hand-back neither counts nor trims.
    GTEST_SKIP() << "the address checker keeps a heap of its own";
#endif
#endif
    heap::handBack();
    Filled filled;
    const heap::Figures full = heap::figures();
    EXPECT_GE(full.inUse, 96 * megabyte);
    filled.freeHalf();
    EXPECT_GE(heap::figures().free, full.free + 44 * megabyte);

    const std::size_t kept = residentBytes();
    heap::handBackPast(64 * megabyte);
    EXPECT_GT(residentBytes() + 8 * megabyte, kept) << "handed back though less was freed";
    heap::handBackPast(32 * megabyte);
    EXPECT_LT(residentBytes() + 32 * megabyte, kept);

    // Taken and freed again, the same blocks leave no more free than at the hand-back.
    for (std::size_t i = 0; i < filled.blocks.size(); i += 2) {
        filled.blocks[i] = std::make_unique<char[]>(megabyte / 16);
        std::fill_n(filled.blocks[i].get(), megabyte / 16, char(1));
    }
    filled.freeHalf();
    const std::size_t retaken = residentBytes();
    heap::handBackPast(32 * megabyte);
    EXPECT_GT(residentBytes() + 8 * megabyte, retaken);
}
