#include "tools/drive/bot.h"

#include "campaign/story/tutorial_yonetici.h"
#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/arenas/sonsuz_volkan_harita.h"
#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_kart_ui.h"
#include "endless/core/sonsuz_kart_yuzu.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/enemies/elit_can_bari.h"
#include "endless/enemies/sonsuz_elmas.h"
#include "endless/loot/sonsuz_kasa.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_pickup.h"
#include "enemies/enemy_ai.h"
#include "enemies/finishers/finisher_system.h"
#include "enemies/sedye_zombi.h"
#include "hud/tus_rehberi.h"
#include "hud/weapon_wheel.h"
#include "platform/core/utility.h"
#include "platform/host/screen.h"
#include "platform/input/inject.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/render/ribbon.h"
#include "platform/render/shader.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "player/boss_roles.h"
#include "player/health_system.h"
#include "player/magaza_silah_pickup.h"
#include "player/mobile_look_controller.h"
#include "player/pickup_system.h"
#include "player/player_controller.h"
#include "player/projectile.h"
#include "player/silah_pickup.h"
#include "player/ultra_hareket.h"
#include "player/virtual_joystick.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "tools/drive/aim.h"
#include "tools/drive/arguments.h"
#include "tools/drive/bot_kit.h"
#include "tools/drive/driver.h"
#include "tools/drive/game_state.h"
#include "tools/drive/hazards.h"
#include "tools/drive/rolled.h"
#include "tools/drive/screen_search.h"

#include <charconv>

