/*
 * Two frames after it starts, a coroutine goes once through the weapon list and settles the
 * pickups of weapons that are bought but still locked. Where a weapon has pickups, one is kept,
 * the rest are switched off, and the kept one is moved if it stands badly. Where it has none, one
 * is made on navigable ground around the player. An empty optional means that nothing needs moving
 * or that no ground was found. A tally passed along the way decides whether a summary is logged.
 */
#include "player/silah_pickup_denetci.h"

#include "platform/core/text.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/resources.h"
#include "player/magaza_silah_pickup.h"
#include "player/player_rules.h"
#include "player/silah_pickup.h"
#include "player/weapon_system.h"
#include "shell/altin.h"

namespace {

// Used both to judge an existing pickup and to snap a random probe to the mesh.
constexpr float nearMesh = 4;
constexpr float farthestMove = 25;
constexpr float shortestMove = 0.2f;
constexpr Vec3 aboveMesh = axis::up;
constexpr int placementTries = 40;
constexpr float nearestPlacement = 5;
constexpr float lastResortRadius = 30;

std::string describe(Vec3 point)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

/// Those that depend on a purchase and are present.
std::vector<Ref<Object>> pickupsOf(const std::string& weapon)
{
    // Shop pickups go in first, so `KeepOne` falls back on one of them when nothing in the list is
    // near the mesh.
    std::vector<Ref<Object>> pickups;
    for (const Ref<MagazaSilahPickup>& pickup : findAll<MagazaSilahPickup>()) {
        if (pickup->silahAdi == weapon)
            pickups.push_back(pickup->object());
    }
    for (const Ref<SilahPickup>& pickup : findAll<SilahPickup>()) {
        if (pickup->magazaGerektir && pickup->silahAdi == weapon)
            pickups.push_back(pickup->object());
    }
    return pickups;
}

bool isNearMesh(Ref<Object> pickup)
{
    // Nearness stands in for reach here: no path from the player is computed.
    return navigation::nearestPoint(pickup->position(), nearMesh).has_value();
}

/// Whether it hangs over a floor, and in nothing solid but itself.
bool standsFree(Ref<Object> pickup)
{
    auto own = pickup->getAllInChildren<Collider>(Search::IncludeInactive);
    // Colliders that were already off leave the list, or the loop that restores the others would
    // switch them on.
    std::erase_if(own, [](const Ref<Collider>& collider) { return !collider->isEnabled(); });
    for (const Ref<Collider>& collider : own)
        collider->setEnabled(false);

    // Both queries run while the pickup's own colliders are off, as they would otherwise report
    // the pickup itself.
    const Vec3 point = pickup->position();
    const bool stuck = physics::checkSphere(point, 0.35f, layers::all, Triggers::Ignore);
    // The ray starts 0.3 above the point and is 8 long, so a floor counts down to 7.7 below the
    // pickup.
    const auto floor =
        physics::raycast(point + axis::up * 0.3f, axis::down, 8, layers::all, Triggers::Ignore);

    for (const Ref<Collider>& collider : own)
        collider->setEnabled(true);
    return floor && !stuck;
}

/// Where the pickup must go for the player to reach it; nothing when it may stay.
std::optional<Vec3> correctedPlace(Ref<Object> pickup)
{
    if (standsFree(pickup) && isNearMesh(pickup))
        return std::nullopt;
    // A badly placed pickup also stays put when there is no mesh within 25 units, or when the move
    // would be shorter than 0.2.
    const auto ground = navigation::nearestPoint(pickup->position(), farthestMove);
    if (!ground || distance(*ground + aboveMesh, pickup->position()) < shortestMove)
        return std::nullopt;
    return *ground + aboveMesh;
}

void relocate(Object& pickup, Vec3 place)
{
    pickup.setPosition(place);
    // A kept pickup may be of either kind, as `pickupsOf` mixes them, so both are tried once the
    // object has moved.
    if (const Ref<MagazaSilahPickup> fromShop = pickup.get<MagazaSilahPickup>())
        fromShop->KonumTazele();
    if (const Ref<SilahPickup> placed = pickup.get<SilahPickup>())
        placed->KonumTazele();
}

/// Tries ever farther from the centre.
std::optional<Vec3> findGround(Vec3 center, float farthest)
{
    for (int i = 0; i < placementTries; ++i) {
        // Dividing by the tries less one makes the last try reach `farthest` exactly: with 22, try
        // 0 uses radius 5, try 13 about 10.7 and try 39 uses 22.
        const float radius = lerp(nearestPlacement, farthest, float(i) / (placementTries - 1));
        const Vec3 probe = center + onCircle(rng().range(0, tau), radius) + axis::up * 0.5f;
        if (const auto ground = navigation::nearestPoint(probe, nearMesh))
            return ground;
    }
    // After 40 misses the centre itself is searched, which can still give nothing.
    return navigation::nearestPoint(center, lastResortRadius);
}

}  // namespace

