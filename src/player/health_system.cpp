/*
 * Turns hits, healing and armour into changes of one component's health, and puts the component
 * back to its first state for the pool. `TakeDamage` takes the prepared impact, drops hits that
 * must not count and then branches on `isPlayer`. The player's path runs through evasion, scaling
 * and armour, the enemy's through shield, scaling and the frozen factor. Both record the hit and
 * raise `OnDamaged` before `Die`, so a listener sees the lowered health while the body still
 * exists. Sums and products that could grow large are worked out in `long long` and pass through
 * `saturate`.
 */
#include "player/health_system.h"

#include "endless/autoweapons/buz_donma_etkisi.h"
#include "endless/autoweapons/oto_kalkan.h"
#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_tetik.h"
#include "endless/screens/sonsuz_hasar_yazi.h"
#include "enemies/enemy_flinch.h"
#include "enemies/kalkan_tasiyici.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/procedural_sfx.h"
#include "feedback/sound/ses_3d.h"
#include "hud/hasar_ui.h"
#include "hud/ui_manager.h"
#include "platform/render/renderer.h"
#include "player/camera_shake.h"
#include "player/player_rules.h"
#include "player/stil_sayaci.h"

namespace {

/// Whole, so that the product of whole damage stays exact.
constexpr int frozenDamageFactor = static_cast<int>(BuzDonmaEtkisi::DONMUS_CARPAN);
// The cast above drops any fraction, so a factor such as 1.5 would quietly become 1. This stops
// the build instead.
static_assert(frozenDamageFactor == BuzDonmaEtkisi::DONMUS_CARPAN);
/// Enough to kill through any shield or armour.
constexpr int scriptedKillFactor = 10;

/// Neither sum nor product may overflow, however large a late run's numbers grow.
int saturate(long long value)
{
    using Limits = std::numeric_limits<int>;
    // The bounds are applied while the value is still wide: 3,000,000,000 becomes 2,147,483,647
    // rather than wrapping to a negative number.
    return static_cast<int>(clamp(value, Limits::min(), Limits::max()));
}

int scaled(int amount, float factor)
{
    // A factor of exactly 1 skips the trip through `float`, which cannot hold every whole number
    // above 16,777,216.
    return factor == 1 ? amount : player_rules::scaleDamage(static_cast<float>(amount), factor);
}

}  // namespace

void HealthSystem::onCreate()
{
    // The order must match the fields of `CreationValues`. Whatever is changed on these five after
    // creation is undone by `HavuzSifirla`.
    atCreation = {maxHealth, currentHealth, currentArmor, invulnerable, deathDestroyDelay};
    if (!isPlayer)
        renderers = getAllInChildren<Renderer>();
}

void HealthSystem::onStart()
{
    if (isPlayer)
        UpdatePlayerUI();
}

void HealthSystem::onDisable()
{
    ClearOverrides();
}

void HealthSystem::TakeDamage(int amount)
{
    // Moved into a local before anything else runs, so a listener that deals a nested hit starts
    // with a default impact and cannot disturb this one.
    const Impact impact = std::exchange(pendingImpact, {});
    if (invulnerable || GeciciDokunulmazMi() || amount < 1 || dead)
        return;
    if (isPlayer)
        HurtPlayer(amount);
    else
        HurtEnemy(amount, impact);
}

void HealthSystem::HurtPlayer(int amount)
{
    // Comes before the evasion check, so an evaded hit is heard too.
    PlayHitSound();
    if (PlayerEvades())
        return;
    const float factor = SonsuzStat::AlinanHasarCarpani(SonsuzDavranis::AlinanHasarCarpani());
    amount = AbsorbWithArmor(scaled(amount, factor));
    sonAlinanHasar = amount;

    // `OlumuAtlat` is asked only about a hit that would kill. If it agrees, health is set to 1
    // instead of being lowered, and the style counter and the hurt effects are skipped.
    if (amount >= currentHealth && SonsuzEnvanter::OlumuAtlat()) {
        currentHealth = 1;
        OnDamaged.raise();
        UpdatePlayerUI();
        return;
    }

    currentHealth -= amount;
    StilSayaci::HasarAlindi(amount);
    OnDamaged.raise();
    ShowPlayerHurt(amount);
    // Health is read again after the listeners, so one that healed the player in `OnDamaged` can
    // still prevent the death.
    if (currentHealth <= 0)
        Die();
}

bool HealthSystem::PlayerEvades() const
{
    if (SonsuzStat::KacindiMi()) {
        HasarUI::HasarBildir(position());
        SonsuzEnvanter::Kacinildi();
        return true;
    }
    // Asked only when the evasion roll has failed, so an evaded hit never reaches the shield.
    return OtoKalkan::Aktif && OtoKalkan::Aktif->VurusuYut();
}

int HealthSystem::AbsorbWithArmor(int amount)
{
    if (currentArmor < 1)
        return amount;
    // Rounded up in the player's favour. At a share of 0.33, a hit of 50 gives 17 to armour and 33
    // to health. With only 10 armour left, 10 are absorbed and 40 get through. A hit of 1 is
    // absorbed whole, so the result may be 0.
    const int share = ceilToInt(armorAbsorb * static_cast<float>(amount));
    const int absorbed = std::min(currentArmor, share);
    currentArmor -= absorbed;
    return amount - absorbed;
}

