/*
 * Turns the level's colliders into height maps of walkable ground, in the format of Detour's tile
 * cache. `bakeLevel` picks the colliders and the bounds, `bakeTiles` spreads square tiles over
 * threads, and a `TileBaker` takes each tile from triangles through Recast's heightfields to
 * packed layers. The grid parameters returned with the layers must describe the same origin and
 * cell sizes that the tiles were baked with, since the mesh is later built from both.
 */
#include "platform/navigation/detail/baker.h"

#include "platform/core/threads.h"
#include "platform/physics/detail/volume.h"

#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

namespace navigation::detail {
namespace {

using physics::detail::Triangle;
using physics::detail::Volume;
using Layers = std::vector<std::vector<unsigned char>>;

constexpr int bakingThreads = 4;
/// How far, in cells, a polygon's edge may stray from the true outline.
constexpr float outlineTolerance = 1.1f;

// Satisfies Detour's compressor interface by copying bytes, so the stored size equals the input
// size. It has no state, so the baking threads can share one instance.
class PlainStorage : public dtTileCacheCompressor {
public:
    int maxCompressedSize(int size) override { return size; }

    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int /*room*/,
                      int* written) override
    {
        std::copy_n(from, size, to);
        *written = size;
        return DT_SUCCESS;
    }

    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room,
                        int* written) override
    {
        return compress(from, size, to, room, written);
    }
};

// Ties a Recast object to its matching free function, so that it is released however the caller
// returns.
template <class T>
std::unique_ptr<T, void (*)(T*)> owned(T* allocated, void (*release)(T*))
{
    return {allocated, release};
}

bool isBaked(const Collider& collider, const NavSurface& surface)
{
    if (!collider.isEnabled() || collider.isTrigger() || collider.volume().isEmpty())
        return false;
    bool wanted = false;
    // Walks from the collider's object up to the root. One static or included object on the way is
    // enough, but an excluded one anywhere overrules it, so the walk cannot stop at the first
    // match.
    for (Ref<Object> object = collider.object(); object; object = object->parent()) {
        if (std::ranges::count(surface.excluded, object) > 0)
            return false;
        wanted = wanted || object->isStatic || std::ranges::count(surface.included, object) > 0;
    }
    return wanted;
}

std::vector<unsigned char> pack(const rcHeightfieldLayer& layer, Int2 tile, int floor)
{
    // A layer comes without the border and so measures `tileCells`, 48, each way, which fits the
    // header's byte fields.
    const auto byte = [](int value) { return static_cast<unsigned char>(value); };
    dtTileCacheLayerHeader header{
        .magic = DT_TILECACHE_MAGIC,
        .version = DT_TILECACHE_VERSION,
        .tx = tile.x,
        .ty = tile.y,
        .tlayer = floor,
        .bmin = {layer.bmin[0], layer.bmin[1], layer.bmin[2]},
        .bmax = {layer.bmax[0], layer.bmax[1], layer.bmax[2]},
        .hmin = static_cast<unsigned short>(layer.hmin),
        .hmax = static_cast<unsigned short>(layer.hmax),
        .width = byte(layer.width),
        .height = byte(layer.height),
        .minx = byte(layer.minx),
        .maxx = byte(layer.maxx),
        .miny = byte(layer.miny),
        .maxy = byte(layer.maxy),
    };
    unsigned char* data = nullptr;
    int size = 0;
    dtBuildTileCacheLayer(&plainStorage(), &header, layer.heights, layer.areas, layer.cons, &data,
                          &size);
    // Detour allocates the buffer, so it is copied and then given back through `dtFree`.
    std::vector<unsigned char> packed(data, data + size);
    dtFree(data);
    return packed;
}