namespace bot_kit {

using hazards::Hazard;

/// How the names of the buttons that lead back into play begin, the most wanted first.
constexpr std::string_view answers[] = {"Onayla", "BaslaBtn",  "OnaySeridi",
                                        "Kart_",  "SunakKart", "DevamBtn"};
/// Free of controls, and inside the look zone.
constexpr Vec2 openScreen{0.58f, 0.68f};

constexpr float sightRange = 40;
constexpr float waryRange = 7;  ///< Enemies within it push the bot away.
/// Elites and bosses, whose floating bar marks them, reach far and hit hard: kept further off.
constexpr float giantRange = 13;
constexpr float dashRange = 2.2f;
constexpr float gemRange = 25;
constexpr float feelerLength = 2;
constexpr float turnPerFrame = 9;  ///< Degrees, at 60 Hz.
/// What molten rock is drawn with, in a pool of lava or a river of it.
constexpr std::string_view moltenShader = "lava";
constexpr float firingCone = 6;

int beat(int frames)
{
    constexpr int beatRate = 60;
    return std::max(1, roundToInt(float(frames * Driver::framesPerSecond()) / beatRate));
}

constexpr float interactReach = 1.8f;
constexpr float fightLeash = 10;    ///< How far a fight may draw the bot from its waypoint.
constexpr int pathPeriod = 15;      ///< Frames between path searches.
constexpr int stuckPeriod = 90;     ///< Frames over which it must have moved a metre.
constexpr int longestFight = 5400;  ///< Frames after which it gives up a fight, and goes on.

Vec3 chestOf(const Object& enemy)
{
    const Ref<Collider> body = enemy.get<Collider>();
    return body ? body->bounds().center : enemy.position();
}

bool isClear(Vec3 from, Vec3 direction, float range)
{
    const auto hit =
        physics::raycast(from, direction, range, layers::allBut(layers::player), Triggers::Ignore);
    return !hit || hit->collider->getInParents<HealthSystem>();
}

std::optional<Vec3> chooseTarget(Vec3 eye, std::span<const Ref<Object>> enemies)
{
    std::optional<Vec3> target;
    float nearest = sightRange;
    for (const Ref<Object>& enemy : enemies) {
        const Vec3 chest = chestOf(*enemy);
        const float range = distance(eye, chest);
        if (range < nearest && isClear(eye, normalized(chest - eye), range)) {
            nearest = range;
            target = chest;
        }
    }
    return target;
}

Vec3 towardsNearestGem(Vec3 from, float range = gemRange)
{
    Vec3 way{0};
    float nearest = range;
    for (const Ref<SonsuzElmas>& gem : SonsuzElmas::Aktifler()) {
        if (gem && flatDistance(from, gem->position()) < nearest) {
            way = flat(gem->position() - from);
            nearest = length(way);
        }
    }
    return normalized(way);
}

/// Away from the enemies that are near, elites and bosses from further off, round the target so
/// that shots miss, and towards what it wants: an errand, or else the nearest gem, unless a giant
/// is near.
Vec3 chooseHeading(Vec3 from, std::span<const Ref<Object>> enemies, std::optional<Vec3> target,
                   std::optional<Vec3> errand = std::nullopt)
{
    constexpr float fear = 3;
    constexpr float circling = 0.5f;
    constexpr float eagerness = 1.5f;
    constexpr float awe = 4;
    Vec3 heading{0};
    bool hunted = false;  ///< A giant is near: no gem or chest is worth going closer.
    for (const Ref<Object>& enemy : enemies) {
        const Vec3 away = flat(from - enemy->position());
        const bool giant = bool(enemy->get<ElitCanBari>());
        const float range = giant ? giantRange : waryRange;
        heading += normalized(away) * ((giant ? awe : fear) * inverseLerp(range, 0, length(away)));
        hunted = hunted || (giant && length(away) < range);
    }
    if (!hunted)
        heading += errand ? normalized(flat(*errand - from)) * eagerness : towardsNearestGem(from);
    if (target)
        heading += cross(axis::up, normalized(flat(*target - from))) * circling;
    return normalized(heading);
}

/// How far the way is open from `from`, up to `range`: enemies are no walls.
float openness(Vec3 from, Vec3 direction, float range)
{
    const auto hit =
        physics::raycast(from, direction, range, layers::allBut(layers::player), Triggers::Ignore);
    return !hit || hit->collider->getInParents<HealthSystem>() ? range : hit->distance;
}

/// How far the way is open for the whole body: over the eyes, and at the knees, where a low wall
/// such as a fountain's rim stops it as surely as a high one.
float bodyOpenness(Vec3 eye, Vec3 body, Vec3 direction, float range)
{
    constexpr float kneeHeight = 0.45f;  ///< Over what a step climbs.
    return std::min(openness(eye, direction, range),
                    openness(body + axis::up * kneeHeight, direction, range));
}

/// The way out of a corner that enemies have pinned the bot in: of sixteen bearings, the one that
/// stays open furthest, past the fewest and furthest of the enemies that stand along it, and with
/// `lowWalls` open at the knees as well as over the eyes. Empty where no way is open for more than
/// a few steps.
std::optional<Vec3> wayOutOfCorner(Vec3 eye, Vec3 body, std::span<const Ref<Object>> enemies,
                                   bool lowWalls)
{
    constexpr int bearings = 16;
    constexpr float lookOut = 10;
    constexpr float leastOpen = 3;
    constexpr float crowding = 2;
    std::optional<Vec3> best;
    float bestScore = -infinity;
    for (int i = 0; i < bearings; ++i) {
        const Vec3 way = euler(0, 360.0f * float(i) / bearings, 0) * axis::forward;
        const float open =
            lowWalls ? bodyOpenness(eye, body, way, lookOut) : openness(eye, way, lookOut);
        if (open < leastOpen)
            continue;
        float score = open;
        for (const Ref<Object>& enemy : enemies) {
            const Vec3 to = flat(enemy->position() - body);
            const float along = dot(way, normalized(to));
            if (along > 0)
                score -= crowding * along * inverseLerp(waryRange, 0, length(to)) * lookOut;
        }
        if (score > bestScore) {
            bestScore = score;
            best = way;
        }
    }
    return best;
}

/// The surface that a ray straight down from `from` meets first, within `depth`, and whether it is
/// drawn as molten rock. Enemies and the player stand on the ground; they are not it.
std::optional<std::pair<Vec3, bool>> surfaceBelow(Vec3 from, float depth)
{
    const auto hit = physics::raycast(
        from, axis::down, depth, layers::allBut(layers::player, layers::enemy), Triggers::Ignore);
    if (!hit)
        return std::nullopt;
    const Ref<Renderer> surface = hit->object()->get<Renderer>();
    const Shared<Material> look = surface ? surface->material() : nullptr;
    return std::pair{hit->point, look && look->shader()->name() == moltenShader};
}

/// Whether the ground at `at`, at any height over it, is molten rock as it is drawn, or a thin
/// crust over it, such as the glowing rim of a pool, which burns as the pool does.
bool isMolten(Vec3 at)
{
    constexpr float above = 0.5f;
    constexpr float depth = 3.5f;  ///< Past the floor that a step could reach.
    constexpr float crust = 0.25f;
    const auto top = surfaceBelow(at + axis::up * above, depth);
    if (!top || top->second)
        return top.has_value();
    const auto under = surfaceBelow(top->first - axis::up * 0.02f, crust);
    return under && under->second;
}

/// Whether a step that way, or the one after it, would be into lava.
bool burns(Vec3 from, Vec3 way)
{
    if (SonsuzMod::Aktif()) {
        constexpr float step = 1.5f;
        constexpr float molten = 0.2f;
        if (SonsuzHaritaVeri::Secili().id != "volkan")
            return false;
        return SonsuzVolkanHarita::LavEtkisi(from + way * step) > molten ||
               SonsuzVolkanHarita::LavEtkisi(from + way * (2 * step)) > molten;
    }
    // The feet take up more than the line down the middle: a step along the edge of a pool burns
    // as surely as one into it.
    constexpr float steps[] = {0.6f, 1.5f};
    constexpr float feet[] = {-0.5f, 0, 0.5f};
    const Vec3 side = cross(axis::up, way);
    for (const float ahead : steps)
        for (const float aside : feet)
            if (isMolten(from + way * ahead + side * aside))
                return true;
    return false;
}

/// Whether the straight way from `from` to `to` crosses lava, looked at a stride at a time.
bool crossesLava(Vec3 from, Vec3 to)
{
    constexpr float stride = 1;
    const Vec3 along = flat(to - from);
    const int strides = int(length(along) / stride);
    for (int i = 1; i <= strides; ++i)
        if (isMolten(from + along * (float(i) / float(strides + 1))))
            return true;
    return false;
}

/// Whether a player would walk to `at`: straight over firm ground, or round the lava by a way
/// that leads all the way there. What lies on an islet in a lake of lava is not worth a burn.
bool walkableTo(Vec3 body, Vec3 at)
{
    return SonsuzMod::Aktif() || !crossesLava(body, at) ||
           navigation::findPath(body, at).status == PathStatus::Complete;
}

constexpr float hazardMargin = 1;

/// Whether an elite or a boss has come within a few steps, as close as its blows reach.
bool isCornered(Vec3 body, std::span<const Ref<Object>> enemies)
{
    constexpr float reach = 5;
    return std::ranges::any_of(enemies, [&](const Ref<Object>& enemy) {
        return enemy->get<ElitCanBari>() && flatDistance(body, enemy->position()) < reach;
    });
}

struct Escape {
    Vec3 way;
    bool dash;  ///< A strike is about to land, and its edge is further than a few steps.
};

/// Out of every hazard that the bot stands in, the nearest edge first.
std::optional<Escape> escape(Vec3 body, std::span<const Hazard> hazards)
{
    constexpr float stepsToEdge = 1.5f;
    Vec3 way{0};
    bool deep = false;
    for (const Hazard& hazard : hazards) {
        if (!covers(hazard, body, hazardMargin))
            continue;
        const auto [out, edge] = wayOut(hazard, body);
        way += out / std::max(edge + hazardMargin, 0.5f);
        deep = deep || (hazard.strike && edge > stepsToEdge);
    }
    if (way == Vec3(0))
        return std::nullopt;
    return Escape{normalized(way), deep};
}

/// Whether a step that way, or the one after it, would be into a hazard that the bot is not
/// already in.
bool entersHazard(Vec3 from, Vec3 way, std::span<const Hazard> hazards)
{
    constexpr float step = 1.5f;
    return std::ranges::any_of(hazards, [&](const Hazard& hazard) {
        return !covers(hazard, from, hazardMargin) &&
               (covers(hazard, from + way * step, hazardMargin) ||
                covers(hazard, from + way * (2 * step), hazardMargin));
    });
}

Vec3 avoidWalls(Vec3 from, Vec3 heading, std::span<const Hazard> hazards)
{
    if (heading == Vec3(0))
        return heading;
    constexpr float swerves[] = {0, 45, -45, 90, -90, 135, -135, 180};
    for (const bool heedHazards : {true, false}) {
        for (const float swerve : swerves) {
            const Vec3 way = euler(0, swerve, 0) * heading;
            if (isClear(from, way, feelerLength) && !burns(from, way) &&
                !(heedHazards && entersHazard(from, way, hazards)))
                return way;
        }
    }
    return -heading;
}

/// Off molten ground, whatever else asked for the heading: the heading while its next steps stay
/// on firm ground; else, with lava under or beside the feet, the way out of it; else the way
/// nearest the heading that keeps off it, or standing still where none does.
Vec3 keepOffLava(Vec3 from, Vec3 heading)
{
    if (SonsuzMod::Aktif())
        return heading;
    if (heading != Vec3(0) && !burns(from, heading))
        return heading;
    constexpr float besideFeet = 0.8f;
    Vec3 out{0};
    for (int i = 0; i < 8; ++i) {
        const Vec3 way = euler(0, 45.0f * float(i), 0) * axis::forward;
        if (isMolten(from + way * besideFeet))
            out -= way;
    }
    if (length(flat(out)) > 0.1f)
        return normalized(flat(out));
    if (heading == Vec3(0))
        return heading;
    constexpr float swerves[] = {45, -45, 90, -90, 135, -135, 180};
    for (const bool heedWalls : {true, false}) {
        for (const float swerve : swerves) {
            const Vec3 way = euler(0, swerve, 0) * heading;
            if ((!heedWalls || isClear(from, way, feelerLength)) && !burns(from, way))
                return way;
        }
    }
    return Vec3(0);
}

std::optional<Vec2> findAnswer()
{
    const std::vector<Ref<Button>> buttons = findAll<Button>();
    for (const std::string_view answer : answers) {
        for (const Ref<Button>& button : buttons) {
            if (!button->object()->name.starts_with(answer))
                continue;
            if (const std::optional<Vec2> point = findTapPoint(button->object()->path()))
                return point;
        }
    }
    return std::nullopt;
}

/// Damage a second, as the armoury's card of a gun tells it.
float firepower(const WeaponData& gun)
{
    constexpr float splashWorth = 2;
    const float perShot = float(gun.damage * std::max(gun.pellets, 1));
    return perShot * gun.fireRate * (gun.patlamaYaricap > 0 ? splashWorth : 1);
}

/// Whether the gun that a card offers hits much harder than the one in hand, which it replaces.
bool isBetterGun(const SonsuzYukseltmeler::Aday& card)
{
    constexpr float worthSwitching = 1.4f;
    const Ref<WeaponSystem> guns = playerPart<WeaponSystem>();
    const WeaponData* inHand = guns ? guns->CurrentWeapon() : nullptr;
    if (!inHand || card.silahIndex < 0 || card.silahIndex >= countOf(guns->weapons))
        return false;
    return firepower(guns->weapons[card.silahIndex]) > worthSwitching * firepower(*inHand);
}

/// How much a player who builds up what he has wants a card: evolutions first, then his own
/// auto-weapons' levels, a gun much stronger than his own, new auto-weapons, rings and the gun's
/// levels; a gun no better than his own last.
int appeal(const SonsuzYukseltmeler::Aday& card)
{
    if (card.EvrimMi())
        return 6;
    if (card.oto)
        return SonsuzOtoSilah::Seviye(card.oto->id) > 0 ? 5 : 4;
    if (card.silahMi)
        return isBetterGun(card) ? 5 : 0;
    if (card.YuzukMi())
        return 3;
    return card.silahYukseltme ? 2 : 1;
}

/// The button that picks the most wanted card, or confirms it once it is selected.
std::optional<Vec2> chooseCard()
{
    const Ref<SonsuzKartUI> screen = SonsuzKartUI::Instance;
    if (!screen || !screen->Acik() || screen->Kartlar().empty())
        return std::nullopt;
    const auto& cards = screen->Kartlar();
    const auto best = std::ranges::max_element(
        cards, {}, [](const SonsuzKartYuzu& face) { return appeal(face.aday); });
    if (!best->kart || !best->onaySeridi)
        return std::nullopt;
    const Ref<Button> button =
        best->onaySeridi->object()->isActive() ? best->onaySeridi : best->kart;
    return findTapPoint(button->object()->path());
}

/// The route being walked, and how far along it, outlive one `autoplay`.
Ref<Route> walkedRoute;
std::size_t walkedTo = 0;
int walkedSince = 0;  ///< When it set out for that waypoint, on the clock below.
int routeClock = 0;   ///< Frames played on the route, over every `autoplay`.

bool isHurt()
{
    constexpr float hurt = 0.6f;
    const Ref<HealthSystem> health = playerPart<HealthSystem>();
    return health && health->currentHealth < health->maxHealth * hurt;
}

bool isShort(const WeaponSystem& guns, const WeaponData& gun)
{
    return guns.GetAmmo(gun.ammoType) < std::max(gun.sarjorKapasite, 6);
}

bool isShort()
{
    const Ref<WeaponSystem> guns = playerPart<WeaponSystem>();
    const WeaponData* gun = guns ? guns->CurrentWeapon() : nullptr;
    return gun && isShort(*guns, *gun);
}

bool feedsAGun(AmmoType type)
{
    const Ref<WeaponSystem> guns = playerPart<WeaponSystem>();
    return guns && std::ranges::any_of(guns->weapons, [&](const WeaponData& gun) {
               return gun.unlocked && gun.ammoType == type;
           });
}

/// The nearest health when the bot is hurt, or ammunition when its gun runs short: a player picks
/// up what he needs.
std::optional<Vec3> neededSupply(Vec3 body, Vec3 eye)
{
    constexpr float reach = 24;
    const bool hurt = isHurt();
    const bool shortOfAmmo = isShort();
    if (!hurt && !shortOfAmmo)
        return std::nullopt;
    std::optional<Vec3> best;
    float nearest = reach;
    for (const Ref<PickupSystem>& pickup : findAll<PickupSystem>()) {
        using Type = PickupSystem::PickupType;
        const bool wanted =
            (hurt && (pickup->type == Type::Health || pickup->type == Type::Armor)) ||
            (shortOfAmmo && pickup->type == Type::Ammo && feedsAGun(pickup->ammoType));
        const float range = distance(pickup->position(), body);
        // What lies behind a wall, or a shut gate, is not seen.
        if (wanted && range < nearest && std::abs(pickup->position().y - body.y) < 2 &&
            isClear(eye, normalized(pickup->position() - eye), distance(pickup->position(), eye)) &&
            walkableTo(body, pickup->position())) {
            nearest = range;
            best = pickup->position();
        }
    }
    return best;
}

/// Whether a supply still lies there to be taken.
bool liesThere(Vec3 at)
{
    return std::ranges::any_of(findAll<PickupSystem>(), [&](const Ref<PickupSystem>& pickup) {
        return pickup->object()->isActive() && flatDistance(pickup->position(), at) < arrival;
    });
}

bool isLoaded(const WeaponSystem& guns, const WeaponData& gun)
{
    return gun.sarjorda > 0 || guns.GetAmmo(gun.ammoType) > 0;
}

bool hasRoundsToSpare(const WeaponSystem& guns, const WeaponData& gun)
{
    return !isShort(guns, gun);
}

/// The first slot whose gun passes `fit`.
std::optional<int> slotFor(const WeaponSystem& guns, Bot::GunFit fit)
{
    for (int slot = 0; slot < 3; ++slot) {
        const int index = guns.SlotIndex(slot);
        if (index >= 0 && index < countOf(guns.weapons) && fit(guns, guns.weapons[index]))
            return slot;
    }
    return std::nullopt;
}

/// A gun lying in plain sight that the player has not yet got: a player takes what he sees,
/// whether found in the level or bought in the shop.
std::optional<Vec3> newGunInSight(Vec3 body, Vec3 eye)
{
    constexpr float reach = 20;
    // A bought gun's model is shown whole, and may be solid: the sight ends short of it.
    constexpr float boughtModel = 1.2f;
    const Ref<WeaponSystem> guns = playerPart<WeaponSystem>();
    if (!guns)
        return std::nullopt;
    const auto notYetGot = [&](int index) {
        return index >= 0 && index < countOf(guns->weapons) && !guns->weapons[index].unlocked;
    };
    const auto named = [&](const std::string& name) {
        const auto gun = std::ranges::find(guns->weapons, name, &WeaponData::weaponName);
        return gun == guns->weapons.end() ? -1 : static_cast<int>(gun - guns->weapons.begin());
    };
    struct Lying {
        Vec3 at;
        float unseen;  ///< How far short of it the sight may end.
    };
    std::vector<Lying> lying;
    for (const Ref<PickupSystem>& pickup : findAll<PickupSystem>()) {
        if (pickup->type == PickupSystem::PickupType::Weapon && notYetGot(pickup->weaponIndex))
            lying.push_back({pickup->position(), 0});
    }
    for (const Ref<SilahPickup>& pickup : findAll<SilahPickup>()) {
        if (!pickup->Alindi() && notYetGot(pickup->silahIndeks))
            lying.push_back({pickup->position(), boughtModel});
    }
    for (const Ref<MagazaSilahPickup>& pickup : findAll<MagazaSilahPickup>()) {
        if (!pickup->Alindi() && notYetGot(named(pickup->silahAdi)))
            lying.push_back({pickup->position(), boughtModel});
    }
    std::optional<Vec3> best;
    float nearest = reach;
    for (const auto& [at, unseen] : lying) {
        const float range = distance(at, eye);
        const auto hit = physics::raycast(eye, normalized(at - eye), std::max(range - unseen, 0.0f),
                                          layers::allBut(layers::player), Triggers::Ignore);
        if (range < nearest && std::abs(at.y - eye.y) < 2.5f && !hit && walkableTo(body, at)) {
            nearest = range;
            best = at;
        }
    }
    return best;
}

std::optional<Vec2> findInteraction()
{
    for (const std::string_view button : {"AcButton", "ZincirButonu"}) {
        // The chain hook's button is no interaction, though it has a chain post's name.
        if (isHookButton(findUiObject(button)))
            continue;
        if (const std::optional<Vec2> point = findTapPoint(button))
            return point;
    }
    // A lift offers its ride by a button that says so.
    return findTapPoint(Dil::T("YUKARI ÇIK"));
}

/// What a player of an endless run goes out of his way for: a pickup lying near, or a chest that
/// he can pay for.
std::optional<Vec3> endlessErrand(Vec3 body)
{
    constexpr float pickupReach = 18;
    constexpr float chestReach = 70;
    std::optional<Vec3> best;
    float nearest = pickupReach;
    for (const Ref<SonsuzPickup>& pickup : SonsuzPickup::Aktifler) {
        if (const float range = flatDistance(pickup->position(), body); range < nearest) {
            nearest = range;
            best = pickup->position();
        }
    }
    if (best)
        return best;
    nearest = chestReach;
    for (const Ref<SonsuzKasa>& chest : SonsuzKasa::Aktifler) {
        const bool affordable = chest && (chest->Bedava() || chest->Fiyat() <= SonsuzKese::Gumus());
        if (const float range = affordable ? flatDistance(chest->position(), body) : infinity;
            range < nearest) {
            nearest = range;
            best = chest->position();
        }
    }
    return best;
}

/// The stretchers are read from their roll, which keeps them from the first.
[[maybe_unused]] const bool stretchersRolled = (keepRoll<SedyeZombi>(), true);

/// The patients that lie on their stretchers with their brains asleep: plain to see, and a shot
/// gets them up.
void addSleepers(std::vector<Ref<Object>>& enemies)
{
    for (const Ref<SedyeZombi>& patient : rolled::active<SedyeZombi>()) {
        const Ref<HealthSystem> health = patient->get<HealthSystem>();
        const Ref<EnemyAI> brain = patient->get<EnemyAI>();
        if (health && !health->IsDead() && brain && !brain->isEnabled())
            enemies.push_back(patient->object());
    }
}

/// The judge of time between his brain's turns, in the middle of a pattern, is a target all the
/// same: his health bar shows him awake, as his intro's black bars show him waking.
void addJudge(std::vector<Ref<Object>>& enemies)
{
    const Ref<Object> bar = findUiObject("Canvas/RumetadraBar");
    const Ref<Object> intro = findUiObject("RumetadraSinemaCanvas");
    const bool awake = (bar && bar->isActive()) || intro;
    const Ref<Object> judge = awake ? findObject("Rumetadra") : nullptr;
    const Ref<HealthSystem> health = judge ? judge->get<HealthSystem>() : nullptr;
    if (health && !health->IsDead() && std::ranges::find(enemies, judge) == enemies.end())
        enemies.push_back(judge);
}

/// A boss among the foes who has woken to fight: his fight is not one to give up, however long it
/// takes or however long he keeps out of sight. A boss still asleep elsewhere holds nothing up.
bool bossStands(std::span<const Ref<Object>> enemies)
{
    return std::ranges::any_of(enemies, [](const Ref<Object>& enemy) {
        const Ref<EnemyAI> brain = enemy->get<EnemyAI>();
        return enemy->get<ICampaignBoss>() && brain && brain->IsAggro();
    });
}

bool isOver()
{
    const Ref<HealthSystem> health = playerPart<HealthSystem>();
    return !health || health->IsDead() || (GameManager::Instance && GameManager::Instance->Bitti());
}

}  // namespace bot_kit

