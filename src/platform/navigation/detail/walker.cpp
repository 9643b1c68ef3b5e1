/*
 * Keeps one agent of a Detour crowd and its scene object in step. `followObject` takes in what
 * scripts did, `prepare` replans and sets the speed, and after the crowd's step `finish` moves and
 * turns the object. `state_` refers to the crowd's own record, so writes to it take effect at
 * once. `placeObject` notes in `placedAt_` where the object went, and `followObject` measures the
 * next shove from there.
 */
#include "platform/navigation/detail/walker.h"

#include <glm/gtc/type_ptr.hpp>

namespace navigation::detail {
namespace {

/// How far from the mesh an agent can settle, and a destination can lie.
constexpr float footingReach = 2.5f;
// Tried in order: the wide search runs only when the narrow one finds no mesh.
constexpr float destinationReach[] = {2, 10};
/// A destination that creeps is planned for this often; one that jumps further, at once.
constexpr float planningInterval = 0.2f;
constexpr float destinationJump = 2;
/// An object that a script moves further than this in one frame has been teleported.
constexpr float longestShove = 2;
constexpr float arrivalDistance = 0.05f;
/// Metres per second, on top of what a slope asks: steps are taken smoothly.
constexpr float climbingSpeed = 3;

float liftOf(const NavAgent& agent)
{
    // An offset of 0.5 on an object scaled to 2 lifts it by 1.
    return agent.baseOffset * agent.object()->worldScale().y;
}

dtCrowdAgentParams steeringFor(const NavAgent& agent, float speed)
{
    constexpr int walking =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // At zero speed avoidance is off too, so an agent that stands is not steered aside.
    const bool avoids = speed > 0 && agent.avoidance != Avoidance::None;
    return {
        .radius = agent.radius,
        .height = agent.height,
        .maxAcceleration = agent.acceleration,
        .maxSpeed = speed,
        .collisionQueryRange = agent.radius * 8,
        .pathOptimizationRange = 15,
        .separationWeight = 0,
        .updateFlags =
            static_cast<unsigned char>(walking | (avoids ? DT_CROWD_OBSTACLE_AVOIDANCE : 0)),
        .obstacleAvoidanceType = static_cast<unsigned char>(agent.avoidance),
        .queryFilterType = 0,
        .userData = nullptr,
    };
}

}  // namespace

std::unique_ptr<Walker> Walker::join(const NavAgent& agent, NavMesh& mesh, dtCrowd& crowd,
                                     Spot start)
{
    const dtCrowdAgentParams steering = steeringFor(agent, 0);
    const int index = crowd.addAgent(&start.point.x, &steering);
    if (index < 0)
        return nullptr;
    // The constructor binds `state_` to the crowd's record, so the index must be valid by now.
    // From here the walker owns the slot, and its destructor frees it.
    auto walker = std::make_unique<Walker>(agent, mesh, crowd, index);
    // `addAgent` searches for a polygon itself; this puts the one already found in its place.
    walker->standAt(start);
    return walker;
}

Walker::Walker(const NavAgent& agent, NavMesh& mesh, dtCrowd& crowd, int index)
    : agent_(agent), mesh_(mesh), crowd_(crowd), index_(index),
      state_(*crowd.getEditableAgent(index))
{
}

Walker::~Walker()
{
    crowd_.removeAgent(index_);
}

std::optional<Spot> Walker::findFooting(const NavAgent& agent, const NavMesh& mesh)
{
    // Searches from the feet, not the origin: an object at height 3 with a lift of 1 is looked up
    // at height 2.
    return mesh.locate(agent.position() - axis::up * liftOf(agent), footingReach);
}

bool Walker::setDestination(Vec3 destination)
{
    // Measured from the last planned point, so small steps add up: after planning at 0, moves to
    // 0.5, 1 and 1.5 can wait for `prepare`, but 2 is planned at once.
    const bool creeps = hasPath() && distance(destination, plannedFor_) < destinationJump;
    destination_ = destination;
    return creeps || plan();
}

void Walker::clearPath()
{
    destination_.reset();
    crowd_.resetMoveTarget(index_);
    // A corridor of one polygon remains, because `spot` reads its first polygon even without a
    // path.
    state_.corridor.reset(spot().polygon, state_.npos);
}

float Walker::remainingDistance() const
{
    if (!hasPath())
        return 0;
    const dtPathCorridor& corridor = state_.corridor;
    const Vec3 end = glm::make_vec3(corridor.getTarget());
    std::array<Vec3, 32> buffer;
    Vec3 last = spot().point;
    float total = 0;
    // Adds up the legs without their height: corners 3 and then 4 metres apart give 7. The closing
    // leg below adds nothing if the last corner is already the end.
    for (const Vec3 corner : mesh_.straighten(
             last, end, std::span(corridor.getPath(), corridor.getPathCount()), buffer))
        total += flatDistance(std::exchange(last, corner), corner);
    return total + flatDistance(last, end);
}

Vec3 Walker::velocity() const
{
    return glm::make_vec3(state_.vel);
}

void Walker::setVelocity(Vec3 velocity)
{
    std::copy_n(glm::value_ptr(flat(velocity)), 3, state_.vel);
}

void Walker::move(Vec3 displacement)
{
    slideTo(spot().point + displacement);
}

bool Walker::recover()
{
    // Without footing nothing is changed, and the caller has to act on the false.
    const std::optional<Spot> footing = findFooting(agent_, mesh_);
    if (footing)
        standAt(*footing);
    return footing.has_value();
}

bool Walker::followObject()
{
    // Both positions include the lift, so it cancels out and the shove can be applied to the
    // agent's spot on the ground.
    const Vec3 shove = agent_.position() - placedAt_;
    if (length(shove) > longestShove)
        return recover();
    if (shove != Vec3(0))
        move(shove);
    return true;
}

void Walker::prepare(float seconds)
{
    // Counts on while nothing is pending, so the first small change after a quiet spell is planned
    // in the next `prepare`.
    sincePlanning_ += seconds;
    if (isPathPending() && sincePlanning_ >= planningInterval)
        plan();
    const dtCrowdAgentParams steering = steeringFor(agent_, allowedSpeed());
    crowd_.updateAgentParameters(index_, &steering);
}

void Walker::finish(float seconds)
{
    constexpr float slowestTurningSpeed = 0.1f;
    const Vec3 heading = flat(velocity());
    // At 3.5 m/s and 60 frames a second the height may change by 6.5 / 60, about 0.11 m, in a
    // frame.
    placeObject((climbingSpeed + length(heading)) * seconds);
    if (agent_.turnsItself && length(heading) > slowestTurningSpeed) {
        agent_.object()->setRotation(
            rotateTowards(agent_.rotation(), lookRotation(heading), agent_.angularSpeed * seconds));
    }
    // A pending path is kept because the distance still belongs to the old route.
    if (hasPath() && !isPathPending() && !cutOff_ && remainingDistance() < arrivalDistance)
        clearPath();
}

Spot Walker::spot() const
{
    return {state_.corridor.getFirstPoly(), glm::make_vec3(state_.npos)};
}

void Walker::standAt(Spot spot)
{
    // The position comes first, since the corridor, the object's placing and the new plan all read
    // it.
    std::copy_n(&spot.point.x, 3, state_.npos);
    state_.state = DT_CROWDAGENT_STATE_WALKING;
    state_.corridor.reset(spot.polygon, state_.npos);
    state_.boundary.reset();
    placeObject(infinity);
    // The reset above cut the corridor down to one polygon, so a path that was under way must be
    // planned again.
    if (hasPath())
        plan();
}

void Walker::slideTo(Vec3 target)
{
    state_.corridor.movePosition(&target.x, &mesh_.query(), &mesh_.filter());
    // Read back from the corridor, which stops at the mesh's edges and so may fall short of
    // `target`.
    std::copy_n(state_.corridor.getPos(), 3, state_.npos);
    placeObject(infinity);
}

bool Walker::plan()
{
    plannedFor_ = *destination_;
    sincePlanning_ = 0;
    for (const float reach : destinationReach) {
        const std::optional<Spot> goal = mesh_.locate(plannedFor_, reach);
        if (!goal)
            continue;
        const Route route = mesh_.route(spot(), *goal);
        // A route that ends in another polygon than the goal's could not get through; `finish`
        // then keeps the path.
        cutOff_ = route.end.polygon != goal->polygon;
        // The order matters: the request leaves the target waiting for the crowd's own planner.
        // Filling the corridor and marking the target valid afterwards makes the crowd follow this
        // route instead.
        crowd_.requestMoveTarget(index_, route.end.polygon, &route.end.point.x);
        state_.corridor.setCorridor(&route.end.point.x, route.polygons.data(), route.count);
        state_.targetState = DT_CROWDAGENT_TARGET_VALID;
        return true;
    }
    clearPath();
    return false;
}

/// No faster than it can still brake from.
float Walker::allowedSpeed() const
{
    if (agent_.isStopped || !hasPath())
        return 0;
    // Never negative, or the square root below would have no value.
    const float room = std::max(remainingDistance() - agent_.stoppingDistance, 0.0f);
    // From v² = 2as: with acceleration 8, 0.25 m of room allows 2 m/s, and 1 m allows 4, which a
    // `speed` of 3.5 then caps.
    return clamp(agent_.speed, 0, std::sqrt(2 * agent_.acceleration * room));
}

void Walker::placeObject(float maxClimb)
{
    const float height = mesh_.groundHeight(spot()) + liftOf(agent_);
    const Vec3 position = withY(spot().point, moveTowards(agent_.position().y, height, maxClimb));
    if (position != agent_.position())
        agent_.object()->setPosition(position);
    // Read back from the object, so that rounding in storing the position does not pass for a
    // shove by a script.
    placedAt_ = agent_.position();
}

}  // namespace navigation::detail
