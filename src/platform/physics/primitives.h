/// The simple solids, with colliders.
#pragma once

#include "platform/physics/collider.h"
#include "platform/render/shapes.h"

/// `createShape` plus `addCollider`. For decoration that nothing should hit, use `createShape`.
Ref<Object> createPrimitive(Shape shape, std::string name = {}, Ref<Object> parent = {},
                            Shared<Material> material = {});

/// Gives an object the collider that fits a shape's mesh.
Ref<Collider> addCollider(Object& object, Shape shape);
