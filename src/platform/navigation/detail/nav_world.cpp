/*
 * Keeps one mesh, the crowd that moves on it, and the holes and walkers that belong to obstacles
 * and agents. `bake` replaces the mesh and registers `step`, which in each frame updates the
 * holes, prepares the walkers, advances the crowd and lets the walkers finish. Between steps
 * `mesh` brings the holes up to date on demand, and `walkerOf` does so before it places an agent
 * that has no walker yet.
 */
#include "platform/navigation/detail/nav_world.h"

#include "platform/scene/frame.h"

namespace navigation::detail {
namespace {

constexpr int maxAgents = 256;
constexpr float widestAgent = 2;

Hole holeOf(const NavObstacle& obstacle)
{
    // Only the yaw is kept, so a tilted obstacle still cuts an upright box. `abs` allows for
    // mirrored objects: a size of 2 at a scale of -3 gives a half size of 3.
    const Object& object = *obstacle.object();
    return {.center = object.toWorldPoint(obstacle.center),
            .halfSize = abs(obstacle.size * object.worldScale()) / 2.0f,
            .yaw = object.eulerAngles().y};
}

/// Carving is dear, so an obstacle that only trembles keeps its hole.
bool areAlike(const Hole& a, const Hole& b)
{
    constexpr float metres = 0.2f;
    constexpr float degrees = 5;
    return distance(a.center, b.center) < metres && distance(a.halfSize, b.halfSize) < metres &&
           std::abs(deltaAngle(a.yaw, b.yaw)) < degrees;
}

}  // namespace

void NavWorld::bake(const NavSurface& surface)
{
    reset();
    surface_ = surface;
    BakedLevel level = bakeLevel(surface);
    if (level.layers.empty())
        return logWarning("Navigation found no static ground to walk on");
    mesh_ = std::make_unique<NavMesh>(std::move(level));
    makeCrowd();
    frame::addSystem(Stage::Navigation, [] { instance().step(); });
}

void NavWorld::discard(const NavSurface& surface)
{
    // A surface that has since been replaced must not take the newer mesh with it.
    if (surface_ == &surface)
        reset();
}

const NavMesh* NavWorld::mesh()
{
    updateCuts();
    return mesh_.get();
}

void NavWorld::add(NavObstacle& obstacle)
{
    // An obstacle that is already known keeps its entry, and with it the references needed to fill
    // its hole.
    cuts_.try_emplace(obstacle);
}

void NavWorld::add(const NavAgent& agent)
{
    walkers_[agent].reset();
}

void NavWorld::remove(const NavAgent& agent)
{
    walkers_.erase(agent);
}

Walker* NavWorld::walkerOf(const NavAgent& agent)
{
    if (!mesh_)
        return nullptr;
    const auto found = walkers_.find(agent);
    if (found == walkers_.end())
        return nullptr;
    // A footing must be sought on a mesh with current holes, or the agent might be placed inside
    // one.
    if (!found->second)
        updateCuts();
    keepOnMesh(agent, found->second);
    return found->second.get();
}

void NavWorld::reset()
{
    // Walkers go first, then the crowd, then the mesh, since each was set up with those that
    // follow. The map entries stay, so agents and obstacles carry over to the next mesh; carvings
    // are just cleared, as their references mean nothing there.
    for (auto& [agent, walker] : walkers_)
        walker.reset();
    for (auto& [obstacle, cut] : cuts_)
        cut.carving.clear();
    crowd_.reset();
    mesh_.reset();
}

void NavWorld::makeCrowd()
{
    struct Sampling {
        Avoidance avoidance;
        unsigned char divisions;
        unsigned char depth;
    };
    constexpr Sampling samplings[] = {
        {.avoidance = Avoidance::Low, .divisions = 5, .depth = 1},
        {.avoidance = Avoidance::High, .divisions = 7, .depth = 3},
    };
    crowd_ = std::make_unique<dtCrowd>();
    crowd_->init(maxAgents, widestAgent, &mesh_->polygons());
    for (const Sampling& sampling : samplings) {
        dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        params.horizTime = 1;
        params.adaptiveDivs = sampling.divisions;
        params.adaptiveDepth = sampling.depth;
        crowd_->setObstacleAvoidanceParams(static_cast<int>(sampling.avoidance), &params);
    }
}

/// Whether the mesh changed.
bool NavWorld::updateCut(const Ref<NavObstacle>& obstacle, Cut& cut)
{
    // A reference that has become null counts as unwanted, so a vanished obstacle's hole is
    // filled.
    const bool wanted = obstacle && obstacle->isRunning();
    const bool carved = !cut.carving.empty();
    // Compares with the hole as it was cut, not with the last frame, so slow drift adds up until
    // it is worth a new cut.
    if (wanted == carved && (!wanted || areAlike(holeOf(*obstacle), cut.hole)))
        return false;
    mesh_->fill(std::exchange(cut.carving, {}));
    if (wanted) {
        cut.hole = holeOf(*obstacle);
        cut.carving = mesh_->carve(cut.hole);
    }
    return true;
}

void NavWorld::updateCuts()
{
    if (!mesh_)
        return;
    bool changed = false;
    for (auto& [obstacle, cut] : cuts_)
        changed = updateCut(obstacle, cut) || changed;
    if (!changed)
        return;
    std::erase_if(cuts_, [](const auto& it) { return it.second.carving.empty(); });
    for (auto& [agent, walker] : walkers_) {
        // New polygons outdate the walkers' places. One that cannot recover is dropped, and
        // `keepOnMesh` tries to place its agent again later.
        if (walker && !walker->recover())
            walker.reset();
    }
}

void NavWorld::keepOnMesh(const NavAgent& agent, std::unique_ptr<Walker>& walker)
{
    if (walker) {
        // A walker dropped here is not replaced until the next call.
        if (!walker->followObject())
            walker.reset();
    } else if (const std::optional<Spot> footing = Walker::findFooting(agent, *mesh_)) {
        walker = Walker::join(agent, *mesh_, *crowd_, *footing);
    }
}

void NavWorld::step()
{
    const float seconds = clocks::delta();
    if (!mesh_ || seconds <= 0)
        return;
    updateCuts();
    for (auto& [agent, walker] : walkers_) {
        keepOnMesh(*agent, walker);
        if (walker)
            walker->prepare(seconds);
    }
    // The crowd moves its agents together, so each walker must be prepared before this and can
    // finish only after it.
    crowd_->update(seconds, nullptr);
    for (auto& [agent, walker] : walkers_) {
        if (walker)
            walker->finish(seconds);
    }
}

}  // namespace navigation::detail
