/// The skeleton king, the boss of the cursed necropolis. He sits frozen on his sword throne until
/// the player steps into his arena; then his intro shuts the door, he rises, leaps down and fights
/// in two phases. Between his special attacks the ordinary enemy brain beside him chases and
/// strikes; each frame the first special attack whose timer is full and whose distance band holds
/// starts, and holds him busy while it runs. He is kept inside the arena. At half health he screams
/// into his second phase; his death slows time, kills his minions, opens the exit and puts him back
/// on his seat, and the level completes 4 s after the killing blow.
///
/// The scene names his object with the prefix "IskeletKral", by which the finisher gives him the
/// king's execution, and gives him an `EnemyAI`, a `HealthSystem`, a `NavAgent`, colliders and a
/// humanoid model whose animator has the floats "Tip" and "Hiz" and the triggers "Saldir",
/// "SaldirAgir" and "Ciglik".
#pragma once

#include "platform/scene/component.h"
#include "player/boss_roles.h"

class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Component;
class EnemyAI;
class HealthSystem;
class Image;
class KralOturmaPozu;
class Light;
class Material;
class NavAgent;
class UiGroup;

class IskeletKral : public Component,
                    public ICampaignBoss,
                    public IDeathSequence,
                    public IKingBrain {
public:
    Ref<Animator> animator;
    Ref<Object> taht;
    Ref<Object> girisBariyer;
    Ref<Object> kapiSol;
    Ref<Object> kapiSag;
    float kapiKapanmaMesafe = 3.1f;
    Ref<Object> cikisBariyer;
    Ref<Object> dogusEfekt;
    std::vector<Ref<Object>> lanetGorseller;
    Ref<Object> minyonPrefab;
    Ref<Object> arenaMerkez;
    Ref<Object> tahtOturak;
    Ref<Object> inisNoktasi;
    Ref<Object> firlamaNoktasi;
    float faz2Oran = 0.5f;
    float dashAralik = 7;
    float dashHiz = 16;
    float dashYolGenislik = 1.1f;  ///< The lane that marks his charge on the ground.
    int dashHasar = 18;
    float slamAralik = 9.5f;
    float slamAralikFaz1 = 13;
    float slamYaricap = 6;
    int slamHasar = 26;
    float minyonAralik = 13;
    int maxMinyon = 3;
    float komboAralik = 5;
    float sicramaAralik = 12;
    int sicramaHasar = 30;
    float sicramaYaricap = 4;
    Ref<Object> kemikMermi;
    float salvoAralik = 7;
    int salvoAdet = 5;
    float hatAralik = 9;
    int hatHasar = 22;
    Vec2 arenaYariBoyut{18, 18};
    float girisPayi = 3;
    Shared<AudioClip> bossMuzik;
    Shared<AudioClip> sesDogus;
    Shared<AudioClip> sesNara;
    Shared<AudioClip> sesKilicSavurma;
    Shared<AudioClip> sesYereCakma;
    Shared<AudioClip> sesHasar;
    Shared<AudioClip> sesFaz2;
    Shared<AudioClip> sesOlum;
    float sesSeviyesi = 0.9f;

    /// The attacks, in the order in which the loop tries them.
    enum class Saldiri { Yok, Minyon, Slam, Sicrama, Salvo, Hat, Dash, Kombo };

    /// What the loop's choice reads, apart from the scene, so that it tests alone.
    struct Secim {
        bool faz2 = false;
        float d = 99;      ///< To the player.
        float menzil = 2;  ///< The enemy brain's attack range.
        bool kemikVar = true;
        float minyonT = 0, slamT = 0, sicramaT = 0, salvoT = 0, hatT = 0, dashT = 0, komboT = 0;
    };
    /// The first attack whose rule holds.
    Saldiri Sec(const Secim& s) const;

    void OlumSekansi() override;
    void InfazdaTut(bool tutulu) override { setEnabled(!tutulu); }

    void SesCal(const Shared<AudioClip>& klip, float carpan);
    void KurBar();
    bool ArenaIcinde(Vec3 nokta, float pay) const;
    void ArenayaHapset();
    Shared<Material> LanetMat();
    void SokDalgasi(Vec3 poz, float yaricap, float sure);
    Vec3 KameraNoktasi(Vec3 istenen, Vec3 hedef) const;

    bool SavasBasladi() const { return savasBasladi; }
    bool GirisOynuyor() const { return girisOynuyor; }
    bool Faz2() const { return faz2; }
    bool Oldu() const { return oldu; }
    bool Mesgul() const { return ozelMesgul; }
    /// The attack that runs, or the last to have run.
    Saldiri SonSaldiri() const { return sonSaldiri; }
    const std::vector<Ref<HealthSystem>>& Minyonlar() const { return minyonlar; }
    Ref<Object> BarKok() const { return barKok; }
    Ref<Image> BarFill() const { return barFill; }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void SaldiriBaslat(Saldiri saldiri);
    void Tetik(std::string_view ad) const;
    void TipAyarla(float tip) const;
    void CarpistiricilariAc(bool acik) const;
    void AjanDur() const;
    void OyuncuyaDon() const;
    void OyuncuyaVur(int hasar) const;
    void KilitleriAc();
    void HudGizle(bool gizli) const;
    void DuraklatmayaYerAc();
    void ZorlaKovala() const;
    Ref<Object> Telegraf(std::string ad, bool silindir, Vec3 poz);

    Sequence Faz2Gecis();
    Sequence SokDalgasiCo(Vec3 poz, float yaricap, float sure);
    Sequence IsikPatlat(Ref<Light> l);
    Sequence MuzikRampa(float hedef, float sure);

    // The intro and the death.
    Sequence Giris();
    void GirisiZorlaBitir();
    Ref<Object> BantYap(bool ust) const;
    Sequence BantAnim(Ref<Object> ust, Ref<Object> alt, float bas, float son, float sure);
    Sequence Olum();
    void CikisiAc();
    void IsiklariPatlat(float menzil, bool dahil);

    // The attacks.
    Sequence MinyonCagir();
    Sequence Slam();
    Sequence SicramaDarbe();
    Sequence KemikSalvo();
    Sequence LanetHatti();
    Sequence Dash();
    Sequence Kombo();

    Ref<AudioSource> sesKaynak;
    Ref<EnemyAI> ai;
    Ref<HealthSystem> health;
    Ref<NavAgent> agent;
    Ref<HealthSystem> oyuncuCan;
    Ref<Object> oyuncu;
    Ref<AudioSource> muzikKaynak;
    Ref<KralOturmaPozu> oturmaPozu;
    bool savasBasladi = false;
    bool faz2 = false;
    bool oldu = false;
    bool girisOynuyor = false;
    float girisBaslangic = 0;
    SequenceHandle girisCo;
    float dashT = 0, slamT = 0, minyonT = 0, komboT = 0, sicramaT = 0, salvoT = 0, hatT = 0;
    bool ozelMesgul = false;
    Saldiri sonSaldiri = Saldiri::Yok;
    std::vector<Ref<HealthSystem>> minyonlar;
    Ref<Object> barKok;
    Ref<Image> barFill;
    Shared<Material> _lanetMat;
    /// How far his theme has faded in; the music setting and the master volume scale it.
    float muzikPay = 0;
    void MuzikYaz();

    // What the intro holds across its steps.
    std::vector<Ref<Component>> kilitli;
    bool oyuncuKorumaBizden = false;
    // His sword, which his execution tears from his hand, as his hand held it.
    Ref<Object> kilic;
    Ref<Object> kilicEl;
    Vec3 kilicPoz{0};
    Quat kilicRot{};  ///< The player's shield is the intro's to lower.
    Ref<Object> sinGO;
    Ref<Object> bantKanvas;
    Ref<Object> bantUst, bantAlt;
    // The HUD, hidden under the bars, and what it showed before.
    Ref<UiGroup> hudGrup;
    float hudAlfa = 1;
    bool hudDokunulur = true;
    bool duraklatildi = false;
};
