/// The brain of every ordinary enemy: it notices, chases, attacks, staggers and can be stunned.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "platform/scene/component.h"

class EnemyAI : public Component, public IHavuzSifirlanir {
public:
    enum class State { Idle, Chase, Leaping };
    enum class AttackStyle { Melee, Ranged, Leap };
    /// How it steers where there is no navigation mesh: follower, flanker or dasher.
    enum class SonsuzRol { Takipci, Kesici, Atilgan };

    /// Every enabled brain, dead or alive. Removal reorders it, so walk it by index.
    static inline std::vector<Ref<EnemyAI>> Aktifler;
    /// The endless arena's ground height at (x, z); empty in the campaign.
    static inline std::function<float(float, float)> SonsuzZemin;

    std::string enemyName = "Huskling";
    float sightRange = 16;
    float hearRange = 3;
    LayerMask obstructionMask = 0;  ///< An empty mask becomes the world's layer.
    bool aggroOnDamage = true;

    AttackStyle attackStyle = AttackStyle::Melee;
    float attackRange = 2;
    int attackDamage = 8;
    float attackCooldown = 1.2f;
    bool hasarAnimasyonla = false;  ///< Melee damage waits for the animation's hit frame.

    Ref<Object> projectilePrefab;
    Ref<Object> firePoint;
    float atisSapmasi = 0;               ///< Spread of a shot, in degrees.
    float menzilliHazirlik = 0.55f;      ///< Wind-up of a shot.
    float gorusDisiEkHazirlik = 0.3f;    ///< Extra wind-up while out of the player's view.
    int esZamanliAtesTavani = 3;         ///< Shots a second that the endless horde shares.
    float mermiHizCarpani = 0.65f;       ///< Factor on the projectile's speed.
    bool menzilliTaktikHareket = false;  ///< Side-steps at range instead of walking in.
    float menzilliIdealMesafe = 8;
    float menzilliYanAdim = 3.5f;
    float menzilliKonumAraligi = 1.4f;

    int touchDamage = 5;
    float touchRange = 1.7f;
    float touchCooldown = 1;

    float leapSpeedMultiplier = 3.5f;
    float leapDuration = 0.45f;
    float leapHitRange = 2.2f;
    float leapTelegrafSuresi = 0.42f;
    float leapTakipOrani = 0.12f;  ///< How far the leap's destination follows the player.
    float leapMinMesafe = 4;       ///< Any closer, it strikes in melee instead.
    float leapMinYol = 1.5f;       ///< Ground that a leap must cover before it can hit.

    bool enableEnrage = false;
    float enrageHealthFraction = 0.4f;
    float enrageSpeedMultiplier = 1.5f;
    float enrageCooldownMultiplier = 0.6f;

    bool canBeStaggered = true;
    float staggerHealthFraction = 0.25f;
    float staggerDuration = 4;
    float staggerEnAz = 0;  ///< Least time from the first damage to the stagger.

    /// Raised at the start of every attack, and at every damage taken.
    Event<> OnSaldiriAni;
    Event<> OnHasarAldi;

    float hizCarpani = 1;        ///< Speed factor.
    bool hareketKilidi = false;  ///< Holds it in place.
    float yolAraligi = 0;        ///< Seconds between path refreshes; 0 is every frame.
    SonsuzRol sonsuzRol = SonsuzRol::Takipci;
    float sonsuzHizBonusu = 1;  ///< A further speed factor, where there is no navigation mesh.

    bool IsAggro() const;
    void ZorlaAggro();
    float HedefHiz() const;
    /// The hit frame of a melee animation.
    void MeleeHasarUygula();

    bool IsStaggered() const { return staggered; }
    void EnterStagger();
    /// Removes the stagger's glow, ring, diamond and light.
    void SinyalTemizle();
    /// Kills it, as the end of an execution.
    void ExecuteFinisher();

    /// Whether it is stunned or being pulled.
    bool Sersem() const;
    void Sersemlet(float sure);
    bool CekmeBasla();
    void CekmeBitti();

    void HavuzSifirla() override;
    /// Start-up hook.
    static void AktifleriSifirla();

private:
    bool staggered = false;
};
