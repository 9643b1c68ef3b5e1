/*
 * One button serves two moves: a press parries an enemy shot if one can be caught, and otherwise
 * throws a punch. `Vur` checks that the player may act, starts the cooldown and picks the move.
 * Both moves work from the camera's position and direction, and both swing the arm through `Jab`.
 * A parry turns the caught `Projectile` into the player's own, while a punch deals its damage
 * through `player_rules::strike`.
 */
#include "player/savusturma.h"

#include "endless/core/sonsuz_mod.h"
#include "enemies/finishers/finisher_system.h"
#include "feedback/effects/efektler.h"
#include "feedback/effects/hit_stop.h"
#include "feedback/effects/piksel_efekt.h"
#include "feedback/sound/audio_manager.h"
#include "hud/ekran_geri_bildirim.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/camera_shake.h"
#include "player/gauntlet_ses.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/player_rules.h"
#include "player/projectile.h"
#include "player/stil_sayaci.h"
#include "player/ultra_buton.h"

namespace {

// Seconds between two presses, shared by parry and punch.
constexpr float BEKLEME = 0.35f;
constexpr float MENZIL = 3.4f;
// Measured from the camera's axis to one side, so the whole cone is twice as wide. `aimCone` works
// the same way.
constexpr float KONI = 60;
constexpr int CAN_KAMPANYA = 12;
constexpr int CAN_SONSUZ = 4;
constexpr float parryDamageFactor = 3;
constexpr float parrySpeedFactor = 1.8f;
constexpr float parryStyle = 70;
constexpr float aimRange = 45;
constexpr float aimCone = 30;

constexpr float YUMRUK_MENZIL = 2.4f;
constexpr float YUMRUK_HASAR = 22;
constexpr float fistRadius = 0.6f;

constexpr LayerMask enemies = layers::only(layers::enemy);

/// The nearest enemy shot that is within reach and in front of the camera.
Ref<Projectile> findParryable(const Object& cam)
{
    // Shots that no longer exist leave null references, which the loop below would follow.
    std::erase(Projectile::Aktifler, nullptr);
    Ref<Projectile> nearest;
    float best = infinity;
    for (const Ref<Projectile>& shot : Projectile::Aktifler) {
        const Vec3 toShot = shot->position() - cam.position();
        const float away = length(toShot);
        const bool catchable = away <= MENZIL && angleBetween(cam.forward(), toShot) <= KONI;
        // A shot that has hit may still be in the list until it is destroyed, so `DusmanMermisi`
        // is asked as well as reach and angle.
        if (shot->DusmanMermisi() && catchable && away < best) {
            nearest = shot;
            best = away;
        }
    }
    return nearest;
}

/// The first enemy collider in the fist's way, even one that it starts in.
std::optional<RayHit> sweepFist(const Object& cam)
{
    std::array<RayHit, 1> first;
    if (physics::sphereCastAll(cam.position(), fistRadius, cam.forward(), YUMRUK_MENZIL, first,
                               enemies, Triggers::Ignore)
            .empty())
        return std::nullopt;
    RayHit& hit = first.front();
    // A collider that the sphere already overlaps at its start reports no real point but zero. The
    // middle of its bounds stands in, so that the effects appear on the enemy.
    if (hit.point == Vec3(0))
        hit.point = hit.collider->bounds().center;
    return hit;
}

}  // namespace

void Savusturma::onCreate()
{
    pc = get<PlayerController>();
    hs = get<HealthSystem>();
    fs = get<FinisherSystem>();
}

void Savusturma::onStart()
{
    start(CreateButton());
}

Sequence Savusturma::CreateButton()
{
    // The button is made only after the wait for its template is over, so it may appear some time
    // after the start.
    co_await UltraButon::SablonuBekle("YumrukButonu");
    const Ref<Savusturma> self = this;
    UltraButon::Olustur("YumrukButonu", UltraButon::Ikon::Yumruk, [self] { self->Vur(); });
}

bool Savusturma::Oynanabilir() const
{
    return player_rules::canAct(pc, hs);
}

