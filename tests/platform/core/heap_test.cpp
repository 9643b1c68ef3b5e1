#include "platform/audio/audio_clip.h"
#include "platform/core/heap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>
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

/// Why the resident figure cannot tell what the heap handed back here, or nothing.
const char* unmeasurable()
{
    // The resident figure is the whole process's: in one that already holds much else, such as
    // every test run in one process, other threads' pages move it as much as the hand-back does.
    if (residentBytes() > 512 * megabyte)
        return "the hand-back is measured in a process that holds little else";
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The address checker serves the blocks from a heap of its own, which the C library's
    // hand-back neither counts nor trims.
    return "the address checker keeps a heap of its own";
#endif
#endif
    return nullptr;
}

}  // namespace

TEST(Heap, HandsBackWhatWasFreedOnceItPassesTheAmountAsked)
{
    if (const char* why = unmeasurable())
        GTEST_SKIP() << why;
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

TEST(Heap, ASongMadeOnAThreadHandsBackWhatItsMakingDroppedAsTheThreadEnds)
{
    if (const char* why = unmeasurable())
        GTEST_SKIP() << why;
    heap::handBack();
    // The making leaves half of its blocks behind, between the others: only a hand-back returns
    // the pages of the half that it drops, as nothing frees the blocks around them until later.
    std::vector<std::unique_ptr<char[]>> left;
    const Shared<AudioClip> song = AudioClip::createCompactLater("Song", 8, 8000, 1, [&left] {
        Filled made;
        made.freeHalf();
        for (std::unique_ptr<char[]>& block : made.blocks) {
            if (block)
                left.push_back(std::move(block));
        }
        return std::vector<float>(8, 0.5f);
    });
    const std::size_t before = residentBytes();
    song->makeAside();
    while (song->isBeingMadeAside())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::size_t made = residentBytes();
    EXPECT_GT(made, before + 40 * megabyte) << "the blocks left behind are not resident";
    EXPECT_LT(made, before + 64 * megabyte) << "the dropped half still counts as the game's";
    EXPECT_NEAR(song->peak(), 0.5f, 1e-3f);
}
