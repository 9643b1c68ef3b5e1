/*
 * Registers one template for each kind of pickup. A row of the table pairs a modelling function
 * with an accent colour and the values that PickupSystem receives, and the lambda stored for it
 * hands that row to buildPickup, which makes the mesh, the trigger and the component. The
 * modelling functions share a few body colours and take only the accent from outside, so the
 * accent is what marks a kind.
 */
#include "content/props/pickups.h"

#include "content/kit/shapes.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "player/pickup_system.h"

using namespace kit;

namespace {

using Type = PickupSystem::PickupType;
using KeyType = DoorAndKeySystem::KeyType;

constexpr Color steel = Color::hex(0x8894a0);
constexpr Color iron = Color::hex(0x343a44);
constexpr Color brass = Color::hex(0xc89a44);
constexpr Color enamel = Color::hex(0xdcd6c4);

Solid medicineCase(Paint accent)
{
    // The cross is 0.22 deep in a case of 0.2, so it stands 0.01 proud at front and back; at equal
    // depth the faces would coincide and flicker.
    const Solid cross = box({0.26f, 0.08f, 0.22f}, 0) + box({0.08f, 0.26f, 0.22f}, 0);
    const Solid handle = ring(0.09f, 0.03f, 6).turned(90, 0, 0).at(0, 0.19f, 0);
    const Solid band = box({0.04f, 0.39f, 0.22f}).at(0.2f, 0, 0).mirrored();
    return box({0.52f, 0.37f, 0.2f}).painted(enamel) + cross.painted(accent) +
           (handle + band).painted(iron);
}

Solid shield(Paint accent)
{
    const std::vector<Vec2> outline{{0, -0.32f}, {0.22f, -0.1f},  {0.25f, 0.22f},
                                    {0, 0.29f},  {-0.25f, 0.22f}, {-0.22f, -0.1f}};
    // The inner plate is cut thicker because scaling shrinks its depth too: 0.16 * 0.68 is about
    // 0.109, still more than the steel's 0.08, so the accent shows.
    return extrude(outline, 0.08f).painted(steel) +
           extrude(outline, 0.16f).scaled(0.68f).painted(accent);
}

Solid rounds(Paint accent)
{
    const Solid round = rod({0, 0, 0}, {0, 0.16f, 0}, 0.04f, 6).painted(brass) +
                        spike({0, 0.16f, 0}, {0, 0.27f, 0}, 0.04f, 6).painted(accent);
    // The box is lowered by half its height, which puts its top at y = 0, where the rounds stand.
    // They sit at x = -0.15, -0.05, 0.05 and 0.15.
    return box({0.44f, 0.2f, 0.2f}).at(0, -0.1f, 0).painted(iron) +
           box({0.3f, 0.05f, 0.21f}, 0).at(0, -0.1f, 0).painted(accent) +
           round.at(-0.15f, 0, 0).repeated(4, {0.1f, 0, 0});
}

Solid battery(Paint accent)
{
    // The second cap is the first raised by 0.36, from 0.14 to 0.22. The cage's rods end at 0.15
    // either way, sunk 0.01 into both caps, and the core rises past the upper cap to 0.27.
    const Solid cap = rod({0, -0.22f, 0}, {0, -0.14f, 0}, 0.15f).repeated(2, {0, 0.36f, 0});
    const Solid cage = rod({0.13f, -0.15f, 0}, {0.13f, 0.15f, 0}, 0.018f, 4).around(4);
    return (cap + cage).painted(steel) + rod({0, -0.15f, 0}, {0, 0.27f, 0}, 0.09f).painted(accent);
}

Solid shells(Paint accent)
{
    const Solid shell = rod({0, -0.2f, 0}, {0, -0.08f, 0}, 0.07f).painted(brass) +
                        rod({0, -0.08f, 0}, {0, 0.2f, 0}, 0.062f).painted(accent);
    return shell.at(-0.15f, 0, 0).repeated(3, {0.15f, 0, 0}) +
           box({0.47f, 0.06f, 0.15f}).painted(iron);
}

Solid cagedCrystal(Paint accent)
{
    return lathe({{0, -0.3f}, {0.14f, 0}, {0, 0.3f}}, 5).painted(accent) +
           ring(0.2f, 0.04f, 8).turned(20, 0, 0).painted(steel);
}

Solid doorKey(Paint accent)
{
    const Solid bow = ring(0.13f, 0.05f, 6).turned(90, 0, 0).at(0, 0.2f, 0);
    const Solid teeth = box({0.13f, 0.05f, 0.04f}).at(0.07f, -0.3f, 0).repeated(2, {0, 0.1f, 0});
    // Every key is brass; only the ball in the bow takes the accent. The shank ends at 0.08, just
    // inside the bow's lower edge at 0.2 - 0.13 = 0.07.
    return (bow + teeth + rod({0, -0.34f, 0}, {0, 0.08f, 0}, 0.03f, 6)).painted(brass) +
           ball(0.09f, 6).at(0, 0.2f, 0).painted(accent);
}

Solid star(Paint accent)
{
    return spike({0, 0, 0}, {0, 0.3f, 0}, 0.11f).around(5, {0, 0, 1}).painted(accent);
}

// The table fills this by position, so the order of the fields matters. Rows that stop early keep
// the defaults: Health and Armor, for example, get an amount of 25.
struct Pickup {
    std::string name;
    Solid (*model)(Paint accent);
    Color accent;
    Type type;
    int amount = 25;
    AmmoType ammo = AmmoType::Slug;
    KeyType key = KeyType::None;
};

void buildPickup(Ref<Object> root, const Pickup& kind)
{
    const Solid model = kind.model({kind.accent, 1.2f}).weathered();
    createModel(model.mesh(kind.name), "Model", root, Material::lit());
    // A trigger reports an overlap without blocking, so the player can walk into the pickup.
    root->add<SphereCollider>()->setTrigger(true);

    const Ref<PickupSystem> pickup = root->add<PickupSystem>();
    pickup->type = kind.type;
    pickup->amount = kind.amount;
    pickup->ammoType = kind.ammo;
    pickup->keyType = kind.key;
}

Pickup keyPickup(std::string name, Color accent, KeyType key)
{
    return {
        .name = std::move(name), .model = doorKey, .accent = accent, .type = Type::Key, .key = key};
}

}  // namespace

