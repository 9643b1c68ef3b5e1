/*
 * Builds an offset from the rest pose on each frame and eases the holder's local pose towards it.
 * Landing, bob, look, movement and the ultra moves each add their part. `StepLanding` runs before
 * `AddUltraMoves`, which may deepen the same dip, and `onUpdate` adds the dip only after both. The
 * finisher's lowering stays outside the easing: `EaseTowards` takes last frame's off, eases, then
 * puts the new one on.
 */
#include "player/weapon_bob.h"

#include "enemies/finishers/finisher_system.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "player/player_controller.h"
#include "player/ultra_hareket.h"

namespace {

// Longer frames count as this much, which keeps shares such as `10 * dt` well below 1, so no
// easing overshoots.
constexpr float longestStep = 1.0f / 30;
constexpr float standingSpeedRatio = 0.02f;
constexpr float slowestBobRatio = 0.35f;
constexpr float lookZoneStart = 0.45f;
constexpr float leastLowering = 0.001f;

/// Where the gun is while the finisher's hands are busy.
constexpr Vec3 loweredPosition{0.07f, -0.34f, -0.06f};
constexpr Vec3 loweredAngles{40, 0, -14};

Vec2 lookDrag()
{
    Vec2 sum{0};
    for (const Touch& touch : input::touches()) {
        if (touch.phase == TouchPhase::Moved && touch.position.x > lookZoneStart * screen::size().x)
            sum += touch.delta;
    }
    return sum;
}

}  // namespace

void WeaponBob::onCreate()
{
    player = getInParents<PlayerController>();
    startPos = object()->localPosition();
    startRot = object()->localRotation();
}

void WeaponBob::onUpdate()
{
    const float dt = std::min(clocks::delta(), longestStep);
    if (!(dt > 0))  // Also a step that is not a number.
        return;
    // Must come before the easing, which starts from the present pose and would carry a value that
    // is not finite into each later frame.
    RecoverFromCorruptPose();

    Offset offset;
    StepLanding(dt);
    AddBob(offset, dt);
    AddLookSway(offset, dt);
    if (player) {
        AddMovementLag(offset);
        AddUltraMoves(offset, dt);
    }
    offset.position.y -= inisOfset;
    offset.pitch += inisPitch;
    EaseTowards(offset, dt);
}

void WeaponBob::RecoverFromCorruptPose()
{
    if (isFinite(object()->localPosition()) && isFinite(object()->localRotation() * axis::forward))
        return;
    object()->setLocalPose(startPos, startRot);
    sonIndirPos = Vec3(0);
    sonIndirRot = Quat();
}

void WeaponBob::StepLanding(float dt)
{
    if (const std::optional<float> fallSpeed = landings.Poll(player)) {
        // A fall at 14 gives a hardness of 11 / 22 = 0.5, so a pitch of 0.9 * 5 = 4.5 degrees and
        // a dip of 0.07 * 1.175 = 0.082.
        const float hardness = inverseLerp(3, 25, *fallSpeed);
        inisPitch = (hardness + 0.4f) * 5;
        inisOfset = inisCokme * (1.25f * hardness + 0.55f);
    }
    inisOfset = lerp(inisOfset, 0, dt * inisToparlanma);
    inisPitch = lerp(inisPitch, 0, dt * inisToparlanma);
}

void WeaponBob::AddBob(Offset& offset, float dt)
{
    hizYumusak = lerp(hizYumusak, player ? player->HizOrani() : 0, 8 * dt);
    if (hizYumusak <= standingSpeedRatio) {
        timer = lerp(timer, 0, 3 * dt);
        offset.position.y += 0.0035f * std::sin(1.3f * clocks::now());
        return;
    }
    // Slow walking still advances the phase at 0.35 of full pace, while the strength below follows
    // the real speed. At full speed one swing from side to side and back takes 2 * pi / 9 = 0.7 s.
    timer += std::max(hizYumusak, slowestBobRatio) * dt * bobSpeed;
    const float strength = hizYumusak * bobOlcek;
    offset.position.x += strength * swayAmount * std::sin(timer);
    offset.position.y += strength * bobAmount * std::abs(std::sin(2 * timer));
    offset.roll += strength * bobRoll * std::sin(timer);
}

