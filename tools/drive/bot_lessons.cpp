// The warm-up's lessons, as a player who reads each panel takes them: what the bot does in a
// frame of each, beside its taps.
#include "tools/drive/bot.h"

#include "campaign/story/tutorial_yonetici.h"
#include "enemies/enemy_ai.h"
#include "enemies/finishers/finisher_system.h"
#include "hud/tus_rehberi.h"
#include "hud/weapon_wheel.h"
#include "platform/input/inject.h"
#include "platform/physics/character_controller.h"
#include "platform/ui/label.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "player/projectile.h"
#include "player/weapon_system.h"
#include "tools/drive/aim.h"
#include "tools/drive/bot_kit.h"
#include "tools/drive/game_state.h"
#include "tools/drive/screen_search.h"

#include <charconv>

std::optional<Lesson> bot_kit::shownLesson()
{
    if (!TutorialYonetici::Aktif())
        return std::nullopt;
    const Ref<TusRehberi> panel = TusRehberi::Aktif;
    if (!panel)
        return Lesson::None;
    const std::string of = fmt::format("/{}  ", TutorialYonetici::TOPLAM);
    // The weapon wheel's shade may cover the panel: it is read all the same.
    for (const Ref<Label>& label : panel->object()->getAllInChildren<Label>()) {
        const std::string title = label->plainText();
        int lesson = 0;
        const auto [end, fault] =
            std::from_chars(title.data(), title.data() + title.size(), lesson);
        if (fault == std::errc() &&
            std::string_view(end, title.data() + title.size()).starts_with(of))
            return Lesson(lesson);
    }
    return Lesson::None;
}

namespace {

using namespace bot_kit;

/// Every living enemy, the sleeping dummies of the warm-up among them, who have no brain at work.
std::vector<Ref<Object>> trainingTargets()
{
    std::vector<Ref<Object>> living;
    for (const Ref<HealthSystem>& health : findAll<HealthSystem>()) {
        if (!health->IsDead() && health->get<EnemyAI>())
            living.push_back(health->object());
    }
    return living;
}

std::optional<Ref<Object>> nearestOf(std::span<const Ref<Object>> these, Vec3 to)
{
    const auto nearest = std::ranges::min_element(
        these, {}, [&](const Ref<Object>& it) { return distance(it->position(), to); });
    return nearest == these.end() ? std::nullopt : std::optional(*nearest);
}

/// The place of the wheel's slice that holds a gun other than the one in hand that passes `fit`.
/// The slices stand for the unlocked guns, in their order.
std::optional<int> otherSlice(const WeaponSystem& guns, Bot::GunFit fit)
{
    int slice = 0;
    for (int index = 0; index < countOf(guns.weapons); ++index) {
        const WeaponData& gun = guns.weapons[index];
        if (!gun.unlocked)
            continue;
        if (index != guns.CurrentIndex() && fit(guns, gun))
            return slice;
        ++slice;
    }
    return std::nullopt;
}

}  // namespace

void Bot::takeLesson(Lesson lesson)
{
    const Ref<MobileLookController> player = playerPart<MobileLookController>();
    const Vec3 eye = player->cameraPivot->position();
    const Drill drill = drillFor(lesson, player->position(), eye);
    const Vec3 local = conjugate(player->rotation()) * drill.heading;
    walk({local.x, local.z});
    if (drill.gaze)
        turn(*player, anglesOf(*drill.gaze - eye));
    else
        lift(Look);
    holdTrigger(drill.fire);
    if (lesson != Lesson::SwitchWeapons)
        lift(Wheel);
}