void SilahPickupDenetci::onStart()
{
    start(Denetle());
}

Sequence SilahPickupDenetci::Denetle()
{
    co_await nextFrame();
    co_await nextFrame();
    const Ref<WeaponSystem> silahlar = findFirst<WeaponSystem>();
    if (!silahlar)
        co_return;
    const Ref<Object> player = findByTag(player_rules::tag);
    // Without a player the auditor's own position serves as the centre.
    const Vec3 center = player ? player->position() : position();

    Tally tally;
    for (const WeaponData& silah : silahlar->weapons) {
        const std::string& name = silah.weaponName;
        if (name.empty() || silah.unlocked || !Altin::SilahSatinAlindi(name))
            continue;
        // A failed creation is not tallied, so the summary counts pickups that were really made.
        if (const std::vector<Ref<Object>> pickups = pickupsOf(name); !pickups.empty())
            KeepOne(name, pickups, tally);
        else if (CreatePickup(name, center))
            ++tally.created;
    }
    if (tally.created + tally.closed + tally.moved > 0) {
        Log(fmt::format("ozet: uretilen={} kopyaKapatilan={} tasinan={}", tally.created,
                        tally.closed, tally.moved));
    }
}

void SilahPickupDenetci::KeepOne(const std::string& weapon, const std::vector<Ref<Object>>& pickups,
                                 Tally& tally) const
{
    // The list must not be empty, which `Denetle` checks, because `front` is the fallback.
    const auto near = std::ranges::find_if(pickups, isNearMesh);
    const Ref<Object> best = near != pickups.end() ? *near : pickups.front();
    for (const Ref<Object>& pickup : pickups) {
        if (pickup == best)
            continue;
        pickup->setActive(false);
        ++tally.closed;
        Log(fmt::format("KOPYA KAPATILDI: {} ({})", weapon, pickup->name));
    }
    // The choice above went by the mesh alone; whether the kept pickup is stuck or hangs over
    // nothing is judged here.
    if (const std::optional<Vec3> place = correctedPlace(best)) {
        relocate(*best, *place);
        ++tally.moved;
        Log(fmt::format("ULASILAMAZ PICKUP TASINDI: {} -> {}", weapon, describe(*place)));
    }
}

bool SilahPickupDenetci::CreatePickup(const std::string& weapon, Vec3 center) const
{
    const std::optional<Vec3> ground = findGround(center, spawnYaricap);
    if (!ground) {
        if (gunlukYaz)
            logWarning("[PickupDenetci] {} icin gecerli NavMesh noktasi bulunamadi.", weapon);
        return false;
    }
    // The object's name loses its spaces, "Rust Pistol" giving "OtoPickup_RustPistol", while the
    // template path below keeps them.
    const Ref<Object> made = Object::create("OtoPickup_" + text::replace(weapon, " ", ""));
    made->setPosition(*ground + aboveMesh);
    // The same display model as the pickups that a level places itself, so that the player
    // sees the gun that was bought.
    made->add<MagazaSilahPickup>([&](MagazaSilahPickup& pickup) {
        pickup.silahAdi = weapon;
        pickup.modelTemplate = resources::loadTemplate("SilahSergi/" + weapon);
    });
    Log(fmt::format("EKSIK PICKUP URETILDI: {} @ {}", weapon, describe(made->position())));
    return true;
}

void SilahPickupDenetci::Log(std::string_view line) const
{
    if (gunlukYaz)
        logInfo("[PickupDenetci] {}", line);
}
