/*
 * Keeps one shared state that enlisting fills and the frame's physics stage steps, with noted
 * collider changes brought into the trees before bodies and triggers run.
 */
#include "platform/physics/detail/simulation.h"

#include "platform/physics/detail/dynamics.h"
#include "platform/physics/detail/space.h"
#include "platform/physics/detail/trigger_watch.h"
#include "platform/scene/frame.h"

namespace physics::detail {
namespace {

struct Simulation {
    TriggerWatch triggers;
    std::unique_ptr<Dynamics> dynamics;  ///< Made with the first body.
};

void step()
{
    Simulation& simulation = immortal<Simulation>();
    Space::instance().settle();
    // Null until a body is enlisted, so a scene of triggers alone skips this step.
    if (simulation.dynamics)
        simulation.dynamics->step(clocks::delta());
    simulation.triggers.step();
}

}  // namespace

void startSimulation()
{
    frame::addSystem(Stage::Physics, step);
}

void enlistTrigger(Collider& trigger)
{
    immortal<Simulation>().triggers.add(trigger);
}

void enlistBody(RigidBody& body)
{
    std::unique_ptr<Dynamics>& dynamics = immortal<Simulation>().dynamics;
    if (!dynamics)
        dynamics = std::make_unique<Dynamics>();
    dynamics->add(body);
}

}  // namespace physics::detail
