/*
 * Spawns floating pickups built from plain blocks and applies their effect when the player comes
 * close. Olustur assembles the object from the table entry of its kind; from then on onUpdate ages
 * it, turns it to the player, blinks it near its end and tests the distance. Collected or expired,
 * it destroys itself. All pickups share one count of lit lamps, which caps the point lights in the
 * scene.
 */
#include "endless/loot/sonsuz_pickup.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/enemies/sonsuz_elmas.h"
#include "endless/loot/loot_kit.h"
#include "feedback/sound/sonsuz_ses.h"
#include "hud/ui_manager.h"
#include "platform/render/light.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace {

constexpr float hoverHeight = 0.8f;
constexpr float blinkTime = 4;
constexpr float chestHeight = 0.9f;
// The square of the reach, to spare a root: about 1.48 units.
constexpr float reachSquared = 2.2f;
// The announcements in kindOf spell out this 25, so change them together.
constexpr int refill = 25;

struct Block {
    Vec3 position;
    Vec3 scale;
    bool pale = false;  ///< In the colour of a magnet's poles.
    float roll = 0;
};

constexpr Block magnet[]{
    {{-0.21f, -0.06f, 0}, {0.17f, 0.46f, 0.17f}},
    {{0.21f, -0.06f, 0}, {0.17f, 0.46f, 0.17f}},
    {{0, 0.2f, 0}, {0.59f, 0.17f, 0.17f}},
    {{-0.21f, -0.34f, 0}, {0.19f, 0.14f, 0.19f}, true},
    {{0.21f, -0.34f, 0}, {0.19f, 0.14f, 0.19f}, true},
};
// The square turned by 45 degrees forms the shield's point. Its diagonal, 0.34 * 1.41 = 0.48,
// matches the width of the plate above.
constexpr Block shield[]{
    {{0, 0.1f, 0}, {0.48f, 0.38f, 0.13f}},
    {{0, -0.13f, 0}, {0.34f, 0.34f, 0.13f}, false, 45},
    {{0, 0.28f, 0}, {0.5f, 0.07f, 0.15f}, true},
};
constexpr Block medkit[]{
    {{0, 0, 0}, {0.62f, 0.21f, 0.21f}},
    {{0, 0, 0}, {0.21f, 0.62f, 0.21f}},
    {{0, 0, 0}, {0.21f, 0.21f, 0.62f}},
};

struct Kind {
    const char* name;
    Color color;
    std::span<const Block> blocks;
    void (*sound)();
    const char* message;
    // Initialised from `color`, which therefore has to be declared before it.
    Shared<Material> material = Material::lit(color, 2.6f);
};

const Kind& kindOf(SonsuzPickup::Tur tur)
{
    // Built on the first call and then kept, so pickups of a kind share one material. The entries
    // must follow the order of Tur, whose value is the index.
    static const std::array<Kind, 3> kinds{{
        {"Miknatis",
         {1, 0.25f, 0.85f},
         magnet,
         SonsuzSes::Miknatis,
         "MIKNATIS! TÜM ELMASLAR SANA GELİYOR"},
        {"Kalkan", {0.25f, 0.55f, 1}, shield, SonsuzSes::Kalkan, "+25 ZIRH"},
        {"Medkit", {0.25f, 1, 0.35f}, medkit, SonsuzSes::Medkit, "+25 CAN"},
    }};
    return kinds.at(static_cast<int>(tur));
}

Ref<Renderer> Parca(Ref<Object> ebeveyn, const Block& block, const Kind& kind)
{
    static const Shared<Material> matKutup = Material::lit({0.92f, 0.94f, 1}, 1.7f);
    const Ref<Renderer> part = loot::part(ebeveyn, "Parca", block.position, block.scale,
                                          block.pale ? matKutup : kind.material);
    part->object()->setLocalRotation(euler(0, 0, block.roll));
    return part;
}

}  // namespace

void SonsuzPickup::Olustur(Vec3 poz, Tur tur)
{
    const Kind& kind = kindOf(tur);
    const Ref<Object> object = Object::create(std::string("Pickup_") + kind.name);
    object->setPosition(ArenaUretici::Yerde(poz) + axis::up * hoverHeight);

    const Ref<SonsuzPickup> pickup = object->add<SonsuzPickup>();
    pickup->tur = tur;
    pickup->gorsel = Object::create("Gorsel", object);
    for (const Block& block : kind.blocks)
        pickup->gorseller.push_back(Parca(pickup->gorsel, block, kind));

    // Past the ceiling a pickup simply goes without a lamp, and it does not gain one when another
    // is freed.
    if (_isikliPickup < PICKUP_ISIK_TAVAN) {
        addPointLight(Object::create("Isik", object), kind.color, 1.6f, 3.5f);
        pickup->_isikTasiyor = true;
        ++_isikliPickup;
    }
}

void SonsuzPickup::onUpdate()
{
    const Ref<Object> player = loot::player();
    omur -= clocks::delta();
    if (!player || omur <= 0) {
        destroy(object());
        // Needed because the player may be null here, and the lines below use it.
        return;
    }
    Suzul(player->position());
    if (omur <= blinkTime)
        YanipSon();
    // Measured to the player's chest rather than the feet, since the pickup hovers.
    if (distanceSquared(position(), player->position() + axis::up * chestHeight) <= reachSquared) {
        Uygula();
        destroy(object());
    }
}

void SonsuzPickup::onDestroy()
{
    // Only a pickup that was counted gives its place back; otherwise the count would sink and let
    // through more lamps than the ceiling.
    if (_isikTasiyor)
        --_isikliPickup;
}

void SonsuzPickup::Suzul(Vec3 oyuncuPoz) const
{
    const float t = clocks::now();
    // Only the visual child turns, upright and swaying by up to 9 degrees. Straight above or below
    // the player there is no direction to look in, so the last rotation stays.
    if (const Vec3 toPlayer = flat(oyuncuPoz - position()); lengthSquared(toPlayer) > 0.0001f)
        gorsel->setRotation(lookRotation(toPlayer) * euler(0, 0, 9 * std::sin(2.2f * t)));
    // Moves by a speed, not to a height: 0.15 * sin(3t) adds up to a swing of about 0.1 units,
    // whatever the frame rate.
    object()->move(axis::up * (clocks::delta() * 0.15f * std::sin(3 * t)));
}

void SonsuzPickup::YanipSon() const
{
    // One cycle lasts half a second, and the parts are visible for 65% of it.
    const bool shown = pingPong(4 * clocks::now(), 1) > 0.35f;
    for (const Ref<Renderer>& renderer : gorseller)
        renderer->setEnabled(shown);
}

void SonsuzPickup::Uygula() const
{
    const Kind& kind = kindOf(tur);
    kind.sound();
    const Ref<HealthSystem> health = loot::playerHealth();
    if (tur == Tur::Miknatis)
        SonsuzElmas::HepsiniCek();
    else if (health && tur == Tur::Kalkan)
        health->AddArmor(refill);
    else if (health)
        health->AddHealth(refill);
    UIManager::Announce(Dil::T(kind.message));
}