void Savusturma::Vur()
{
    // A press that is refused here costs no cooldown, whereas a punch that misses does.
    if (!Oynanabilir() || clocks::now() < sonraki || !pc->playerCamera)
        return;
    sonraki = clocks::now() + BEKLEME;
    const Ref<Object> cam = pc->playerCamera->object();
    // The parry comes first, so a shot within reach is caught even when an enemy stands in the
    // fist's way.
    if (const Ref<Projectile> shot = findParryable(*cam))
        Parry(*shot, cam);
    else
        Punch(cam);
}

void Savusturma::Parry(Projectile& shot, Ref<Object> cam)
{
    const Vec3 point = shot.position();
    // With the default values a shot of 10 damage and speed 22 goes back with 30 damage at 39.6.
    shot.Savustur(NisanYonu(cam, point), parryDamageFactor, parrySpeedFactor);

    Jab(point);
    PikselEfekt::Flas(point, {1, 0.95f, 0.75f}, 1.1f, 0.09f);
    PikselEfekt::Kivilcim(point, cam->forward(), 0.8f, {1, 0.85f, 0.4f}, 10, 4, 10, 0.12f, 0.24f);
    HitStop::Dur(0.13f, 0.03f);
    CameraShake::Request(0.15f, 0.28f);
    EkranGeriBildirim::Savusturma();
    GauntletSes::Cal(GauntletSes::Savusturma(), 1, 0.05f);

    // The heal is smaller in endless mode: 4 instead of 12.
    if (hs)
        hs->AddHealth(SonsuzMod::Aktif() ? CAN_SONSUZ : CAN_KAMPANYA);
    StilSayaci::Ekle(parryStyle, StilSayaci::ETIKET_SAVUSTURMA);
    Savusturuldu.raise();
    player_rules::playClip(&AudioManager::finisherHit, 0.45f);
}

void Savusturma::Punch(Ref<Object> cam)
{
    const std::optional<RayHit> hit = sweepFist(*cam);
    const Ref<HealthSystem> enemy = hit ? player_rules::livingEnemyOf(*hit->collider) : nullptr;
    // Hitting nothing and hitting a dead enemy are both a miss: the arm still swings, but nothing
    // is raised or dealt.
    if (!enemy) {
        Jab(std::nullopt);
        player_rules::playClip(&AudioManager::axeSwing, 0.35f);
        return;
    }

    // Fetched before the strike, which may kill the enemy and leave `enemy` empty when the blood
    // effect needs its object.
    const Ref<Object> body = enemy->object();
    player_rules::strike(enemy, {.name = "YUMRUK",
                                 .source = StilKaynak::Yumruk,
                                 .damage = YUMRUK_HASAR,
                                 .push = cam->forward() + axis::up * 0.3f,
                                 .weight = 2.5f});
    Efektler::KanSicramasi(hit->point, -cam->forward(), body);
    Jab(hit->point);
    Yumruklandi.raise();
    HitStop::Dur(0.05f, 0.2f);
    CameraShake::Request(0.1f, 0.18f);
    GauntletSes::Cal(GauntletSes::Yumruk(), 0.6f, 0.08f);
    player_rules::playClip(&AudioManager::finisherHit, 0.35f);
}

void Savusturma::Jab(std::optional<Vec3> target)
{
    // The flag tells whether the point counts. On a miss the zero vector only fills the place.
    if (fs)
        fs->YumrukSalla(target.value_or(Vec3(0)), target.has_value());
}

// Picks the living enemy closest to the camera's axis. The limit starts at the cone's 30 degrees
// and shrinks with each find: of enemies at 35, 20 and 8 degrees, the one at 8 is chosen. If there
// is none, the shot follows the view.
Vec3 Savusturma::NisanYonu(Ref<Object> cam, Vec3 kaynak)
{
    // The buffer caps the search at 96 colliders.
    std::array<Ref<Collider>, 96> tampon;
    Vec3 direction = cam->forward();
    float best = aimCone;
    for (const Ref<Collider>& collider :
         physics::overlapSphere(cam->position(), aimRange, tampon, enemies, Triggers::Ignore)) {
        const Vec3 center = collider->bounds().center;
        const float angle = angleBetween(cam->forward(), center - cam->position());
        if (angle < best && player_rules::livingEnemyOf(*collider)) {
            best = angle;
            // The angle is judged from the camera, but the direction must start at the shot. The
            // shot lies off the camera's axis, so a line parallel to the view could miss the
            // enemy.
            direction = normalized(center - kaynak);
        }
    }
    return direction;
}
