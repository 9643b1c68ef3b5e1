/*
 * Keeps the display settings in one cached struct, filled from the store on first use, and turns
 * them into render quality, post-processing and a frame cap. The static setters write cache and
 * store together, then go through `Hazirla`, which makes the persistent component if it is
 * missing. The component owns two volumes, applies the chosen tier again when a scene loads or the
 * screen's short side changes, and writes the store after a short delay. In scenes of play it also
 * averages frame times and may lower the quality by one step.
 */
#include "shell/goruntu_ayarlari.h"

#include "online/analitik.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/render/light.h"
#include "platform/render/post_volume.h"
#include "platform/render/render.h"
#include "platform/scene/persistent.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "shell/cihaz_profili.h"
#include "shell/zaman_yonetici.h"

#include <array>

namespace {

constexpr std::string_view ParlaklikAnahtari = "ZIVO_Parlaklik";
constexpr std::string_view KaliteAnahtari = "ZIVO_GrafikKalitesi";
constexpr std::string_view ElleAnahtari = "ZIVO_KaliteElle";
constexpr std::string_view FpsAnahtari = "ZIVO_FPS";

// Gamma and exposure at brightness 100. Both scale linearly from 0, so the default of 50 gives
// 0.35 and 0.5.
constexpr float GAMMA_MAKS = 0.7f;
constexpr float POZ_MAKS = 1;
// `TabanPozBul` takes a volume for the scene's own only if its priority is below this one.
constexpr float PozOnceligi = 5;
constexpr float ProfilOnceligi = 1000;
constexpr float KayitGecikmesi = 0.5f;

// Seconds skipped after a scene loads, then seconds of counted frames in each average.
constexpr float OLCUM_ISINMA = 15;
constexpr float OLCUM_PENCERE = 20;
constexpr float Takilma = 0.25f;  ///< A longer frame is a hitch, and says nothing of the quality.
/// Raise this when the device rule changes, so that it picks again.
constexpr int OTO_SURUM = 2;

// What one quality level sets. The render scale is worked out from `kisaKenar`, the rest is used
// as it stands.
struct Kademe {
    float kisaKenar;  ///< Of the drawn picture, in pixels.
    int golgeCozunurlugu;
    float golgeMesafesi;
    bool bloom;
    float bloomAdimi;
    float efektCarpani;
    int patlamaSiniri;
    int efektIsikSiniri;
};

// The index is the quality number, so the order must run from low to high: lowering the quality
// means subtracting one.
constexpr std::array<Kademe, 3> Kademeler{{
    {360, 512, 15, false, 2, 0.5f, 4, 2},
    {480, 1024, 20, true, 3, 0.75f, 6, 3},
    {640, 1024, 25, true, 4, 1, 8, 4},
}};

struct Ayarlar {
    float parlaklik;
    int kalite;
    int fps;
};

// Empty until the first `Oku`, and again after the store is replaced or `Sifirla` runs.
std::optional<Ayarlar> okunan;

// The finite check comes first because `clamp` cannot bring a NaN into range.
float GecerliParlaklik(float deger)
{
    return std::isfinite(deger) ? clamp(deger, 0, 100) : GoruntuAyarlari::VarsayilanParlaklik;
}

int GecerliKalite(int deger)
{
    return clamp(deger, 0, countOf(Kademeler) - 1);
}

// Anything but 30 counts as 60, so a stored 45 reads as 60.
int GecerliFps(int deger)
{
    return deger == 30 ? 30 : 60;
}

bool KaliteElle()
{
    return prefs::getInt(ElleAnahtari) == 1;
}

// Each step notes in the store that it has run. A brightness of 30 is raised to 50 the first time,
// but a 30 that the player picks later stays.
void EskiAyarlariTasi()
{
    constexpr float varsayilan = GoruntuAyarlari::VarsayilanParlaklik;
    if (!prefs::getBool("ZIVO_ParlaklikGoc2")) {
        prefs::setBool("ZIVO_ParlaklikGoc2", true);
        if (prefs::getFloat(ParlaklikAnahtari, varsayilan) < varsayilan)
            prefs::setFloat(ParlaklikAnahtari, varsayilan);
    }
    // Dropping a quality that the player did not choose makes `Oku` fall back to the device's
    // default. This must therefore run before `Oku` reads the key.
    if (prefs::getInt("ZIVO_KaliteOtoSurum") < OTO_SURUM) {
        prefs::setInt("ZIVO_KaliteOtoSurum", OTO_SURUM);
        if (!KaliteElle())
            prefs::remove(KaliteAnahtari);
    }
}

/// The settings, read from the store on first use.
Ayarlar& Oku()
{
    if (!okunan) {
        // Dropping the cache makes the next call read the replaced store instead of serving old
        // values.
        prefs::replaced.subscribe(+[] { okunan.reset(); });
        EskiAyarlariTasi();
        okunan = Ayarlar{
            .parlaklik = GecerliParlaklik(
                prefs::getFloat(ParlaklikAnahtari, GoruntuAyarlari::VarsayilanParlaklik)),
            .kalite =
                GecerliKalite(prefs::getInt(KaliteAnahtari, GoruntuAyarlari::VarsayilanKalite())),
            .fps = GecerliFps(prefs::getInt(FpsAnahtari)),
        };
    }
    return *okunan;
}

// Neither applies the quality nor marks it as the player's choice, because the automatic lowering
// uses it too.
void KaliteYaz(int deger)
{
    Oku().kalite = GecerliKalite(deger);
    prefs::setInt(KaliteAnahtari, Oku().kalite);
}

const Kademe& GecerliKademe()
{
    return Kademeler[Oku().kalite];
}

// Taking the smaller side gives the same result in portrait and landscape.
int KisaKenar()
{
    return std::min(screen::width(), screen::height());
}

void CihaziBildir()
{
    // The flag in the store limits the report to one for as long as that store is kept.
    if (prefs::getBool("ZIVO_KaliteCihazLog"))
        return;
    prefs::setBool("ZIVO_KaliteCihazLog", true);
    const DeviceFacts& cihaz = device::facts();
    Analitik::Olay("kalite_cihaz", "varsayilan", GoruntuAyarlari::VarsayilanKalite(), "gpu_sinif",
                   CihazProfili::GpuSinifi(cihaz.gpuName), "ram_mb", cihaz.memoryMb, "cekirdek",
                   cihaz.cores);
}

}  // namespace

