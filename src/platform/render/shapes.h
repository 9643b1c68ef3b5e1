/// The simple solids, and objects that show a mesh. None has a collider.
#pragma once

#include "platform/render/renderer.h"

/// All are centred on the origin. The numbers are used in the game's tables.
enum class Shape {
    Sphere = 0,    ///< 1 across.
    Capsule = 1,   ///< 1 across, 2 high.
    Cylinder = 2,  ///< 1 across, 2 high.
    Cube = 3,      ///< 1 a side; each face has its own normals and the whole texture.
    Plane = 4,     ///< 10 by 10, facing up.
    Quad = 5,      ///< 1 by 1, facing −z.
};

/// Shared by everyone: copy it before editing it.
const Shared<Mesh>& shapeMesh(Shape shape);

/// A new object with a `MeshRenderer`, at its parent's origin. With no material given it has
/// `Material::standard()`; a shape with no name is named after its kind.
Ref<Object> createShape(Shape shape, std::string name = {}, Ref<Object> parent = {},
                        Shared<Material> material = {});
Ref<Object> createModel(Shared<Mesh> mesh, std::string name, Ref<Object> parent = {},
                        Shared<Material> material = {});
