#include "campaign/story/zincir_diregi.h"

#include "campaign/story/bolge_uyandirici.h"
#include "campaign/story/zincir_cizici.h"
#include "campaign/story/zincir_kapisi.h"
#include "campaign/story/zincir_sesleri.h"
#include "enemies/finishers/finisher_system.h"
#include "feedback/effects/efektler.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/ses_3d.h"
#include "hud/ui_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/post_volume.h"
#include "platform/render/renderer.h"
#include "player/camera_shake.h"
#include "player/mobile_look_controller.h"
#include "player/player_controller.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"

namespace {

constexpr int EnCokKare = 300;
constexpr float EnKisaKare = 0.004f;
constexpr float VarsayilanFov = 60;
constexpr float DarbeOlcegi = 0.02f;
constexpr float TakipSuresi = 0.1f;
constexpr Color KivilcimRengi{1, 0.55f, 0.15f, 1};
constexpr Color SonukGovde{0.16f, 0.15f, 0.15f, 1};
constexpr Color SogukZincir{0.9f, 0.88f, 0.85f};  ///< Over the iron of its rings.
constexpr float CehennemSuresi = 2.2f;
constexpr float FiltrePayi = 0.45f;
/// Every layer but the player's and the enemies'.
constexpr LayerMask DunyaMaskesi = layers::allBut(layers::player, layers::enemy);

void Goster(const Ref<Object>& nesne, bool gorunur)
{
    if (nesne)
        nesne->setActive(gorunur);
}

/// The body of a broken post: its fire gone out.
void Karart(Renderer& govde)
{
    const Shared<Material> malzeme = govde.ownMaterial();
    malzeme->set(Property::emissionColor, colors::black);
    malzeme->setColor(SonukGovde);
}

void Etkinlestir(const Ref<Component>& parca, bool acik)
{
    if (parca)
        parca->setEnabled(acik);
}

Vec3 Bezier(Vec3 a, Vec3 kontrol, Vec3 b, float u)
{
    return square(1 - u) * a + 2 * u * (1 - u) * kontrol + square(u) * b;
}

/// The break's shake takes the leaning camera as its rest; it must settle where the camera is put
/// back, or it would leave the view leaning.
void ShakeBaseAt(const Ref<Object>& kamera)
{
    if (const Ref<CameraShake> sarsinti = kamera->get<CameraShake>())
        sarsinti->TabaniTazele();
}

Ref<PostVolume> CehennemFiltresi(Color renk)
{
    const Ref<PostVolume> filtre = Object::create("CehennemRenkFiltresi")->add<PostVolume>();
    filtre->weight = 0;
    filtre->priority = 50;
    filtre->colorFilter = Color{1 + (renk.r - 1) * FiltrePayi, 1 + (renk.g - 1) * FiltrePayi,
                                1 + (renk.b - 1) * FiltrePayi, 1};
    return filtre;
}

/// Hell's light over the lights that are in the scene now: their colours as they were, and the
/// colour filter that it brings, still without weight.
class CehennemIsiklari {
public:
    explicit CehennemIsiklari(Color renk) : hedef(renk), filtre(CehennemFiltresi(renk))
    {
        for (const Ref<Light>& isik : findAll<Light>())
            isiklar.push_back({isik, isik->color});
    }

    /// `k` of the way in: the filter at that weight, and each light but the sun's that far
    /// towards hell's colour, which it comes within 15 % of.
    void Uygula(float k) const
    {
        filtre->weight = k;
        for (const auto& [isik, renk] : isiklar) {
            if (isik && isik->type != LightType::Directional)
                isik->color = lerp(renk, hedef, clamp01(0.85f * k));
        }
    }

private:
    struct Eski {
        Ref<Light> isik;
        Color renk;
    };

    Color hedef;
    Ref<PostVolume> filtre;
    std::vector<Eski> isiklar;
};

}  // namespace

/// Where the player's body faces, where the camera stands and how wide it sees, in a pull.
struct ZincirDiregi::CekimPozu {
    Quat govde;
    Quat kamRot;
    Vec3 kamPos{0};
    float fov = 0;
};