/// Bakes one tile. It only reads the level, so several can work side by side.
class TileBaker {
public:
    // The border lets erosion and the filters see the ground beyond the tile, so that neighbouring
    // tiles agree along their shared edge. With a radius of 0.5 and cells of 0.2, the radius takes
    // 3 cells, the border 6 and a side 48 + 12 = 60; tile 0 then starts 1.2 before the level's
    // minimum.
    TileBaker(const NavSurface& surface, std::span<const Volume> level, const Bounds& levelBounds,
              Int2 tile)
        : surface_(surface), tile_(tile),
          radiusCells_(ceilToInt(surface.agentRadius / surface.cellSize)),
          heightCells_(ceilToInt(surface.agentHeight / cellHeight)),
          stepCells_(roundToInt(surface.stepHeight / cellHeight)), border_(radiusCells_ + 3),
          side_(tileCells + 2 * border_),
          min_(levelBounds.min() +
               Vec3(tile.x * tileCells - border_, 0, tile.y * tileCells - border_) *
                   surface.cellSize),
          max_(withY(min_ + static_cast<float>(side_) * surface.cellSize, levelBounds.max().y))
    {
        for (const Volume& volume : level) {
            // Just pointers are kept, so the level's volumes must outlive the baker.
            if (volume.bounds().overlaps(Bounds::between(min_, max_)))
                volumes_.push_back(&volume);
        }
    }

    Layers bake()
    {
        // A tile that no volume reaches yields no layers and is simply absent from the result.
        if (volumes_.empty())
            return {};
        const auto solid = owned(rcAllocHeightfield(), rcFreeHeightField);
        rasterize(*solid);

        const auto open = owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        rcBuildCompactHeightfield(&context_, heightCells_, stepCells_, *solid, *open);
        for (const Volume* volume : volumes_)
            dropGroundInside(*volume, *open);
        // Erosion comes after the ground inside volumes is dropped, so that the agent's radius is
        // kept clear of those areas too.
        rcErodeWalkableArea(&context_, radiusCells_, *open);

        const auto floors = owned(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
        if (!rcBuildHeightfieldLayers(&context_, *open, border_, heightCells_, *floors))
            logError("The ground near ({}, {}) is too intricate to walk on", min_.x, min_.z);
        Layers layers;
        for (int floor = 0; floor < floors->nlayers; ++floor)
            layers.push_back(pack(floors->layers[floor], tile_, floor));
        return layers;
    }

private:
    void rasterize(rcHeightfield& solid)
    {
        rcCreateHeightfield(&context_, solid, side_, side_, &min_.x, &max_.x, surface_.cellSize,
                            cellHeight);
        const float flattestWall = std::cos(surface_.slopeLimit * degToRad);
        for (const Volume* volume : volumes_) {
            volume->forEachTriangle(Bounds::between(min_, max_), [&](const Triangle& face) {
                // The normal's y is the cosine of the slope. With a limit of 45 degrees the
                // threshold is about 0.707: a face tilted by 30 degrees has 0.866 and is walkable,
                // one tilted by 60 has 0.5 and is not. Steep faces are still rasterized, because
                // they block the way.
                const bool walkable = face.normal().y >= flattestWall;
                rcRasterizeTriangle(&context_, &face.a.x, &face.b.x, &face.c.x,
                                    walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, solid, stepCells_);
            });
        }
        // The order matters: this filter makes low obstacles within a step's height walkable
        // again, and would undo the ledge filter if it ran after it.
        rcFilterLowHangingWalkableObstacles(&context_, stepCells_, solid);
        rcFilterLedgeSpans(&context_, heightCells_, stepCells_, solid);
        rcFilterWalkableLowHeightSpans(&context_, heightCells_, solid);
    }

    /// Only surfaces are rasterized, so the floor inside a big block would pass for a room.
    void dropGroundInside(const Volume& volume, rcCompactHeightfield& open) const
    {
        const Bounds& bounds = volume.bounds();
        // Ground inside a volume lower than the agent has too little headroom below the volume's
        // top anyway.
        if (bounds.size().y < surface_.agentHeight)
            return;
        const Vec3 cell(surface_.cellSize, cellHeight, surface_.cellSize);
        const auto cellAt = [&](Vec3 point) {
            // A volume may reach beyond the tile: one from cell -10 to 70 is visited from 0 to 59
            // when a side has 60 cells.
            return glm::clamp(glm::ivec3((point - min_) / cell), 0, side_ - 1);
        };
        const glm::ivec3 first = cellAt(bounds.min());
        const glm::ivec3 last = cellAt(bounds.max());
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const rcCompactCell& column = open.cells[x + z * side_];
                for (unsigned i = column.index; i < column.index + column.count; ++i) {
                    // Tests a point half the agent's height above the floor, since the floor
                    // itself may lie right on a volume's surface. With 24 height cells and a span
                    // at 10, the point is (10 + 12 + 0.5) * 0.075 = 1.6875 above the tile's
                    // minimum. Ground on top of a volume passes, as its test point is in the open.
                    const Vec3 waist =
                        min_ + (Vec3(x, open.spans[i].y + heightCells_ / 2, z) + 0.5f) * cell;
                    if (bounds.contains(waist) && volume.contains(waist))
                        open.areas[i] = RC_NULL_AREA;
                }
            }
        }
    }

    const NavSurface& surface_;
    Int2 tile_;
    // From here to `max_`, members are initialized from those above them, so their order must
    // stay.
    int radiusCells_;
    int heightCells_;
    int stepCells_;
    int border_;
    int side_;
    Vec3 min_;
    Vec3 max_;
    std::vector<const Volume*> volumes_;
    // Logging and timers are off. Each baker has its own context, so threads share none.
    rcContext context_{false};
};

