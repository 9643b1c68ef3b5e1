/// The hospital's mutant patient: the brain of the second chapter's boss. It sleeps, and cannot be
/// hurt, until the player comes near; then it wakes, shuts the arena, chases him and starts the
/// first of its attacks that is ready: a scream, an arm swing, a ground slam, a vomit of acid or a
/// thrown corpse, and now and then a minion. At half health it glows, quickens and splits off its
/// twin; at 15 % it kneels and offers the finisher button, whose blow ends the fight: the gate
/// opens, the player gets the amber sigil and the level completes.
///
/// The effect pieces that its sequences own (telegraphs, balls, a corpse in flight, the scream's
/// sphere, a twin half out) are tracked, and go when the kneel or the death stops those
/// sequences. An attack whose boss or player is gone ends at its next step.
///
/// What the scene gives it: a `HealthSystem` (its maximum is the scene's) and a `NavAgent` beside
/// it; under it first its own model, with an animator and the bones "Shoulder_R" and "Spine_03",
/// then the direct child "zombie_ikiz", the twin's body with "Shoulder_L", "Shoulder_R",
/// "UpperLeg_L" and "UpperLeg_R"; `arenaKapisi`; the HUD's "Canvas" and "WeaponName"; the player
/// tagged "Player".
#pragma once

#include "platform/scene/component.h"
#include "player/boss_roles.h"

class ArenaKapisi;
class AudioClip;
class AudioSource;
class HealthSystem;
class Image;
class Material;
class Mesh;
class NavAgent;
class PlayerController;
enum class Shape;

namespace zombiBoss {

/// The attacks in the order in which the brain tries them.
enum class Saldiri { Yok, Ciglik, KolSavur, GroundSlam, Kusmuk, CesetFirlat, Minyon };

/// What the brain may start: the first attack that is ready and whose band holds `d`.
struct Hazirlik {
    float simdi = 0;
    float d = 0;
    float ciglik = 0, melee = 0, slam = 0, kusmuk = 0, ceset = 0, minyon = 0;
};

struct Menziller {
    float melee = 4.7f;
    float slam = 14;
    float kusmukEnAz = 3;
    float kusmuk = 11;
    float cesetEnAz = 6;
    float ceset = 20;
};

Saldiri Sec(const Hazirlik& h, const Menziller& m);

/// Half the maximum, rounded towards zero, as the second phase reads it.
inline bool Faz2Esigi(int can, int enCok)
{
    return can <= enCok / 2;
}

/// 15 % of the maximum, as a real number.
inline bool YenikEsigi(int can, int enCok)
{
    return float(can) <= 0.15f * float(enCok);
}

/// The angle in degrees between two directions on the ground; 0 when either has no length.
float DuzAci(Vec3 a, Vec3 b);

float Yumusak(float k);
float Patla(float k);

}  // namespace zombiBoss

class ZombiBossAI : public Component, public ICampaignBoss {
public:
    /// After the animator, so that the pose step adds to the clip's pose.
    static constexpr int executionOrder = 10;

    float uyanmaMesafesi = 13;
    float takipHizi = 2.4f;
    Shared<Material> faz2Mat;  ///< Optional: worn by the whole body in the second phase.
    float meleeMenzil = 4.7f;
    int meleeHasar = 22;
    float meleeCooldown = 2.6f;
    float meleeKoniAci = 75;
    float slamMenzil = 14;
    float slamKoniAci = 34;
    int slamHasar = 30;
    float slamCooldown = 6;
    float cesetMinMenzil = 6;
    float cesetMaxMenzil = 20;
    int cesetHasar = 35;
    float cesetCooldown = 8;
    float kusmukMenzil = 11;
    float kusmukCooldown = 10;
    float ciglikCooldown = 16;
    float ciglikCagriMenzili = 28;
    float yavaslatmaCarpani = 0.55f;
    float yavaslatmaSuresi = 2.5f;
    float minyonAralik = 14;
    int maxMinyon = 3;
    /// The enemy that minions, the twin and thrown corpses are made from: a plain zombie. Left
    /// empty, the template "Creatures/Zombie" is taken.
    Ref<Object> minyonModeli;
    /// The arena's gate: shut when it wakes, opened for good at its death.
    Ref<ArenaKapisi> arenaKapisi;

    /// Points where enemies died, newest last, kept for the whole run of the program.
    static inline std::vector<Vec3> oluPozlar;
    static constexpr int oluPozSiniri = 24;
    static void OluKaydet(Vec3 p);

    /// Depth-first, from `kok` itself, for the first object named `ad`.
    static Ref<Object> KemikBul(Ref<Object> kok, std::string_view ad);
    static Shared<Material> YeniMat(Color renk, Color emis);

    void Uyan();
    bool Uyandi() const { return uyandi; }
    bool Saldiriyor() const { return saldiriyor; }
    bool Oldu() const { return oldu; }
    bool Faz2() const { return faz2; }
    bool Yenik() const { return yenik; }
    Ref<Object> FinisherButonu() const { return finisherButonu; }
    const std::vector<Ref<Object>>& Minyonlar() const { return minyonlar; }
    /// The effect pieces that a running sequence still owns.
    int IzlenenParca() const;

