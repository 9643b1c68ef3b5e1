/*
 * Answers single queries by moving the given points onto the current mesh with `locate` and then
 * asking that mesh. Without a mesh `locate` finds nothing, so a found spot also proves that
 * `currentMesh` is not null.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/detail/nav_world.h"

namespace navigation {
namespace {

using namespace detail;

/// How far from the mesh the ends of a ray or a path may lie.
constexpr float endReach = 2.5f;

const NavMesh* currentMesh()
{
    return NavWorld::instance().mesh();
}

std::optional<Spot> locate(Vec3 point, float radius)
{
    const NavMesh* mesh = currentMesh();
    return mesh ? mesh->locate(point, radius) : std::nullopt;
}

}  // namespace

std::optional<Vec3> nearestPoint(Vec3 point, float radius)
{
    const std::optional<Spot> spot = locate(point, radius);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec3> raycast(Vec3 from, Vec3 to)
{
    const std::optional<Spot> start = locate(from, endReach);
    // Returning `from` means blocked at once; an empty result would mean that the way is clear.
    return start ? currentMesh()->raycast(*start, to) : from;
}

NavPath findPath(Vec3 from, Vec3 to)
{
    const std::optional<Spot> start = locate(from, endReach);
    const std::optional<Spot> goal = locate(to, endReach);
    if (!start || !goal)
        return {};

    const NavMesh& mesh = *currentMesh();
    const Route route = mesh.route(*start, *goal);
    // A path through 3 polygons crosses 2 shared edges, which with both ends makes at most 4
    // corners.
    std::array<Vec3, Route::maxPolygons + 1> buffer;
    // Leads to the route's own end, which lies short of the goal when that is cut off.
    const std::span<Vec3> corners = mesh.straighten(
        start->point, route.end.point, std::span(route.polygons).first(route.count), buffer);
    return {route.end.polygon == goal->polygon ? PathStatus::Complete : PathStatus::Partial,
            {corners.begin(), corners.end()}};
}

std::vector<Vec3> vertices()
{
    const NavMesh* mesh = currentMesh();
    return mesh ? mesh->vertices() : std::vector<Vec3>();
}

}  // namespace navigation
