/// The king of hell, the boss of the fifth chapter. He sits frozen on his throne until the player
/// comes near the arena's centre; then his intro flies the camera past the statues of his throne
/// room, each of which bows and sends a soul into his eye, and he rises and leaps down. He fights
/// in three phases: between his special attacks the ordinary enemy brain beside him chases and
/// strikes, and each frame the first special attack whose timer is full and whose distance band
/// holds starts and holds him busy. In the third phase his eye shield lets half of the damage
/// through, but for the windows after his laser sweep; a sweep that ends with him low on health
/// staggers him, which opens his execution.
///
/// The scene names his object with the prefix "KralCehennem", by which the finisher gives him the
/// king's execution, and gives him an `EnemyAI`, a `HealthSystem`, a `NavAgent`, colliders and a
/// humanoid model whose animator has the float "Hiz", the triggers "Saldir", "SaldirHizli",
/// "SaldirAgir", "Ciglik" and "Oldu" and the state "Dogus" (his rise).
#pragma once

#include "platform/scene/component.h"
#include "player/boss_roles.h"

#include <functional>

class Animator;
class AudioClip;
class AudioSource;
class BossMuzikHost;
class EnemyAI;
class HealthSystem;
class Image;
class Label;
class Light;
class Line;
class Material;
class UiGroup;
class NavAgent;
class KralOturmaPozu;

