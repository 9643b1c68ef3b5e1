/// The brain of every ordinary enemy: it notices, chases, attacks, staggers and can be stunned.
///
/// It sits on the root, beside a `HealthSystem` and a `NavAgent`. While the agent is switched off
/// or has no mesh under it, the brain steers the body itself.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "enemies/direct_steering.h"
#include "enemies/stagger_signals.h"
#include "platform/scene/component.h"

class AudioSource;
class Collider;
class HealthSystem;
class NavAgent;

class alignas(cacheLineSize) EnemyAI : public Component, public IHavuzSifirlanir {
public:
    enum class State { Idle, Chase, Leaping };
    enum class AttackStyle { Melee, Ranged, Leap };
    using SonsuzRol = DirectSteering::Role;

    /// Every enabled brain, dead or alive. Removal reorders it, so walk it by index.
    static inline std::vector<Ref<EnemyAI>> Aktifler;
    /// The endless arena's ground height at (x, z); empty in the campaign.
    static inline std::function<float(float, float)> SonsuzZemin;
    /// The height of the ground that the player sees, where `SonsuzZemin` is published: read from
    /// the drawn ground's corners over it, and elsewhere remembered by point, since the steering
    /// asks where an enemy steps and its shadow asks again there. A point is the same only to the
    /// last bit.
    static float ZeminYuksekligi(float x, float z);
    /// Forgets the heights remembered, as an arena must whenever it lays its ground out anew or
    /// draws it.
    static void ZeminDegisti();

    /// True when the collider's own object bears a living brain, as its first brain: then
    /// `getInParents<EnemyAI>()` would find one. False proves nothing, so ask that then. The answer
    /// comes from a table by collider, where the question would read each component of the figure.
    static bool BeyinGovdesi(const Ref<Collider>& collider);

    /// False in a run until the execution axe is learned: no enemy staggers and no finisher starts.
    static bool SendelemeIzinli();

    // What a chase reads in every frame comes first, in as few cache lines as it will go: in a
    // crowd each figure's brain is fetched from memory again in each frame, so the tuning that a
    // chase reads lies here, apart from the rest of the tuning below, and the state after it, to
    // the end of the component's fourth line.
    float attackRange = 2;
    int touchDamage = 5;
    float touchRange = 1.7f;
    float touchCooldown = 1;
    bool canBeStaggered = true;
    float staggerHealthFraction = 0.25f;
    float hizCarpani = 1;        ///< Speed factor.
    bool hareketKilidi = false;  ///< Holds it in place.
    bool buzdaTutulu = false;    ///< Held in ice: apart from the lock, which pins and leaps share.
    SonsuzRol sonsuzRol = SonsuzRol::Takipci;
    float sonsuzHizBonusu = 1;  ///< A further speed factor, where there is no navigation mesh.

private:
    Ref<HealthSystem> health;
    Ref<Object> player;
    State state = State::Idle;
    float baseSpeed = 0;
    float leapPace = 1;  ///< Slows it before and after a leap.
    float nextAttackTime = 0;
    float nextTouchTime = 0;
    float sonHirilti = 0;  ///< Counts down to the next growl.
    bool staggered = false;
    bool staggerUsed = false;
    float staggerTimer = 0;
    float ilkHasarZamani = -1;  ///< When it was first seen hurt; negative until then.
    float sersemBitis = -1;     ///< When the stun ends.
    bool cekiliyor = false;     ///< It is being pulled.
    Ref<Object> sersemHalka;
    DirectSteering steering;
    // Read only on the navigation mesh, and as a growl falls due.
    Ref<NavAgent> agent;
    Ref<AudioSource> zombiSesSrc;

public:
    std::string enemyName = "Huskling";
    float sightRange = 16;
    float hearRange = 3;
    LayerMask obstructionMask = 0;  ///< An empty mask becomes the world's layer.
    bool aggroOnDamage = true;

    AttackStyle attackStyle = AttackStyle::Melee;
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

    float staggerDuration = 4;
    float staggerEnAz = 0;  ///< Least time from the first damage to the stagger.

    float yolAraligi = 0;  ///< Seconds between path refreshes; 0 is every frame.

