/// Rumetadra, the judge of time: the boss of the sixth chapter. He waits in the walled square
/// before the clock tower, untouchable, until the player comes within reach of him with the square
/// cleared; then his intro plays and he fights. Between his patterns the ordinary enemy brain
/// beside him chases and strikes; each idle frame the first pattern that is due starts and holds
/// him busy: the minute hand's sweep (second phase only), the leap, the time ring, the salvo of
/// arrows and the gear summon. At 45 % of his health time quickens into the second phase; at 35 %
/// he rewinds his own time once, unless the player hurts him enough or strikes him with the chain
/// hook meanwhile. He dies by shattering into shards of time, whether by the guns or by his
/// execution, and his fall opens the square's exits: it completes nothing itself.
///
/// The scene names his object "Rumetadra" and gives it an `EnemyAI`, a `HealthSystem`, a
/// `NavAgent`, a collider and a humanoid model whose animator has the triggers "Giris", "Taunt",
/// "Cagir", "Halka", "Salvo", "GeriSar" and "Slam".
#pragma once

#include "enemies/finishers/zaman_yargici.h"
#include "platform/scene/component.h"
#include "player/boss_roles.h"
#include "player/zincir_kanca.h"

class Animator;
class AudioClip;
class AudioSource;
class BossMuzikHost;
class Camera;
class EnemyAI;
class HealthSystem;
class Image;
class Light;
class Line;
class Material;
class NavAgent;
class Random;
class ZamanDonmus;

