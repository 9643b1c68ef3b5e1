/// The samurai of the temple, fought as a sword duel. He walks up to the player, winds up strikes
/// with a glowing blade and lands them; the player blocks, parries, dodges or takes the hit. A
/// posture meter fills on blocks, parries and the player's hits and breaks his guard when full.
/// Health drives two phases (the second from 55 % down) and, at 14 %, a kneel that waits for the
/// finishing blow. His fight loop picks what he does; openings, staggers and the posture break run
/// beside it.
///
/// Without an animator whose graph has a "Saldir" trigger he is posed by hand: his spine and sword
/// arm are turned every frame on top of whatever the animator laid down.
#pragma once

#include "platform/scene/component.h"
#include "player/boss_roles.h"

class AudioClip;
class AudioSource;
class Animator;
class HealthSystem;
class Material;
class Renderer;
class Trail;

/// The rules of the duel on his side, apart from the scene, so that they test alone.
namespace ronin {

enum class Durum {
    Bekle,          ///< Before the fight.
    Yaklas,         ///< Approaching: the only state in which the loop starts anything.
    Telegraph,      ///< A strike's wind-up.
    Vurus,          ///< The strike.
    Toparlan,       ///< Recovering from a strike.
    Acik,           ///< Open to hits, after a block, a dodge or a missed great attack.
    Stagger,        ///< Reeling: hits count double.
    FazGecis,       ///< Changing phase: hits cost no health.
    Ultimate,       ///< The great attack, or summoning the ring of fire.
    FinisherBekle,  ///< Kneeling, waiting for the finishing blow.
    Olum,           ///< The finishing blow.
};

enum class SaldiriTipi {
    Yatay,      ///< Horizontal: the only strike that can be blocked.
    Dikey,      ///< Vertical.
    DashVurus,  ///< A lunge across the ground.
};

/// What the loop does in an attack slot.
enum class Secim { Bekle, Kalip, AlevCember, Ultimate, Dash };

/// The phase factor: waits and wind-ups are this much as long.
float FazCarpan(int faz);
/// The speed factor of walking.
float FazHiz(int faz);
/// The choice for attack slot `kalipIndex`, in phase `faz`, with the player `uzak` out of reach.
Secim SaldiriSec(int faz, int kalipIndex, bool uzak, int alevCemberSiklik);
/// The kind at a slot of the phase's pattern.
SaldiriTipi KalipTipi(int faz, int idx);
int KalipUzunlugu(int faz);
/// Damage dealt for a sword hit, by the state he is in; 0 when it costs him nothing.
int AlinanHasar(float hasar, Durum durum);
/// Damage of a strike that hits, when the guard is up or not.
int VurusHasari(int tamHasar, bool bloklanabilir, bool blokAcik);
/// The posture after `saniye` of decay, far from the player or not.
float PostureGerile(float posture, float saniye, float hiz, bool uzak);
/// Whether the guard that went up at `blokAcilis` meets a strike at `simdi` as a perfect parry.
bool PerfectParry(float simdi, float blokAcilis);

/// The wind-ups of the animation variants, for an animator's clips.
inline constexpr float varyantSureleri[4] = {1.3f, 1.39f, 1.03f, 0.5f};

}  // namespace ronin

