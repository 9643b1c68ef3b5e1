/// Agents: characters that find their own way over the navigation mesh.
#pragma once

#include "platform/navigation/navigation.h"
#include "platform/scene/component.h"

namespace navigation::detail {
class Walker;
}  // namespace navigation::detail

/// How much thought an agent gives to steering round the others.
enum class Avoidance { None, Low, High };

/// Moves and turns its object along a path, after each frame's updates.
///
/// Once enabled it settles on the mesh nearest to its object, with no path. When a script moves the
/// object, the agent follows as far as the mesh allows. Disabled, or with no mesh near, it leaves
/// the object alone and every call is harmless. The fields may be read and written at any time.
class NavAgent : public BuiltinComponent {
public:
    static constexpr int executionOrder = BuiltinComponent::executionOrder + 2;

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;    ///< Degrees per second.
    float stoppingDistance = 0;  ///< It comes to rest this far short of its destination.
    float radius = 0.5f;         ///< Only for keeping clear of other agents.
    float height = 2;
    float baseOffset = 0;  ///< How far the object's origin is above the ground, before scaling.
    Avoidance avoidance = Avoidance::High;
    bool turnsItself = true;  ///< Whether it faces the way it is going.
    bool isStopped = false;   ///< While set it brakes and stands, keeping its path.

    bool isOnMesh() const;
    /// False while no agent runs, and then none is on the mesh: a crowd's parts can skip reading
    /// their own agents.
    static bool anyRunning();

    /// Heads for the nearest point of the mesh; false when there is none, or the agent is off it.
    /// Cheap enough for every frame: small changes are planned for only a few times a second.
    bool setDestination(Vec3 destination);
    void clearPath();
    bool hasPath() const;
    /// Along the path; 0 without one.
    float remainingDistance() const;

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);

    /// Shifts the agent at once, sliding along the mesh's edges.
    void move(Vec3 displacement);
    /// Jumps to the mesh near `destination`, dropping path and velocity. With no mesh there, the
    /// object still goes, and the result is false.
    bool warp(Vec3 destination);

private:
    void onEnable() override;
    void onDisable() override;

    navigation::detail::Walker* walker() const;
};
