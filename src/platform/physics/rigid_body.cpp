/*
 * Pushes bodies away from blasts, and enters each body into the simulation when it is enabled.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/detail/simulation.h"

void RigidBody::addExplosionImpulse(float strength, Vec3 center, float radius, float upwardModifier)
{
    const float falloff = 1 - inverseLerp(0, radius, distance(center, position()));
    const Vec3 away = normalized(position() - center + axis::up * upwardModifier);
    // With strength 10, half the radius away, a mass of 2 gains 10 * 0.5 / 2 = 2.5.
    velocity += away * std::min(strength * falloff / mass, maxBlastSpeed);
}

void RigidBody::onEnable()
{
    physics::detail::startSimulation();
    physics::detail::enlistBody(*this);
}
