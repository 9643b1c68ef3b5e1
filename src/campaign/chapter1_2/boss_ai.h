/// The burning eye's brain. It sleeps until its encounter wakes it, holds everyone still through
/// its introduction, and then, each frame, hurts a player who touches it, punishes one who stays
/// close, calls up minions, answers heavy damage with a leap, and every few seconds picks its next
/// attack: beams and orbs from afar, its body and falling rock up close, faster and fiercer once
/// half its health is gone.
///
/// Each attack is a sequence on this component. The beams, rings and warning lines that it tracks
/// go together when it is switched off or destroyed; a sequence whose objects are gone ends at its
/// next step.
#pragma once

#include "platform/scene/component.h"
#include "player/boss_roles.h"

#include <optional>

class AudioClip;
class AudioManager;
class CharacterController;
class Collider;
class EnemyAI;
class HealthSystem;
class Light;
class Line;
class Material;
class NavAgent;

namespace gozBoss {

/// The attacks that the brain takes turns with, numbered as it remembers the last one.
enum class Ortak { Yok = -1, Leap = 0, Orbs = 1, Beam = 2, Laser = 3 };

struct OrtakSecim {
    Ortak saldiri = Ortak::Yok;
    bool yaklas = false;  ///< Nothing fits: close in on the player instead.
};

/// The common attack for a draw `v` in [0, 1) at `d` metres from the player. No attack follows
/// itself: a repeat gives way to its fallback.
OrtakSecim OrtakSaldiriSec(float v, float d, bool leapHazir, bool lazerHazir, Ortak son);

/// Whether a beam from `o` along the unit `u`, `uzunluk` long, passes within `yaricap` of `p`,
/// ahead of its start and short of its end. Walls are not its business.
bool IsinGecer(Vec3 o, Vec3 u, float uzunluk, float yaricap, Vec3 p);

/// A number rounded as the brain retunes itself: halves to even.
int Yuvarla(float deger);

}  // namespace gozBoss

class BossAI : public Component, public ICampaignBoss, public IExecutionSilenced {
public:
    /// What its casts look for: the world, without the player, the enemies and triggers.
    static constexpr LayerMask engelMask = layers::allBut(layers::player, layers::enemy);

    bool savasAktif = false;  ///< Set by the encounter.

    Ref<Object> minyonPrefab;
    float spawnAraligi = 13;
    int maxMinyon = 4;
    int spawnAdet = 2;

    float leapCooldown = 10;
    int leapHasari = 24;
    float leapEtkiYaricapi = 3.2f;
    float halkaTakipHizi = 4.6f;  ///< How fast the leap's ring follows the player.
    float havaSuresi = 1.9f;      ///< Seconds aloft, while the ring follows,
    float kilitSuresi = 0.45f;    ///< and seconds that it then stays put.
    int misillemeEsigi = 90;      ///< Damage that it answers with a leap.

    float lazerCooldown = 9;
    float lazerSarjSuresi = 1.5f;
    float lazerSarjTakipHizi = 80;  ///< Degrees a second, while it aims,
    float lazerAktifSure = 2.4f;
    float lazerDonusHizi = 42;  ///< and while it fires.
    int lazerTikHasari = 6;

    float chargeTakipHizi = 55;
    float chargeKilitSuresi = 0.4f;
    float chargeHizi = 15;
    int chargeHasari = 22;
    float chargeCooldown = 5.5f;
    /// The columns that a charge can break. When empty, every "ArenaKolon…" that has a renderer.
    std::vector<Ref<Object>> dodgeKolonlari;

    int radyalIsinSayisi = 8;
    float radyalIsinKalinlik = 1;
    int radyalIsinHasari = 20;
    float radyalTelegraph = 1.2f;
    int radyalDalgaSayisi = 2;

    int supurgeKolSayisi = 2;
    float supurgeDonusHizi = 85;
    float supurgeSuresi = 7;
    float supurgeYuksekligi = 0.45f;  ///< Above the ground.
    float supurgeKalinlik = 0.55f;
    int supurgeHasari = 16;
    float supurgeCooldown = 12;

