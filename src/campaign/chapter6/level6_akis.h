/// Chapter six's story: everything from the scene's start to the moment the player is free in the
/// city. The cinematic in the diner, the fight on the keeper's chain, the hook torn out of the
/// chest and kept as the chain hook, its card and tutorial, the court's ship crashing into the
/// street and the first waves. A checkpoint of the scene skips all of it but the waves.
///
/// It runs from its own callbacks and the skip button it builds; nothing else calls it. Every
/// scene object it uses may be missing: only what needs it is left out.
#pragma once

#include "platform/scene/component.h"

#include <map>
#include <string>
#include <vector>

class AudioClip;
class AudioSource;
class BekciAnim;
class Camera;
class CameraShake;
class CharacterController;
class EnemyAI;
class FinisherSystem;
class Graphic;
class HealthSystem;
class Image;
class Label;
class Material;
class MobileLookController;
class PlayerController;
class Trail;
class UiGroup;
class WeaponSystem;
class ZincirCizici;
class ZincirKanca;

class Level6Akis : public Component {
public:
    /// A tug pulls only a player farther than this from the holder.
    static constexpr float CEKISTIRME_ASGARI = 3.5f;
    /// The keepers' cyan: their lines, the hints, the tutorial's arrow and light.
    static constexpr Color BEKCI_RENK{0.45f, 0.95f, 1, 1};
    /// A checkpoint west of this plays the first waves again.
    static constexpr float ilkDalgaSiniri = 26;
    /// The seated eye's height.
    static constexpr float oturmaYuksekligi = 1.12f;
    /// Unscaled seconds into the cinematic before a tap skips it.
    static constexpr float atlamaGecikmesi = 1;

    Ref<Object> sinemaKok;  ///< Found by the name "L6_Sinema" when empty.
    /// The keepers of the opening, at most three; the first throws the hook and holds the chain.
    std::vector<Ref<EnemyAI>> introBekciler;
    Ref<EnemyAI> tutorialBekci;
    Ref<Object> cikisEngeli;  ///< Keeps the player by the diner until the court has come.
    std::vector<Ref<Object>> sonrakiDalgalar;
    Ref<Object> devamNoktasi;  ///< Found by the name "DevamNoktasi" when empty.

    Shared<AudioClip> ugultuSes, patlamaSes, derinPatlamaSes, camSes, isinlanmaSes, stingerSes;
    Shared<AudioClip> isirmaSes, citirSes, yudumSes, saplanmaSes, zincirSes, kapakSes;
    float efektSes = 0.85f;
    /// The hero's lines; without one its subtitle stays for a fallback time.
    Shared<AudioClip> voSonunda, voIsim, voYolAl, voIseYarar;
    Shared<Material> atesIziMat, camKirikMat;

    float zincirBoyu = 7;  ///< Metres of chain between the holder and the chest.
    float cekistirmeAraligi = 3.4f;
    int cekistirmeHasari = 4;
    int saplanmaHasari = 15;

    /// The skip button's handler.
    void AtlamaIstegi();

    /// True while a skip has been taken and the cinematic has not ended yet: every wait ends.
    bool Kesildi() const { return atlandi && !sinemaBitti; }
    bool Atlandi() const { return atlandi; }
    bool SinemaBitti() const { return sinemaBitti; }
    bool ZincirTakili() const { return zincirTakili; }
    bool DovusBasladi() const { return dovusBasladi; }
    bool Bitti() const { return bitti; }
    bool IlkDalgalarBasladi() const { return ilkDalgalarBasladi; }
    Ref<ZincirCizici> IntroZincir() const { return introZincir; }
    Ref<Object> IntroKanca() const { return introKanca; }

    /// The chain's sag for a player `d` metres from the holder on a chain `boy` long: slack near
    /// him, taut at its full length.
    static float ZincirSarkmasi(float d, float boy);
    /// The keepers' voice: 1.7 s at 22,050 Hz of a wobbling, clicking drone. Made once a run.
    static Shared<AudioClip> BekciSesi();
    static std::vector<float> BekciSesiOrnekleri(Random& zar);
    /// The point of a quadratic curve from `a` through control `m` to `b`.
    static Vec3 Egri(Vec3 a, Vec3 m, Vec3 b, float s);
    /// Seconds that the court's ship takes to come down.
    static constexpr float mahkemeUcusu = 4.2f;
    /// Where the court's ship is `t` seconds into its flight to its wreck at `hedef`.
    static Vec3 MahkemeYolu(float t, Vec3 hedef);
    /// The tutorial's hint for the angle between the view and the keeper, and whether a press
    /// would catch it: press, or aim.
    static std::string_view TutorialIpucu(float aci, bool yakalar);

private:
    // The set-up and the toolkit.
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void Bul();
    void SesKur();
    void UIKur();
    void HudUygula();
    void Kilitle(bool kilitli);
    void KancaBul();
    void KancaKilidi(bool kilitli);
    void KancaButonu();
    void KancayiAc();
    void OkTakip();
    Sequence Bekle(float s);
    Sequence BekleKadar(float an);
    static float Sure(const Shared<AudioClip>& klip, float yedek);
    void Seslendir(const Shared<AudioClip>& klip);
    void FxCal(const Shared<AudioClip>& klip, float ses, float perde);
    Sequence SesRampa(Ref<AudioSource> kaynak, float sesBas, float sesSon, float sure,
                      float perdeBas, float perdeSon);
    Sequence SolgunGrafik(Ref<Graphic> g, float a, float b, float sure);
    Sequence Solgun(Ref<Image> image, float a, float b, float sure);
    Sequence SolgunYazi(Ref<Label> yazi, float a, float b, float sure);
    Sequence Flas(Ref<Image> image, Color renk, float tepe, float sure);
    void Altyazi(std::string_view metin, Color renk = colors::white);
    void AltyaziGizle();
    void AltyaziGizleAni();
    void IpucuSabit(std::string_view metin, Color renk);
    void Ipucu(std::string_view metin, Color renk, float sure);
    Sequence IpucuAkis(std::string metin, Color renk, float sure);
    void OkGoster(bool goster);
    void Sarsinti(float sure, float guc);
    void BakisAyarla(Vec3 nokta, float karisim);
    Sequence BakisaDon(Vec3 nokta, float sure);
    Sequence BakisPitch(float aci, float sure);
    Sequence PitchSifirla(float sure);
    float KameraPitch() const;
    void KameraPitchKoy(float derece);

