/*
 * Runs a repeating shot: wait, charge, fire, fade. SarjiDene starts the charge, NisanAl follows
 * the player and then freezes the aim, Ates tests the frozen line, and IsiniSondur fades the beam.
 * A filled sarjBas means charging and a positive isinSure means fading; the two do not overlap.
 * One line object serves as both laser and beam.
 */
#include "endless/enemies/nisanci_varyant.h"

#include "endless/enemies/sonsuz_varyant.h"
#include "feedback/effects/piksel_efekt.h"
#include "feedback/sound/audio_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/ribbon.h"
#include "player/health_system.h"

namespace {

constexpr float MENZIL = 28;
constexpr float SARJ = 1.1f;
/// The aim stands still for this long before the shot: the player's chance to step aside.
constexpr float KILIT = 0.25f;
constexpr float HASAR = 22;
constexpr float beamReach = 33;
constexpr float beamRadius = 0.55f;
constexpr float afterglow = 0.12f;
constexpr float retryDelay = 0.5f;
constexpr float blinksPerSecond = 14;
/// Metres round the eye that the beam is not drawn in: drawn up to the eye, its own width would
/// cover much of the view, and the target's a stride off reads as plainly.
constexpr float eyeClearance = 1;

/// The end of a beam from `from` to `to`, cut where it would come within `eyeClearance` of the
/// eye; the beam beyond that point is not drawn either.
Vec3 ClearOfTheEye(Vec3 from, Vec3 to)
{
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return to;
    const Vec3 eye = camera->position();
    const float length = distance(from, to);
    const Vec3 direction = normalized(to - from);
    // The clamp keeps the nearest point to the eye within the drawn stretch.
    const float along = clamp(dot(eye - from, direction), 0.0f, length);
    const float miss = distance(eye, from + direction * along);
    if (miss >= eyeClearance)
        return to;
    // Steps back from the nearest point to where the beam enters the sphere round the eye. With
    // the nearest point 10 m along and a miss of 0.6 m, the half chord is 0.8 m, so the beam ends
    // at 9.2 m.
    const float entry = along - std::sqrt(eyeClearance * eyeClearance - miss * miss);
    return from + direction * std::max(entry, 0.0f);
}

}  // namespace

void NisanciVaryant::Kur(Ref<HealthSystem> h, float hc)
{
    hs = h;
    hasarCarp = hc;
    ++SonsuzVaryant::NisanciSayi;
    sonraki = clocks::now() + rng().range(2, 4);
    lr = SonsuzVaryant::CizgiOlustur("NisanLazeri", object());
}

void NisanciVaryant::onUpdate()
{
    // Disabling also runs onDisable, which drops a charge and hides the laser of a dead sniper.
    if (!hs || hs->IsDead()) {
        setEnabled(false);
        return;
    }
    const Ref<Object> player = SonsuzVaryant::Oyuncu();
    if (!player)
        return;
    if (isinSure > 0) {
        IsiniSondur();
        return;
    }

    const Vec3 eye = position() + axis::up * 1.5f + forward() * 0.3f;
    const Vec3 target = player->position() + axis::up * 1.3f;
    if (!sarjBas && clocks::now() >= sonraki)
        SarjiDene(eye, target);
    // Tested again because SarjiDene may have just begun a charge, which is then drawn in this
    // same frame.
    if (!sarjBas)
        return;
    const float t = (clocks::now() - *sarjBas) / SARJ;
    NisanAl(eye, target, t);
    if (t >= 1)
        Ates(eye, target);
}

// Range and sight are checked only here; a charge once begun runs to its shot even if the player
// takes cover.
void NisanciVaryant::SarjiDene(Vec3 goz, Vec3 hedef)
{
    if (distance(goz, hedef) > MENZIL || !SonsuzVaryant::GorusAcik(goz, hedef)) {
        sonraki = clocks::now() + retryDelay;
        return;
    }
    sarjBas = clocks::now();
    kilitli = false;
    lr->setEnabled(true);
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Play(audio->staggerAlert, 0.35f, 0.08f);
}

void NisanciVaryant::NisanAl(Vec3 goz, Vec3 hedef, float t)
{
    // The point is stored before the lock is tested, so the locking frame's target is the one
    // kept. The lock comes at t of about 0.77, which is 0.85 seconds into the charge.
    if (!kilitli) {
        kilitNokta = hedef;
        kilitli = t >= 1 - KILIT / SARJ;
    }
    const float blink = repeat(clocks::now() * blinksPerSecond, 1) < 0.5f ? 0.55f : 0.9f;
    const float alpha = kilitli ? 1 : blink;
    const float width = lerp(0.02f, 0.06f, t);
    lr->points = {goz, ClearOfTheEye(goz, kilitNokta)};
    lr->setWidth(width, 0.6f * width);
    lr->setColor({1, 0.15f, 0.1f, alpha}, {1, 0.1f, 0.1f, 0.7f * alpha});
}

void NisanciVaryant::Ates(Vec3 goz, Vec3 hedef)
{
    sarjBas.reset();
    sonraki = clocks::now() + rng().range(5, 7);

    // The direction comes from the locked point, but the beam runs on past it, up to beamReach or
    // the first wall.
    const Ray beam{goz, normalized(kilitNokta - goz)};
    const auto wall =
        physics::raycast(goz, beam.direction, beamReach, SonsuzVaryant::DUNYA, Triggers::Ignore);
    const float clear = wall ? wall->distance : beamReach;
    const float along = dot(hedef - goz, beam.direction);
    // Uses where the player is now, not where the aim froze. With a wall at 25 m, a target 20 m
    // along and 0.4 m off the line is hit; at 0.6 m off, or behind a wall at 15 m, it is not.
    const bool hits = along > 0 && along < clear && distance(hedef, beam.at(along)) < beamRadius;
    if (hits)
        SonsuzVaryant::OyuncuyaVur(goz, roundToInt(hasarCarp * HASAR));

    lr->points = {goz, ClearOfTheEye(goz, beam.at(hits ? along : clear))};
    lr->setWidth(0.14f, 0.1f);
    isinSure = afterglow;
    PikselEfekt::Flas(goz, {1, 0.5f, 0.3f}, 0.9f, 0.06f);
}

void NisanciVaryant::IsiniSondur()
{
    isinSure -= clocks::delta();
    const float alpha = clamp01(isinSure / afterglow);
    lr->setColor({1, 0.95f, 0.8f, alpha}, {1, 0.4f, 0.2f, alpha});
    lr->setEnabled(isinSure > 0);
}

// Forgetting the charge means that a sniper enabled again must start a new one. The line is
// missing if Kur has not run.
void NisanciVaryant::onDisable()
{
    sarjBas.reset();
    if (lr)
        lr->setEnabled(false);
}

void NisanciVaryant::onDestroy()
{
    // Balances the increment in Kur. The count falls when the component is destroyed, not when the
    // enemy dies.
    SonsuzVaryant::NisanciSayi = std::max(0, SonsuzVaryant::NisanciSayi - 1);
}
