#pragma once

class Collider;
class RigidBody;

/// The physics stage of the frame: bodies move, then triggers are raised.
namespace physics::detail {

void startSimulation();

/// Both stay enlisted for as long as they run; enlisting twice changes nothing.
void enlistTrigger(Collider& trigger);
void enlistBody(RigidBody& body);

}  // namespace physics::detail
