/*
 * Forwards an agent's calls to the `Walker` that `NavWorld` keeps for it. The walker is looked up
 * anew in each call and not stored here. Without one, queries give false or zero and commands do
 * nothing, except that `warp` still moves the object.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/detail/nav_world.h"

using navigation::detail::NavWorld;
using navigation::detail::Walker;

bool NavAgent::isOnMesh() const
{
    return walker() != nullptr;
}

bool NavAgent::anyRunning()
{
    return NavWorld::instance().hasAgents();
}

bool NavAgent::setDestination(Vec3 destination)
{
    Walker* onMesh = walker();
    return onMesh && onMesh->setDestination(destination);
}

void NavAgent::clearPath()
{
    if (Walker* onMesh = walker())
        onMesh->clearPath();
}

bool NavAgent::hasPath() const
{
    const Walker* onMesh = walker();
    return onMesh && onMesh->hasPath();
}

float NavAgent::remainingDistance() const
{
    const Walker* onMesh = walker();
    return onMesh ? onMesh->remainingDistance() : 0;
}

Vec3 NavAgent::velocity() const
{
    const Walker* onMesh = walker();
    return onMesh ? onMesh->velocity() : Vec3(0);
}

void NavAgent::setVelocity(Vec3 velocity)
{
    if (Walker* onMesh = walker())
        onMesh->setVelocity(velocity);
}

void NavAgent::move(Vec3 displacement)
{
    if (Walker* onMesh = walker())
        onMesh->move(displacement);
}

bool NavAgent::warp(Vec3 destination)
{
    // `destination` is a point on the ground, so the origin goes above it: an offset of 1 at scale
    // 2 adds 2.
    object()->setPosition(destination + axis::up * (baseOffset * object()->worldScale().y));
    // Adding the agent again makes it start afresh from the new position. One that is not running
    // is only moved.
    if (isRunning())
        NavWorld::instance().add(*this);
    return isOnMesh();
}

void NavAgent::onEnable()
{
    NavWorld::instance().add(*this);
}

void NavAgent::onDisable()
{
    NavWorld::instance().remove(*this);
}

Walker* NavAgent::walker() const
{
    return NavWorld::instance().walkerOf(*this);
}