    /// Raised at the start of every attack, and at every damage taken.
    Event<> OnSaldiriAni;
    Event<> OnHasarAldi;

    State CurrentState() const { return state; }
    /// Whether it is alive and has noticed the player.
    bool IsAggro() const;
    /// Makes it notice the player.
    void ZorlaAggro();
    /// The speed that it aims for.
    float HedefHiz() const { return baseSpeed * hizCarpani; }
    /// Its own speed, before any factor. It writes its agent's speed from this in every frame, so
    /// a boss that quickens or charges sets it here.
    float TabanHiz() const { return baseSpeed; }
    void TabanHizAyarla(float hiz) { baseSpeed = hiz; }
    /// Whether something holds it in place.
    bool Tutulu() const { return hareketKilidi || buzdaTutulu; }
    /// The hit frame of a melee animation.
    void MeleeHasarUygula();

    bool IsStaggered() const { return staggered; }
    /// Opens the window in which it can be executed, whatever its health; an open one starts over.
    void EnterStagger();
    /// Removes the stagger's glow, ring and diamond.
    void SinyalTemizle() { signals.hide(); }
    /// Kills it, as the end of an execution.
    void ExecuteFinisher();

    /// Whether it is stunned or being pulled.
    bool Sersem() const { return cekiliyor || clocks::now() < sersemBitis; }
    /// Stuns it for `sure` seconds. It never shortens a running stun.
    void Sersemlet(float sure);
    /// Hands the body over to whoever pulls it, until `CekmeBitti`. False for the dead.
    bool CekmeBasla();
    void CekmeBitti();

    void HavuzSifirla() override;
    /// Start-up hook.
    static void AktifleriSifirla();

private:
    /// The values that spawners and enrage overwrite, as they were at creation.
    struct TemplateValues {
        std::string enemyName;
        AttackStyle attackStyle = AttackStyle::Melee;
        float attackRange = 0;
        int attackDamage = 0;
        float attackCooldown = 0;
        int touchDamage = 0;
        bool canBeStaggered = false;
        float baseSpeed = 0;
    };

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    bool IsLiving() const;
    void AskAhead() const;
    bool OnMesh() const;
    Vec3 Eyes() const { return position() + Vec3(0, 1.2f, 0); }
    Vec3 PlayersChest() const { return player->position() + Vec3(0, 0.8f, 0); }
    void HaltAgent();
    void LeaveRegistry();
    void Growl();
    void ApplySpeed();
    bool Notices(float distance) const;
    void Chase(float distance);
    void Approach(float distance);
    void FollowPath(float distance);
    void Reposition(float distance);

    void DamagePlayer(int amount);
    void TouchPlayer(float distance);
    void StartAttack(float distance);
    void RequestShot();
    Sequence WindUp();
    Vec3 Muzzle() const;
    bool InPlayersView() const;
    bool HasShot() const;
    Vec3 AimPoint(Vec3 origin, float shotSpeed) const;
    void Shoot();
    void RequestLeap();
    Sequence Leap();
    void LockOn();
    void StepLeap(float distance);
    void EndLeap();

    void OnDamaged();
    void Enrage();
    bool HealthAtMost(float fraction) const;
    bool ShouldStagger() const;
    bool StepStagger(bool living);
    void ExitStagger();
    bool StepStun(bool living);

    int aktifIndeks = -1;  ///< Its place in `Aktifler`.
    float baseAcceleration = 0;
    float baseStoppingDistance = 0;
    bool enraged = false;
    float yolSayac = 0;              ///< Counts down to the next path refresh.
    float sonrakiMenzilliKonum = 0;  ///< The time of the next side-step,
    float menzilliYon = 1;           ///< and its side: 1 or −1.

    bool atesHazirlaniyor = false;  ///< A shot is being wound up.
    Ref<Object> telegrafKure;       ///< The ball that swells at the muzzle meanwhile.

    bool leapHazirlaniyor = false;  ///< A leap is being telegraphed.
    SequenceHandle leap;
    float leapEndTime = 0;
    Vec3 leapBaslangic{0};   ///< Where the leap began,
    Vec3 leapKilitHedef{0};  ///< and where the player stood then.

    Quat staggerBaseRot;
    StaggerSignals signals;
    TemplateValues fromTemplate;
};
