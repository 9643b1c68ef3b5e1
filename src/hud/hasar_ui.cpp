/*
 * Draws a wounded player's state with two generated sprites and a heartbeat sound. HasarBildir
 * looks for the nearest enemy in range, and YonGoster stores its angle and restarts the arc's
 * timer. Each update then fades the arc, and sets the vignette and the heartbeat from the player's
 * share of health.
 */
#include "hud/hasar_ui.h"

#include "endless/core/sonsuz_mod.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/cila_ses.h"
#include "feedback/titresim.h"
#include "hud/radial_sprite.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"

namespace {

constexpr float attackerRange = 9;
constexpr float arcSeconds = 0.9f;
constexpr float woundedShare = 0.3f;
/// A dark edge round the arc, so that a red arc reads on a red hall.
constexpr Color arcEdge{0.06f, 0, 0.01f, 0.9f};

float vignetteAlpha(float radius, float /*degrees*/)
{
    // The middle is tinted too: from about 0.52 at the centre to 0.91 at radius 1, before the
    // image's own alpha is applied.
    return 0.7f * (0.74f + 0.56f * ease::smooth(radius));
}

float arcAlpha(float radius, float degrees)
{
    return radius > 0.72f && radius < 0.93f && degrees < 38 ? 1 : 0;
}

Ref<EnemyAI> nearestAttacker(const std::vector<Ref<EnemyAI>>& enemies, Vec3 point)
{
    Ref<EnemyAI> nearest;
    // Starting from the squared range rules out enemies 9 units away or more. An empty reference
    // counts as infinitely far, so it is never chosen.
    float least = square(attackerRange);
    for (const Ref<EnemyAI>& enemy : enemies) {
        const float gap = enemy ? distanceSquared(enemy->position(), point) : infinity;
        if (gap < least) {
            least = gap;
            nearest = enemy;
        }
    }
    return nearest;
}

}  // namespace

void HasarUI::onCreate()
{
    ins = this;
    oyuncu = findByTag("Player");
    if (oyuncu)
        oyuncuHp = oyuncu->get<HealthSystem>();
    if (const Ref<Camera> camera = Camera::main())
        kamera = camera->object();

    constexpr Color unseen = colors::white.withAlpha(0);
    vinyet =
        ui::image(this, "CanVinyet", radialSprite({0.62f, 0.03f, 0.03f}, vignetteAlpha), unseen)
            .stretch()
            .untouchable()
            .behind();
    yay = ui::image(this, "HasarYay", radialSprite({1, 0.12f, 0.1f}, arcAlpha), unseen)
              .size(340, 340)
              .outline({3, -3}, arcEdge)
              .untouchable();
    kalpSrc = object()->add<AudioSource>();
}

void HasarUI::HasarBildir(Vec3 oyuncuPoz)
{
    if (!ins)
        return;
    // The endless mode uses the list that EnemyAI keeps; elsewhere every hit searches the scene.
    const Ref<EnemyAI> attacker = SonsuzMod::Aktif()
                                      ? nearestAttacker(EnemyAI::Aktifler, oyuncuPoz)
                                      : nearestAttacker(findAll<EnemyAI>(), oyuncuPoz);
    if (attacker)
        ins->YonGoster(attacker->position());
}

void HasarUI::YonGoster(Vec3 kaynak)
{
    if (!oyuncu || !kamera)
        return;
    // Both directions are flattened, so that looking up or down does not change the angle. It is
    // measured once for each hit, and the arc does not follow when the player turns afterwards.
    sonKaynakAci =
        signedAngle(flat(kamera->forward()), flat(kaynak - oyuncu->position()), axis::up);
    yayZaman = arcSeconds;
    Titresim::Titret(35, 150);
}

void HasarUI::onUpdate()
{
    YayiGuncelle();
    // After death the vignette keeps its last alpha and the heartbeat stops. The lower limit of 1
    // prevents a division by zero.
    if (oyuncuHp && !oyuncuHp->IsDead())
        VinyetiGuncelle(float(oyuncuHp->currentHealth) / float(std::max(1, oyuncuHp->maxHealth)));
}

void HasarUI::YayiGuncelle()
{
    if (yayZaman <= 0)
        return;
    yayZaman -= clocks::delta();
    // The angle is positive to the right, while the rotation needs the opposite sign: an attacker
    // at 90 degrees turns the arc by -90.
    yay->rect()->setAngle(-sonKaynakAci);
    yay->color.a = clamp01(yayZaman / arcSeconds);
}

void HasarUI::VinyetiGuncelle(float canOrani)
{
    if (canOrani >= woundedShare) {
        // Once the player has healed, the vignette fades from its current alpha instead of
        // vanishing at once.
        vinyet->color.a = moveTowards(vinyet->color.a, 0, 2 * clocks::delta());
        return;
    }
    // Rescales the wounded range to 0..1. At 15% health `left` is 0.5: the alpha swings between
    // 0.145 and 0.275, and a heartbeat comes about every 0.78 s.
    const float left = canOrani / woundedShare;
    vinyet->color.a = (1 - left) * (0.26f + 0.13f * std::sin(5.5f * clocks::now())) + 0.08f;
    kalpT -= clocks::delta();
    if (kalpT <= 0) {
        kalpT = lerp(0.55f, 1, left);
        kalpSrc->playOneShot(CilaSes::Kalp(), 0.5f);
    }
}
