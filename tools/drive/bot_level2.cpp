/// The hospital's mutant, as the bot fights it: from its bar, its body and the warnings it draws on
/// the floor. A player learns that its slam, its vomit and its swing reach no further than about
/// fourteen metres and that it is slower than he is: he keeps just beyond that, circling in the
/// open rather than along a wall, so that a thrown corpse lands where he was, steps out of the fan
/// of a slam that the floor shows, keeps off the acid, and takes the rim's health when he is hurt.
#include "campaign/chapter1_2/arena_anahtari.h"
#include "campaign/chapter1_2/asansor_anahtari.h"
#include "campaign/chapter1_2/elevator.h"
#include "campaign/chapter1_2/parca_yuvasi.h"
#include "campaign/chapter1_2/zombi_boss_ai.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "player/pickup_system.h"
#include "player/ultra_hareket.h"
#include "shell/dil.h"
#include "tools/drive/bot_kit.h"
#include "tools/drive/game_state.h"
#include "tools/drive/screen_search.h"

#include <charconv>

using namespace bot_kit;

namespace {

/// Beyond the slam's shock waves (about 15 m) and the vomit's band (11 m), within the throw's
/// (20 m) and well within any gun's reach.
constexpr float keepAt = 16.5f;
/// Nearer than this it is worth a dash to open the distance.
constexpr float tooClose = 8;
/// How far a shock wave runs past its telegraph, and the fan's edge with a step to spare.
constexpr float waveReach = 16;
constexpr float fanMargin = 10 * pi / 180;
/// In its second phase two more waves follow at each side of the one that the floor shows.
constexpr float sideWaves = 24 * pi / 180;
constexpr float lookAhead = 2.5f;  ///< Metres that a heading is judged by.
constexpr float wallRoom = 2.5f;
constexpr float roomAhead = 10;  ///< How far ahead the open floor counts.
constexpr float crowdRange = 6;  ///< Its minions and its twin, nearer than this, are in the way.
constexpr int bearings = 24;

/// The mutant that has woken, with its bar up, and is not yet beaten, on the bot's floor.
Ref<Object> awakeMutant(Vec3 body, std::span<const Ref<Object>> enemies)
{
    constexpr float storey = 3;
    for (const Ref<Object>& enemy : enemies) {
        const Ref<ZombiBossAI> brain = enemy->get<ZombiBossAI>();
        if (brain && brain->Uyandi() && !brain->Yenik() && !brain->Oldu() &&
            std::abs(enemy->position().y - body.y) < storey)
            return enemy;
    }
    return nullptr;
}

/// The fan that a slam's telegraph lays on the floor, as the bearings of its edges from the boss.
struct Fan {
    float middle;  ///< Radians, about the world's vertical.
    float half;
};

float bearingOf(Vec3 v)
{
    return std::atan2(v.x, v.z);
}

std::optional<Fan> slamFan(Vec3 boss, bool secondPhase)
{
    float least = infinity;
    float most = -infinity;
    std::optional<float> first;
    for (const Ref<Object>& root : rootObjects()) {
        if (!root->isActive() || root->name != "SlamIsaret")
            continue;
        const float bearing = bearingOf(flat(root->position() - boss));
        if (!first)
            first = bearing;
        // Measured from the first box, so that a fan across the bearing's seam stays whole.
        const float off = std::remainder(bearing - *first, 2 * pi);
        least = std::min(least, off);
        most = std::max(most, off);
    }
    if (!first)
        return std::nullopt;
    const float extra = fanMargin + (secondPhase ? sideWaves : 0);
    return Fan{*first + (least + most) / 2, (most - least) / 2 + extra};
}

bool inFan(const Fan& fan, Vec3 boss, Vec3 point)
{
    const Vec3 offset = flat(point - boss);
    if (length(offset) > waveReach)
        return false;
    return std::abs(std::remainder(bearingOf(offset) - fan.middle, 2 * pi)) < fan.half;
}

/// A health or armour pickup worth the walk: within reach and further from the boss than its
/// blows reach.
std::optional<Vec3> healthAwayFrom(Vec3 body, Vec3 boss)
{
    constexpr float reach = 22;
    constexpr float safeFromBoss = 10;
    const Ref<HealthSystem> health = playerPart<HealthSystem>();
    if (!health || health->currentHealth >= health->maxHealth / 2)
        return std::nullopt;
    std::optional<Vec3> best;
    float nearest = reach;
    for (const Ref<PickupSystem>& pickup : findAll<PickupSystem>()) {
        using Type = PickupSystem::PickupType;
        if (pickup->type != Type::Health && pickup->type != Type::Armor)
            continue;
        const Vec3 at = pickup->position();
        const float range = flatDistance(at, body);
        if (range < nearest && std::abs(at.y - body.y) < 2 &&
            flatDistance(at, boss) > safeFromBoss) {
            nearest = range;
            best = at;
        }
    }
    return best;
}

/// Whether the eye sees `point` with nothing in between.
bool inSight(Vec3 eye, Vec3 point)
{
    const float range = distance(eye, point);
    return range < 0.1f || !physics::raycast(eye, normalized(point - eye), range,
                                             layers::allBut(layers::player), Triggers::Ignore);
}

/// An empty slot of the lift for a part that the bot carries, by the red lamp that it shows: its
/// place on the wall.
std::optional<Vec3> emptySlotInSight(const Elevator& lift, Vec3 eye)
{
    constexpr float reach = 22;
    std::optional<Vec3> best;
    float nearest = reach;
    for (const Ref<ParcaYuvasi>& slot : findAll<ParcaYuvasi>()) {
        const bool carried =
            slot->tur == ParcaYuvasi::Tur::Sigorta ? lift.sigortaCepte : lift.anahtarCepte;
        if (slot->Takildi() || !carried || !slot->gosterge || !slot->gosterge->isEnabled())
            continue;
        const Vec3 lamp = slot->gosterge->position();
        const float range = distance(eye, lamp);
        if (range < nearest && std::abs(lamp.y - eye.y) < 3 && inSight(eye, lamp)) {
            nearest = range;
            best = slot->position();
        }
    }
    return best;
}

}  // namespace