Bot::Drill Bot::drillFor(Lesson lesson, Vec3 body, Vec3 eye)
{
    /// Turned each frame while it looks about, in degrees.
    constexpr float lookingAbout = 40;
    /// Frames between presses of the slam button in the air.
    constexpr int slamPeriod = 8;
    const Ref<MobileLookController> player = playerPart<MobileLookController>();
    const Vec3 ahead = normalized(flat(player->forward()));
    const Ref<CharacterController> walker = playerPart<CharacterController>();
    const bool grounded = walker && walker->isGrounded();
    const bool due = frame_ % beat(tapPeriod) == 0;
    switch (lesson) {
    case Lesson::Walk: return {.heading = avoidWalls(eye, ahead)};
    case Lesson::Look: return {.gaze = eye + euler(0, lookingAbout, 0) * ahead};
    case Lesson::Jump:
        if (grounded && due)
            tap(findTapPoint("ZiplaButton"));
        return {};
    case Lesson::Dash:
        if (due)
            tap(findTapPoint("AtilButonu"));
        return {.heading = avoidWalls(eye, ahead)};
    case Lesson::Slam:
        if (grounded && due)
            tap(findTapPoint("ZiplaButton"));
        else if (!grounded && frame_ % beat(slamPeriod) == 0)
            tap(findTapPoint("CakilButonu"));
        return {};
    case Lesson::Shoot: return shootTargets(eye);
    case Lesson::Reload: return reloadEarly(eye);
    case Lesson::SwitchWeapons: switchWeapons(isLoaded); return {};
    case Lesson::Punch: return punchDummy(body, eye);
    case Lesson::Parry: return parryShots(eye);
    case Lesson::TearApart: return tearApart(body, eye);
    case Lesson::Exit: return openExit(body, eye);
    default: return {};
    }
}

Bot::Drill Bot::shootTargets(Vec3 eye)
{
    constexpr float lookingAbout = 30;
    const std::optional<Vec3> target = chooseTarget(eye, trainingTargets());
    if (!target) {
        const Vec3 ahead = normalized(flat(playerPart<MobileLookController>()->forward()));
        return {.gaze = eye + euler(0, lookingAbout, 0) * ahead};
    }
    return {.gaze = *target, .fire = isAimedAt(eye, *target)};
}

/// A few shots, if the magazine is full, then the reload button before it is empty.
Bot::Drill Bot::reloadEarly(Vec3 eye)
{
    const Ref<WeaponSystem> guns = playerPart<WeaponSystem>();
    const WeaponData* gun = guns ? guns->CurrentWeapon() : nullptr;
    if (!gun || guns->DolduruyorMu())
        return {};
    const bool full = gun->sarjorda < 0 || gun->sarjorda >= gun->sarjorKapasite;
    if (full)
        return {.gaze = eye + normalized(flat(playerPart<MobileLookController>()->forward())),
                .fire = true};
    if (frame_ % beat(tapPeriod) == 0)
        tap(findTapPoint("ReloadButton"));
    return {};
}

void Bot::switchWeapons(GunFit fit)
{
    /// Frames from the press to the slide, over the slide, and until the finger lifts.
    constexpr int slideFrom = 3;
    constexpr int slideFrames = 6;
    constexpr int liftAt = 14;
    const Ref<WeaponSystem> guns = playerPart<WeaponSystem>();
    const Ref<WeaponWheel> wheel = findFirst<WeaponWheel>();
    const std::optional<int> slice = guns ? otherSlice(*guns, fit) : std::nullopt;
    if (!wheel || !slice) {
        lift(Wheel);
        return;
    }
    if (!fingers_.contains(Wheel)) {
        // Early in a grip, so that the dance is over before the fingers are lifted.
        if (frame_ % beat(tapPeriod) != 0 || frame_ % beat(gripPeriod) > beat(gripPeriod) / 2)
            return;
        if (const std::optional<Vec2> button = findTapPoint("CarkButonu")) {
            hold(Wheel, *button);
            wheelSince_ = frame_;
        }
        return;
    }
    const int held = frame_ - wheelSince_;
    if (held >= beat(liftAt) || !WeaponWheel::AcikVar()) {
        lift(Wheel);
        return;
    }
    if (held < beat(slideFrom))
        return;
    const float along = clamp01(float(held - beat(slideFrom) + 1) / float(beat(slideFrames)));
    inject::move(Wheel, lerp(fingers_[Wheel], wheel->DilimEkranNoktasi(*slice), along));
}

