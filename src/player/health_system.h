/// Health and armour, of the player and of every enemy. All damage enters through `TakeDamage`.
///
/// Events are raised in the middle of the hit, and a listener may call back in.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "platform/scene/component.h"

class EnemyFlinch;
class KalkanTasiyici;
class Renderer;

class HealthSystem : public Component, public IHavuzSifirlanir {
public:
    /// Raised for every death but the player's, bosses included.
    static inline Event<Ref<HealthSystem>> DusmanOldu;
    /// While set, hits on enemies make no sound.
    static inline bool SessizVurus = false;

    bool isPlayer = false;
    bool invulnerable = false;

private:
    /// Beside the health: a crowd's brains read the two together in every frame, from health
    /// systems that lie apart in memory.
    bool dead = false;

public:
    int maxHealth = 100;
    int currentHealth = 100;
    int maxArmor = 100;
    int currentArmor = 0;          ///< Only the player's absorbs anything.
    float armorAbsorb = 0.33f;     ///< The share of a hit that armour takes.
    float alinanHasarCarpani = 1;  ///< Scales the damage that an enemy takes.
    int sonAlinanHasar = 0;        ///< The last applied hit, after every reduction.
    bool flashOnHit = true;        ///< Whether a flinch also flashes the body.
    float deathDestroyDelay = 0;   ///< Seconds that the body stays.
    Ref<Object> dropOnDeath;
    Ref<Object> deathEffectTemplate;
    Ref<KalkanTasiyici> kalkan;    ///< An enemy's shield, which filters each hit.
    Ref<EnemyFlinch> hitReaction;  ///< Found or added at the first hit.

    /// After each applied hit has lowered the health, and before any death.
    Event<> OnDamaged;
    /// Never raised for a boss with an `IDeathSequence`.
    Event<> OnDeath;

    /// Ignored when dead, invulnerable or `amount` < 1. A lethal hit runs the whole death at once.
    void TakeDamage(int amount);
    /// The direction and weight of the next `TakeDamage`, which uses them up even if it is ignored.
    void PrepareImpact(Vec3 direction, float weight);
    /// Both stop at the maximum, and do nothing for the dead.
    void AddHealth(int amount);
    void AddArmor(int amount);
    /// Revives with `can` health, at least 1, and ends all invulnerability. The HUD is not
    /// refreshed.
    void Dirilt(int can);
    /// A scripted kill, which no invulnerability stops.
    void SenaryoOlumu();
    /// Invulnerability for `sure` seconds of game time. It never shortens a running one.
    void GeciciDokunulmazlik(float sure);
    /// Shows this health and armour on the HUD.
    void UpdatePlayerUI() const;
    void HavuzSifirla() override;

    bool IsDead() const { return dead; }
    bool GeciciDokunulmazMi() const { return clocks::now() < dokunulmazlikBitis; }

private:
    struct Impact {
        Vec3 direction{0};
        float weight = 0.5f;
    };

    /// What the pool restores.
    struct CreationValues {
        int maxHealth = 0;
        int currentHealth = 0;
        int currentArmor = 0;
        bool invulnerable = false;
        float deathDestroyDelay = 0;
    };

    void onCreate() override;
    void onStart() override;
    void onDisable() override;

    void HurtPlayer(int amount);
    bool PlayerEvades() const;
    int AbsorbWithArmor(int amount);
    void ShowPlayerHurt(int amount) const;
    void HurtEnemy(int amount, const Impact& impact);
    void PlayHitSound() const;

    void Die();
    void DiePlayer();
    void DieEnemy();
    void LeaveBody();
    Color BurstTint() const;
    void SpawnDeathEffect() const;
    void SpawnDrop() const;
    void RemoveBody() const;
    void ClearOverrides() const;

    float dokunulmazlikBitis = -1;
    Impact pendingImpact;
    CreationValues atCreation;
    std::vector<Ref<Renderer>> renderers;  ///< An enemy's, as they were at its creation.
};