std::optional<Vec3> Bot::workTheLift(Vec3 body, Vec3 eye, const Route::Waypoint& goal)
{
    // As near as a hand reaches to fit a part, and as near the compass's point as is inside.
    constexpr float handReach = 1.5f;
    constexpr float inside = 0.4f;
    constexpr float storey = 2.5f;
    constexpr float withinTheHall = 25;
    const Ref<Elevator> lift = findFirst<Elevator>();
    if (!lift || lift->UstKatta())
        return std::nullopt;
    if (lift->HareketEdiyor())
        return Vec3(0);

    if (const std::optional<Vec3> slot = emptySlotInSight(*lift, eye)) {
        const Vec3 stand{slot->x, body.y, slot->z};
        if (flatDistance(body, stand) > handReach)
            return steerTo(body, stand);
        lookAt_ = *slot;
        if (frame_ % beat(tapPeriod) == 0)
            tap(findInteraction());
        return Vec3(0);
    }

    if (lift->Kilitli() || goal.position.y < body.y + storey)
        return std::nullopt;
    if (const std::optional<Vec2> ride = findTapPoint(Dil::T("YUKARI ÇIK"))) {
        if (frame_ % beat(tapPeriod) == 0)
            tap(ride);
        return Vec3(0);
    }
    // The compass hides near its target: the last reading leads the rest of the way in.
    if (const std::optional<Vec3> seen = onCompass(body, Dil::T("ASANSÖR"), withinTheHall))
        liftSeen_ = seen;
    if (!liftSeen_)
        return std::nullopt;
    return flatDistance(body, *liftSeen_) < inside ? Vec3(0) : steerTo(body, *liftSeen_);
}

std::optional<Vec3> Bot::partInSight(Vec3 eye)
{
    // A part that spins and glows where it lies, as the lift's key and fuse and the arena's seal
    // do, is plain to see across a room.
    constexpr float reach = 22;
    std::vector<Vec3> parts;
    for (const Ref<AsansorAnahtari>& part : findAll<AsansorAnahtari>()) {
        if (!part->Alindi())
            parts.push_back(part->position());
    }
    for (const Ref<ArenaAnahtari>& seal : findAll<ArenaAnahtari>()) {
        if (!seal->Alindi())
            parts.push_back(seal->position());
    }
    std::optional<Vec3> best;
    float nearest = reach;
    for (const Vec3 at : parts) {
        const float range = distance(eye, at);
        if (range < nearest && std::abs(at.y - eye.y) < 3 && inSight(eye, at)) {
            nearest = range;
            best = at;
        }
    }
    // Once seen, it is remembered until it is taken, though a pillar hides it on the way.
    if (best) {
        partSeen_ = best;
    } else if (partSeen_) {
        const bool lies = std::ranges::any_of(
            parts, [&](Vec3 at) { return flatDistance(at, *partSeen_) < arrival; });
        if (!lies)
            partSeen_.reset();
    }
    return partSeen_;
}

