/// The arena that a crowd's figures are made in: each figure's objects and components side by side
/// in one block, on large pages where the system has them, so that a frame that reads a figure's
/// parts one after another finds them on one page and often on neighbouring lines.
#pragma once

#include <cstddef>

namespace tree_arena {

/// While one is held on the game thread, every object and component made (by `clone`,
/// `Object::create` or `Object::add`) comes from the arena, in the order made, into one block. A
/// block is given back whole once everything in it has been destroyed; what is destroyed alone
/// keeps its place until then. Gatherings may nest: the inner one adds to the outer one's block.
class Gathering {
public:
    /// `kind` names what is being made, a template's id say: a block left empty by something of
    /// the same kind is taken again before fresh memory is.
    explicit Gathering(int kind = 0);
    ~Gathering();
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;
};

/// What the arena holds now.
struct Usage {
    int chunks = 0;          ///< Large pages' worth of memory taken from the system.
    int blocks = 0;          ///< Blocks that hold a living entity, or are being filled.
    int entities = 0;        ///< Entities living in those blocks.
    int emptyBlocks = 0;     ///< Blocks that wait, empty, to be taken again.
    bool hugePages = false;  ///< Whether the system agreed to back the arena with large pages.
};

Usage usage();
/// Whether a gathering is held.
bool gathering();
/// Whether the memory lies in the arena.
bool holds(const void* memory);

}  // namespace tree_arena

namespace detail {

/// Memory for an entity: from the arena during a gathering, otherwise from the heap.
void* entityMemory(std::size_t size, std::size_t alignment);
/// Gives back what `entityMemory` gave, with the same size and alignment.
void freeEntityMemory(void* memory, std::size_t size, std::size_t alignment) noexcept;

}  // namespace detail
