/*
 * Puts one mesh on a new object whose renderer neither casts nor receives shadows, and destroys it
 * later if asked to.
 */
#include "feedback/effects/effect_shape.h"

Ref<Object> effectShape(Shared<Mesh> mesh, Shared<Material> material, EffectPlacement where)
{
    const Ref<Object> object = Object::create(std::move(where.name), where.parent);
    object->setLocalPose(where.position, where.rotation, where.scale);
    object->add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = std::move(mesh);
        renderer.setMaterial(std::move(material));
        renderer.castsShadows = renderer.receivesShadows = false;
    });
    // The default lifetime is infinite, so such a shape stays until something else destroys it.
    if (where.lifetime < infinity)
        destroy(object, where.lifetime);
    return object;
}

Ref<Object> effectShape(Shape shape, Shared<Material> material, EffectPlacement where)
{
    return effectShape(shapeMesh(shape), std::move(material), std::move(where));
}
