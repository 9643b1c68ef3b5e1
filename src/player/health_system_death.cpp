/*
 * Carries out a death, from the guard against a second one to the removal of the body. `Die` marks
 * the component dead and splits into the player's path and the enemy's. An enemy is first counted
 * or paid for; then either its boss sequence takes over, or it leaves effects and a drop and is
 * removed. Endless mode swaps the corpse for a burst and returns bodies to a pool. Removal comes
 * last, because the steps before it still use the object and its position.
 */
#include "campaign/story/tutorial_yonetici.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/sonsuz_dusman_havuzu.h"
#include "enemies/death_burst.h"
#include "feedback/effects/olum_efekti.h"
#include "feedback/effects/sonsuz_olum_patlama.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/procedural_sfx.h"
#include "feedback/sound/ses_3d.h"
#include "feedback/sound/zombi_ses.h"
#include "platform/render/renderer.h"
#include "player/boss_roles.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/pickup_system.h"
#include "player/player_rules.h"
#include "player/weapon_system.h"
#include "shell/altin.h"
#include "shell/game_manager.h"

namespace {

// Whole division: 100 health pays 7 gold, and an enemy below 13 still pays 1 through the lower
// bound in `DieEnemy`.
constexpr int healthPerGold = 13;
constexpr float corpseSeconds = 11;
constexpr float deathEffectSeconds = 2;
constexpr float endlessDropSeconds = 20;
/// A horde dies too fast for every kill to shake the camera.
constexpr float endlessKillShakeGap = 0.25f;
constexpr Color emberTint{0.95f, 0.35f, 0.2f};

// Shared by all enemies. It starts at -1 so that a kill at time 0 is already past the gap.
clocks::Moment sonKillSarsinti{-1};

void shakeForKill()
{
    // A skipped kill does not move the stored moment, so a steady stream still shakes at
    // intervals. Kills at 0, 0.1, 0.2 and 0.3 seconds shake at 0 and 0.3.
    if (SonsuzMod::Aktif() && clocks::realNow() - sonKillSarsinti < endlessKillShakeGap)
        return;
    sonKillSarsinti = clocks::realNow();
    CameraShake::Request(0.06f, 0.035f);
}

/// How far above its feet a body of this scale bursts.
float burstHeight(float scale)
{
    // Scale 1 gives 0.8, while scale 5 is held at 2.6 and gives 2.08.
    return clamp(scale, 0.6f, 2.6f) * 0.8f;
}

}  // namespace

void HealthSystem::Die()
{
    // A listener of `OnDamaged` may have dealt a second hit, which has already run the death.
    if (dead)
        return;
    if (object()->tag != player_rules::tag)
        player_rules::playClip(&AudioManager::enemyDeath, 0.7f);
    // Set before any event or effect, so that a listener's hit or heal during the death is
    // ignored.
    dead = true;
    if (isPlayer)
        DiePlayer();
    else
        DieEnemy();
}

void HealthSystem::DiePlayer()
{
    // Zeroed before `OnDeath`, so listeners do not see a negative health after an overkill.
    currentHealth = 0;
    SpawnDeathEffect();
    OnDeath.raise();
    if (GameManager::Instance)
        GameManager::Instance->OnPlayerDied();
}

void HealthSystem::DieEnemy()
{
    DusmanOldu.raise(this);
    ClearOverrides();
    // Endless kills go to the statistics and earn no gold here; tutorial kills get neither.
    if (SonsuzMod::Aktif())
        SonsuzIstatistik::DusmanOldu(object());
    else if (!TutorialYonetici::Aktif())
        Altin::Ekle(std::max(1, maxHealth / healthPerGold));

    // From here the sequence is responsible for the body. The early return skips the corpse, the
    // drop, `OnEnemyKilled` and `RemoveBody`.
    if (const Ref<IDeathSequence> boss = get<IDeathSequence>()) {
        boss->OlumSekansi();
        if (const Ref<Object> player = findByTag("Player"))
            if (const Ref<WeaponSystem> guns = player->getInChildren<WeaponSystem>())
                guns->BossOlumundeIndir(object());
        return;
    }

    // Must run before `RemoveBody`, because it settles the delay that decides how the body goes.
    LeaveBody();
    currentHealth = 0;
    SpawnDeathEffect();
    Ses3D::Cal(ProceduralSfx::EnemyDie(), position(), 0.8f);
    shakeForKill();
    SpawnDrop();
    if (GameManager::Instance)
        GameManager::Instance->OnEnemyKilled();
    OnDeath.raise();
    RemoveBody();
}

void HealthSystem::LeaveBody()
{
    if (SonsuzMod::Aktif()) {
        const float scale = object()->localScale().y;
        const Vec3 middle = position() + axis::up * burstHeight(scale);
        SonsuzOlumPatlama::Patlat(middle, BurstTint(), scale, object());
        deathDestroyDelay = 0;
    } else {
        object()->add<OlumEfekti>()->Baslat();
        // A delay of 0 becomes 11 seconds, while a longer one such as 20 is kept.
        deathDestroyDelay = std::max(deathDestroyDelay, corpseSeconds);
    }
    Ses3D::Cal(ZombiSes::Olum(), position(), 0.7f);
}

Color HealthSystem::BurstTint() const
{
    if (renderers.empty() || !renderers.front())
        return emberTint;
    const Shared<Material> skin = renderers.front()->material();
    if (!skin || !skin->has(Property::baseColor))
        return emberTint;
    // Slightly under halfway to the ember colour: a white skin gives about (0.98, 0.71, 0.64).
    return lerp(skin->color(), emberTint, 0.45f);
}

void HealthSystem::SpawnDeathEffect() const
{
    if (!deathEffectTemplate)
        return;
    const Vec3 point = position() + axis::up * 0.8f;
    // The pool is tried only in endless mode. Otherwise, or if it declines, a clone is made that
    // lives for two seconds.
    if (!SonsuzMod::Aktif() || !DeathBurst::HavuzdanOynat(deathEffectTemplate, point))
        destroy(clone(deathEffectTemplate, point, Quat()), deathEffectSeconds);
}

void HealthSystem::SpawnDrop() const
{
    if (!dropOnDeath)
        return;
    const Ref<PickupSystem> pickup = dropOnDeath->get<PickupSystem>();
    // Checked on the template, before cloning. With unlimited ammunition only ammunition drops are
    // left out.
    if (WeaponSystem::sinirsizCephane && pickup && pickup->type == PickupSystem::PickupType::Ammo)
        return;
    const Ref<Object> drop = clone(dropOnDeath, position() + axis::up * 0.5f, Quat());
    if (SonsuzMod::Aktif())
        destroy(drop, endlessDropSeconds);
}

void HealthSystem::RemoveBody() const
{
    // A positive delay always means destruction. Endless bodies have a delay of 0 from `LeaveBody`
    // and so reach the pool; one that `Iade` does not take is destroyed at once.
    if (deathDestroyDelay > 0)
        destroy(object(), deathDestroyDelay);
    else if (!SonsuzMod::Aktif() || !SonsuzDusmanHavuzu::Iade(object()))
        destroy(object());
}