int GoruntuAyarlari::Kalite()
{
    return Oku().kalite;
}

void GoruntuAyarlari::KaliteAyarla(int deger)
{
    KaliteYaz(deger);
    prefs::setInt(ElleAnahtari, 1);
    // `Hazirla` also guarantees that `instance` is set for the next line.
    Hazirla().Uygula();
    instance->KayitPlanla();
}

float GoruntuAyarlari::Parlaklik()
{
    return Oku().parlaklik;
}

void GoruntuAyarlari::ParlaklikAyarla(float deger)
{
    // A bad value from a caller is ignored and keeps the current brightness, while a bad stored
    // one becomes the default.
    if (!std::isfinite(deger))
        return;
    Oku().parlaklik = GecerliParlaklik(deger);
    prefs::setFloat(ParlaklikAnahtari, Parlaklik());
    Hazirla().GammaUygula();
    instance->KayitPlanla();
}

int GoruntuAyarlari::FPS()
{
    return Oku().fps;
}

void GoruntuAyarlari::FPSAyarla(int deger)
{
    Oku().fps = GecerliFps(deger);
    prefs::setInt(FpsAnahtari, FPS());
    // Needs no component, unlike the delayed save on the next line, which runs from its
    // `onUpdate`.
    KareSiniriniUygula();
    Hazirla().KayitPlanla();
}

void GoruntuAyarlari::KareSiniriniUygula()
{
    device::wishes().frameCap = FPS();
}

void GoruntuAyarlari::Kaydet()
{
    prefs::save();
    // This save covers the pending one too, so `onUpdate` need not repeat it.
    if (instance)
        instance->kayitZamani.reset();
}