    float kampMenzil = 3.4f;  ///< Closer than this, the player is camping,
    float kampSuresi = 1.8f;  ///< and after this long, he is shoved.
    int savurmaHasari = 20;
    float savurmaCooldown = 6;

    float phase2CanOrani = 0.5f;
    float phase2TempoCarpani = 0.65f;  ///< On the time between attacks.

    float kayaYagmuruCooldown = 8;
    int kayaHasari = 14;
    float kayaHalkaYaricap = 1.7f;

    float agizYuksekligi = 0.95f;  ///< Where beams and orbs start, above its position.
    int mermiHasari = 8;
    float mermiHizi = 17;
    float isinTavanPayi = 0.55f;  ///< How far the mouth may sit above the player's middle.

    /// Tracks an effect, to be destroyed with the others. Returns it.
    Ref<Object> Efekt(Ref<Object> efekt);
    void EfektleriTemizle();
    /// Where it aims at the player: about his middle. Its own position when there is none.
    Vec3 HedefNokta();
    Vec3 AgizNoktasi();
    /// Whether the world stands between a point and the player.
    bool IsinYoluKapali(Vec3 from);
    /// The height of the ground under a point, or the point's own.
    static float ZeminUstu(Vec3 nokta);
    /// Waits so many seconds of game time.
    static Sequence BeklePhase(float saniye);

    /// The attacks, which the brain starts on itself. Each holds `OzelSaldirida` while it runs,
    /// but for the orbs, which fly on their own.
    Sequence FocusLazer();
    Sequence ChargeIsin();
    Sequence RadyalIsin();
    Sequence DonenSupurge();
    void UcluTop();
    Sequence OrbUcur(Vec3 baslangic, Vec3 yon, float hiz, int hasar);
    Sequence SuperLeap();
    Sequence SokDalgasi(Vec3 merkez);
    Sequence BossCharge();
    /// Breaks the column that was struck, or else the one nearest the boss.
    void KolonYik(Ref<Collider> carpilan);
    /// The arena's column that holds the struck collider, or else the active one nearest the
    /// boss. The columns are gathered the first time.
    Ref<Object> HedefKolon(Ref<Collider> carpilan);
    /// Throws the column's debris about, in its own material.
    void KolonuParcala(const Object& kolon);
    Sequence KampCezasi();
    Sequence Savrulma(Ref<CharacterController> cc, Vec3 yon);
    Sequence KayaYagmuru();
    Sequence KayaDus(Vec3 hedef, Ref<Object> halka, Shared<Material> mat);

    bool Faz2() const { return phase2; }
    bool OzelSaldirida() const { return ozelSaldirida; }

    /// An execution holds its body from now on: its attacks end where they are.
    void InfazdaSustur() override;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    bool GirisSuruyor();
    void GirisBaslat();
    void SaldiriBekcisi();
    void Izle();
    bool Faz2Gecti();
    bool Misilleme();
    bool Yakinda(float d);
    void MinyonSayaci();
    void Sec(float d);
    bool Faz2Sec(float d);

    void SinematikDondur();
    void SinematikCoz();
    void Dondur(Ref<EnemyAI> beyin);
    void SpawnMinyon();
    Sequence SpawnFlas(Vec3 nokta);
    Sequence Phase2Gecis();
    void Faz2Guclen();

    /// Stops the agent and holds the common brain from walking it on; `AjanDevam` lets both go.
    void AjanDur();
    void AjanDevam();
    void TutmayiBirak();
    /// Whether it still lives, for the attacks that move its body to end once it has fallen.
    bool Canli() const;
    Ref<HealthSystem> OyuncuCani() const;
    static void Cal(Shared<AudioClip> AudioManager::* klip, float ses);
    void Hasar(int miktar) const;

