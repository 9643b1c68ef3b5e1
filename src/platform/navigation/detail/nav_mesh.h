#pragma once

#include "platform/navigation/detail/baker.h"
#include "platform/navigation/navigation.h"

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <array>

namespace navigation::detail {

/// A place on the mesh.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

/// The polygons that a path leads through.
struct Route {
    static constexpr int maxPolygons = 255;

    std::array<dtPolyRef, maxPolygons> polygons{};
    int count = 0;
    Spot end;  ///< The goal, or the nearest to it that can be reached.
};

/// An upright box cut out of the mesh.
struct Hole {
    Vec3 center{0};
    Vec3 halfSize{0};
    float yaw = 0;
};

/// One scene's navigation mesh.
class NavMesh {
public:
    using Carving = std::vector<dtObstacleRef>;

    /// The level has at least one layer.
    explicit NavMesh(BakedLevel level);

    std::optional<Spot> locate(Vec3 point, float radius) const;
    /// The height of the real ground. Polygons are flat, and cut across stairs and hills.
    float groundHeight(Spot spot) const;
    Route route(Spot from, Spot to) const;
    /// Gives the part of `buffer` that was filled.
    std::span<Vec3> straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons,
                               std::span<Vec3> buffer) const;
    std::optional<Vec3> raycast(Spot from, Vec3 to) const;
    std::vector<Vec3> vertices() const;

    /// Both make new polygons of the tiles they touch, and so outdate every `Spot` there.
    Carving carve(const Hole& hole);
    void fill(const Carving& carving);

    dtNavMesh& polygons() { return polygons_; }
    dtNavMeshQuery& query() { return query_; }
    const dtQueryFilter& filter() const { return filter_; }

private:
    struct MarkWalkable : dtTileCacheMeshProcess {
        void process(dtNavMeshCreateParams* tile, unsigned char* areas,
                     unsigned short* flags) override;
    };

    float layerHeight(Spot spot) const;
    void rebuildChangedTiles();

    BakedLevel level_;
    dtTileCacheAlloc allocator_;
    MarkWalkable markWalkable_;
    mutable dtTileCache tiles_;
    dtNavMesh polygons_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
};

}  // namespace navigation::detail