class KralCehennem : public Component,
                     public ICampaignBoss,
                     public IDeathSequence,
                     public IKingBrain {
public:
    Ref<Animator> animator;
    Ref<Object> tahtOturak;
    Ref<Object> inisNoktasi;
    Ref<Object> arenaMerkez;
    Ref<Object> girisBariyer;
    Ref<Object> gozObje;
    Ref<Light> gozIsik;
    Ref<Object> olumSonrasiAc;
    std::vector<Ref<Object>> bossHeykelleri;
    float finisherOran = 0.12f;
    Ref<Object> emberMinyonPrefab;
    Ref<Object> zombiMinyonPrefab;
    int maxMinyon = 3;
    float tetikMesafe = 14;
    float faz2Oran = 0.7f;
    float faz3Oran = 0.35f;
    Ref<Object> kemikMermi;
    Shared<AudioClip> sesDogus;
    Shared<AudioClip> sesNara;
    Shared<AudioClip> sesKilic;
    Shared<AudioClip> sesSlam;
    Shared<AudioClip> sesHasar;
    Shared<AudioClip> sesEnrage;
    Shared<AudioClip> sesOlum;
    Shared<AudioClip> bossMuzik;
    Ref<Object> cephanePrefab;
    Ref<Object> medkitPrefab;
    float takviyeYaricap = 13;
    float nefesPayiFaz1 = 1.1f;
    float nefesPayiFaz2 = 1.5f;
    float nefesPayiFaz3 = 1.3f;

    /// What his death does in place of reporting the boss victory. Unset, it starts the scene's
    /// `CehennemCokusu`, so that the escape follows his fall; in a scene without one the victory
    /// is reported and the level completes 4 s later.
    std::function<void()> olumKancasi;
    /// Barriers that his death takes away, besides the arena's entry barrier and the barrier of
    /// the scene's `TahtOdasiKapisi`.
    std::vector<Ref<Object>> olumdeKaldir;

    /// The attacks, in the order in which the loop tries them.
    enum class Saldiri {
        Yok,
        Lazer,
        ZombiMinyon,
        AlevCemberi,
        EmberMinyon,
        Slam,
        Salvo,
        Dash,
        Kombo
    };

    /// What the loop's choice reads, apart from the scene, so that it tests alone.
    struct Secim {
        int faz = 1;
        float d = 99;      ///< To the player.
        float menzil = 2;  ///< The enemy brain's attack range.
        bool kemikVar = true;
        bool emberVar = true;
        bool zombiVar = true;
        float dashT = 0, komboT = 0, salvoT = 0, cemberT = 0, minyonT = 0, slamT = 0, lazerT = 0;
    };
    /// The first attack whose rule holds.
    static Saldiri Sec(const Secim& s);
    /// What the eye shield gives back of a frame's loss: half of it, rounded half to even, unless
    /// the loss is 500 or more.
    static int KalkanIadesi(int kayip);
    /// The beam's damage to a player this far from it, in a frame this long: 2 for each sixtieth
    /// of a second in it, whatever the frame rate, the fractions kept in `birikim` until they make
    /// a whole; none on a frame in which no time passes, as while the game is paused.
    static int LazerHasari(float kareSuresi, float mesafe, float& birikim);

    /// Starts an attack as the loop does when its rule holds, and sets its timer to 0.
    void SaldiriBaslat(Saldiri saldiri);

    void OlumSekansi() override;
    /// While his execution holds him his own loop stands still. It tears his sword from his hand:
    /// where it was is kept, so that his fall can give it back.
    void InfazdaTut(bool tutulu) override;
    void BarGarantile();
    void SesCal(const Shared<AudioClip>& klip, float ses);

    bool SavasBasladi() const { return savasBasladi; }
    bool Oldu() const { return oldu; }
    bool Mesgul() const { return ozelMesgul; }
    bool Korumali() const { return korumali; }
    int Faz() const { return faz; }
    /// The attack that runs, or the last to have run.
    Saldiri SonSaldiri() const { return sonSaldiri; }
    Ref<Object> BarKok() const { return barKok; }
    Ref<Image> BarFill() const { return barFill; }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void KurBar();
    /// While his intro hides the HUD, the pause panel on the HUD's canvas shows when it opens.
    void GiristeDuraklatmayaYerAc();
    void GozGuncelle(float dt);
    void BarGuncelle(float dt);
    void KalkanUygula();
    void HasarSesi();
    /// Starts one of his sequences that his death must cut short.
    void Kos(Sequence sequence);
    void SaldirilariDurdur();
    void FazTakviyesi(int fazNo);
    void BirakMalzeme(Ref<Object> sablon, Vec3 merkez, float aci, std::string ad);
    void Tetik(std::string_view ad) const;
    void AjanDur();
    void AjanSur();
    void Carpistiricilar(bool acik, bool pasifler) const;
    void OyuncuyaVur(int hasar) const;
    Shared<Material> EfektMat(Color renk, bool katkili) const;
    Vec3 GozNoktasi() const;
    void SokDalgasi(Vec3 poz, float yaricap);
    /// The circle about `merkez` in its horizontal plane.
    static void CemberCiz(Line& cizgi, Vec3 merkez, float yaricap);

    Sequence FazGecis(int yeniFaz);
    Sequence TakviyeDusus(Ref<Object> nesne, Vec3 hedef);
    Sequence IsikRampa(float bas, float son, float sure);

    // The intro and the death.
    Sequence Giris();
    Sequence KameraUcus(Ref<Object> kamera, Vec3 hedefPoz, Vec3 bakNokta, float sure);
    Sequence RuhUcusu(Vec3 cikis, Color renk);
    Sequence HeykelEgil(Ref<Object> heykel);
    Sequence Olum();
    /// The sword that ran him through goes back into his hand, its curse spent, and so goes with
    /// his body.
    void KiliciGeriAl();

    // The attacks.
    Sequence Kombo();
    Sequence YumusakDon(Vec3 yon, float sure);
    Sequence Dash(int adet);
    Sequence KemikSalvo();
    Sequence Slam();
    Sequence TehlikeHalkasi(Vec3 poz, float yaricap, float sure);
    Sequence SokDalgasiCo(Vec3 poz, float yaricap);
    Sequence AlevCemberi();
    Sequence MinyonCagir(Ref<Object> sablon, int adet);
    Sequence LazerSupurmeDongusu();

public:
    /// The world bounds of a statue's renderers, or a 2 m box 1.5 m above it without any.
    static Bounds HeykelSinir(const Object& heykel);

private:
    Ref<EnemyAI> ai;
    Ref<HealthSystem> health;
    Ref<NavAgent> agent;
    Ref<HealthSystem> oyuncuCan;
    Ref<Object> oyuncu;
    Ref<AudioSource> sesKaynak;
    Ref<BossMuzikHost> muzikHost;
    Ref<KralOturmaPozu> oturmaPozu;
    /// The HUD that his intro hides, while it does, and whether the pause panel showed it.
    Ref<UiGroup> girisHud;
    bool girisDuraklatildi = false;
    bool savasBasladi = false;
    bool oldu = false;
    bool korumali = false;
    float gozAcikOlcek = -1;
    int sonCanTakip = -1;
    Vec3 sonKarePoz{0};
    int faz = 1;
    float nefesBitis = 0;
    bool _mesguldu = false;
    bool ozelMesgul = false;
    float dashT = 0, komboT = 0, salvoT = 0, cemberT = 0, minyonT = 0, slamT = 0, lazerT = 0;
    Saldiri sonSaldiri = Saldiri::Yok;
    Ref<Image> barFill;
    Ref<Object> barKok;
    Ref<Label> fazYazi;
    int sonHasarSes = 0;
    /// His attacks and their effects, which his death stops; the sweep's among them.
    std::vector<SequenceHandle> saldirilar;
    SequenceHandle lazerCo;
    std::vector<Ref<Object>> cagrilanlar;  ///< The minions he called up, who die with him.
    float lazerBirikim = 0;                ///< The beam's damage not yet dealt, short of a whole.
    int durdurma = 0;                      ///< Stops under way: the brain is held while any is.
    bool kilitOnce = false;                ///< Whether the brain was held before the first of them.
    /// His sword, its hand and its place in it, as they were when his execution began.
    Ref<Object> kilic;
    Ref<Object> kilicEl;
    Vec3 kilicPoz{0};
    Quat kilicRot;
};