    /// Whether a death point lies within 14 m and 3 m of height; the nearest, earliest first.
    bool EnYakinOlu(Vec3& poz) const;

    /// The attacks, which the brain starts on itself.
    Sequence KolSavur();
    Sequence GroundSlam();
    Sequence Kusmuk();
    Sequence CesetFirlat();
    Sequence Ciglik();
    void MinyonSpawn();

    void Faz2Gecis();
    void YenikDur();
    /// The finisher button's press.
    void OnBossFinisher();
    void Olum();

private:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    void OyuncuyuBul();
    void KemikleriBul();
    void SablonlariKur();
    void CesetSablonuKur();
    void SesleriKur();
    void OlumleriKaydet();
    void Kovala();
    void SaldiriSec(float d);
    void Yuru();

    void BarKur();
    void BarGuncelle();
    void SesCal(const Shared<AudioClip>& c, float vol) const;
    void AjanDur() const;
    void AjanDevam() const;
    /// Turns at once to look along the ground towards the player.
    void OyuncuyaDon();
    float Simdi() const { return clocks::now(); }
    bool OyuncuVar() const;
    void Vur(int hasar) const;
    Vec3 OyuncuPoz() const;
    static Vec3 Yere(Vec3 nokta, float yukari, float enCok);

    /// A shape without a collider, tracked until its owner destroys it.
    Ref<Object> Parca(Shape sekil, std::string ad, Shared<Material> mat);
    void ParcalariTemizle();
    /// Stops every sequence on the boss, and takes away what they had out.
    void SekanslariDurdur();
    void YavasiGeriVer();

    Sequence KolAnim(float hedefX, float sure);
    Sequence KolYatayAnim(float hedef, float sure);
    Sequence GovdeEgil(float pitch, float dip, float sure);

    Sequence SokDalgasiHasar(Vec3 merkez, Vec3 yon);
    Sequence SokDalgasiGorselYon(Vec3 anaYon);
    Sequence SokDalgasiGorsel(Vec3 dalgaYon);
    void SokDalgasi(Vec3 yon);
    void DarbePatlamasi(Vec3 nokta);
    Sequence TozBuyut(Ref<Object> t);
    Sequence KusmukTopu(Vec3 bas, Vec3 hedef, float gecikme, float boyut, bool havuzYap);
    Sequence CiglikHalka();
    Sequence Yavaslat();
    void Cagir();
    Ref<Object> CesetAl(Vec3 nokta);

    Sequence IkizAyrilma();
    void IkizKur(Vec3 q, Quat r);
    void FinisherButonuKur();
    /// On a narrow screen the punch button comes in under the finisher's: the finisher's then
    /// stands just above it, so that neither hides the other.
    void FinisherButonuYerlestir();
    Sequence BossFinisheri();
    Sequence EnerjiOrb(Vec3 taban, float acibas, float sure);
    Sequence ZeminSokHalkasi(Vec3 taban);
    void Parcala(Vec3 g);

    Ref<Object> player;
    Ref<NavAgent> agent;
    Ref<HealthSystem> hp;
    Ref<PlayerController> pc;
    Ref<HealthSystem> playerHp;
    Ref<Object> kolBone;
    bool uyandi = false;
    bool saldiriyor = false;
    bool oldu = false;
    bool faz2 = false;
    bool yenik = false;
    Ref<Object> finisherButonu;
    float slamZamani = 0;
    float cesetZamani = 0;
    float kusmukZamani = 0;
    float ciglikZamani = 0;
    float minyonZamani = 0;
    Ref<Object> minyonSablon;
    Ref<Object> sablonKabi;  ///< Inactive, so that the templates under it never wake.
    std::vector<Ref<Object>> minyonlar;
    float orijinalHiz = -1;
    SequenceHandle yavasCo;
    bool yavasliyor = false;  ///< A slow was started and has not given the speed back.
    Ref<Object> barKok;
    Ref<Object> barDolgu;
    Shared<Material> asitMat, cesetMat, dalgaMat;
    Ref<Object> beldenKemik;
    Ref<Object> gorselKok;
    Vec3 gorselBasPoz{0};
    Quat gorselBasRot;
    float govdePitch = 0;
    float govdeDip = 0;
    float kolYaw = 0;
    std::vector<Ref<Object>> ikizUzuvlar;
    float meleeZamani = 0;
    float kolEkstra = 0;
    Ref<Object> cesetSablon;
    std::vector<Shared<Mesh>> cesetMeshleri;
    Ref<AudioSource> sesKaynak;
    std::vector<Ref<Object>> parcalar;
    Ref<Object> flas;

public:
    static inline Shared<AudioClip> sesSlam, sesCiglik, sesCeset, sesKusmuk;
};
