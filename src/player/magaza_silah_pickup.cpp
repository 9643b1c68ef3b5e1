/*
 * Shows a bought weapon as a turning, bobbing model and hands it to the player who enters its
 * trigger. `onCreate` switches the object off and builds nothing if the weapon is not owned;
 * otherwise it stores the centre of the bob, sets up the trigger and builds the visuals. A touch
 * looks the weapon up by name in the player's own list, and `alindi` keeps the handover to one.
 */
#include "player/magaza_silah_pickup.h"

#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "player/ozel_silahlar.h"
#include "player/player_rules.h"
#include "player/silah_pickup.h"
#include "player/weapon_system.h"
#include "shell/altin.h"

namespace {

constexpr float pickupRadius = 1.1f;
constexpr Color plainGlow{1, 0.8f, 0.35f};
constexpr std::string_view halkaDeseni = "PikselEfekt/PE_ZeminHalkasi";

}  // namespace

void MagazaSilahPickup::onCreate()
{
    if (!Altin::SilahSatinAlindi(silahAdi)) {
        object()->setActive(false);
        return;
    }
    // `onUpdate` places the object from `bazPoz`, which starts at zero; without this call the
    // pickup would jump to the world's origin.
    KonumTazele();
    const Ref<SphereCollider> reach = object()->getOrAdd<SphereCollider>();
    reach->setTrigger(true);
    reach->setRadius(pickupRadius);

    const OzelSilahlar::Tanim* tanim = OzelSilahlar::Bul(silahAdi);
    BuildModel(tanim ? tanim->namluRengi : Color::grey(0.5f));
    BuildGlow(tanim ? tanim->namluRengi : plainGlow);
}

void MagazaSilahPickup::BuildModel(Color glow)
{
    if (!modelTemplate) {
        const Shared<Material> metal = Material::lit({0.2f, 0.2f, 0.22f});
        metal->setEmission(glow * 1.4f);
        modelKok = createShape(Shape::Cube, "SilahKutu", object(), metal);
        modelKok->setLocalScale({0.55f, 0.18f, 0.16f});
        return;
    }
    modelKok = clone(modelTemplate, object());
    modelKok->setLocalPosition(Vec3(0));
    modelKok->setLocalScale(modelOlcek);
    // The copy's own colliders go, hidden ones included, which leaves the sphere to define the
    // reach.
    for (const Ref<Collider>& part : modelKok->getAllInChildren<Collider>(Search::IncludeInactive))
        destroyNow(part);
}

void MagazaSilahPickup::BuildGlow(Color glow)
{
    const Ref<Object> lamp = Object::create("PickupIsik", object());
    lamp->setLocalPosition(axis::up * 0.3f);
    addPointLight(lamp, glow, 3.2f, 6);

    // The ring's pattern keeps it a ring of light where there is no bloom to soften it, as on
    // the lowest quality, where a plain disc showed as a flat pale plate.
    const Shared<Material> halka = Material::lit(glow, 2.5f);
    if (const Shared<Texture> desen = resources::load<Texture>(halkaDeseni)) {
        halka->setTexture(desen);
        halka->set(Property::emissionMap, desen);
    }
    createShape(Shape::Cylinder, "PickupHalka", object(), halka)
        ->setLocalPose({0, -0.75f, 0}, Quat(), {1.5f, 0.02f, 1.5f});
}

void MagazaSilahPickup::KonumTazele()
{
    bazPoz = position();
}

void MagazaSilahPickup::onUpdate()
{
    if (!modelKok)
        return;
    modelKok->rotateWorld(aroundAxis(donusHizi * clocks::delta(), axis::up));
    // The height is computed from the stored centre, so errors never add up. Code that moves the
    // pickup must call `KonumTazele` afterwards, or the next frame puts it back.
    object()->setPosition(bazPoz + axis::up * salinimGenlik * std::sin(clocks::now() * salinimHiz));
}

void MagazaSilahPickup::AlinmisSay()
{
    alindi = true;
    object()->setActive(false);
}

void MagazaSilahPickup::onTriggerEnter(Collider& other)
{
    if (alindi || !player_rules::isPlayer(other))
        return;
    const Ref<WeaponSystem> silahlar = SilahPickup::Silahlari(other);
    if (!silahlar)
        return;
    // A player whose list lacks this name leaves the pickup untouched, and it can be tried again.
    const auto silah = std::ranges::find(silahlar->weapons, silahAdi, &WeaponData::weaponName);
    if (silah == silahlar->weapons.end())
        return;

    // Set before the handover, so that another of the player's colliders entering finds the pickup
    // already taken. The iterator difference is the weapon's index: the third entry gives 2.
    alindi = true;
    SilahPickup::Teslim(*silahlar, static_cast<int>(silah - silahlar->weapons.begin()));
    object()->setActive(false);
}