/// The order of the result does not depend on which thread took which tile.
Layers bakeTiles(const NavSurface& surface, std::span<const Volume> level, const Bounds& bounds)
{
    // Partly covered tiles count in full. With cells of 0.2 a tile is 9.6 wide, so a level of 30
    // by 20 takes 4 columns and 3 rows, and tile 6 of the 12 is column 2, row 1.
    const Vec3 tiles = bounds.size() / (surface.cellSize * tileCells);
    const int columns = ceilToInt(tiles.x);
    std::vector<Layers> baked(static_cast<std::size_t>(columns * ceilToInt(tiles.z)));
    onThreads(baked.size(), bakingThreads, [&](std::size_t tile) {
        const int i = static_cast<int>(tile);
        // Each job writes to its own slot, sized beforehand, so no lock is needed.
        baked[tile] = TileBaker(surface, level, bounds, {i % columns, i / columns}).bake();
    });

    Layers layers;
    for (Layers& tile : baked)
        std::ranges::move(tile, std::back_inserter(layers));
    return layers;
}

}  // namespace

BakedLevel bakeLevel(const NavSurface& surface)
{
    constexpr int maxHoles = 256;
    BakedLevel level;
    std::vector<Volume> volumes;
    for (const Ref<Collider>& collider : findAll<Collider>()) {
        if (isBaked(*collider, surface)) {
            level.sources.push_back(collider);
            volumes.push_back(collider->volume());
        }
    }
    if (volumes.empty())
        return level;
    // `NavMesh::groundHeight` finds colliders here by binary search.
    std::sort(level.sources.begin(), level.sources.end());

    Bounds bounds = volumes.front().bounds();
    for (const Volume& volume : volumes)
        bounds.include(volume.bounds());
    // Level ground alone would give bounds without height.
    bounds.extents.y += 1;

    level.layers = bakeTiles(surface, volumes, bounds);
    // Detour divides `walkableClimb` by the cell height and truncates; the extra half cell makes
    // that agree with the rounding of `stepCells_`. A step of 0.44 is 5.87 cells, which rounds to
    // 6, and 0.4775 is 6.37 cells, which truncates to 6. `maxTiles` counts layers, because the
    // cache treats each floor of a tile as a tile of its own.
    level.grid = {
        .orig = {bounds.min().x, bounds.min().y, bounds.min().z},
        .cs = surface.cellSize,
        .ch = cellHeight,
        .width = tileCells,
        .height = tileCells,
        .walkableHeight = surface.agentHeight,
        .walkableRadius = surface.agentRadius,
        .walkableClimb = surface.stepHeight + cellHeight / 2,
        .maxSimplificationError = outlineTolerance,
        .maxTiles = countOf(level.layers),
        .maxObstacles = maxHoles,
    };
    return level;
}

dtTileCacheCompressor& plainStorage()
{
    return immortal<PlainStorage>();
}

}  // namespace navigation::detail
