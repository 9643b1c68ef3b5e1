#pragma once

#include "platform/navigation/detail/nav_mesh.h"
#include "platform/navigation/nav_agent.h"

#include <recastnavigation/DetourCrowd.h>

namespace navigation::detail {

/// An agent's place in the crowd. The crowd steers and avoids; planning is done here, because the
/// crowd's own would leave an agent with a stub of a path whenever its destination moved.
class Walker {
public:
    /// Null when the crowd is full.
    static std::unique_ptr<Walker> join(const NavAgent& agent, NavMesh& mesh, dtCrowd& crowd,
                                        Spot start);
    Walker(const NavAgent& agent, NavMesh& mesh, dtCrowd& crowd, int index);
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;
    ~Walker();

    /// The ground under an agent's object, if there is mesh near enough to settle on.
    static std::optional<Spot> findFooting(const NavAgent& agent, const NavMesh& mesh);

    bool setDestination(Vec3 destination);
    void clearPath();
    bool hasPath() const { return destination_.has_value(); }
    bool isPathPending() const { return hasPath() && *destination_ != plannedFor_; }
    float remainingDistance() const;
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    void move(Vec3 displacement);

    /// After the mesh has changed under it. False when there is no longer any near.
    bool recover();
    /// Takes in what scripts did to the object. False when they carried it off the mesh.
    bool followObject();
    /// Before and after the crowd's step.
    void prepare(float seconds);
    void finish(float seconds);

private:
    Spot spot() const;
    void standAt(Spot spot);
    void slideTo(Vec3 target);
    bool plan();
    float allowedSpeed() const;
    void placeObject(float maxClimb);

    const NavAgent& agent_;
    NavMesh& mesh_;
    dtCrowd& crowd_;
    int index_;
    dtCrowdAgent& state_;
    std::optional<Vec3> destination_;
    Vec3 plannedFor_{0};
    bool cutOff_ = false;  ///< It waits at the end of such a path, in case a way opens.
    float sincePlanning_ = 0;
    Vec3 placedAt_{0};  ///< Where the object was last put.
};

}  // namespace navigation::detail