using namespace bot_kit;

bool Bot::play(float seconds, const std::function<void()>& step)
{
    if (!playerPart<MobileLookController>() || !VirtualJoystick::Instance)
        failCommand("this scene has no player");
    forgetAnEarlierScene();
    const int frames = roundToInt(seconds * float(Driver::framesPerSecond()));
    waypoint_ = walkedTo;
    waypointFrame_ = walkedSince;
    playing_ = true;
    const ScopeGuard done([this] { playing_ = false; });
    const std::string scene = scenes::currentName();
    const auto goesOn = [&] { return !isOver() && scenes::currentName() == scene; };
    int played = 0;
    for (; played < frames && goesOn(); ++played, ++frame_, ++routeClock) {
        lift(Tap);
        if (clocks::scale() > 0)
            act();
        else
            answerScreen();
        step();
    }
    walkedTo = waypoint_;
    walkedSince = waypointFrame_;
    return played == frames;
}

std::optional<Vec3> Bot::supplyInSight(Vec3 body, Vec3 eye, bool calm)
{
    // Long enough to walk round a well or a house to it, too short to be drawn away for good.
    constexpr int patience = 12 * 60;
    const std::optional<Vec3> seen = neededSupply(body, eye);
    if (seen && (!supplySeen_ || flatDistance(*seen, *supplySeen_) > arrival)) {
        supplySeen_ = seen;
        supplySince_ = frame_;
    }
    const bool needed = isHurt() || isShort();
    if (supplySeen_ &&
        (!needed || !liesThere(*supplySeen_) || frame_ - supplySince_ > beat(patience)))
        supplySeen_.reset();
    // With an enemy in plain sight, the fight comes before a supply out of sight.
    return seen || !calm ? seen : supplySeen_;
}