class Rumetadra : public Component,
                  public ICampaignBoss,
                  public IDeathSequence,
                  public IZamanYargici,
                  public IZincirHedefi {
public:
    /// After his brain, so that a brain that staggers as a pattern ends is seen staggered before
    /// another pattern can start.
    static constexpr int executionOrder = 1;
    /// The tower's light in the second phase.
    static constexpr Color ALTIN{1, 0.75f, 0.3f, 1};
    /// Every cover and camera test: all layers but 2, 3 and 6.
    static constexpr LayerMask ENGEL_MASKE = -77;

    float tetikMesafesi = 16;
    bool savasAktif = false;
    Ref<Object> arenaBariyeri;
    bool arenaTemizliginiBekle = true;
    Vec3 arenaMerkez{125, 0, 226};
    Vec2 arenaBoyut{70, 72};
    Vec3 arenaDogum{125, 1, 205};
    std::vector<Ref<Object>> acilacak;
    float ritimAraligi = 2.2f;

    float halkaCooldown = 9;
    float halkaTelegraf = 1.5f;
    float halkaYaricap = 7.5f;
    int halkaHasari = 16;
    float halkaYavaslatma = 0.4f;
    float halkaYavasSure = 3;

    float salvoCooldown = 5.5f;
    float salvoTelegraf = 0.75f;
    Ref<Object> okPrefab;
    int okSayisi = 5;
    float yelpazeAcisi = 42;
    float salvoCikisYuksekligi = 2.25f;

    Ref<Object> carkPrefab;
    float cagirmaCooldown = 18;
    int cagirmaAdet = 2;
    int maxCark = 4;

    float geriSarmaEsigi = 0.35f;
    float geriSarmaMiktari = 0.22f;
    float geriSarmaTelegraf = 3;
    float geriSarmaKesmeOrani = 0.1f;
    Ref<Object> tahtNoktasi;
    float zincirKesmePenceresi = 2.2f;

    Ref<Object> medkitPrefab;
    Ref<Object> cephanePrefab;

    float yelkovanCooldown = 15;
    float yelkovanTelegraf = 2.2f;
    float yelkovanSure = 4.2f;
    int yelkovanHasari = 24;
    float yelkovanYukseklik = 2.6f;
    float yelkovanKalinlik = 0.9f;
    float yelkovanMenzil = 80;

    float sicramaMesafesi = 9;
    float sicramaUzakSure = 1.5f;
    float sicramaCooldown = 7;
    float sicramaTelegraf = 0.9f;
    float sicramaYaricap = 3.6f;
    int sicramaHasari = 18;

    float gecisItmeYaricap = 9;
    int gecisHasari = 8;

    Ref<Object> saatKulesi;
    Ref<Light> kuleIsik;
    Shared<AudioClip> bossMuzik;
    Shared<AudioClip> bossMuzikFaz2;
    Shared<AudioClip> sesCan;
    Shared<AudioClip> sesCarpma;
    Shared<AudioClip> sesIsinlanma;
    Shared<Material> efektMat;
    float girisSigorta = 14;

    /// The rewind is channelling. The chain hook takes him as its target meanwhile, although his
    /// brain is off, and its strike breaks the rewind.
    bool geriSariyor = false;

    /// The patterns, in the order in which the loop tries them once the rhythm has had its say.
    enum class Desen { Yok, Yelkovan, Sicrama, Halka, Salvo, Cagirma };
    /// What the loop's choice reads, apart from the scene, so that it tests alone.
    struct Secim {
        float simdi = 0;
        bool ikinciFaz = false;
        bool sicramaHazir = false;
        float mesafe = 99;  ///< Straight-line, to the player.
        float sonrakiYelkovan = 0, sonrakiHalka = 0, sonrakiSalvo = 0, sonrakiCagirma = 0;
    };
    static Desen Sec(const Secim& s);
    /// Whether a hand that moved from bearing `onceki` to `simdi` passed over bearing `hedef`.
    /// Bearings are degrees and wrap.
    static bool AciGecti(float onceki, float simdi, float hedef);
    /// The triangle wave that rises from 0 to 1 and falls back over every 2 units.
    static float PingPong(float x);
    /// The health bar's fill `f` a frame of `dt` nearer to the health share `r`.
    static float BarAdimi(float f, float r, float dt);
    /// Where one of the phase change's supplies falls: on side −1 or +1 of the line from the
    /// square's centre to him, 14 m back from the centre toward the square's mouth.
    static Vec3 TakviyeNoktasi(Vec3 merkez, Vec3 boss, float taraf);

    /// Gives him his fight at once: his feet and brain on, the bar shown, the first patterns due.
    void SavasiBaslat();
    /// Whether an enemy other than himself holds the wake back.
    bool ArenaDusmaniVar() const;

    void OlumSekansi() override;
    void InfazBasladi() override;
    Ref<Object> InfazGogus() override;
    void InfazCan(float ses) override;
    void InfazCarpma(float ses) override;
    void InfazGeriSar() override;
    Ref<Object> InfazKirintisi(Vec3 konum, float boyut, Color renk) override;
    /// While he rewinds, his brain is off and the chain may still catch him.
    bool ZincireAcik() const override;

    /// The shock ring: a flat disc that grows from 0.5 m to `yaricap` in 0.45 s and fades.
    Sequence SokHalkasi(Vec3 poz, float yaricap, Color renk);
    /// Pushes the player along `yon`, slowing to a stop over `sure`.
    Sequence Itme(Vec3 yon, float hiz, float sure);
    /// `adet` shards of time burst from `merkez`, every third gold.
    void KirintiPatlat(Vec3 merkez, int adet);
    /// One shard of time, flying off at `hiz` for `omur` seconds.
    static void KirintiYarat(Vec3 konum, float boyut, Color renk, Vec3 hiz, float omur);
    /// The way a shard flies off: a random direction tipped `yukari` upward, normalised.
    static Vec3 KirintiYonu(Random& zar, float yukari);

    // The clock tower.
    void KuleBul();
    void KolHizi(float carpan);
    void KuleIsigi(float carpan, Color renk);
    Vec3 KuleZemin() const;
    float KuleGobek() const;
    Vec3 KadranNoktasi() const;

    bool Mesgul() const { return mesgul; }
    bool IkinciFaz() const { return ikinciFaz; }
    bool GeriSardi() const { return geriSardi; }
    bool ZincirKesti() const { return zincirKesti; }
    bool Bitti() const { return bitti; }
    bool Infazda() const { return infazda; }
    bool GirisOynuyor() const { return girisOynuyor; }
    bool ZincirBagli() const { return zincirBagli; }
    const std::vector<Ref<Object>>& Carklar() const { return carklar; }
    Ref<Object> BarKok() const { return barKok; }
    Ref<Image> BarDolgu() const { return barDolgu; }
    /// The pattern that runs, or the last to have run.
    Desen SonDesen() const { return sonDesen; }

    /// Starts a pattern as the loop does when it is due.
    void DesenBaslat(Desen desen);
    /// For the chain hook: his brain was struck while he rewinds.
    void ZincirSaplandi(Ref<EnemyAI> hedef);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void BarKur();
    void BarGuncelle(float dt);
    void UzakTakip(float dt);
    bool SicramaHazir() const;
    void ZincirBagla();
    void ZincirCoz();
    /// The hook's cooldown ends, so that a throw is ready at once.
    void ZincirHazirla();
    /// Locks the hook and hides its button, or gives both back.
    void ZincirKilitle(bool kilitle);

    void OzelBaslat();
    void OzelBitir();
    void Tetik(std::string_view ad) const;
    void SesCal(const Shared<AudioClip>& klip, float ses);
    Shared<Material> EfektMateryal(Color renk) const;
    void OyuncuHasar(int miktar) const;
    void Mesaj(std::string_view metin) const;
    bool Canli() const;
    float OyuncuyaMesafe() const;
    float OyuncuyaDuzMesafe() const;
    /// The nearest point of the navigation mesh within `yaricap`, or `nokta` itself.
    static Vec3 AgaOturt(Vec3 nokta, float yaricap, bool* bulundu = nullptr);

    Sequence Uyan();
    Sequence FazGecis();
    void Takviye();
    void TakviyeBirak(Ref<Object> sablon, float taraf);

    // The intro, the lock, the letterbox and the end.
    Sequence GirisSinematik();
    void GirisTemizle();
    Vec3 KameraNoktasi(Vec3 istenen, Vec3 hedef) const;
    void OyuncuKilitle(bool kilitle);
    void BantKur();
    Ref<Object> BantParca(bool ust);
    Sequence Bant(float bas, float son, float sure);
    void Bitir();
    void Faz2Temizle(bool yokEt);
    Sequence ZamanKirilmasi();
    void EkraniFlasla(Color renk, float alfa, float sure);
    Sequence FlasSol(Ref<Image> flas, float alfa, float sure);
    Ref<Light> AuraIsigi() const;

    // The patterns.
    Sequence ZamanHalkasi();
    Sequence Salvo();
    Sequence CarkCagir();
    Sequence Sicrama();
    Sequence Yelkovan();
    Sequence GeriSar();
    Ref<Object> HalkaGorsel();
    Ref<Object> HalkaGorsel2();
    Ref<Object> SicramaIsaret();
    void YelkovanKur();
    void SalvoCizgileriniGoster(Vec3 anaYon, float ilerleme);
    void SalvoCizgileriniGizle();
    float YelkovanCiz(Vec3 m, float aci, float alfa, float kalinlikOrani);
    bool OyuncuAcikta(Vec3 m) const;
    /// Sets the ring's disc, of that radius, on the ground at `merkez`.
    static void Disk(Ref<Object> disk, Vec3 merkez, float yaricap);

    Ref<EnemyAI> ai;
    Ref<HealthSystem> hs;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<Object> oyuncu;

    float sonrakiHalka = 0, sonrakiSalvo = 0, sonrakiCagirma = 0, sonrakiYelkovan = 0,
          sonrakiSicrama = 0;
    float sonDesenBitis = 0;
    float uzakSayac = 0;
    float sonrakiArenaUyari = 0;
    bool mesgul = false;
    bool ikinciFaz = false;
    bool geriSardi = false;
    bool zincirKesti = false;
    bool zincirBagli = false;
    bool bitti = false;
    bool sekansBasladi = false;
    bool girisOynuyor = false;
    float girisBaslangic = 0;
    bool infazda = false;
    Desen sonDesen = Desen::Yok;

    std::vector<Ref<Object>> carklar;
    std::vector<Ref<Line>> salvoCizgileri;
    std::vector<Ref<Component>> kilitliler;
    bool oyuncuKorumaBizden = false;
    Ref<Object> barKok;
    Ref<Image> barDolgu;

    Ref<Object> halkaGorsel, halkaGorsel2, yelkovanGorsel, sicramaIsaret;
    Shared<Material> halkaMat, salvoCizgiMat, yelkovanMat, yelkovanCekMat, sicramaMat;

    std::vector<Ref<ZamanDonmus>> kuleKollari;
    std::vector<Vec3> kolTaban;
    bool kollarToplandi = false;
    float kuleIsikTaban = -1;
    Color kuleIsikRenk = colors::white;

    Ref<ZincirKanca> baglananKanca;
    Ref<BossMuzikHost> muzikHost;
    Ref<AudioSource> sesKaynak;
    Ref<Object> sinKamGO, sinCanvas, bantUst, bantAlt;
};
