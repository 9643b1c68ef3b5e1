/*
 * Keeps an enemy lying raised and tilted, with its animator, agent and brain off, until the player
 * is near or a hit wakes it. Both ways lead to Uyan(), which lets the getting up start only once.
 * Kalk() then blends the model from the lying pose back to the standing one that onStart()
 * recorded, and switches the parts on last. Death at any point before that leaves them off.
 */
#include "enemies/sedye_zombi.h"

#include "enemies/enemy_ai.h"
#include "enemies/enemy_model.h"
#include "feedback/sound/zombi_ses.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "player/health_system.h"

namespace {

constexpr float greatestRise = 3;
constexpr float floorSearchRadius = 4;

}  // namespace

void SedyeZombi::onStart()
{
    gorsel = enemyModel(*object());
    player = findByTag("Player");
    if (const Ref<HealthSystem> hp = get<HealthSystem>(); hp && hasarlaUyan)
        hp->OnDamaged.subscribe(this, &SedyeZombi::Uyan);

    SetAwake(false);
    // The standing rotation has to be read before the tilt below, since Kalk() blends back to it.
    ayaktaRot = gorsel->localRotation();
    gorsel->setLocalPose(gorsel->localPosition() + axis::up * yatisYuksekligi,
                         euler(yatisAcisi, 0, 0) * ayaktaRot);
}

void SedyeZombi::onUpdate()
{
    if (uyandi || !player)
        return;
    const Vec3 toPlayer = player->position() - position();
    // Height is tested apart from the horizontal distance, so a player 4 m overhead does not wake
    // it.
    if (std::abs(toPlayer.y) <= greatestRise && length(flat(toPlayer)) <= uyanmaMesafesi)
        Uyan();
}

void SedyeZombi::Uyan()
{
    if (uyandi || !gorsel || !object()->isActive() || IsDead())
        return;
    // Set before the sequence starts, so that a second hit or the next update cannot start
    // another.
    uyandi = true;
    start(Kalk());
}

/// Also true during the lethal hit, before the death itself.
bool SedyeZombi::IsDead() const
{
    const Ref<HealthSystem> hp = get<HealthSystem>();
    return hp && (hp->IsDead() || hp->currentHealth <= 0);
}

void SedyeZombi::SetAwake(bool awake)
{
    const std::initializer_list<Ref<Component>> parts{getInChildren<Animator>(), get<NavAgent>(),
                                                      get<EnemyAI>()};
    for (const Ref<Component>& part : parts) {
        if (part)
            part->setEnabled(awake);
    }
}

Sequence SedyeZombi::Kalk()
{
    if (const Ref<AudioSource> voice = get<AudioSource>())
        voice->playOneShot(ZombiSes::Hirilti(), 0.75f);

    const Vec3 yatisPoz = gorsel->localPosition();
    const Quat yatisRot = gorsel->localRotation();
    co_await tween(kalkisSuresi, [&](float t) {
        if (IsDead())
            return;
        const float risen = ease::smooth(t);
        // The wobble is zero at both ends, so the pose neither jumps at the start nor misses the
        // standing rotation; at t = 1/6 it adds 0.06 * 5/6 = 0.05 to the blend.
        const float sway = 0.06f * (1 - t) * std::sin(3 * pi * t);
        gorsel->setLocalPose(yatisPoz + axis::down * (yatisYuksekligi * risen),
                             slerp(yatisRot, ayaktaRot, risen + sway));
    });
    if (IsDead())
        co_return;

    // Moved onto the mesh while the agent is still off. With no mesh within the radius it stays
    // where it is.
    if (const auto floor = navigation::nearestPoint(position(), floorSearchRadius))
        object()->setPosition(*floor);
    SetAwake(true);
}