bool Bot::restartAfterDeath(const std::function<void()>& step)
{
    constexpr int patience = 60;
    liftAll();
    const Ref<MobileLookController> dead = playerPart<MobileLookController>();
    const std::string restart = Dil::T("YENİDEN BAŞLA");
    for (int frame = 0; frame < patience * Driver::framesPerSecond(); ++frame) {
        const Ref<MobileLookController> player = playerPart<MobileLookController>();
        if (player && player != dead && !isOver())
            return true;
        lift(Tap);
        if (frame % beat(tapPeriod) == 1)
            tap(findTapPoint(restart));
        step();
    }
    return false;
}

void Bot::forgetAnEarlierScene()
{
    const Ref<MobileLookController> player = playerPart<MobileLookController>();
    if (player == player_)
        return;
    liftAll();
    *this = Bot();
    player_ = player;
}

void Bot::act()
{
    // The duel holds its guard for as long as a blow takes: no fresh grip lets it fall. The stick
    // is gripped afresh all the same, or a stick that let its finger go during a cinematic would
    // hold the bot still for the whole duel.
    if (frame_ % beat(gripPeriod) == beat(gripPeriod) - 1)
        lift(Stick);
    if (fightDuel())
        return;
    if (frame_ % beat(gripPeriod) == beat(gripPeriod) - 1) {
        liftAll();
        return;
    }
    // The combo lesson is a fight like any other.
    if (const std::optional<Lesson> lesson = shownLesson(); lesson && *lesson != Lesson::Combo) {
        takeLesson(*lesson);
        return;
    }
    const Ref<MobileLookController> player = playerPart<MobileLookController>();
    const Vec3 body = player->position();
    const Vec3 eye = player->cameraPivot->position();
    std::vector<Ref<Object>> enemies = livingEnemies();
    addSleepers(enemies);
    addJudge(enemies);
    watchClockFaces(enemies);
    const std::optional<Vec3> judge = SonsuzMod::Aktif() ? std::nullopt : judgeAim(eye);
    const std::optional<Vec3> king = SonsuzMod::Aktif() ? std::nullopt : openEyeAim(eye);
    const std::optional<Vec3> target = judge  ? judge
                                       : king ? king
                                              : leadSamurai(enemies, chooseTarget(eye, enemies));

    lookAt_.reset();
    supplyWanted_.reset();
    const std::optional<Vec3> onRoute = followRoute(body, enemies, target);
    const std::optional<Vec3> mutant = fightMutant(body, eye, enemies);
    Vec3 heading = mutant ? *mutant : onRoute ? *onRoute : roam(body, eye, enemies, target);
    if (!SonsuzMod::Aktif() && !mutant) {
        // Fleeing hell's collapse, a way back out of a press is a way back into hell: the way out
        // stays the way, and the press is dashed through.
        heading = countdownShown() ? dashThrough(body, enemies, heading)
                                   : breakOut(body, eye, enemies, heading);
        heading = dodge(body, eye, enemies, heading);
        heading = keepFromCuts(body, enemies, heading);
    }
    if (const std::optional<Vec3> sweep = jumpSweeps(body, eye))
        heading = *sweep;
    if (!SonsuzMod::Aktif()) {
        heading = dodgeOrbs(body, eye, heading);
        heading = dodgeKing(body, enemies, heading);
        // Once hell's countdown shows he has fallen, and what lies of him is no one to keep from.
        if (!countdownShown())
            heading = fightHellKing(body, enemies, heading);
        heading = fightJudge(body, heading);
        heading = runFromCollapse(body, heading);
    }
    heading = keepOffLava(eye, heading);
    const Vec3 local = conjugate(player->rotation()) * heading;
    walk({local.x, local.z});

    // A target in sight comes first; then whatever the route wants faced. Fleeing hell's
    // collapse, only one on the way out is faced: to turn to one behind would be to back away.
    const bool onTheWay = target && (!countdownShown() || dot(normalized(flat(*target - eye)),
                                                              normalized(flat(heading))) > 0.5f);
    const Vec3 gaze = onTheWay ? *target - eye : lookAt_ ? *lookAt_ - eye : heading;
    if (gaze != Vec3(0))
        turn(*player, anglesOf(gaze));
    if (!SonsuzMod::Aktif())
        holdTrigger(onTheWay && length(turnTo(*player, anglesOf(gaze))) < firingCone &&
                    !judgeReels() && !savesForTheEye(*target));
    // A charge is kept for the strikes that it dodges.
    const Ref<UltraHareket> moves = UltraHareket::Ornek;
    const bool spare = !SonsuzMod::Aktif() || (moves && moves->Sarj() >= 2);
    if (spare && target && flatDistance(body, *target) < dashRange && frame_ % beat(tapPeriod) == 0)
        tap(findTapPoint("AtilButonu"));
    if (!SonsuzMod::Aktif() && frame_ % beat(tapPeriod) == beat(tapPeriod) / 4)
        throwHook(body, eye, enemies, target);
    // Under the king of hell's shield the gun with rounds to spare is the one to fire.
    takeUp(hellEye() == HellEye::Shielded && isShort() ? hasRoundsToSpare : isLoaded);
    // A beaten boss that kneels offers its own finisher button.
    if (frame_ % beat(tapPeriod) == 0)
        if (const std::optional<Vec2> finisher = findTapPoint("BossFinisherButonu"))
            tap(finisher);
    // A beaten boss offers its end by a button that says so.
    if (frame_ % beat(tapPeriod) == beat(tapPeriod) / 2)
        tap(findTapPoint(Dil::T("PARÇALA")));
}

