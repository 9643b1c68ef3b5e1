/// Drives a samurai's clips: walk and run from the ground speed, two alternating cuts whose damage
/// lands on a delay matched to the swing, a reaction to the side that a hit came from, and a
/// sidestep from the player's shots. It sits on the object of the samurai's animator.
///
/// The animator's parameters: "Hiz" (0 standing to 1 at a full run), the triggers "Saldir",
/// "Vuruldu" and "Oldu", and where the clips have them, "YuruCarpan", "SaldiriTipi" (0 or 1),
/// "HasarYon" (0 front, 1 back, 2 left, 3 right), and the trigger "Kacin" with "KacisYon" (0 left,
/// 1 right, 2 back). Without "Kacin" it never dodges. The brain decides when to attack; this only
/// times the blow, so the brain must leave its melee damage to the animation.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "platform/scene/component.h"

#include <optional>

class Animator;
class AudioClip;
class AudioSource;
class DusmanSarsilma;
class EnemyAI;
class HealthSystem;
class NavAgent;

class SamuraiKlipSurucu : public Component, public IHavuzSifirlanir {
public:
    /// The enabled drivers.
    static inline std::vector<Ref<SamuraiKlipSurucu>> Kayitli;

    /// Found in the parents when empty.
    Ref<EnemyAI> ai;
    Ref<HealthSystem> health;
    Ref<NavAgent> agent;

    float kosuHizi = 3.2f;      ///< The ground speed that counts as a full run.
    float referansHiz = 4.16f;  ///< The ground speed at which the walk plays at its own rate.
    float yumusatma = 9;        ///< How fast "Hiz" may change, a second.
    float flinchBekleme = 1.6f;
    bool saldiridaSendeleme = false;  ///< Whether a hit may interrupt its own attack.
    float tamTepkiMaxHiz = 0.8f;      ///< Any faster, a hit only shakes the bones.
    Shared<AudioClip> sesSaldiriKlip;
    Shared<AudioClip> sesDodgeKlip;
    float sesSiddet = 0.34f;
    float pitchMin = 1.05f;
    float pitchMax = 1.2f;
    float kacisSans = 0.2f;      ///< Chance that a shot in the cone sets off a dodge.
    float kacisBekleme = 6.5f;   ///< Least time between two dodges.
    float kacisMaxMesafe = 18;   ///< No dodge from a player farther than this.
    float kacisMesafe = 1.3f;    ///< Metres of a sidestep,
    float kacisSure = 0.32f;     ///< and its seconds.
    float vurusGecikme = 0.55f;  ///< From the start of a first cut to its blow,
    float vurusGecikme2 = 0.7f;  ///< and of a second.

    /// Whether a sidestep is moving it.
    bool KacisAktif() const { return kacisAktif; }
    /// Also once his health has died: the corpse effect switches the driver off before the death
    /// is heard.
    bool OlduMu() const;

    /// The brain begins a melee attack.
    void Saldir();
    /// It took damage.
    void Vuruldu();
    /// It died.
    void Oldu();

    /// The player fired from `kamPoz` along `nisanYonu`: those within about 31° of the aim may
    /// dodge.
    static void AteseTepki(Vec3 kamPoz, Vec3 nisanYonu);
    /// One try at a dodge.
    void MermiKacinDene();
    /// Where a sidestep from `baslangic` along the unit `yon` would end, short of the mesh's edge
    /// and of walls, or nothing when that leaves no room.
    std::optional<Vec3> KacisHedefi(Vec3 baslangic, Vec3 yon) const;

    void HavuzSifirla() override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    float ZeminHizi();
    Sequence VurusAni();
    Sequence KacisHareket(int yon);
    bool Sendeliyor() const;
    void Cal(const Shared<AudioClip>& klip, float perde, float siddet);

    Ref<Animator> anim;
    Ref<DusmanSarsilma> sarsilma;
    Ref<Object> oyuncu;
    Ref<AudioSource> sfx;
    Ref<Object> kokT;  ///< What moves: the agent's object, else the brain's, else its own.
    SequenceHandle saldiriCo;
    std::optional<Vec3> oncekiPoz;
    float hiz01 = 0;
    int sonTip = -1;
    float aktifGecikme = 0.55f;
    float saldiriBitis = 0;
    float sonFlinch = -99;
    float sonKacis = -99;
    bool kacisAktif = false;
    bool oldu = false;
    bool saldiriTipiVar = false;
    bool hasarYonVar = false;
    bool kacisVar = false;
    bool yuruCarpanVar = false;
};
