/// Effect shapes: the shadowless, intangible solids that effects are put together from.
///
///     effectShape(Shape::Sphere, Material::lit(ember, 3),
///                 {.name = "Kor", .position = hit, .scale = Vec3(0.4f), .lifetime = 0.2f});
#pragma once

#include "platform/render/shapes.h"

/// The pose is local to the parent; with no parent, it is in the world.
struct EffectPlacement {
    std::string name = "Efekt";
    Ref<Object> parent{};
    Vec3 position{0};
    Quat rotation{};
    Vec3 scale{1};
    float lifetime = infinity;  ///< Seconds of game time until it is destroyed.
};

Ref<Object> effectShape(Shared<Mesh> mesh, Shared<Material> material, EffectPlacement where = {});
Ref<Object> effectShape(Shape shape, Shared<Material> material, EffectPlacement where = {});