void Bot::takeUp(GunFit fit)
{
    const Ref<WeaponSystem> guns = playerPart<WeaponSystem>();
    const WeaponData* inHand = guns ? guns->CurrentWeapon() : nullptr;
    // A slide over the wheel, once begun, is seen through.
    if (fingers_.contains(Wheel)) {
        switchWeapons(fit);
        return;
    }
    if (!inHand || fit(*guns, *inHand))
        return;
    if (const std::optional<int> slot = slotFor(*guns, fit)) {
        if (frame_ % beat(tapPeriod) == 0)
            tap(findTapPoint(fmt::format("Slot{}", *slot)));
        return;
    }
    switchWeapons(fit);
}

bool Bot::isAimedAt(Vec3 eye, Vec3 point) const
{
    const Ref<MobileLookController> player = playerPart<MobileLookController>();
    return player && length(turnTo(*player, anglesOf(point - eye))) < firingCone;
}

/// Out of the way of a giant that lunges at the bot, which it sees by how fast it comes.
std::optional<Vec3> Bot::sidestep(Vec3 body, std::span<const Ref<Object>> enemies)
{
    constexpr float lungeSpeed = 8;
    constexpr float lungeReach = 14;
    constexpr float headOn = 0.7f;
    std::map<Ref<Object>, Vec3> seen;
    std::optional<Vec3> aside;
    const float elapsed = clocks::delta();
    for (const Ref<Object>& enemy : enemies) {
        if (!enemy->get<ElitCanBari>())
            continue;
        const Vec3 now = enemy->position();
        seen[enemy] = now;
        const auto before = giantsSeen_.find(enemy);
        if (before == giantsSeen_.end() || elapsed <= 0)
            continue;
        const Vec3 velocity = flat(now - before->second) / elapsed;
        const Vec3 toBot = flat(body - now);
        const bool lunging = length(velocity) > lungeSpeed && length(toBot) < lungeReach &&
                             dot(normalized(velocity), normalized(toBot)) > headOn;
        if (!lunging)
            continue;
        const Vec3 side = cross(axis::up, normalized(velocity));
        aside = dot(side, toBot) >= 0 ? side : -side;
    }
    giantsSeen_ = std::move(seen);
    return aside;
}