float GoruntuAyarlari::EfektCarpani()
{
    return GecerliKademe().efektCarpani;
}

int GoruntuAyarlari::PatlamaSiniri()
{
    return GecerliKademe().patlamaSiniri;
}

int GoruntuAyarlari::EfektIsikSiniri()
{
    return GecerliKademe().efektIsikSiniri;
}

int GoruntuAyarlari::VarsayilanKalite()
{
    return CihazProfili::Kalite(device::facts());
}

// Divides the screen by a whole number, the one that brings its short side nearest the tier's
// target. On a short side of 1440 the tiers give 1440/360 = 4, 1440/480 = 3 and 1440/640 = 2.25,
// rounded to 2, so the scales are about 1/4, 1/3 and 1/2. A divisor below 2 means full size.
float GoruntuAyarlari::HedefOlcek(int k)
{
    // Keeps the scaled size from being rounded down by a pixel.
    constexpr float pay = 0.00001f;
    const int bolen = roundToInt(float(KisaKenar()) / Kademeler[GecerliKalite(k)].kisaKenar);
    return bolen >= 2 ? 1 / float(bolen) + pay : 1;
}

void GoruntuAyarlari::SonsuzDusukAyarla(bool ac)
{
    // Subscribed here because the component may not exist yet, and the setting must still end with
    // the next load.
    scenes::loaded.subscribeIfAbsent(SahneAyarlariniUnut);
    sonsuzDusuk = ac;
    if (instance)
        instance->Uygula();
}

void GoruntuAyarlari::SahnePozOfsetAyarla(float ev)
{
    scenes::loaded.subscribeIfAbsent(SahneAyarlariniUnut);
    sahneOfset = ev;
    if (instance)
        instance->GammaUygula();
}

void GoruntuAyarlari::SahneAyarlariniUnut(const std::string& /*sahne*/)
{
    sahneOfset = 0;
    sonsuzDusuk = false;
}

void GoruntuAyarlari::Sifirla()
{
    instance = nullptr;
    okunan.reset();
}

void GoruntuAyarlari::Baslat()
{
    Hazirla();
}

GoruntuAyarlari& GoruntuAyarlari::Hazirla()
{
    if (!instance)
        instance = createPersistent<GoruntuAyarlari>("GoruntuAyarlari");
    return *instance;
}

void GoruntuAyarlari::onCreate()
{
    // Both volumes must exist before `Uygula`, which writes to them, and `TabanPozBul` must come
    // before it too, as the exposure includes its result.
    profil = object()->add<PostVolume>();
    profil->priority = ProfilOnceligi;
    pozVolume = object()->add<PostVolume>();
    pozVolume->priority = PozOnceligi;

    TabanPozBul();
    Uygula();
    scenes::loaded.subscribe(this, &GoruntuAyarlari::SahneYuklendi);
    CihaziBildir();
}

void GoruntuAyarlari::onUpdate()
{
    if (kayitZamani && clocks::sinceLaunch() >= *kayitZamani)
        Kaydet();
    OtoKaliteOlc();
    // Catches a resized screen, whose render scale would otherwise still suit the old size.
    if (KisaKenar() != sonKisa)
        Uygula();
}

void GoruntuAyarlari::onApplicationPause(bool paused)
{
    if (paused)
        Kaydet();
}

// Everything tied to the old scene goes before the settings are applied again: its sun, its
// offsets and its base exposure. The measurement starts afresh, but `otoDusuldu` stays, so a new
// scene does not allow a second lowering.
void GoruntuAyarlari::SahneYuklendi(const std::string& sahne)
{
    gunes = nullptr;
    sahneOfset = 0;
    sonsuzDusuk = false;
    TabanPozBul();
    Uygula();
    olcum = {.uygun = sahne == "SonsuzMod" || sahne.starts_with("Level"),
             .bas = clocks::sinceLaunch()};
}