    bool IsinVurur(Vec3 o, Vec3 u, float uzunluk, float yaricap);
    Ref<Line> CizgiKur(std::string ad, Ref<Object> parent, Color renk, float bas, float son);
    static float EngeleKadar(Vec3 from, Vec3 yon, float uzunluk);
    void TozAt(Vec3 yon);

    /// The steps of the charge: the wind-up, one frame of the run (which returns what stands in
    /// its way, if anything), the crash into that, and the landing where it stopped.
    Sequence ChargeHazirlan(Vec3 yon, Vec3 olcek0);
    std::optional<Ref<Collider>> ChargeAdimi(Vec3 yon, float t, float zeminY);
    Sequence ChargeCarpmasi(Ref<Collider> carpilan, Vec3 yon);
    /// The steps of the leap that are not its aim: the rise, and the landing.
    Sequence LeapYuksel(Vec3 baslangic, Vec3 tepe);
    void LeapInisi(Vec3 inis);
    /// After a leap that came down on the player: throws him out from under its body, or settles
    /// beside him where a wall stops the throw.
    Sequence AltindanIt();
    /// How near the player's middle may come to its own, across, before he is inside its body.
    float GovdeMesafesi() const;
    void ChargeBitir(float zeminY);
    static Ref<Object> Halka(std::string ad, Vec3 merkez, float yaricap, Color renk);
    /// Whether a warning that changes `kere` times a second shows its bright colour `t` seconds in.
    static bool Yanik(float t, float kere);

    /// The steps of the radial beams: their centre, their bearings, which start from the player's
    /// when there is one, and the blast, with its orbs and its hit.
    Vec3 RadyalMerkez();
    std::vector<Vec3> RadyalYonler(int adet);
    void RadyalPatlat(const std::vector<Vec3>& yonler);

    /// The steps of the sweep: its arms, and one frame of their turn.
    std::vector<Ref<Line>> SupurgeKollariKur(Ref<Object> kok, int kollar);
    void SupurgeAdimi(const std::vector<Ref<Line>>& kolCizgileri, const Ref<Line>& iz, float aci,
                      float k, float& sonVurus);
    /// The steps of a sweep's frame: the ring on the ground, one arm laid along the ground up to
    /// the first wall (which returns its length), and whether the player stands in that arm.
    void SupurgeIziniCiz(Ref<Line> iz, float zeminY) const;
    float SupurgeKolunuCiz(Ref<Line> kol, Vec3 kaynak, Vec3 yon) const;
    bool SupurgeKolundaMi(Vec3 yon, float uzunluk) const;

    bool _girisOynatildi = false;
    float _girisBitis = 0;
    float _ozelBaslangic = 0;
    bool _oncekiOzel = false;
    Ref<Light> _arenaIsik;
    std::vector<Ref<EnemyAI>> _girisDonan;
    bool _girisCozuldu = false;
    bool _oyuncuEskiDokunulmaz = false;
    std::vector<Ref<Object>> _efektler;

    Ref<EnemyAI> ai;
    Ref<HealthSystem> health;
    Ref<NavAgent> agent;
    Ref<Object> player;
    Ref<HealthSystem> playerHealth;
    float spawnSayac = 4;
    float saldiriSayac = 2.5f;
    float touchSayac = 0;
    float leapSayacCd = 0;
    float lazerSayacCd = 0;
    bool ozelSaldirida = false;
    gozBoss::Ortak sonSaldiri = gozBoss::Ortak::Yok;
    int sonCan = 0;
    int hasarBirikimi = 0;
    Vec3 oyuncuOncekiPos{0};
    Vec3 oyuncuHiz{0};
    std::vector<Ref<Object>> minyonlar;
    bool phase2 = false;
    float kayaSayacCd = 0;
    float chargeSayacCd = 0;
    float supurgeSayacCd = 0;
    float kampSayac = 0;
    float savurmaCd = 0;
    Ref<CharacterController> _oyuncuCC;
};
