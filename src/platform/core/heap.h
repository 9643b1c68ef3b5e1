/// The process's heap, and handing back to the system what it holds free.
#pragma once

#include <cstddef>

namespace heap {

/// Bytes that the heap holds for blocks in use, and bytes that it keeps free for later blocks.
/// Zero where the C library does not tell.
struct Figures {
    std::size_t inUse = 0;
    std::size_t free = 0;
};

Figures figures();

/// Hands the free pages back to the system, so that they no longer count as the game's. The
/// heap keeps the freed pages otherwise, for the blocks to come, and it walks the whole heap, so
/// it is for moments after much was freed: a scene's load, the driver's compiling, a song's
/// making on a thread of its own. Any thread may call it.
void handBack();

/// Hands back only if this much more is free than when it last handed back: what a frame frees
/// and takes again the next is left where it is.
void handBackPast(std::size_t freedBytes);

}  // namespace heap