/// The pull's working values, shared by its steps.
struct ZincirDiregi::Cekim {
    bool bakisAcikti = false;
    bool hareketAcikti = false;
    bool infazAcikti = false;
    Ref<Object> balta;
    /// The finisher's arms, whose right hand swings the axe.
    ArmsRig kollar;
    Ref<Object> silahTutucu;

    /// Before the swing, through it, and as the swing left them, to come back from.
    CekimPozu eski, hedef, son;

    Vec3 baltaBas{0.38f, -0.46f, 0.6f};
    Quat baltaBasR = euler(12, -18, -10);
    Vec3 baltaKalkis{0.5f, 0.22f, 0.5f};
    Quat baltaKalkisR = AgizRotasyonu({0.62f, 0.52f, -0.5f}, {-0.55f, -0.78f, 0.3f});
    Vec3 bezA{0}, kontrol{0}, baltaVurus{0}, baltaSon{0};
    Quat baltaVurusR;

    /// The axe at `pos`, turned by `rot`, in the right hand of the finisher's arms.
    void BaltaKoy(Vec3 pos, Quat rot)
    {
        if (balta)
            balta->setLocalPose(pos, rot);
        kollar.HoldHaft(balta);
    }
};

Quat ZincirDiregi::AgizRotasyonu(Vec3 sap, Vec3 kesim)
{
    const Vec3 ileri = normalized(sap);
    const Vec3 kenar = normalized(kesim - ileri * dot(kesim, ileri));
    return lookRotation(ileri, cross(kenar, ileri));
}

Sequence ZincirDiregi::Gecis(float sure, std::function<void(float)> adim)
{
    float t = 0;
    for (int kare = 0; t < sure && kare < EnCokKare; ++kare) {
        t += std::max(clocks::realDelta(), EnKisaKare);
        adim(clamp01(t / sure));
        co_await nextFrame();
    }
    adim(1);
}

void ZincirDiregi::onStart()
{
    KamerayiTazele();
    if (zincir) {
        zincirMat = zincir->KendiMalzemesi();
        zincirTaban = zincir->noktalar;
    }
    if (!kopmaKlip)
        kopmaKlip = ZincirSesleri::SentezKopma();
}

void ZincirDiregi::KamerayiTazele()
{
    if (!oyuncu)
        oyuncu = findByTag("Player");
    kam = oyuncu ? oyuncu->getInChildren<Camera>() : Ref<Camera>{};
    if (!kam)
        kam = Camera::main();
    kamPivot = kam ? kam->object() : Ref<Object>{};
}

bool ZincirDiregi::VurulabilirMi()
{
    if (kirildi || cekimAktif || !isEnabled() || !oyuncu || !zincirUcu)
        return false;
    const Vec3 yon = flat(position() - oyuncu->position());
    if (length(yon) > etkilesimMenzili)
        return false;
    if (!kamPivot)
        KamerayiTazele();
    if (!kamPivot)
        return true;
    return dot(normalized(flat(kamPivot->forward())), normalized(yon)) > bakisEsigi;
}

float ZincirDiregi::OyuncuyaMesafe() const
{
    return oyuncu ? distance(position(), oyuncu->position()) : std::numeric_limits<float>::max();
}

void ZincirDiregi::BaltayiSavur()
{
    if (VurulabilirMi())
        start(BaltaCekimi());
}

void ZincirDiregi::KontrolleriAl(Cekim& c)
{
    bakis = oyuncu->get<MobileLookController>();
    hareket = oyuncu->get<PlayerController>();
    infaz = oyuncu->get<FinisherSystem>();
    c.bakisAcikti = bakis && bakis->isEnabled();
    c.hareketAcikti = hareket && hareket->isEnabled();
    c.infazAcikti = infaz && infaz->isEnabled();
    Etkinlestir(bakis, false);
    Etkinlestir(hareket, false);
    Etkinlestir(infaz, false);
    if (infaz) {
        c.balta = infaz->axeRig;
        c.silahTutucu = infaz->weaponHolder;
        Goster(infaz->finisherButton, false);
    }
}

void ZincirDiregi::KontrolleriVer(const Cekim& c) const
{
    Etkinlestir(bakis, c.bakisAcikti);
    Etkinlestir(hareket, c.hareketAcikti);
    Etkinlestir(infaz, c.infazAcikti);
}