void HealthSystem::ShowPlayerHurt(int amount) const
{
    const float ratio = maxHealth < 1 ? 0 : float(currentHealth) / float(maxHealth);
    SonsuzTetik::OyuncuHasarAldi(amount, ratio);
    HasarUI::HasarBildir(position());
    UpdatePlayerUI();
    if (UIManager::Instance)
        UIManager::Instance->FlashDamage();
    CameraShake::Request(0.22f, 0.12f);
    Ses3D::Cal(ProceduralSfx::Hurt(), position(), 0.8f);
}

void HealthSystem::HurtEnemy(int amount, const Impact& impact)
{
    // The shield filters the raw amount, before any scaling. A hit that it blocks entirely leaves
    // no sound, number or event.
    if (kalkan)
        amount = kalkan->Suz(amount, impact.direction);
    if (amount < 1)
        return;
    amount = scaled(amount, alinanHasarCarpani);
    PlayHitSound();
    if (BuzDonmaEtkisi::Donmus(object()))
        amount = saturate(1LL * amount * frozenDamageFactor);

    // Health may go below zero here; `DieEnemy` sets it to 0 later for enemies without a boss
    // sequence.
    currentHealth = saturate(1LL * currentHealth - amount);
    sonAlinanHasar = amount;
    OnDamaged.raise();

    const bool lethal = currentHealth <= 0;
    if (!lethal) {
        // Looked up only for a hit that is survived, so an enemy killed outright never gains the
        // component.
        if (!hitReaction)
            hitReaction = object()->getOrAdd<EnemyFlinch>();
        hitReaction->Reagir(impact.direction, amount, impact.weight);
    }
    // Must precede `Die`, which may return the object to the pool or destroy it.
    SonsuzHasarYazi::Goster(this, position(), amount, lethal);
    if (lethal)
        Die();
}

void HealthSystem::PlayHitSound() const
{
    // Decided by the tag and not by `isPlayer`; `SessizVurus` has no effect on an object with the
    // player's tag.
    if (object()->tag == player_rules::tag)
        player_rules::playClip(&AudioManager::playerHurt, 0.6f);
    else if (!SessizVurus)
        player_rules::playClip(&AudioManager::enemyHit, 0.4f);
}

void HealthSystem::PrepareImpact(Vec3 direction, float weight)
{
    pendingImpact = {direction, weight};
}

void HealthSystem::AddHealth(int amount)
{
    if (dead)
        return;
    // The sum is capped in the wide type first, so adding a huge amount to 90 ends at `maxHealth`
    // and does not wrap.
    currentHealth = std::min(saturate(1LL * currentHealth + amount), maxHealth);
    if (isPlayer)
        UpdatePlayerUI();
}

void HealthSystem::AddArmor(int amount)
{
    if (dead)
        return;
    currentArmor = std::min(saturate(1LL * currentArmor + amount), maxArmor);
    if (isPlayer)
        UpdatePlayerUI();
}

void HealthSystem::Dirilt(int can)
{
    dead = false;
    invulnerable = false;
    dokunulmazlikBitis = -1;
    // Needs `maxHealth` to be at least 1. Armour keeps the value it had at death.
    currentHealth = clamp(can, 1, maxHealth);
}

void HealthSystem::SenaryoOlumu()
{
    // The kill goes through `TakeDamage`, which would ignore it under either kind of
    // invulnerability. With 100 maximum health the hit is 1000; the lower bound of 1 keeps a
    // maximum of 0 from producing an ignored hit.
    invulnerable = false;
    dokunulmazlikBitis = -1;
    TakeDamage(std::max(1, saturate(1LL * maxHealth * scriptedKillFactor)));
}

void HealthSystem::GeciciDokunulmazlik(float sure)
{
    if (sure > 0)
        dokunulmazlikBitis = std::max(dokunulmazlikBitis, clocks::now() + sure);
}

void HealthSystem::UpdatePlayerUI() const
{
    if (UIManager::Instance)
        UIManager::Instance->UpdateHealthArmor(currentHealth, currentArmor);
}

void HealthSystem::HavuzSifirla()
{
    // The first five values come from the snapshot, the others return to their defaults. A new
    // field that changes during a life has to be added here, or it carries over into the next one.
    maxHealth = atCreation.maxHealth;
    currentHealth = atCreation.currentHealth;
    currentArmor = atCreation.currentArmor;
    invulnerable = atCreation.invulnerable;
    deathDestroyDelay = atCreation.deathDestroyDelay;
    kalkan = nullptr;
    dead = false;
    sonAlinanHasar = 0;
    alinanHasarCarpani = 1;
    pendingImpact = {};
    dokunulmazlikBitis = -1;
}

void HealthSystem::ClearOverrides() const
{
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer)
            renderer->overrides.clear();
    }
}