std::optional<Vec3> Bot::keyOnCompass(Vec3 body) const
{
    // Nearer than this the key is worth going out of the way for.
    constexpr float withinARoom = 20;
    return onCompass(body, Dil::T("ANAHTAR"), withinARoom);
}

std::optional<Vec3> Bot::onCompass(Vec3 body, std::string_view target, float within) const
{
    const Ref<Object> arrow = findUiObject("Canvas/HedefPusulaUI/Ok");
    const Ref<Object> caption = findUiObject("Canvas/HedefPusulaUI/Etiket");
    const Ref<Label> label = caption ? caption->get<Label>() : nullptr;
    if (!arrow || !label)
        return std::nullopt;
    // "KEY  19m": the target's name, two blanks and its whole metres.
    const std::string& text = label->text;
    const std::size_t gap = text.rfind("  ");
    if (gap == std::string::npos || text.substr(0, gap) != target)
        return std::nullopt;
    float metres = 0;
    const std::string_view number = std::string_view(text).substr(gap + 2);
    if (std::from_chars(number.data(), number.data() + number.size(), metres).ec != std::errc() ||
        metres > within)
        return std::nullopt;
    // The arrow turns clockwise, by the angle from the view to the target.
    const Quat turn = arrow->localRotation();
    const float clockwise = -2 * std::atan2(turn.z, turn.w) * 180 / pi;
    const Ref<MobileLookController> player = playerPart<MobileLookController>();
    if (!player)
        return std::nullopt;
    const Vec3 facing = normalized(flat(player->cameraPivot->forward()));
    return body + euler(0, clockwise, 0) * facing * metres;
}

std::optional<Vec3> Bot::fightMutant(Vec3 body, Vec3 eye, std::span<const Ref<Object>> enemies)
{
    const Ref<Object> mutant = awakeMutant(body, enemies);
    if (!mutant) {
        mutantHeading_ = Vec3(0);
        return std::nullopt;
    }
    const Vec3 boss = mutant->position();
    // Its glow in the second phase, a light of its own, says that the slam now fans wider.
    const bool secondPhase = bool(mutant->findChild("Faz2Isik"));
    const std::optional<Fan> fan = slamFan(boss, secondPhase);
    const std::vector<hazards::Hazard> floor = hazards::visible(enemies);
    const std::optional<Vec3> supply = healthAwayFrom(body, boss);
    const float range = flatDistance(body, boss);
    const bool fanned = fan && inFan(*fan, boss, body);

    Vec3 best{0};
    float bestScore = -infinity;
    for (int i = 0; i < bearings; ++i) {
        const float angle = 2 * pi * float(i) / float(bearings);
        const Vec3 way{std::sin(angle), 0, std::cos(angle)};
        const float open = openness(eye, way, roomAhead);
        if (open < wallRoom)
            continue;
        const Vec3 next = body + way * lookAhead;
        const Vec3 fromBoss = flat(next - boss);
        float score = -std::abs(length(fromBoss) - keepAt) / lookAhead;
        // Across the line to the boss, so that what it throws lands behind, and on the way it
        // was going, so that it does not dither.
        score += 0.6f * std::abs(dot(way, cross(axis::up, normalized(flat(body - boss)))));
        score += 0.5f * dot(way, mutantHeading_);
        // Into the open rather than along a wall, where a corner would pin it in a slam's fan.
        score += 0.4f * open / roomAhead;
        if (supply)
            score += 1.5f * dot(way, normalized(flat(*supply - body)));
        if (fan && inFan(*fan, boss, next))
            score -= 4;
        for (const hazards::Hazard& hazard : floor) {
            if (hazards::covers(hazard, next, 0.5f) && !hazards::covers(hazard, body, 0))
                score -= 3;
        }
        for (const Ref<Object>& enemy : enemies) {
            if (enemy == mutant)
                continue;
            const float near = flatDistance(next, enemy->position());
            score -= 2 * std::max(0.0f, 1 - near / crowdRange);
        }
        if (score > bestScore) {
            bestScore = score;
            best = way;
        }
    }
    if (best == Vec3(0))
        best = avoidWalls(eye, normalized(flat(body - boss)));
    mutantHeading_ = best;

    const Ref<UltraHareket> moves = UltraHareket::Ornek;
    if ((fanned || range < tooClose) && moves && moves->Sarj() >= 1 &&
        frame_ % beat(tapPeriod) == 0)
        tap(findTapPoint("AtilButonu"));
    return best;
}
