#include "platform/scene/tree_arena.h"

#include "platform/core/utility.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <unordered_map>
#include <vector>

#include <sys/mman.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#define TREE_ARENA_POISONS 1
#endif
#endif
#if __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#define TREE_ARENA_TELLS_MEMCHECK 1
#endif

namespace {

/// One large page. Chunks are taken from the system and given back whole.
constexpr std::size_t chunkSize = std::size_t{2} << 20;
/// A gigabyte of address space only: nothing is backed until it is written.
constexpr std::size_t chunkCount = 512;
/// A block begins on a cache line: the most that an entity here may ask for (an object asks for
/// that much), and no two blocks share a line.
constexpr std::uint32_t blockAlignment = 64;
/// Anything larger comes from the heap, so that a chunk holds many figures.
constexpr std::size_t largestEntity = chunkSize / 16;

// The sanitizer and memcheck are told what is handed out and what is freed, as the heap tells
// them, so that a read of a freed part or of one never written is caught here too.
void poison([[maybe_unused]] const void* memory, [[maybe_unused]] std::size_t size)
{
#ifdef TREE_ARENA_POISONS
    __asan_poison_memory_region(memory, size);
#endif
#ifdef TREE_ARENA_TELLS_MEMCHECK
    VALGRIND_MAKE_MEM_NOACCESS(memory, size);
#endif
}

/// The leak checker looks for what the heap's blocks are held by only in the memory it knows: the
/// parts that live here hold their lists and names on the heap.
void watchForHeld([[maybe_unused]] const void* memory, [[maybe_unused]] std::size_t size,
                  [[maybe_unused]] bool held)
{
#ifdef TREE_ARENA_POISONS
    if (held)
        __lsan_register_root_region(memory, size);
    else
        __lsan_unregister_root_region(memory, size);
#endif
}

void unpoison([[maybe_unused]] const void* memory, [[maybe_unused]] std::size_t size)
{
#ifdef TREE_ARENA_POISONS
    __asan_unpoison_memory_region(memory, size);
#endif
#ifdef TREE_ARENA_TELLS_MEMCHECK
    VALGRIND_MAKE_MEM_UNDEFINED(memory, size);
#endif
}

std::uint32_t alignUp(std::uint32_t offset, std::size_t alignment)
{
    const auto mask = static_cast<std::uint32_t>(alignment - 1);
    return (offset + mask) & ~mask;
}

/// What one gathering made, side by side in a chunk. Offsets are from the chunk's start.
struct Block {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;   ///< One past the last byte that it may hold.
    std::uint32_t live = 0;  ///< Entities made in it and not yet destroyed.
    bool open = false;       ///< It is being filled, so it stays even while none lives in it.
};

struct Chunk {
    std::uint32_t used = 0;  ///< Where the next fresh block may begin.
    int liveBlocks = 0;
    std::vector<Block> blocks;  ///< In the order of their beginnings.
};

/// An empty block in a chunk that other blocks still keep.
struct Hole {
    int chunk = 0;
    std::uint32_t block = 0;
};

class Arena {
public:
    int depth = 0;

    void begin(int kind)
    {
        if (depth++ > 0)
            return;
        kind_ = kind;
    }

    void end()
    {
        if (--depth > 0)
            return;
        if (openChunk_ >= 0)
            close();
        if (gathered_ > 0)
            sizeOfKind_[kind_] = gathered_;
        gathered_ = 0;
    }

    bool holds(const void* memory) const
    {
        const auto* byte = static_cast<const char*>(memory);
        return base_ && byte >= base_ && byte < base_ + chunkSize * chunkCount;
    }

