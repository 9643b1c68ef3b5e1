/*
 * Builds objects for the simple shapes and matches a collider to each: the four solids get a
 * dedicated collider type, the flat shapes one made from their own mesh.
 */
#include "platform/physics/primitives.h"

Ref<Object> createPrimitive(Shape shape, std::string name, Ref<Object> parent,
                            Shared<Material> material)
{
    const Ref<Object> object = createShape(shape, std::move(name), parent, std::move(material));
    addCollider(*object, shape);
    return object;
}

Ref<Collider> addCollider(Object& object, Shape shape)
{
    switch (shape) {
    case Shape::Sphere: return object.add<SphereCollider>();
    case Shape::Capsule: return object.add<CapsuleCollider>();
    case Shape::Cylinder: return object.add<CylinderCollider>();
    case Shape::Cube: return object.add<BoxCollider>();
    case Shape::Plane:
    case Shape::Quad: break;
    }
    // Plane and quad break out of the switch to here.
    return object.add<MeshCollider>([&](MeshCollider& it) { it.setMesh(*shapeMesh(shape)); });
}