class RoninBoss : public Component,
                  public ICampaignBoss,
                  public IDeathSequence,
                  public IFlinchControl {
public:
    using Durum = ronin::Durum;
    using SaldiriTipi = ronin::SaldiriTipi;

    /// After the animator, so that the hand-made pose lies on top of the clips.
    static constexpr int executionOrder = 10;
    /// Not translated.
    static constexpr const char* ad = "ZEFRAN";

    Ref<Object> katanaPivot;  ///< His sword, pivoted at the hand; the blade lies along its z.
    Ref<Renderer> katanaBlade;
    Ref<Object>
        ultimateHalka;  ///< A flat ring one unit across, shown while the great attack charges.
    Ref<Object> kask;   ///< The helmet that the finishing blow knocks off.
    float alevCemberYaricap = 8.5f;
    float alevCemberOmur = 14;
    int alevCemberSiklik = 7;  ///< In phase 2 every such attack slot is a ring of fire; 0 never.
    Vec3 arenaMerkez{0, 0.12f, 170};
    float arenaYaricap = 12;

    float postureMax = 100;
    float postureParry = 20;
    float posturePerfect = 38;
    float postureAgirVurus = 11;
    float postureHafifVurus = 4;
    float postureGerileme = 7;  ///< A second.
    float postureCokusSure = 3.2f;

    Shared<AudioClip> sesBossSaldiri;
    Shared<AudioClip> sesBossKombo;
    Shared<AudioClip> sesBossOlum;
    Shared<AudioClip> sesBossVurus;
    Shared<AudioClip> sesParry;
    Shared<AudioClip> sesPerfectParry;

    float yurumeHizi = 2.6f;
    float tercihMesafe = 2.4f;
    float vurusMenzili = 3;
    int yatayHasar = 16;
    int dikeyHasar = 22;
    int dashHasar = 20;
    int ultimateHasar = 34;
    float ultimateYaricap = 5.5f;
    float telegraphSure = 0.95f;
    float acikSure = 1.7f;
    float saldiriBekleme = 1.6f;

    /// Posture as a share of its most: on every gain, every frame of decay, and 0 after a break.
    Event<float> OnPostureDegisti;
    /// A strike's wind-up begins; whether it can be blocked.
    Event<bool> OnTelegraph;
    /// That wind-up ends, and the strike begins.
    Event<> OnTelegraphBitti;
    Event<int> OnFazDegisti;
    /// He kneels, and waits for the finishing blow.
    Event<> OnFinisherHazir;
    /// His fall has ended.
    Event<> OnOldu;

    /// Starts the fight once; later calls are ignored.
    void DovusBaslat();
    /// A sword hit of the player.
    void OyuncuVurdu(float hasar, bool agir);
    /// The player's counter-strike after a perfect parry.
    void RiposteVuruldu(float hasar);
    /// Only while he kneels.
    void FinisherUygula();

    Durum durum() const { return durum_; }
    int Faz() const { return faz_; }
    float Posture() const { return posture; }
    bool CokusAktif() const { return cokusAktif; }
    bool Oldu() const { return oldu; }
    int KalipIndex() const { return kalipIndex; }

    /// His health hands his death to `HealthOldu`.
    void OlumSekansi() override { HealthOldu(); }
    /// His hits show in his posture and his glow, not in a flinch.
    bool DarbeTepkisiUygun() const override { return false; }
    Ref<Object> FlinchModel() const override { return {}; }

private:
    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;

    // The fight loop and what runs beside it.
    Sequence AnaDongu();
    void YaklasAdim();
    void OyuncuyaDon(float hiz);
    void CemberIcindeTut();
    float OyuncuMesafe() const;
    void PostureEkle(float miktar);
    void PostureGerilet();
    void PostureBildir();
    void AcikBaslat(float sure);
    void StaggerBaslat();
    void CokusBaslat();
    Sequence AcikAkis(float sure);
    Sequence StaggerAkis();
    Sequence CokusAkis();
    Sequence FazGecisAkis(int yeniFaz);
    void KilicAlevlendir();
    void PozSur();
    /// Whether openings, staggers and breaks may still take him over.
    bool Serbest() const;

    // Attacks.
    Sequence KalipOynat(int idx);
    Sequence SaldiriAkis(SaldiriTipi tip);
    void VurusSonucu(SaldiriTipi tip, bool bloklanabilir);
    Sequence ParryTepki(bool perfect);
    Sequence KilicTokezle();
    void Kivilcim(bool perfect);
    void Kivilcim(Vec3 poz, bool buyuk);
    void SutunDarbesi(float yaricap);
    bool OyuncuBossaBakiyor() const;
    Sequence GeriSicraAkis();
    Sequence UltimateAkis();
    Sequence AlevCemberAkis();
    void OyuncuyaVur(int hasar);

    // The kneel and the end.
    /// Stops all that he does and plays his fall, once, whatever killed him.
    void HealthOldu();
    Sequence FinisherBekleAkis();
    Sequence KilicDus(Vec3 hedef);
    Sequence FinisherAkis();
    Sequence OlumAkis();

    void BladeParla(Color renk);
    void IzAc(bool ac);
    void Tetikle(std::string_view parametre, bool sifirla = false);
    void Cal(const Shared<AudioClip>& clip, float volume, float pitch);

    Ref<HealthSystem> health;
    Ref<Animator> anim;
    Ref<AudioSource> ses;
    Ref<Object> spine;
    Ref<Object> rArm;
    Ref<Object> rForeArm;
    Shared<Material> bladeMat;
    Ref<Trail> iz;
    Ref<Object> oyuncu;
    Ref<HealthSystem> oyuncuCan;

    Durum durum_ = Durum::Bekle;
    int faz_ = 1;
    float posture = 0;
    float sonPostureArtis = -99;
    bool cokusAktif = false;
    bool donguAktif = false;
    bool oldu = false;
    int acikVurusSayaci = 0;
    int kalipIndex = 0;
    int sonSaldiriTipi = -1;
    Shared<AudioClip> bekleyenSes;
    float kolKaldir = 0;
    float govdeEgil = 0;
    float govdeDon = 0;
    Color bladeBaz{2.2f, 0.25f, 0.1f, 1};
    bool klipModu = false;
    float hiz01 = 0;
    Vec3 sonPoz{0};
    bool olumBasladi = false;

    SequenceHandle acikCo;
    SequenceHandle staggerCo;
    SequenceHandle cokusCo;
};