    void* take(std::size_t size, std::size_t alignment)
    {
        if (size > largestEntity || alignment > blockAlignment)
            return nullptr;
        const auto fits = [&] {
            return openChunk_ >= 0 && alignUp(cursor_, alignment) + size <= limit_;
        };
        if (!fits()) {
            // Only a gathering's first part may take a hole: a hole is chosen by what the whole
            // of its kind took last time. A later part that does not fit goes on in a fresh block.
            const bool first = openChunk_ < 0 && gathered_ == 0;
            if (openChunk_ >= 0)
                close();
            if (!(first && openHole() && fits())) {
                // A hole taken that turned out too small for this part is closed again.
                if (openChunk_ >= 0)
                    close();
                if (!openFresh(size, alignment))
                    return nullptr;
            }
        }
        const std::uint32_t at = alignUp(cursor_, alignment);
        gathered_ += at + size - cursor_;
        cursor_ = at + static_cast<std::uint32_t>(size);
        Chunk& chunk = chunks_[openChunk_];
        Block& block = chunk.blocks[openBlock_];
        if (fresh_) {
            block.end = cursor_;
            chunk.used = cursor_;
        }
        ++block.live;
        char* const memory = base_ + static_cast<std::size_t>(openChunk_) * chunkSize + at;
        unpoison(memory, size);
        return memory;
    }

    void give(void* memory, std::size_t size)
    {
        poison(memory, size);
        const auto offset = static_cast<std::size_t>(static_cast<char*>(memory) - base_);
        const auto index = static_cast<int>(offset / chunkSize);
        const auto within = static_cast<std::uint32_t>(offset % chunkSize);
        std::vector<Block>& blocks = chunks_[index].blocks;
        const auto after = std::ranges::upper_bound(blocks, within, {}, &Block::begin);
        const auto block = static_cast<std::uint32_t>(after - blocks.begin() - 1);
        if (--blocks[block].live == 0 && !blocks[block].open)
            die(index, block);
    }

    tree_arena::Usage usage() const
    {
        tree_arena::Usage usage{.hugePages = huge_};
        for (const Chunk& chunk : chunks_) {
            if (chunk.blocks.empty())
                continue;
            ++usage.chunks;
            for (const Block& block : chunk.blocks) {
                usage.entities += static_cast<int>(block.live);
                if (block.live > 0 || block.open)
                    ++usage.blocks;
            }
        }
        usage.emptyBlocks = static_cast<int>(holes_.size());
        return usage;
    }

private:
    bool reserve()
    {
        if (std::exchange(reserved_, true))
            return base_ != nullptr;
        const std::size_t span = chunkSize * (chunkCount + 1);
        void* const mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE,
                                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED)
            return false;
        // Chunks lie on large pages' boundaries: the slack at either end goes back at once.
        auto* const start = static_cast<char*>(mapped);
        const std::size_t lead =
            (chunkSize - reinterpret_cast<std::uintptr_t>(start) % chunkSize) % chunkSize;
        if (lead > 0)
            munmap(start, lead);
        if (chunkSize - lead > 0)
            munmap(start + lead + chunkSize * chunkCount, chunkSize - lead);
        base_ = start + lead;
#ifdef MADV_HUGEPAGE
        huge_ = madvise(base_, chunkSize * chunkCount, MADV_HUGEPAGE) == 0;
#endif
        return true;
    }

    int takeChunk()
    {
        if (!reserve())
            return -1;
        int index = -1;
        if (!freeChunks_.empty()) {
            index = freeChunks_.back();
            freeChunks_.pop_back();
        } else if (untouched_ < static_cast<int>(chunkCount)) {
            index = untouched_++;
        } else {
            return -1;
        }
        // Only what is handed out may be read, so that a handle kept too long is caught.
        poison(base_ + static_cast<std::size_t>(index) * chunkSize, chunkSize);
        watchForHeld(base_ + static_cast<std::size_t>(index) * chunkSize, chunkSize, true);
        return index;
    }

    bool openFresh(std::size_t size, std::size_t alignment)
    {
        const auto fits = [&](int index) {
            const std::uint32_t begin = alignUp(chunks_[index].used, blockAlignment);
            return alignUp(begin, alignment) + size <= chunkSize;
        };
        if (current_ < 0 || !fits(current_)) {
            current_ = takeChunk();
            if (current_ < 0)
                return false;
        }
        Chunk& chunk = chunks_[current_];
        const std::uint32_t begin = alignUp(chunk.used, blockAlignment);
        chunk.blocks.push_back({.begin = begin, .end = begin, .open = true});
        ++chunk.liveBlocks;
        openChunk_ = current_;
        openBlock_ = static_cast<std::uint32_t>(chunk.blocks.size() - 1);
        cursor_ = begin;
        limit_ = chunkSize;
        fresh_ = true;
        return true;
    }

