#pragma once

#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"

#include <recastnavigation/DetourTileCache.h>

namespace navigation::detail {

inline constexpr int tileCells = 48;
inline constexpr float cellHeight = 0.075f;

/// A level as height maps of its walkable ground, one for each floor of each square tile.
struct BakedLevel {
    dtTileCacheParams grid{};
    /// In the tile cache's format, uncompressed.
    std::vector<std::vector<unsigned char>> layers;
    std::vector<Ref<Collider>> sources;  ///< Sorted.
};

BakedLevel bakeLevel(const NavSurface& surface);

/// Stores layers as they are: they are small, and the ground's height is read straight from them.
dtTileCacheCompressor& plainStorage();

}  // namespace navigation::detail