void registerPickups()
{
    const Pickup kinds[] = {
        {"Health", medicineCase, {0.2f, 0.9f, 0.3f}, Type::Health},
        {"Armor", shield, {0.2f, 0.55f, 1}, Type::Armor},
        {"Slug", rounds, {1, 0.7f, 0.2f}, Type::Ammo, 20, AmmoType::Slug},
        {"Cell", battery, {0.2f, 0.9f, 1}, Type::Ammo, 30, AmmoType::Cell},
        {"Bore", shells, {0.9f, 0.15f, 0.1f}, Type::Ammo, 8, AmmoType::Bore},
        {"Rift", cagedCrystal, {0.7f, 0.3f, 1}, Type::Ammo, 4, AmmoType::Rift},
        keyPickup("AmberSigil", {1, 0.6f, 0.1f}, KeyType::AmberSigil),
        keyPickup("CobaltSeal", {0.15f, 0.35f, 1}, KeyType::CobaltSeal),
        keyPickup("VerdantCore", {0.2f, 1, 0.35f}, KeyType::VerdantCore),
        {"Secret", star, {1, 0.85f, 0.3f}, Type::SecretMarker},
    };
    for (const Pickup& kind : kinds) {
        // The row is captured by value because the table is local and gone once this function
        // returns; a reference would dangle when the template is built later.
        resources::addTemplate("Pickups/" + kind.name,
                               [kind](Ref<Object> root) { buildPickup(root, kind); });
    }
}
