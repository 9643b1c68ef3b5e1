/*
 * Builds a Detour navigation mesh from baked layers, answers questions about places and paths on
 * it, and cuts holes into it. Polygons are only a rough guide to height, so results are corrected,
 * first from the height map kept in the tile cache and then by a physics ray onto the baked
 * colliders. Carving and filling rebuild the touched tiles before they return, so a later query
 * sees the finished mesh, but polygon references taken earlier in those tiles no longer hold.
 */
#include "platform/navigation/detail/nav_mesh.h"

#include "platform/physics/physics.h"

#include <recastnavigation/DetourNavMeshBuilder.h>

#include <bit>

namespace navigation::detail {
namespace {

constexpr int searchNodes = 4096;
/// A polygon's reference has this many bits for its tile and its place within the tile.
constexpr int referenceBits = 22;
/// How far a flat polygon may be from the ground that it stands for.
constexpr float heightSlack = 1.5f;

// Detour hands over polygons in batches; this passes them on one at a time.
class PolygonRelay : public dtPolyQuery {
public:
    explicit PolygonRelay(std::function<void(dtPolyRef)> visit) : visit_(std::move(visit)) {}

    void process(const dtMeshTile* /*tile*/, dtPoly** /*polygons*/, dtPolyRef* refs,
                 int count) override
    {
        std::for_each_n(refs, count, std::cref(visit_));
    }

private:
    std::function<void(dtPolyRef)> visit_;
};

}  // namespace

NavMesh::NavMesh(BakedLevel level) : level_(std::move(level))
{
    const dtTileCacheParams& grid = level_.grid;
    // Splits the reference bits between tile and polygon numbers. Five layers need 3 bits, giving
    // room for 8 tiles and leaving 19 bits, or 524288 polygons, for each. In a 32-bit reference 10
    // bits remain for Detour's salt, the fewest it accepts.
    const int tileBits = std::bit_width(level_.layers.size());
    const dtNavMeshParams layout{.orig = {grid.orig[0], grid.orig[1], grid.orig[2]},
                                 .tileWidth = tileCells * grid.cs,
                                 .tileHeight = tileCells * grid.cs,
                                 .maxTiles = 1 << tileBits,
                                 .maxPolys = 1 << (referenceBits - tileBits)};
    polygons_.init(&layout);
    query_.init(&polygons_, searchNodes);
    tiles_.init(&grid, &allocator_, &plainStorage(), &markWalkable_);
    for (std::vector<unsigned char>& layer : level_.layers) {
        dtCompressedTileRef tile = 0;
        // Without the flag that hands over ownership, the cache keeps pointing into
        // `level_.layers`, so the layers must stay in place as long as the cache does.
        tiles_.addTile(layer.data(), countOf(layer), 0, &tile);
        if (dtStatusFailed(tiles_.buildNavMeshTile(tile, &polygons_)))
            logError("A tile of the navigation mesh could not be built");
    }
}

std::optional<Spot> NavMesh::locate(Vec3 point, float radius) const
{
    if (!isFinite(point))
        return std::nullopt;
    std::optional<Spot> nearest;
    // Starts at the radius and shrinks with each find, so one variable serves as both the limit
    // and the best so far.
    float nearestDistance = radius;
    const auto consider = [&](dtPolyRef polygon) {
        Spot spot{.polygon = polygon};
        query_.closestPointOnPoly(polygon, &point.x, &spot.point.x, nullptr);
        // The flat distance never exceeds the full one, so a polygon too far off sideways is
        // dropped before its height is looked up.
        if (flatDistance(spot.point, point) > nearestDistance)
            return;
        spot.point.y = layerHeight(spot);
        if (distance(spot.point, point) <= nearestDistance) {
            nearestDistance = distance(spot.point, point);
            nearest = spot;
        }
    };
    PolygonRelay relay(std::cref(consider));
    // The search box is taller than the radius because polygons may lie off the ground. With a
    // radius of 0.5 it reaches 2 up and down, yet a spot counts only if its height from the layer
    // puts it within 0.5.
    const Vec3 extents(radius, radius + heightSlack, radius);
    query_.queryPolygons(&point.x, &extents.x, &filter_, &relay);
    // The physics ray is cast for the winner alone, so the final height may differ slightly from
    // the one that was compared.
    if (nearest)
        nearest->point.y = groundHeight(*nearest);
    return nearest;
}

float NavMesh::layerHeight(Spot spot) const
{
    constexpr unsigned char noGround = 0xff;
    constexpr Int2 neighbours[] = {{0, 0}, {1, 0},  {-1, 0}, {0, 1},  {0, -1},
                                   {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    if (dtStatusFailed(polygons_.getTileAndPolyByRef(spot.polygon, &tile, &polygon)))
        return spot.point.y;

    // Reads the heights straight from the stored bytes. This works because `plainStorage` leaves
    // them uncompressed and Detour puts the heights first, row by row.
    const dtCompressedTile& layer =
        *tiles_.getTileAt(tile->header->x, tile->header->y, tile->header->layer);
    const float* origin = layer.header->bmin;
    const Int2 cell(Vec2(spot.point.x - origin[0], spot.point.z - origin[2]) / level_.grid.cs);
    // Outlines are simplified, so the very edge of a polygon may overhang its cells.
    for (const Int2 offset : neighbours) {
        const Int2 at = glm::clamp(cell + offset, 0, tileCells - 1);
        if (const unsigned char height = layer.compressed[at.x + at.y * tileCells];
            height != noGround)
            return origin[1] + static_cast<float>(height) * cellHeight;
    }
    return spot.point.y;
}

float NavMesh::groundHeight(Spot spot) const
{
    const float rough = layerHeight(spot);
    const float reach = level_.grid.walkableClimb;
    std::array<RayHit, 4> hits;
    // The ray covers one climb above and below the rough height: around 3 with a reach of 0.4, it
    // runs from 3.4 down to 2.6. Hits on colliders that were not baked, such as things standing on
    // the ground, are passed over.
    for (const RayHit& hit : physics::raycastAll(withY(spot.point, rough + reach), axis::down,
                                                 2 * reach, hits, layers::all, Triggers::Ignore)) {
        if (std::binary_search(level_.sources.begin(), level_.sources.end(), hit.collider))
            return hit.point.y;
    }
    return rough;
}

Route NavMesh::route(Spot from, Spot to) const
{
    Route route{.end = to};
    query_.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter_,
                    route.polygons.data(), &route.count, Route::maxPolygons);
    // A failed search still gives a route of one polygon, so `count` is at least 1 and the next
    // line has an element to read.
    if (route.count == 0)
        route.polygons[route.count++] = from.polygon;
    route.end.polygon = route.polygons[route.count - 1];
    // The path stopped short of the goal, so the end moves to the point of the last polygon
    // closest to it.
    if (route.end.polygon != to.polygon)
        query_.closestPointOnPoly(route.end.polygon, &to.point.x, &route.end.point.x, nullptr);
    return route;
}

std::span<Vec3> NavMesh::straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons,
                                    std::span<Vec3> buffer) const
{
    // Stays 0 if the query fails, which gives an empty span. The buffer needs at least one
    // element, since its front is taken.
    int count = 0;
    query_.findStraightPath(&from.x, &to.x, polygons.data(), countOf(polygons), &buffer.front().x,
                            nullptr, nullptr, &count, countOf(buffer));
    return buffer.first(count);
}

std::optional<Vec3> NavMesh::raycast(Spot from, Vec3 to) const
{
    Route crossed;
    float fraction = 0;
    Vec3 normal(0);
    query_.raycast(from.polygon, &from.point.x, &to.x, &filter_, &fraction, &normal.x,
                   crossed.polygons.data(), &crossed.count, Route::maxPolygons);
    // Detour reports a fraction beyond 1 when no edge was hit, so an empty result means that the
    // way is clear.
    if (fraction >= 1)
        return std::nullopt;
    const Spot edge{crossed.count > 0 ? crossed.polygons[crossed.count - 1] : from.polygon,
                    lerp(from.point, to, fraction)};
    return withY(edge.point, groundHeight(edge));
}

std::vector<Vec3> NavMesh::vertices() const
{
    std::vector<Vec3> vertices;
    for (int i = 0; i < polygons_.getMaxTiles(); ++i) {
        const dtMeshTile& tile = *polygons_.getTile(i);
        // A tile slot without a header is unused.
        for (int v = 0; tile.header && v < tile.header->vertCount; ++v)
            vertices.emplace_back(tile.verts[3 * v], tile.verts[3 * v + 1], tile.verts[3 * v + 2]);
    }
    return vertices;
}

NavMesh::Carving NavMesh::carve(const Hole& hole)
{
    // One obstacle may touch only a few tiles, so a big hole is cut as several.
    const dtTileCacheParams& grid = level_.grid;
    const float longestPiece = tileCells * grid.cs / 2;
    // Paths are planned for the agent's centre, so a hole grows by about the agent's radius
    // sideways and by half its height up and down.
    const float widening = grid.walkableRadius - grid.cs / 2;
    const Vec3 whole = hole.halfSize + Vec3(widening, grid.walkableHeight / 2, widening);
    // With cells of 0.2 a piece is at most 4.8 long. A half size of 5 widened by 0.4 makes 10.8 in
    // all, so 3 pieces, each with a half size of 1.8 and centred at -3.6, 0 and 3.6. The height is
    // never split.
    const Vec3 pieces = withY(glm::ceil(2.0f * whole / longestPiece), 1);
    const Vec3 piece = whole / pieces;

    Carving carving;
    for (int x = 0; x < roundToInt(pieces.x); ++x) {
        for (int z = 0; z < roundToInt(pieces.z); ++z) {
            const Vec3 offset = piece * Vec3(2 * x + 1, 1, 2 * z + 1) - whole;
            const Vec3 center = hole.center + euler(0, hole.yaw, 0) * offset;
            // A refused piece leaves a zero reference in the carving, which `removeObstacle`
            // ignores.
            if (dtStatusFailed(tiles_.addBoxObstacle(&center.x, &piece.x, hole.yaw * degToRad,
                                                     &carving.emplace_back())))
                logError("The navigation mesh has too many obstacles");
            // Detour's queue of obstacle requests is small, so it is emptied after each piece.
            rebuildChangedTiles();
        }
    }
    return carving;
}

void NavMesh::fill(const Carving& carving)
{
    for (const dtObstacleRef piece : carving) {
        tiles_.removeObstacle(piece);
        rebuildChangedTiles();
    }
}

void NavMesh::rebuildChangedTiles()
{
    // One call to `update` rebuilds at most one tile, hence the loop.
    for (bool done = false; !done;)
        tiles_.update(0, &polygons_, &done);
}

void NavMesh::MarkWalkable::process(dtNavMeshCreateParams* tile, unsigned char* /*areas*/,
                                    unsigned short* flags)
{
    // Detour's default filter rejects polygons without flags, so no query would find any if these
    // stayed 0.
    std::fill_n(flags, tile->polyCount, 1);
}

}  // namespace navigation::detail