/// The view turns to the post as the axe rises, the axe swings down on the chain, the game freezes
/// on the blow and runs slow through the follow-through, and the view comes back.
Sequence ZincirDiregi::BaltaCekimi()
{
    KamerayiTazele();
    if (!oyuncu || !kamPivot || !zincirUcu) {
        logWarning("[ZincirDiregi] Kamera/hedef bulunamadi, cekim iptal: {}", direkAdi);
        co_return;
    }
    Cekim c;
    const Vec3 uc = zincirUcu->position();
    CekimiBaslat(c, uc);
    c.BaltaKoy(c.baltaBas, c.baltaBasR);

    co_await Gecis(kameraYerlesme, [&](float f) {
        const float s = ease::smooth(f);
        PozaGec(c.eski, c.hedef, s);
        c.BaltaKoy(lerpUnclamped(c.baltaBas, c.baltaKalkis, s),
                   slerpUnclamped(c.baltaBasR, c.baltaKalkisR, s));
    });

    if (const Ref<AudioManager> ses = AudioManager::Instance())
        AudioManager::PlaySound(ses->axeSwing, 0.9f);
    VurusuNisanla(c, uc);

    co_await Gecis(savurmaSuresi, [&](float f) {
        const float u = f * f;
        c.BaltaKoy(Bezier(c.bezA, c.kontrol, c.baltaVurus, u),
                   slerpUnclamped(c.baltaKalkisR, c.baltaVurusR, u));
        if (kam)
            kam->fieldOfView = c.hedef.fov - 3 * std::min(u, 1.0f);
    });

    Kir();
    ZamanYonetici::AraDegerYaz(DarbeOlcegi);
    co_await realSeconds(darbeDonmasi);

    ZamanYonetici::AraDegerYaz(yavaslatma);
    c.baltaSon = c.baltaVurus + Vec3(-0.16f, -0.1f, 0.02f);
    co_await Gecis(TakipSuresi, [&](float f) {
        c.BaltaKoy(lerpUnclamped(c.baltaVurus, c.baltaSon, ease::out(f)), c.baltaVurusR);
    });

    c.son = {.govde = oyuncu->rotation(),
             .kamRot = kamPivot->localRotation(),
             .kamPos = kamPivot->localPosition(),
             .fov = kam ? kam->fieldOfView : c.eski.fov};
    co_await Gecis(geriDonus, [&](float f) {
        const float e = ease::out(f);
        PozaGec(c.son, c.eski, e);
        c.BaltaKoy(lerpUnclamped(c.baltaSon, c.baltaBas, e), c.baltaVurusR);
    });

    KamerayiKoy(c.eski.kamRot, c.eski.kamPos, c.eski.fov);
    CekimiBitir(c);
}

void ZincirDiregi::KamerayiKoy(Quat rot, Vec3 pos, float fov) const
{
    kamPivot->setLocalPose(pos, rot);
    if (kam)
        kam->fieldOfView = fov;
}

/// Partway, by `s`, from one pose to the other. The body and the camera may swing past either
/// pose; the view's width stays between the two.
void ZincirDiregi::PozaGec(const CekimPozu& nereden, const CekimPozu& nereye, float s) const
{
    oyuncu->setRotation(slerpUnclamped(nereden.govde, nereye.govde, s));
    KamerayiKoy(slerpUnclamped(nereden.kamRot, nereye.kamRot, s),
                lerpUnclamped(nereden.kamPos, nereye.kamPos, s),
                nereden.fov + clamp01(s) * (nereye.fov - nereden.fov));
}

/// Takes the controls, turns the player's body towards the chain's end and lowers the gun for
/// the axe, and notes where the camera stood, to bring it back there.
void ZincirDiregi::CekimiBaslat(Cekim& c, Vec3 uc)
{
    cekimAktif = true;
    cekimBaslangic = clocks::realNow();
    if (kapi)
        kapi->ButonuGizle();

    KontrolleriAl(c);
    c.eski.govde = oyuncu->rotation();
    c.eski.kamRot = kamRotBas = kamPivot->localRotation();
    c.eski.kamPos = kamPosBas = kamPivot->localPosition();
    c.eski.fov = fovBas = kam ? kam->fieldOfView : VarsayilanFov;
    Goster(c.silahTutucu, false);
    Goster(c.balta, true);
    if (c.balta && infaz)
        c.kollar.Open(infaz->finisherArms, kamPivot,
                      {.back = infaz->rigGeriOfset, .down = infaz->rigAsagiOfset});
    ZamanYonetici::AraDegerYaz(yavaslatma);

    Vec3 yon = flat(uc - oyuncu->position());
    yon = length(yon) < 0.1f ? normalized(flat(oyuncu->forward())) : normalized(yon);
    c.hedef = {.govde = lookRotation(yon) * euler(0, kameraYaw, 0),
               .kamRot = euler(kameraPitch, 0, kameraRoll),
               .kamPos = c.eski.kamPos + kameraOfset,
               .fov = c.eski.fov + fovDelta};
}