Vec3 Bot::breakOut(Vec3 body, Vec3 eye, std::span<const Ref<Object>> enemies, Vec3 heading)
{
    constexpr float pinRange = 3.5f;  ///< Enemies this near hold the bot where it stands,
    constexpr float wallNear = 1.5f;  ///< if a wall this near stops its way back from them.
    constexpr int breakFrames = 75;
    constexpr float stillStep = 0.01f;  ///< Metres a frame under which it has not moved.
    constexpr int heldFrames = 20;
    const bool pressed = std::ranges::any_of(enemies, [&](const Ref<Object>& enemy) {
        return flatDistance(body, enemy->position()) < pinRange;
    });
    // Held still as it pushes on, by a wall too low to be seen over the eyes, such as a fountain's
    // rim: it is pinned all the same.
    const Ref<PlayerController> legs = playerPart<PlayerController>();
    const bool pushing = heading != Vec3(0) && legs && legs->isEnabled();
    stillFrames_ = pushing && flatDistance(body, lastBody_) < stillStep ? stillFrames_ + 1 : 0;
    lastBody_ = body;
    const bool walled = heading != Vec3(0) && openness(eye, heading, wallNear) < wallNear;
    const bool held =
        stillFrames_ >= beat(heldFrames) && bodyOpenness(eye, body, heading, wallNear) < wallNear;
    if (frame_ >= breakUntil_ && pressed && (walled || held)) {
        if (const std::optional<Vec3> out = wayOutOfCorner(eye, body, enemies, !walled)) {
            breakWay_ = *out;
            breakUntil_ = frame_ + beat(breakFrames);
        }
    }
    if (frame_ >= breakUntil_)
        return heading;
    // Through the press at a dash where there is a charge for it.
    const Ref<UltraHareket> moves = UltraHareket::Ornek;
    if (pressed && moves && moves->Sarj() >= 1 && frame_ % beat(tapPeriod) == 0)
        tap(findTapPoint("AtilButonu"));
    return avoidWalls(eye, breakWay_);
}

Vec3 Bot::dashThrough(Vec3 body, std::span<const Ref<Object>> enemies, Vec3 heading)
{
    constexpr float pinRange = 3.5f;
    const bool pressed = std::ranges::any_of(enemies, [&](const Ref<Object>& enemy) {
        return flatDistance(body, enemy->position()) < pinRange;
    });
    const Ref<UltraHareket> moves = UltraHareket::Ornek;
    if (pressed && heading != Vec3(0) && moves && moves->Sarj() >= 1 &&
        frame_ % beat(tapPeriod) == 0)
        tap(findTapPoint("AtilButonu"));
    return heading;
}

Vec3 Bot::dodge(Vec3 body, Vec3 eye, std::span<const Ref<Object>> enemies, Vec3 heading)
{
    const std::vector<Hazard> hazards = hazards::visible(enemies);
    if (hazards.empty())
        return heading;
    const std::optional<Escape> out = escape(body, hazards);
    if (!out)
        return avoidWalls(eye, heading, hazards);
    const Ref<UltraHareket> moves = UltraHareket::Ornek;
    if (out->dash && moves && moves->Sarj() >= 1 && frame_ % beat(tapPeriod) == 0)
        tap(findTapPoint("AtilButonu"));
    return avoidWalls(eye, out->way, hazards);
}

Vec3 Bot::dodgeOrbs(Vec3 body, Vec3 eye, Vec3 heading)
{
    constexpr float foresight = 1.2f;  ///< Seconds of flight that it heeds.
    constexpr float burst = 1.1f;      ///< How near an orb bursts on the player's middle.
    constexpr float margin = 0.5f;
    constexpr float pace = 7;  ///< Metres a second that a full push of the stick covers, about.
    constexpr float middle = 1;
    struct Flight {
        Vec3 at;
        Vec3 velocity;
    };
    std::vector<Flight> flights;
    std::map<Ref<Object>, Vec3> seen;
    const float elapsed = clocks::delta();
    for (const Ref<Object>& orb : hazards::orbs()) {
        const Vec3 now = orb->position();
        seen[orb] = now;
        const auto before = orbsSeen_.find(orb);
        if (before != orbsSeen_.end() && elapsed > 0)
            flights.push_back({now, (now - before->second) / elapsed});
    }
    orbsSeen_ = std::move(seen);
    if (flights.empty())
        return heading;
    // The nearest that any orb comes to the bot's middle while the bot walks that way.
    const Vec3 aim = body + axis::up * middle;
    const auto clearance = [&](Vec3 way) {
        float nearest = infinity;
        for (const Flight& flight : flights) {
            const Vec3 offset = flight.at - aim;
            const Vec3 closing = flight.velocity - way * pace;
            const float soonest = -dot(offset, closing) / std::max(lengthSquared(closing), 1e-4f);
            nearest =
                std::min(nearest, length(offset + closing * std::clamp(soonest, 0.0f, foresight)));
        }
        return nearest;
    };
    if (clearance(heading) >= burst + margin)
        return heading;
    // A jump lifts the bot's middle clear of an orb's line from about 0.14 s to 0.64 s after it
    // leaves the ground, over all three of a volley, which arrive together.
    constexpr float jumpFrom = 0.2f;
    constexpr float jumpUntil = 0.45f;
    float arrival = infinity;
    for (const Flight& flight : flights) {
        const Vec3 offset = flight.at - aim;
        const float soonest =
            -dot(offset, flight.velocity) / std::max(lengthSquared(flight.velocity), 1e-4f);
        if (soonest > 0 && length(offset + flight.velocity * soonest) < burst + margin)
            arrival = std::min(arrival, soonest);
    }
    const Ref<CharacterController> walker = playerPart<CharacterController>();
    if (arrival > jumpFrom && arrival < jumpUntil && walker && walker->isGrounded())
        tap(findTapPoint("ZiplaButton"));
    // The way nearest the one it wanted that keeps clear, or else the way that keeps furthest.
    constexpr float swerves[] = {45, -45, 90, -90, 135, -135, 180};
    const Vec3 wanted = heading == Vec3(0) ? flat(aim - flights.front().at) : heading;
    Vec3 best = heading;
    float bestClearance = clearance(heading);
    for (const float swerve : swerves) {
        const Vec3 way = normalized(euler(0, swerve, 0) * wanted);
        if (!isClear(eye, way, feelerLength))
            continue;
        const float keeps = clearance(way);
        if (keeps >= burst + margin)
            return way;
        if (keeps > bestClearance) {
            best = way;
            bestClearance = keeps;
        }
    }
    const Ref<UltraHareket> moves = UltraHareket::Ornek;
    if (bestClearance < burst && moves && moves->Sarj() >= 1 && frame_ % beat(tapPeriod) == 0)
        tap(findTapPoint("AtilButonu"));
    return best;
}