    /// The smallest hole that holds what this kind took last time, if any does.
    bool openHole()
    {
        const auto known = sizeOfKind_.find(kind_);
        if (known == sizeOfKind_.end())
            return false;
        const auto sizeOf = [&](const Hole& hole) {
            const Block& block = chunks_[hole.chunk].blocks[hole.block];
            return block.end - block.begin;
        };
        auto best = holes_.end();
        for (auto hole = holes_.begin(); hole != holes_.end(); ++hole) {
            if (sizeOf(*hole) >= known->second &&
                (best == holes_.end() || sizeOf(*hole) < sizeOf(*best)))
                best = hole;
        }
        if (best == holes_.end())
            return false;
        const Hole hole = *best;
        *best = holes_.back();
        holes_.pop_back();
        Chunk& chunk = chunks_[hole.chunk];
        Block& block = chunk.blocks[hole.block];
        block.open = true;
        ++chunk.liveBlocks;
        openChunk_ = hole.chunk;
        openBlock_ = hole.block;
        cursor_ = block.begin;
        limit_ = block.end;
        fresh_ = false;
        return true;
    }

    void close()
    {
        Block& block = chunks_[openChunk_].blocks[openBlock_];
        block.open = false;
        const int index = std::exchange(openChunk_, -1);
        if (block.live == 0)
            die(index, openBlock_);
    }

    void die(int index, std::uint32_t block)
    {
        if (--chunks_[index].liveBlocks > 0) {
            holes_.push_back({.chunk = index, .block = block});
            return;
        }
        std::erase_if(holes_, [&](const Hole& hole) { return hole.chunk == index; });
        Chunk& chunk = chunks_[index];
        chunk.blocks.clear();
        chunk.used = 0;
        if (current_ == index)
            current_ = -1;
        char* const memory = base_ + static_cast<std::size_t>(index) * chunkSize;
        watchForHeld(memory, chunkSize, false);
        madvise(memory, chunkSize, MADV_DONTNEED);
        freeChunks_.push_back(index);
    }

    char* base_ = nullptr;
    bool reserved_ = false;
    bool huge_ = false;
    std::array<Chunk, chunkCount> chunks_;
    std::vector<int> freeChunks_;
    int untouched_ = 0;
    int current_ = -1;  ///< The chunk that fresh blocks are cut from.

    int openChunk_ = -1;  ///< The block being filled, if any.
    std::uint32_t openBlock_ = 0;
    std::uint32_t cursor_ = 0;
    std::uint32_t limit_ = 0;
    bool fresh_ = false;  ///< Whether it was cut fresh, and so grows with what it takes.

    int kind_ = 0;
    std::size_t gathered_ = 0;
    std::unordered_map<int, std::size_t> sizeOfKind_;
    std::vector<Hole> holes_;
};

Arena& arena()
{
    return immortal<Arena>();
}

}  // namespace

namespace tree_arena {

Gathering::Gathering(int kind)
{
    arena().begin(kind);
}

Gathering::~Gathering()
{
    arena().end();
}

Usage usage()
{
    return arena().usage();
}

bool holds(const void* memory)
{
    return arena().holds(memory);
}

bool gathering()
{
    return arena().depth > 0;
}

}  // namespace tree_arena

namespace detail {

void* entityMemory(std::size_t size, std::size_t alignment)
{
    if (arena().depth > 0) {
        if (void* const memory = arena().take(size, alignment))
            return memory;
    }
    return alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__
               ? ::operator new(size, std::align_val_t{alignment})
               : ::operator new(size);
}

void freeEntityMemory(void* memory, std::size_t size, std::size_t alignment) noexcept
{
    if (arena().holds(memory))
        arena().give(memory, size);
    else if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        ::operator delete(memory, size, std::align_val_t{alignment});
    else
        ::operator delete(memory, size);
}

}  // namespace detail