    // The skip, the cinematic's end and the resume.
    void PropSifirla();
    Sequence AtlamaSonu();
    void SinemaBitir();
    void BekciyiUyandir(Ref<EnemyAI> bekci, bool lider);
    void BekciyiSakla(Ref<EnemyAI> bekci);
    void KontrolNoktasindanDevam(Vec3 nokta);

    // The cinematic.
    Sequence Perde1();
    void OyuncuyuOturt();
    void Isinla(Vec3 konum, float yaw);
    Sequence AyagaKalk(float sure);
    Sequence PropAgza(Ref<Object> prop, float sure, Shared<AudioClip> klip, int kez, float aralik);
    Sequence TepsiTitret(float sure);
    Sequence IsikTitret(float sure);
    Vec3 UfoGorusNoktasi() const;
    Sequence UfoDusur();
    void UfoSonDurum();
    Ref<Trail> IzEkle(Ref<Object> hedef);
    void CamlariKir();
    Sequence ArabaDevir();
    Sequence UfoKapakAc();
    void KapakAcik();
    Sequence BekcilerGelsin();
    void BekcileriYerlestir();
    Vec3 OrtaNokta() const;
    Sequence BekciSoyle(Ref<BekciAnim> anim, std::string satir, float tut);
    Sequence KancaSapla(Ref<EnemyAI> lider, Ref<BekciAnim> anim);
    void ZincirKur(Ref<EnemyAI> lider, Ref<BekciAnim> anim);
    void ZincirTak();
    Ref<EnemyAI> Lider() const;
    static Ref<BekciAnim> Anim(Ref<EnemyAI> bekci);
    void YuzunuDon(Ref<Object> bekci) const;

    // The chain fight, the hook and the card.
    Sequence DovusIzle();
    void ZincirGer();
    Sequence Cekistir(Ref<EnemyAI> lider);
    void ZinciriDusur();
    Sequence ZincirYereDus();
    Sequence ZinciriCikar();
    Sequence YetenekKarti();
    static bool Olu(Ref<EnemyAI> bekci);

    // The tutorial, the court and the first waves.
    void TutorialHazirla();
    Sequence Tutorial();
    void TutorialBitti();
    Sequence MahkemeGeliyor();
    Sequence IlkDalgalarSirali();
    void IlkDalgalariBaslat();
    Sequence BaslikKarti();

    Ref<Object> oyuncu;
    Ref<CharacterController> karakter;
    Ref<PlayerController> kontrol;
    Ref<MobileLookController> bakis;
    Ref<WeaponSystem> silah;
    Ref<FinisherSystem> infaz;
    Ref<HealthSystem> can;
    Ref<ZincirKanca> kanca;
    Ref<Camera> kamera;
    Ref<Object> kam;
    Vec3 kamDinlenme{0};
    Ref<Object> silahTutucu, silahEller;
    Ref<Object> gogusNokta;
    Ref<UiGroup> hudGrup;
    Ref<Object> mahkemeCokus;

    // The cinematic's objects, found by name.
    Ref<Object> oturma, tepsi, burger, patates, icecek, pencereBakis, ufo, ufoKapak, ufoBas;
    Ref<Object> ufoSon, ufoIsigi, kraterGrup, kirikCamlar, camKirikNokta, araba, salonIsiklari;
    Ref<Object> bekciCikis;
    Ref<Object> bekciGiris[3];
    struct Poz {
        Vec3 konum;
        Quat donus;
    };
    std::map<Ref<Object>, Poz> propPozlari;

    Ref<Object> uiKok;
    Ref<Image> kizil, flas, karartma, tutorialOk;
    Ref<Label> kartUst, kartAlt, altYazi, ipucu, yetenekBaslik, yetenekAd, yetenekAcik, atlaYazi;
    Ref<Object> atlaButon;

    Ref<AudioSource> vo, ugultu;
    std::vector<Ref<AudioSource>> fx;
    int fxSira = 0;

    bool atlandi = false;
    bool sinemaBitti = false;
    bool zincirTakili = false;
    bool dovusBasladi = false;
    bool bitti = false;
    bool ufoDustu = false;
    bool camKirildi = false;
    bool bekcilerIceride = false;
    bool ilkDalgalarBasladi = false;
    bool hudGizli = false;
    bool sonDuraklat = false;
    bool liderDustu = false;
    float atlamaHazir = infinity;
    float sonrakiCekistirme = infinity;
    Vec3 dusmusZincirUcu{0};
    SequenceHandle sinema, altyaziAkis, ipucuAkis;
    Ref<ZincirCizici> introZincir;
    Ref<Object> introKanca;
};