Bot::Drill Bot::punchDummy(Vec3 body, Vec3 eye)
{
    constexpr float fistReach = 1.5f;
    const std::vector<Ref<Object>> targets = trainingTargets();
    const std::optional<Ref<Object>> dummy = nearestOf(targets, body);
    if (!dummy)
        return {};
    const Vec3 chest = chestOf(**dummy);
    const float away = flatDistance(body, chest);
    if (away < fistReach + 0.5f && isAimedAt(eye, chest) && frame_ % beat(tapPeriod) == 0)
        tap(findTapPoint("YumrukButonu"));
    return {.heading = away > fistReach ? steerTo(body, chest) : Vec3(0), .gaze = chest};
}

Bot::Drill Bot::parryShots(Vec3 eye)
{
    /// Within the gauntlet's reach of the eye, with a little to spare.
    constexpr float catchAt = 3;
    std::optional<Vec3> shot;
    float nearest = infinity;
    for (const Ref<Projectile>& flying : Projectile::Aktifler) {
        const float away = flying ? distance(flying->position(), eye) : infinity;
        if (away < nearest && flying->DusmanMermisi()) {
            nearest = away;
            shot = flying->position();
        }
    }
    if (nearest < catchAt)
        tap(findTapPoint("YumrukButonu"));
    if (shot)
        return {.gaze = *shot};
    // Between shots it faces the turret, which stands further off than the dummy it punched.
    const std::vector<Ref<Object>> targets = trainingTargets();
    const auto turret = std::ranges::max_element(
        targets, {}, [&](const Ref<Object>& it) { return distance(it->position(), eye); });
    if (turret == targets.end())
        return {};
    return {.gaze = chestOf(**turret)};
}

Bot::Drill Bot::tearApart(Vec3 body, Vec3 eye)
{
    /// Frames between single shots, which let it be seen whether the last one staggered the runner.
    constexpr int shotPeriod = 24;
    constexpr float closeIn = 2;
    const Ref<FinisherSystem> finisher = playerPart<FinisherSystem>();
    if (finisher && finisher->Infazda())
        return {};
    const std::vector<Ref<Object>> targets = trainingTargets();
    const std::optional<Ref<Object>> victim = nearestOf(targets, body);
    if (!victim)
        return {};
    const Vec3 chest = chestOf(**victim);
    const Ref<EnemyAI> brain = (*victim)->get<EnemyAI>();
    if (brain && brain->IsStaggered()) {
        if (frame_ % beat(tapPeriod) == 0)
            tap(findTapPoint("FinisherButton"));
        const bool near = flatDistance(body, chest) < closeIn;
        return {.heading = near ? Vec3(0) : steerTo(body, chest), .gaze = chest};
    }
    return {.gaze = chest, .fire = isAimedAt(eye, chest) && frame_ % beat(shotPeriod) == 0};
}

/// Up to the glowing door, its face in view, and the interact button.
Bot::Drill Bot::openExit(Vec3 body, Vec3 eye)
{
    constexpr float before = 1.4f;  ///< How far in front of the door it stands.
    const Ref<TutorialYonetici> director = TutorialYonetici::Instance;
    const Ref<Object> door = director ? director->cikisKapisi : nullptr;
    if (!door)
        return {};
    const Vec3 face = door->position();
    Vec3 out = normalized(flat(director->kuzey - face));
    if (out == Vec3(0))
        out = -axis::forward;
    const Vec3 spot = face + out * before;
    if (flatDistance(body, spot) > arrival)
        return {.heading = steerTo(body, spot), .gaze = spot + axis::up * (eye.y - body.y)};
    if (isAimedAt(eye, face) && frame_ % beat(tapPeriod) == 0)
        tap(findInteraction());
    return {.gaze = face};
}
