#include "enemies/asit_yuzeyi.h"

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

namespace {

constexpr int bubbleCount = 5;
constexpr float lightHeight = 1.3f;
constexpr Color lightColor{0.45f, 1, 0.25f};
constexpr float lightStrength = 0.9f;
/// The surface stands this far over the pool's own top, in the pool's squashed units, and leaves
/// a rim of the pool's own brighter acid showing round it.
constexpr float surfaceLift = 0.15f;
constexpr float swirlSpeed = 0.04f;
/// Its surface's radius on the pool's unit disc: the pool's own acid shows round it as a rim.
constexpr float surfaceRadius = 0.46f;

Shared<Material> surfaceMaterial()
{
    return resources::load<Material>("Asit/Yuzey");
}

}  // namespace

void AsitYuzeyi::onStart()
{
    // Where the look is not made (a bare test), the pool shows as it is.
    const Shared<Mesh> dome = resources::load<Mesh>("Asit/Yuzey");
    const Shared<Material> bubble = resources::load<Material>("Asit/Kabarcik");
    if (dome && surfaceMaterial()) {
        const Ref<Object> surface = createModel(dome, "AsitYuzey", object(), surfaceMaterial());
        // The pool's cylinder is two of its units tall, about its middle.
        surface->setLocalPosition({0, 1 + surfaceLift, 0});
        surface->setWorldScale({object()->worldScale().x, 1, object()->worldScale().z});
    }

    const Ref<Object> glow = Object::create("AsitIsik", object());
    glow->setPosition(position() + axis::up * lightHeight);
    glow->setWorldScale(Vec3(1));
    isikGucu = lightStrength;
    ilkGenislik = std::max(object()->worldScale().x, 1e-3f);
    isik = addPointLight(glow, lightColor, isikGucu, std::max(2.5f, yaricap * 2.5f));

    for (int i = 0; bubble && i < bubbleCount; ++i) {
        Kabarcik kabarcik{.govde = createShape(Shape::Sphere, "AsitKabarcik", object(), bubble)};
        Yenile(kabarcik);
        // Started at random points of their lives, so that they do not swell in step.
        kabarcik.yas = rng().range(0.0f, kabarcik.omur);
        kabarciklar.push_back(kabarcik);
    }
}

void AsitYuzeyi::Yenile(Kabarcik& kabarcik)
{
    const float angle = rng().range(0.0f, 2 * pi);
    kabarcik.yer = Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(rng().range(0.0f, 1.0f)) *
                   (surfaceRadius * 0.85f);
    kabarcik.boy = rng().range(0.08f, 0.2f);
    kabarcik.omur = rng().range(0.5f, 1.1f);
    kabarcik.yas = 0;
}

void AsitYuzeyi::onUpdate()
{
    // One picture for every pool: it turns with the game's clock, however many pools there are.
    const float swirl = clocks::now() * swirlSpeed;
    if (const Shared<Material> surface = surfaceMaterial())
        surface->setTiling(Vec2(1), {swirl, swirl * 0.6f});

    const Vec3 squash = object()->worldScale();
    const float top = squash.y;  ///< Metres from the pool's middle to its top.
    for (Kabarcik& kabarcik : kabarciklar) {
        kabarcik.yas += clocks::delta();
        if (kabarcik.yas >= kabarcik.omur)
            Yenile(kabarcik);
        // It swells slowly, then bursts flat in its last tenth.
        const float life = kabarcik.yas / kabarcik.omur;
        const float swell = life < 0.9f ? std::sqrt(life / 0.9f) : 1.3f;
        const Vec3 size =
            life < 0.9f ? Vec3(kabarcik.boy * swell)
                        : Vec3(kabarcik.boy * swell, kabarcik.boy * 0.15f, kabarcik.boy * swell);
        kabarcik.govde->setWorldScale(size);
        kabarcik.govde->setLocalPosition({kabarcik.yer.x,
                                          1 + (surfaceLift + 0.2f * size.y / std::max(top, 1e-3f)),
                                          kabarcik.yer.y});
    }
    // The pool's light dims as the pool dries and shrinks.
    if (isik)
        isik->intensity = isikGucu * square(clamp(squash.x / ilkGenislik, 0, 1));
}