std::optional<Vec3> Bot::jumpSweeps(Vec3 body, Vec3 eye)
{
    // Feet clear an arm from about 0.12 s into a jump until 0.66 s: its line is best met halfway.
    constexpr float lead = 0.39f;
    constexpr float brace = 1;        ///< Seconds before an arm arrives that the bot stands for it.
    constexpr float armReach = 0.6f;  ///< How near its line an arm hurts.
    /// Nearer the root than this, an arm takes longer to pass than a jump lasts.
    constexpr float tooNear = 2.5f;
    const std::vector<hazards::Arm> arms = hazards::sweepArms();
    if (arms.empty()) {
        sweepSeen_.reset();
        return std::nullopt;
    }
    const auto bearing = [](Vec3 v) { return std::atan2(v.z, v.x); };
    const float first = bearing(arms.front().tip - arms.front().root);
    const float mine = bearing(body - arms.front().root);
    const std::optional<SweepSeen> before =
        std::exchange(sweepSeen_, SweepSeen{first, mine, clocks::now()});
    const float elapsed = before ? clocks::now() - before->time : 0;
    if (elapsed <= 0)
        return std::nullopt;
    const float spin = std::remainder(first - before->arm, 2 * pi) / elapsed;
    // Walking round the root against the arm meets it sooner.
    const float closing = spin - std::remainder(mine - before->bot, 2 * pi) / elapsed;
    const Ref<CharacterController> walker = playerPart<CharacterController>();
    if (std::abs(spin) < 0.1f || !walker)
        return std::nullopt;
    // An arm stops at the first wall; one that a column cuts short now is whole again past it.
    float reach = 0;
    for (const hazards::Arm& arm : arms)
        reach = std::max(reach, flatDistance(arm.tip, arm.root));
    bool braced = false;
    std::optional<Vec3> out;
    for (const hazards::Arm& arm : arms) {
        const Vec3 toBot = flat(body - arm.root);
        const float range = length(toBot);
        if (range < armReach || range > reach + armReach)
            continue;
        // Round the root against the arms, so that they pass quicker, and out, along any wall.
        if (range < tooNear && !out) {
            const Vec3 against = cross(axis::up, toBot) * (spin > 0 ? 1.0f : -1.0f) / range;
            out = avoidWalls(eye, normalized(toBot / range + against));
        }
        // How far the arm has yet to turn to reach the bot, the way that it turns.
        float gap = std::remainder(bearing(toBot) - bearing(arm.tip - arm.root), 2 * pi);
        if (spin < 0)
            gap = -gap;
        if (gap < -armReach / range)
            gap += 2 * pi;
        if (closing * spin <= 0)
            continue;
        // Standing, the bot lets the arm come on at its own steady pace, which times the jump.
        const float arrives = gap / std::abs(closing);
        braced = braced || arrives < brace;
        if (arrives < lead && walker->isGrounded())
            tap(findTapPoint("ZiplaButton"));
    }
    if (out)
        return out;
    return braced ? std::optional<Vec3>(Vec3(0)) : std::nullopt;
}

Vec3 Bot::roam(Vec3 body, Vec3 eye, std::span<const Ref<Object>> enemies,
               std::optional<Vec3> target)
{
    constexpr float chestReach = 2.6f;
    if (!SonsuzMod::Aktif())
        return avoidWalls(eye, chooseHeading(body, enemies, target));
    const std::optional<Vec3> errand = endlessErrand(body);
    if (errand && flatDistance(*errand, body) < chestReach && frame_ % beat(tapPeriod) == 0)
        tap(findTapPoint("SonsuzKasaTus/Buton"));
    if (hasStoodStill(body) && frame_ > 0)
        jumpAndSwerve(100, 45);
    Vec3 heading = chooseHeading(body, enemies, target, errand);
    // With nothing near to go for, it looks for gems further off, or else walks the arena.
    if (length(heading) < 0.2f)
        heading = towardsNearestGem(body, infinity);
    if (length(heading) < 0.2f) {
        constexpr float wanderRadius = 60;
        constexpr int wanderPeriod = 600;
        const float bearing = float(frame_ / beat(wanderPeriod)) * 2.4f;
        heading =
            normalized(flat(Vec3(std::cos(bearing), 0, std::sin(bearing)) * wanderRadius - body));
    }
    if (frame_ < swerveUntil_)
        heading = euler(0, swerve_, 0) * heading;
    const std::vector<Hazard> hazards = hazards::visible(enemies);
    bool dash = isCornered(body, enemies);
    if (const std::optional<Vec3> aside = sidestep(body, enemies)) {
        heading = *aside;
        dash = true;
    }
    if (const std::optional<Escape> out = escape(body, hazards)) {
        heading = out->way;
        dash = dash || out->dash;
    }
    const Ref<UltraHareket> moves = UltraHareket::Ornek;
    if (dash && moves && moves->Sarj() >= 1 && frame_ % beat(tapPeriod) == 0)
        tap(findTapPoint("AtilButonu"));
    return avoidWalls(eye, heading, hazards);
}

std::optional<Vec3> Bot::followRoute(Vec3 body, std::span<const Ref<Object>> enemies,
                                     std::optional<Vec3> target)
{
    const Ref<Route> route = Route::active.empty() ? nullptr : Route::active.front();
    if (route && route != walkedRoute)
        startRoute(route, body);
    if (!route || waypoint_ >= route->waypoints.size())
        return std::nullopt;
    // Fleeing hell's collapse, a point of the way out that it is already past is not gone back for.
    if (countdownShown())
        while (waypoint_ + 1 < route->waypoints.size() &&
               route->waypoints[waypoint_].act == Route::Act::Walk &&
               flatDistance(body, route->waypoints[waypoint_ + 1].position) <
                   flatDistance(route->waypoints[waypoint_].position,
                                route->waypoints[waypoint_ + 1].position))
            nextWaypoint();
    const Route::Waypoint& goal = route->waypoints[waypoint_];
    const float away = flatDistance(body, goal.position);
    const bool there = away < arrival && std::abs(body.y - goal.position.y) < 1.5f;

    // Circling in a fight is no standing still: a jump there may land it on what it stands by.
    const bool checked = frame_ % beat(stuckPeriod) == 0;
    const bool still = hasStoodStill(body) && !there && !atTheLift_;
    if (checked)
        stillChecks_ = still ? stillChecks_ + 1 : 0;
    if (still && !target) {
        jumpAndSwerve(70, 40);
        pathFrame_ = -1000;
    }
    // Wedged on the way to a fight that it cannot see, it gives that one up and goes on.
    constexpr int wedged = 4;
    if (goal.act == Route::Act::Fight && !target && stillChecks_ >= wedged &&
        !bossStands(enemies)) {
        stillChecks_ = 0;
        nextWaypoint();
        return Vec3(0);
    }

    // What it needs, a gun that it sees, and the parts of the locks, before the route's next leg;
    // with an enemy in plain sight, a part waits.
    // In hell's collapse the way out comes before all of them.
    const Vec3 eye = playerPart<MobileLookController>()->cameraPivot->position();
    const bool fleeing = countdownShown();
    std::optional<Vec3> errand = fleeing ? std::nullopt : supplyInSight(body, eye, !target);
    supplyWanted_ = errand;
    if (!errand && !fleeing)
        errand = newGunInSight(body, eye);
    if (!errand && !target)
        errand = partInSight(eye);
    if (!errand && !target)
        errand = keyOnCompass(body);

    std::optional<Vec3> heading;
    const std::optional<Vec3> atTheLift =
        errand || target ? std::nullopt : workTheLift(body, eye, goal);
    atTheLift_ = atTheLift == Vec3(0);
    if (errand) {
        heading = steerTo(body, *errand);
    } else if (atTheLift) {
        heading = atTheLift;
    } else {
        switch (goal.act) {
        case Route::Act::Walk:
        case Route::Act::Jump: heading = walkLeg(body, goal, away, there); break;
        case Route::Act::Interact: heading = interactLeg(body, goal, away); break;
        case Route::Act::Fight: heading = fightLeg(body, enemies, target, goal, away, there); break;
        }
    }
    if (!heading) {
        nextWaypoint();
        return Vec3(0);
    }
    if (frame_ < swerveUntil_)
        *heading = euler(0, swerve_, 0) * *heading;
    return heading;
}

std::optional<Vec3> Bot::walkLeg(Vec3 body, const Route::Waypoint& goal, float away, bool there)
{
    if (there)
        return std::nullopt;
    // Once fallen short of a jump, the way round is over the mesh.
    if (goal.act != Route::Act::Jump || body.y <= goal.position.y - 1)
        return steerTo(body, goal.position);
    const Vec3 heading = normalized(flat(goal.position - body));
    leapGaps(body, heading, away);
    return heading;
}