void WeaponBob::AddLookSway(Offset& offset, float dt)
{
    sonBakis = lerp(sonBakis, lookDrag() * 0.06f, 10 * dt);
    offset.position += Vec3(glm::clamp(-sonBakis * bakisSalinim, -bakisSinir, bakisSinir), 0);
}

void WeaponBob::AddMovementLag(Offset& offset) const
{
    // On the ground vertical speed counts as 0, so that any the controller keeps while standing
    // does not shift the gun.
    const float rise = player->Havada() ? clamp(player->DikeyHiz(), -25, 15) : 0;
    const Vec3 velocity = ToParentSpace(player->YatayHiz() + axis::up * rise);
    // The gun trails the motion: moving right at 5 shifts it left by 5 * 0.0032 = 0.016, and the
    // roll below is -5 * 0.35 = -1.75 degrees.
    const Vec3 lag = -velocity * hareketGecikme * Vec3(1, 0.8f, 0.6f);
    offset.position += glm::clamp(lag, Vec3(-0.035f, -0.04f, -0.03f), Vec3(0.035f, 0.045f, 0.02f));
    offset.roll += clamp(-velocity.x * yanEgim, -4, 4);
    if (player->Havada())
        offset.position.y += 0.01f;
}

void WeaponBob::AddUltraMoves(Offset& offset, float dt)
{
    // `UltraHareket` is added by code after a load, so the search goes on until it is found.
    if (!ultra)
        ultra = player->get<UltraHareket>();
    const UltraIzleyici::News news = moves.Poll(ultra);
    if (news.impact) {
        // The larger value wins, so a pound never makes a dip that is already deeper any
        // shallower.
        inisOfset = std::max(inisOfset, 2.2f * inisCokme);
        inisPitch = std::max(inisPitch, 8.0f);
    }
    if (news.dash) {
        atilmaK = 1;
        atilmaYonYerel = ToParentSpace(ultra->SonAtilmaYonu());
    }

    // Uses the present kick and stores the reduced one. At 4.5 a second, a kick fades out in about
    // 0.22 s.
    const float kick = std::exchange(atilmaK, std::max(atilmaK - 4.5f * dt, 0.0f));
    offset.position -= kick * Vec3(0.045f * atilmaYonYerel.x, 0, 0.075f);
    offset.roll -= 7 * kick * atilmaYonYerel.x;
    offset.pitch -= 3 * kick;
    if (ultra && ultra->Cakiliyor()) {
        offset.position.y += 0.045f;
        offset.pitch -= 9;
    }
}

void WeaponBob::EaseTowards(const Offset& offset, float dt)
{
    // The exponential makes the easing independent of the frame rate: two half steps close the
    // same gap as one whole step. At 60 frames a second the share is 1 - exp(-11 / 60) = 0.17.
    const float share = 1 - std::exp(-yumusatma * dt);
    const Vec3 eased =
        lerp(object()->localPosition() - sonIndirPos, startPos + offset.position, share);
    // The lowering was multiplied on the right, so its inverse must go on the right too.
    const Quat turned = slerp(object()->localRotation() * inverse(sonIndirRot),
                              startRot * euler(offset.pitch, 0, offset.roll), share);

    const float handsBusy = FinisherSystem::SilahIndirme();
    const float lowering = handsBusy > leastLowering ? ease::smooth(handsBusy) : 0;
    sonIndirPos = loweredPosition * lowering;
    sonIndirRot = euler(loweredAngles * lowering);
    object()->setLocalPose(eased + sonIndirPos, turned * sonIndirRot);
}

Vec3 WeaponBob::ToParentSpace(Vec3 direction) const
{
    const Ref<Object> parent = object()->parent();
    return parent ? parent->toLocalDirection(direction) : direction;
}