/// Where the blade meets the chain: nearer or farther and higher or lower as the chain's end
/// stands on the screen, reached along a curve from where the axe was raised.
void ZincirDiregi::VurusuNisanla(Cekim& c, Vec3 uc) const
{
    const Vec3 ekran = kam ? kam->worldToViewport(uc) : Vec3(0);
    float a = 0.86f;
    float b = -0.12f;
    if (kam && ekran.z > 0) {
        a = std::clamp(ekran.z * 0.3f, 0.62f, 1.1f);
        b = std::clamp((ekran.y - 0.5f) * 1.1f, -0.4f, 0.34f);
    }
    c.baltaVurus = {-0.1f, b - 0.06f, a};
    c.kontrol = c.baltaVurus + Vec3(0.3f, 0.5f, -0.24f);
    c.baltaVurusR =
        AgizRotasyonu(normalized(Vec3(0.1f, -0.4f, 0.91f)), normalized(c.baltaVurus - c.kontrol));
    c.bezA = c.balta ? c.balta->localPosition() : Vec3(0);
}

/// Puts the player's body back, the gun in his hands and the time scale to normal, and gives the
/// controls back.
void ZincirDiregi::CekimiBitir(Cekim& c)
{
    oyuncu->setRotation(c.eski.govde);
    ShakeBaseAt(kamPivot);
    c.kollar.Close();
    Goster(c.balta, false);
    Goster(c.silahTutucu, true);
    ZamanYonetici::AraDegerYaz(1);
    KontrolleriVer(c);
    cekimAktif = false;
}

void ZincirDiregi::onUpdate()
{
    // A post that stood broken from the start reddens the lights in its first frame, when the
    // pieces of the scene that make their own lamps as they start have made them.
    if (std::exchange(cehennemBekliyor, false))
        CehennemIsiklari(cehennemRengi).Uygula(1);
    if (cekimAktif && clocks::realNow() - cekimBaslangic > TakilmaSuresi)
        ZorlaToparla();
}

void ZincirDiregi::ZorlaToparla()
{
    stopAllSequences();
    cekimAktif = false;
    ZamanYonetici::AraDegerYaz(1);
    if (kamPivot) {
        kamPivot->setLocalPose(kamPosBas, kamRotBas);
        ShakeBaseAt(kamPivot);
    }
    if (kam && fovBas > 1)
        kam->fieldOfView = fovBas;
    Etkinlestir(bakis, true);
    Etkinlestir(hareket, true);
    Etkinlestir(infaz, true);
    if (infaz) {
        Goster(infaz->weaponHolder, true);
        Goster(infaz->axeRig, false);
    }
    logWarning("[ZincirDiregi] Cekim takildi, kontroller zorla geri acildi: {}", direkAdi);
}

void ZincirDiregi::Kir()
{
    if (std::exchange(kirildi, true))
        return;
    const Vec3 nokta = zincirUcu ? zincirUcu->position() : position() + axis::up * 2.0f;
    Efektler::IsabetKivilcimi(nokta, axis::up);
    Efektler::EnerjiPatlamasi(nokta, KivilcimRengi, 1.4f);
    CameraShake::Request(0.35f, 0.16f);
    Ses3D::Cal(kopmaKlip, nokta, 1);
    if (const Ref<AudioManager> ses = AudioManager::Instance())
        AudioManager::PlaySound(ses->finisherHit, 0.85f);

    if (akkorIsik)
        start(AkkorSon(akkorIsik));
    if (govdeRenderer)
        Karart(*govdeRenderer);
    for (const Ref<Object>& pusu : pusuDusmanlari)
        Goster(pusu, true);
    if (cehennemUyansin)
        CehennemiUyandir();
    if (zincir)
        start(ZinciriDusur());
    if (kapi)
        kapi->ZincirKirildi(this);
}