std::optional<Vec3> Bot::interactLeg(Vec3 body, const Route::Waypoint& goal, float away)
{
    if (goal.done && goal.done())
        return std::nullopt;
    if (away > interactReach)
        return steerTo(body, goal.position);
    lookAt_ = goal.position + axis::up * 1.2f;
    if (frame_ % beat(tapPeriod) == 0)
        tap(findInteraction());
    return Vec3(0);
}

std::optional<Vec3> Bot::fightLeg(Vec3 body, std::span<const Ref<Object>> enemies,
                                  std::optional<Vec3> target, const Route::Waypoint& goal,
                                  float away, bool there)
{
    const bool awake = std::ranges::any_of(enemies, [](const Ref<Object>& enemy) {
        const Ref<EnemyAI> brain = enemy->get<EnemyAI>();
        return brain && brain->IsAggro();
    });
    const bool finished = goal.done ? goal.done() : !awake;
    // A fight won as the countdown starts is left where it ended: the way out is the other way.
    if ((finished && (there || countdownShown())) ||
        (routeClock - waypointFrame_ > beat(longestFight) && !bossStands(enemies)))
        return std::nullopt;
    if (finished || away > fightLeash)
        return steerTo(body, goal.position);
    if (target)
        return chooseHeading(body, enemies, target);
    // Those of another floor are not to be hunted through its ceiling, nor those of another room.
    constexpr float storey = 2.5f;
    const auto nearest = std::ranges::min_element(enemies, {}, [&](const Ref<Object>& e) {
        const bool here = std::abs(e->position().y - body.y) < storey &&
                          flatDistance(e->position(), goal.position) < fightLeash;
        return here ? distance(e->position(), body) : infinity;
    });
    // Up to one that it cannot see, such as one lying behind a bed, but not on top of it: from
    // there it would be out of sight, under the gun.
    constexpr float standOff = 3.5f;
    if (nearest != enemies.end() && std::abs((*nearest)->position().y - body.y) < storey &&
        flatDistance((*nearest)->position(), goal.position) < fightLeash) {
        const Vec3 at = (*nearest)->position();
        return flatDistance(at, body) < standOff ? normalized(flat(body - at)) : steerTo(body, at);
    }
    return steerTo(body, goal.position);
}

bool Bot::hasStoodStill(Vec3 body)
{
    if (frame_ % beat(stuckPeriod) != 0)
        return false;
    return distance(body, std::exchange(lastSpot_, body)) < 1;
}

void Bot::jumpAndSwerve(float degrees, int frames)
{
    tap(findTapPoint("ZiplaButton"));
    swerve_ = swerve_ > 0 ? -degrees : degrees;
    swerveUntil_ = frame_ + beat(frames);
}

Vec3 Bot::steerTo(Vec3 body, Vec3 goal)
{
    if (frame_ - pathFrame_ >= beat(pathPeriod) || distance(goal, pathGoal_) > 0.5f) {
        const NavPath found = navigation::findPath(body, goal);
        path_ = found.status == PathStatus::Invalid ? std::vector<Vec3>{} : found.corners;
        pathCutOff_ = found.status == PathStatus::Partial;
        pathFrame_ = frame_;
        pathGoal_ = goal;
    }
    // Where the mesh ends short of the goal, as on a ledge above it, the way on is straight.
    constexpr float endReached = 1.5f;
    if (pathCutOff_ && !path_.empty() && flatDistance(path_.back(), body) < endReached)
        return normalized(flat(goal - body));
    for (const Vec3 corner : path_) {
        if (flatDistance(corner, body) > 0.6f)
            return normalized(flat(corner - body));
    }
    return normalized(flat(goal - body));
}

/// Jumps where the floor ahead falls away, and dashes across a gap too wide to jump.
void Bot::leapGaps(Vec3 body, Vec3 heading, float remaining)
{
    constexpr float lookAhead = 1.2f;
    const Vec3 ahead = body + heading * lookAhead + axis::up * 0.5f;
    const bool floorAhead =
        physics::raycast(ahead, axis::down, 1.5f, layers::allBut(layers::player), Triggers::Ignore)
            .has_value();
    const Ref<CharacterController> walker = playerPart<CharacterController>();
    const bool grounded = walker && walker->isGrounded();
    if (!floorAhead && grounded)
        tap(findTapPoint("ZiplaButton"));
    else if (!grounded && remaining > 3 && frame_ % beat(tapPeriod) == 0)
        tap(findTapPoint("AtilButonu"));
}

/// Where a player who starts again at a checkpoint is, the walk goes on.
void Bot::startRoute(Ref<Route> route, Vec3 body)
{
    constexpr float offTheStart = 20;
    walkedRoute = route;
    waypoint_ = 0;
    waypointFrame_ = routeClock;
    const std::vector<Route::Waypoint>& waypoints = route->waypoints;
    if (waypoints.empty() || distance(body, waypoints[0].position) < offTheStart)
        return;
    // Of its own floor: one straight over or under it is no way on.
    constexpr float storey = 2.5f;
    const auto nearest = std::ranges::min_element(waypoints, {}, [&](const Route::Waypoint& w) {
        const bool below = std::abs(w.position.y - body.y) > storey;
        return distance(w.position, body) + (below ? offTheStart * 10 : 0);
    });
    waypoint_ = static_cast<std::size_t>(nearest - waypoints.begin());
}

void Bot::nextWaypoint()
{
    ++waypoint_;
    waypointFrame_ = routeClock;
    pathFrame_ = -1000;
}

/// A screen without a known button, such as the guide, goes away at a touch anywhere.
void Bot::answerScreen()
{
    liftAll();
    if (frame_ % beat(tapPeriod) == 1)
        tap(chooseCard().value_or(findAnswer().value_or(openScreen * screen::size())));
}

void Bot::walk(Vec2 deflection)
{
    const Rect base = VirtualJoystick::Instance->background->screenBounds();
    if (hold(Stick, base.center()))
        inject::move(Stick, fingers_[Stick] + deflection * base.width);
}

void Bot::turn(const MobileLookController& controller, Vec2 angles)
{
    const float most = turnPerFrame * float(beat(gripPeriod)) / float(Driver::framesPerSecond());
    const Vec2 degrees = clampLength(turnTo(controller, angles) * 0.5f, most);
    if (hold(Look, openScreen * screen::size()))
        inject::move(Look, fingers_[Look] += dragFor(controller, degrees));
}

void Bot::holdTrigger(bool held)
{
    if (!held)
        lift(Fire);
    else if (const std::optional<Vec2> point = findTapPoint("FireButton"))
        hold(Fire, *point);
}

void Bot::tap(std::optional<Vec2> point)
{
    if (point)
        hold(Tap, *point);
}

bool Bot::hold(Finger finger, Vec2 point)
{
    const bool landed = fingers_.try_emplace(finger, point).second;
    if (landed)
        inject::press(finger, point);
    return !landed;
}

void Bot::lift(Finger finger)
{
    if (fingers_.erase(finger))
        inject::release(finger);
}

void Bot::liftAll()
{
    for (const auto& [finger, point] : std::exchange(fingers_, {}))
        inject::release(finger);
}
