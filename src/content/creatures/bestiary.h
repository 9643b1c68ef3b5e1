/// The bestiary: every kind of enemy, with the numbers that it fights by.
#pragma once

#include "content/creatures/figure.h"

#include <span>

namespace creatures {

/// The collider: a capsule, or a box where it has a length.
struct Hull {
    float width = 0.9f;
    float height = 2;
    float length = 0;
};

struct Attack {
    int damage = 10;
    float range = 2;
    float cooldown = 1.3f;
    int touch = 4;
    std::string_view shot{};  ///< The name of a projectile, for those that shoot.
    bool leaps = false;
};

struct Kind {
    /// The template's name, which also picks its debris and its way of dying.
    std::string_view name;
    Figure (*figure)();
    std::string_view voice;
    int health;
    float speed;
    Attack attack{};
    Hull hull{};
    float size = 1;  ///< Scales the model alone.
    bool enrages = false;
    /// What only this kind has.
    void (*finish)(Object& root, Object& model) = nullptr;
};

std::span<const Kind> bestiary();

}  // namespace creatures
