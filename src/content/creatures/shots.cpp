/*
 * Registers five enemy shots as templates under "Projectiles/", each described by one row of data:
 * a name, a speed, a colour and two functions that model its parts. The builder stored with each
 * template hands its row to buildShot, which fits out the root object with a trigger sphere,
 * flight, two models, their motion and a trail. The row's colour tints the trail, the impact burst
 * and the burst's light alike, while the models bring their own paints. A new shot needs a core, a
 * shell and a row in the table.
 */
#include "content/creatures/shots.h"

#include "content/creatures/anatomy.h"
#include "enemies/death_burst.h"
#include "feedback/effects/isik_soluk.h"
#include "feedback/effects/mermi_efekt.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/ribbon.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "player/projectile.h"

namespace creatures {

using namespace kit;

namespace {

// Smaller than some of the models: the curse shell's thorns end about 0.41 from the axis, so their
// tips can brush past a target without a hit.
constexpr float hitRadius = 0.22f;

struct Shot {
    // Prefix for the template path, the mesh names and the burst's name, so two rows must not
    // share it. "Diken" gives "Projectiles/Diken", "DikenCekirdek", "DikenKatman" and
    // "DikenPatlama".
    std::string name;
    float speed;  ///< Before the shooter's own factor.
    Color color;
    // A plain function pointer, so nothing is modelled until buildShot calls it.
    Solid (*core)();
    Solid (*shell)();  ///< Spins round the core.
};

Solid fireCore()
{
    return crag({}, Vec3(0.28f), whiteHeat) + thorn({}, {0, 0, -0.6f}, 0.15f, ember);
}

Solid fireShell()
{
    return (crag({0.17f, 0, 0}, Vec3(0.13f), gore) +
            flame({0.16f, 0, 0}, {0.3f, 0.05f, -0.25f}, 0.06f))
        .around(5, axis::forward);
}

Solid voidCore()
{
    return ball(0.19f).painted(hollow);
}

Solid voidShell()
{
    return (ring(0.24f, 0.05f, 10) + ring(0.3f, 0.03f, 10).turned(70, 0, 0)).painted(voidLight);
}

Solid curseCore()
{
    return skull(ivory, voidLight).at(0, -0.13f, 0).scaled(1.4f);
}

Solid curseShell()
{
    return thorn({0.26f, 0, 0}, {0.4f, 0.1f, -0.2f}, 0.06f, voidLight).around(7, axis::forward);
}

Solid spineCore()
{
    return gem({}, {0.12f, 0.12f, 0.5f}, ember).faded(whiteHeat, {}, {0, 0, 0.4f});
}

Solid spineShell()
{
    return thorn({0.05f, 0, 0}, {0.3f, 0, -0.35f}, 0.07f, magma).around(4, axis::forward);
}

/// A bolt of time: a cyan shard with a gilt dial spinning round it.
Solid timeCore()
{
    return gem({}, {0.1f, 0.1f, 0.34f}, soulLight)
        .faded(Paint{Color::hex(0xe0fbff), 3}, {}, {0, 0, 0.3f});
}

Solid timeShell()
{
    return ring(0.22f, 0.035f, 12).turned(90, 0, 0).painted(Paint{brass, 1.2f}) +
           thorn({0.22f, 0, 0}, {0.3f, 0, 0}, 0.03f, soulLight).around(4, axis::forward);
}

void addTrail(Ref<Object> root, Color color)
{
    const Ref<Trail> trail = root->add<Trail>();
    trail->lifetime = 0.22f;
    // Width and alpha both run down to 0, so the tail thins and fades together instead of ending
    // in a hard edge.
    trail->setWidth(0.3f, 0);
    trail->setColor(color, color.withAlpha(0));
    trail->setMaterial(Material::particle(Blend::Additive));
}

Ref<Object> burstOf(const Shot& shot)
{
    const Ref<Object> root = Object::createTemplate(shot.name + "Patlama");
    const Ref<DeathBurst> burst = root->add<DeathBurst>();
    burst->shardCount = 6;
    burst->shardColor = shot.color;
    burst->shardLife = 0.35f;
    // For a moment it lights what it broke on, in its own colour.
    root->add<Light>([&](Light& light) {
        light.color = shot.color;
        light.range = 4;
    });
    root->add<IsikSoluk>();
    return root;
}

void buildShot(Ref<Object> root, const Shot& shot)
{
    root->setLayer(layers::ignoreRays);
    const Ref<SphereCollider> volume = root->add<SphereCollider>();
    volume->setRadius(hitRadius);
    volume->setTrigger(true);

    const Ref<Projectile> flight = root->add<Projectile>();
    flight->speed = shot.speed;
    // The burst is a template of its own, built beside the shot and handed to it here, not a child
    // of the root.
    flight->impactEffectTemplate = burstOf(shot);

    const Shared<Material> material = Material::lit();
    // The part names are the same for all the shots, so the mesh name takes the shot's name in
    // front to tell them apart. Both parts share one material, so their colours have to come from
    // the meshes.
    const auto part = [&](const std::string& name, const Solid& solid) {
        const Ref<Object> model = createModel(solid.mesh(shot.name + name), name, root, material);
        model->get<Renderer>()->castsShadows = false;
        return model;
    };
    const Ref<MermiEfekt> motion = root->add<MermiEfekt>();
    motion->cekirdek = part("Cekirdek", shot.core());
    // One entry in each list, for the one shell. A second shell needs its own entry here and a
    // rate below.
    motion->katmanlar = {part("Katman", shot.shell())};
    motion->donusHizlari = {420};
    addTrail(root, shot.color);
}

}  // namespace

void registerShots()
{
    const Shot shots[] = {
        {"KorTopu", 18, ember.color, fireCore, fireShell},
        {"BoslukKuresi", 15, voidLight.color, voidCore, voidShell},
        {"LanetKuresi", 16, voidLight.color, curseCore, curseShell},
        {"Diken", 21, magma.color, spineCore, spineShell},
        {"ZamanOku", 17, soulLight.color, timeCore, timeShell},
    };
    for (const Shot& shot : shots) {
        // The row is captured by value: the table is a local array and is gone once this function
        // returns, so a builder holding a reference could not be run later.
        resources::addTemplate("Projectiles/" + shot.name,
                               [shot](Ref<Object> root) { buildShot(root, shot); });
    }
}

}  // namespace creatures
