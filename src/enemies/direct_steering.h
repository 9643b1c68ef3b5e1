/// Steering without a navigation mesh, which is how the endless horde moves: straight at a point
/// near the player, pushed aside by neighbours and scenery, and kept on the arena's ground.
#pragma once

#include "platform/core/math.h"

#include <optional>

class Object;

/// Turns a body part of the way towards a heading; `rate` is the share per second.
void turnTowards(Object& body, Vec3 heading, float rate);

class DirectSteering {
public:
    enum class Role {
        Takipci,  ///< Follower: runs to where the player will be.
        Kesici,   ///< Flanker: comes in from the side.
        Atilgan,  ///< Dasher: stops, takes aim and lunges.
    };

    /// One frame of a chase, as the brain sees it.
    struct Pursuit {
        Object& body;
        Object& player;
        Role role;
        float distance;
        float attackRange;
        float speed;
        float speedBonus;  ///< Multiplies the speed, but does not shorten a follower's lead.
    };

    void step(const Pursuit& pursuit);

private:
    void keepApart(const Object& body);
    Vec3 flankPoint(const Pursuit& pursuit, Vec3 playerVelocity);
    bool stepDash(const Pursuit& pursuit, Vec3 playerVelocity);
    void steerTo(const Pursuit& pursuit, Vec3 target);
    void advance(Object& body, Vec3 heading, float speed, float turnRate);
    float heightOverGround(Vec3 point);

    Vec3 ayrisma{0};                   ///< The push of the neighbours at the last scan.
    float ayrismaSayac = 0;            ///< Counts down to the next scan.
    std::optional<float> zeminOffset;  ///< The height above the ground that it keeps.

    float kesiciYon = 0;     ///< The flank: 1 or −1, or 0 until chosen.
    float kesiciYenile = 0;  ///< Counts down to the next chance of changing flanks.

    float atilisSayac = 3;    ///< Counts down to the next dash,
    float telegrafKalan = 0;  ///< through its warning
    float atilisKalan = 0;    ///< and through the dash itself.
    Vec3 atilisYonu{0};
};