void ZincirDiregi::KirikBasla()
{
    if (std::exchange(kirildi, true))
        return;
    if (akkorIsik)
        akkorIsik->setEnabled(false);
    if (govdeRenderer)
        Karart(*govdeRenderer);
    if (zincir)
        zincir->setEnabled(false);
    cehennemBekliyor = cehennemUyansin;
}

Sequence ZincirDiregi::AkkorSon(Ref<Light> isik)
{
    const float bas = isik->intensity;
    co_await realTween(0.5f, [&](float t) { isik->intensity = lerp(bas, 0.0f, t); });
    isik->setEnabled(false);
}

void ZincirDiregi::CehennemiUyandir()
{
    for (const Ref<Object>& dalga : cehennemDalgasi)
        Goster(dalga, true);
    for (const Ref<BolgeUyandirici>& bolge : findAll<BolgeUyandirici>())
        bolge->ZorlaUyandir();
    start(CehennemIsigi());
    CameraShake::Request(1.1f, 0.28f);
}

/// Hell's word comes once the lights have turned. Told at the break, it would never be read: the
/// gate's word of the broken chain, and of the open seal after the last, take the HUD's one line
/// in that same moment.
Sequence ZincirDiregi::CehennemIsigi()
{
    const CehennemIsiklari isiklar(cehennemRengi);
    co_await tween(CehennemSuresi, [&](float k) { isiklar.Uygula(k); });
    UIManager::Announce(Dil::T("CEHENNEM UYANDI"));
}

Sequence ZincirDiregi::ZinciriDusur()
{
    if (zincir->noktalar.size() != zincirTaban.size())
        zincirTaban = zincir->noktalar;
    const int n = countOf(zincirTaban);
    std::vector<float> zemin(n);
    for (int i = 0; i < n; ++i) {
        const auto isabet = physics::raycast(zincirTaban[i] + axis::up * 3.0f, -axis::up, 60,
                                             DunyaMaskesi, Triggers::Ignore);
        zemin[i] = (isabet ? isabet->point.y : 0) + 0.06f;
    }

    co_await tween(dusmeSuresi, [&](float oran) {
        for (int i = 0; i < n; ++i) {
            const float b = static_cast<float>(i) / std::max(1, n - 1);
            const float d = 0.45f * (1 - b);
            const float u = square(clamp01((oran - d) / std::max(0.01f, 1 - d)));
            const Vec3 p = zincirTaban[i];
            zincir->noktalar[i] = {p.x + 0.25f * u * std::sin(9 * b), p.y + u * (zemin[i] - p.y),
                                   p.z + 0.25f * u * std::cos(7 * b)};
        }
    });

    if (!zincirMat) {
        zincir->setEnabled(false);
        co_return;
    }
    // The iron cools where it lies: its glow dies, then it fades away.
    const Color bas = zincirMat->color();
    const Color soguk = SogukZincir.withAlpha(bas.a);
    const Color akkor = zincirMat->emission();
    co_await tween(0.6f, [&](float t) {
        zincirMat->setColor(lerp(bas, soguk, t));
        zincirMat->setEmission(lerp(akkor, colors::black, t));
    });
    co_await seconds(yerdeKalmaSuresi);
    co_await tween(sonmeSuresi,
                   [&](float t) { zincirMat->setColor(soguk.withAlpha(lerp(bas.a, 0.0f, t))); });
    zincir->setEnabled(false);
}

Ref<ZincirDiregi> EnYakinKirilmamisDirek(const std::vector<Ref<ZincirDiregi>>& direkler, Vec3 nokta,
                                         const std::function<bool(ZincirDiregi&)>& uygun)
{
    Ref<ZincirDiregi> enYakin;
    float enKisa = infinity;
    for (const Ref<ZincirDiregi>& direk : direkler) {
        if (!direk || direk->Kirildi() || (uygun && !uygun(*direk)))
            continue;
        const float uzaklik = distance(direk->position(), nokta);
        if (uzaklik < enKisa) {
            enKisa = uzaklik;
            enYakin = direk;
        }
    }
    return enYakin;
}