void GoruntuAyarlari::Uygula()
{
    const Kademe& kademe = GecerliKademe();
    sonKisa = KisaKenar();
    render::quality() = {.renderScale = HedefOlcek(Kalite()),
                         .shadowResolution = kademe.golgeCozunurlugu,
                         .shadowDistance = kademe.golgeMesafesi};
    // Zero overrides the bloom of the volumes below, while an empty value leaves it to them.
    profil->bloomIntensity = kademe.bloom ? std::nullopt : std::optional(0.0f);
    profil->bloomIterations = kademe.bloomAdimi;
    GunesiUygula();
    GammaUygula();
    KareSiniriniUygula();
}

// Looks for the sun only once shadows have to go, and remembers whether it cast any. When the
// quality rises again, a sun that had shadows gets them back and one that had none stays without.
void GoruntuAyarlari::GunesiUygula()
{
    const bool golgesiz = sonsuzDusuk && Kalite() == 0;
    if (golgesiz && !gunes) {
        gunes = Light::sun();
        gunesGolge = gunes && gunes->castsShadows;
    }
    if (gunes)
        gunes->castsShadows = gunesGolge && !golgesiz;
}

void GoruntuAyarlari::GammaUygula()
{
    const float oran = Parlaklik() / 100;
    profil->gamma = oran * GAMMA_MAKS;
    pozVolume->exposure = oran * POZ_MAKS + sahneOfset + tabanPoz;
}

// Picks the exposure of the highest volume below `PozOnceligi`, or 0 if there is none. The strict
// comparison also leaves out `pozVolume` itself, whose result would otherwise feed back into its
// own base.
void GoruntuAyarlari::TabanPozBul()
{
    tabanPoz = 0;
    float enYuksek = -infinity;
    for (const Ref<PostVolume>& hacim : findAll<PostVolume>()) {
        if (hacim->exposure && hacim->priority < PozOnceligi && hacim->priority > enYuksek) {
            enYuksek = hacim->priority;
            tabanPoz = *hacim->exposure;
        }
    }
}

// Each change moves the deadline, so dragging a slider leads to one save, half a second after the
// last movement.
void GoruntuAyarlari::KayitPlanla()
{
    kayitZamani = clocks::sinceLaunch() + KayitGecikmesi;
}

// Leaves out warm-up, hitches, strong slow motion and times when `ZamanYonetici` reports a
// standstill. At quality 0 there is nothing left to lower, so nothing is measured.
bool GoruntuAyarlari::KareSayilir() const
{
    const bool olculuyor = olcum.uygun && !otoDusuldu && Kalite() > 0;
    const bool oynaniyor = clocks::scale() >= 0.5f && !ZamanYonetici::Durgun();
    return olculuyor && oynaniyor && clocks::sinceLaunch() - olcum.bas >= OLCUM_ISINMA &&
           clocks::realDelta() <= Takilma;
}

void GoruntuAyarlari::OtoKaliteOlc()
{
    if (!KareSayilir())
        return;
    olcum.toplam += clocks::realDelta();
    ++olcum.kare;
    if (olcum.toplam < OLCUM_PENCERE)
        return;

    // Both sums return to zero here, so every window is judged alone. With a cap of 60 the limit
    // is 1/40 s: 700 frames in 20 s average 28.6 ms and lower the quality, 1000 frames average 20
    // ms and do not. With a cap of 30 the limit is about 41.7 ms.
    const float ortalama = std::exchange(olcum.toplam, 0) / float(std::exchange(olcum.kare, 0));
    const float enAzFps = FPS() == 30 ? 24 : 40;
    if (ortalama > 1 / enAzFps && !KaliteElle())
        KaliteyiDusur(ortalama);
}

void GoruntuAyarlari::KaliteyiDusur(float ortalama)
{
    // Stops further measuring for the life of this component. The lower quality is stored, but not
    // as the player's choice.
    otoDusuldu = true;
    KaliteYaz(Kalite() - 1);
    Uygula();
    KayitPlanla();
    Analitik::Olay("kalite_oto_dustu", "kalite", Kalite(), "ort_ms", roundToInt(ortalama * 1000));
}
