/*
 * Shows rewarded and interstitial ads and tells the caller when to go on. A showing mutes the game
 * and notes the time scale; its end puts both back, drops the used ad, asks for the next one and
 * calls the caller last. Callbacks from a showing are queued by AnaThreadde and run in onUpdate,
 * so that they change the manager's state on its own thread. One manager lives on across scenes,
 * and `ins` refers to it; the sound and spacing state is kept beside it, not in it.
 */
#include "online/reklam_yoneticisi.h"

#include "online/analitik.h"
#include "online/reklam_karti.h"
#include "platform/audio/audio.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

#include <deque>
#include <mutex>

using YuklemeSonucu = services::Result<Shared<services::Ad>>;

// State of one rewarded showing, shared by its callbacks and the wait for the reward. A late
// callback thus finds its own showing, not a newer one.
struct ReklamYoneticisi::OdulluGosterim {
    Sonuc bitti;
    float oncekiTimeScale = 1;
    bool cozuldu = false;
    bool kapandi = false;
    bool odulVerildi = false;
};

struct ReklamYoneticisi::GecisGosterimi {
    std::function<void()> devam;
    float oncekiTS = 1;
    bool bitti = false;
};

namespace {

// All in seconds of real time.
constexpr float HAZIRLIK_BEKLEME = 6;
constexpr float ODUL_BEKLEME = 2;
constexpr float YENIDEN_DENEME = 8;
constexpr float GECIS_ARALIK = 120;
constexpr float GECIS_ODULLU_SONRASI = 0;
constexpr float GECIS_ILK_KORUMA_SN = 0;
constexpr float OYUN_SN_ADIMI = 20;
// Far enough back that the first interstitial need not wait: at launch 0 - (-9999) is well over
// GECIS_ARALIK.
constexpr float COK_ONCE = -9999;

constexpr const char* K_OYUN_SN = "ZIVO_ToplamOyunSn";
constexpr const char* K_GECIS_ONEKI = "ZIVO_Gecis_";
constexpr std::string_view ARALIKSIZ_YER = "bolum_sonu";

struct AnaKuyruk {
    std::mutex kilit;
    std::deque<std::function<void()>> gorevler;

    // The task is handed out and run after the lock is released, so a task may itself queue
    // another without blocking on the mutex. An empty function means that the queue has run out.
    std::function<void()> Siradaki()
    {
        const std::lock_guard kilitli(kilit);
        if (gorevler.empty())
            return {};
        std::function<void()> gorev = std::move(gorevler.front());
        gorevler.pop_front();
        return gorev;
    }
};

Ref<ReklamYoneticisi> ins;
float oncekiSes = 1;
bool sesKesildi = false;
float sonGecisZaman = COK_ONCE;
float sonOdulluZaman = COK_ONCE;

/// A callback for the ad network, safe on any thread: it has the manager call `yontem` in its next
/// update, with `ilk` and then the callback's own arguments.
auto AnaThreadde(auto yontem, auto... ilk)
{
    // The arguments are copied, because what the references point to may be gone by the time the
    // queue runs.
    return [=](const auto&... gelen) {
        ReklamYoneticisi::AnaThreadaAl([=] { std::invoke(yontem, *ins, ilk..., gelen...); });
    };
}

// Copies of the result share one task, which is taken out before it runs: a second call, even from
// within the first, finds nothing and does nothing. An empty task is accepted too.
std::function<void()> BirKez(std::function<void()> gorev)
{
    return [kalan = std::make_shared<std::function<void()>>(std::move(gorev))] {
        if (const auto gorev = std::exchange(*kalan, {}))
            gorev();
    };
}

/// Counts a request, across launches. Returns whether an interstitial is due with it.
bool GecisSirasiGeldi(const std::string& yer, int periyot)
{
    const std::string anahtar = K_GECIS_ONEKI + yer;
    const int sayac = prefs::getInt(anahtar) + 1;
    prefs::setInt(anahtar, sayac);
    prefs::save();
    // With a `periyot` of 3, the third, sixth and ninth requests are due. The lower bound of 1
    // keeps a `periyot` of 0 from dividing by zero and makes each request due.
    return sayac % std::max(periyot, 1) == 0;
}

Ref<Object> BeklemePerdesiAc()
{
    const auto perde = ui::overlay("ReklamYukleniyor", 5000, {1080, 1920}, 0).touchable();
    perde.object()->makePersistent();
    ui::image(perde, "Zemin", {0, 0, 0, 0.82f}).stretch().touchable();
    ui::label(perde, "Yazi", Dil::T("REKLAM YÜKLENİYOR..."))
        .font(ZivoFont::Baslik(), 34)
        .color({1, 0.72f, 0.25f})
        .noWrap()
        .anchors({0, 0.5f}, {1, 0.5f})
        .size(0, 120);
    return perde;
}

}  // namespace

Ref<ReklamYoneticisi> ReklamYoneticisi::I()
{
    return ins ? ins : Object::create("ReklamYoneticisi")->add<ReklamYoneticisi>();
}

void ReklamYoneticisi::ErkenKur()
{
    I();
}

void ReklamYoneticisi::onCreate()
{
    if (ins)
        return destroy(object());

    ins = this;
    object()->makePersistent();
    if (!ag)
        ag = ReklamKarti::Ag();
    ag->initialise(services::settings().adTestDevices,
                   AnaThreadde(&ReklamYoneticisi::SdkHazirlandi));
}

// A duplicate removed in onCreate must not bring the sound back during an ad of the first manager,
// hence the test.
void ReklamYoneticisi::onDestroy()
{
    // An ad still showing never calls back to a manager that has gone: the sound it cut comes back.
    if (ins.get() == this)
        SesiKes(false);
}

void ReklamYoneticisi::SdkHazirlandi()
{
    sdkHazir = true;
    OndenYukle();
    GecisYukle();
}

void ReklamYoneticisi::onUpdate()
{
    while (const auto gorev = immortal<AnaKuyruk>().Siradaki())
        contain("[Reklam] geri cagrim hatasi", gorev);
}

void ReklamYoneticisi::onLateUpdate()
{
    oyunSnBirikim += clocks::realDelta();
    // Play time is saved in steps of 20 seconds rather than each frame; GecisUygun adds the part
    // not saved yet.
    if (oyunSnBirikim >= OYUN_SN_ADIMI)
        prefs::setFloat(K_OYUN_SN, prefs::getFloat(K_OYUN_SN) + std::exchange(oyunSnBirikim, 0));
}

void ReklamYoneticisi::AnaThreadaAl(std::function<void()> gorev)
{
    // An empty task must stay out: onUpdate would take it for the end of the queue and leave the
    // rest for its next run.
    if (!gorev)
        return;
    auto& anaKuyruk = immortal<AnaKuyruk>();
    const std::lock_guard kilitli(anaKuyruk.kilit);
    anaKuyruk.gorevler.push_back(std::move(gorev));
}

void ReklamYoneticisi::SesiKes(bool kes)
{
    // Muting twice must not save the volume again: the second time it would store 0, and unmuting
    // would restore silence.
    if (std::exchange(sesKesildi, kes) == kes)
        return;
    if (kes)
        oncekiSes = audio::listenerVolume();
    audio::setListenerVolume(kes ? 0 : oncekiSes);
    audio::setListenerPaused(kes);
}

bool ReklamYoneticisi::Hazir() const
{
    return sdkHazir && reklam && reklam->canShow();
}

void ReklamYoneticisi::OndenYukle()
{
    // The order matters: before the SDK is ready the flag stays untouched. Were it set then, with
    // no load under way to clear it, later calls would load nothing.
    if (!sdkHazir || std::exchange(yukleniyor, true))
        return;
    ag->loadRewarded(services::settings().rewardedAdUnit, [](const YuklemeSonucu& sonuc) {
        if (ins)
            ins->OdulluYuklendi(sonuc);
    });
}

void ReklamYoneticisi::OdulluYuklendi(const YuklemeSonucu& sonuc)
{
    yukleniyor = false;
    reklam = sonuc ? *sonuc : nullptr;
    if (reklam)
        return;
    logWarning("[Reklam] yukleme basarisiz: {}", sonuc.failure().message);
    start(GecikmeliYenidenDene());
}

Sequence ReklamYoneticisi::GecikmeliYenidenDene()
{
    co_await realSeconds(YENIDEN_DENEME);
    if (!Hazir())
        OndenYukle();
}

void ReklamYoneticisi::Oynat(const std::string& yer, Sonuc bitti)
{
    Oynat([yer, bitti = std::move(bitti)](bool basarili) {
        Analitik::Olay("reklam_sonuc", "yer", yer, "basarili", basarili);
        if (bitti)
            bitti(basarili);
    });
}

void ReklamYoneticisi::Oynat(Sonuc bitti)
{
    const Ref<ReklamYoneticisi> yonetici = I();
    yonetici->start(yonetici->HazirlaVeOynat([bitti = std::move(bitti)](bool basarili) {
        sonOdulluZaman = clocks::sinceLaunch();
        if (bitti)
            bitti(basarili);
    }));
}

Sequence ReklamYoneticisi::HazirlaVeOynat(Sonuc bitti)
{
    if (!oynuyor && !Hazir()) {
        OndenYukle();
        // The guard takes the curtain away at the end of this block, before the ad is shown, and
        // also if the sequence is destroyed half-way.
        const ScopeGuard perdeyiKaldir([perde = BeklemePerdesiAc()] { destroy(perde); });
        for (float gecen = 0; gecen < HAZIRLIK_BEKLEME && !Hazir();) {
            gecen += clocks::realDelta();
            co_await nextFrame();
        }
    }
    // Both are tested again, because another showing may have begun during the wait, or the six
    // seconds may have run out.
    if (oynuyor || !Hazir())
        bitti(false);
    else
        GercekReklamiOynat(std::move(bitti));
}

void ReklamYoneticisi::GercekReklamiOynat(Sonuc bitti)
{
    const auto gosterim = std::make_shared<OdulluGosterim>(std::move(bitti), clocks::scale());
    oynuyor = true;
    SesiKes(true);
    try {
        reklam->show({.rewarded = AnaThreadde(&ReklamYoneticisi::OdulGeldi, gosterim),
                      .closed = AnaThreadde(&ReklamYoneticisi::OdulluKapandi, gosterim),
                      .failed = AnaThreadde(&ReklamYoneticisi::OdulluGosterilemedi, gosterim)});
    } catch (const std::exception& hata) {
        OdulluGosterilemedi(gosterim, hata.what());
    }
}

// Reward and closing can come in either order. A reward before the closing is just noted; one
// after it settles the showing without waiting further.
void ReklamYoneticisi::OdulGeldi(Shared<OdulluGosterim> gosterim)
{
    gosterim->odulVerildi = true;
    if (gosterim->kapandi)
        OdulluyuCoz(*gosterim, true);
}

void ReklamYoneticisi::OdulluKapandi(Shared<OdulluGosterim> gosterim)
{
    gosterim->kapandi = true;
    start(OdulBekle(gosterim));
}

void ReklamYoneticisi::OdulluGosterilemedi(Shared<OdulluGosterim> gosterim, const std::string& hata)
{
    logWarning("[Reklam] gosterim basarisiz: {}", hata);
    OdulluyuCoz(*gosterim, false);
}

// A reward 0.5 seconds after the closing gives true. After 2 seconds without one the result is
// false, and a reward at 3 seconds changes nothing, since `cozuldu` is set.
Sequence ReklamYoneticisi::OdulBekle(Shared<OdulluGosterim> gosterim)
{
    for (float gecen = 0; gecen < ODUL_BEKLEME && !gosterim->odulVerildi;) {
        gecen += clocks::realDelta();
        co_await nextFrame();
    }
    OdulluyuCoz(*gosterim, gosterim->odulVerildi);
}

void ReklamYoneticisi::OdulluyuCoz(OdulluGosterim& gosterim, bool odul)
{
    if (std::exchange(gosterim.cozuldu, true))
        return;
    // The state is reset before `bitti` is called, so that it can ask for another ad, with time
    // and sound already restored.
    reklam = nullptr;
    oynuyor = false;
    OndenYukle();
    ZamanYonetici::GeriKoy(gosterim.oncekiTimeScale);
    SesiKes(false);
    gosterim.bitti(odul);
}

void ReklamYoneticisi::GecisYukle()
{
    const std::string& birim = services::settings().interstitialAdUnit;
    if (birim.empty() || !sdkHazir || gecisYukleniyor || (gecis && gecis->canShow()))
        return;
    gecisYukleniyor = true;
    ag->loadInterstitial(birim, AnaThreadde(&ReklamYoneticisi::GecisYuklendi));
}

void ReklamYoneticisi::GecisYuklendi(const YuklemeSonucu& sonuc)
{
    gecisYukleniyor = false;
    gecis = sonuc ? *sonuc : nullptr;
    if (!gecis)
        logWarning("[Reklam] gecis yuklenemedi: {}", sonuc.failure().message);
}

void ReklamYoneticisi::GecisGoster(const std::string& yer, int periyot, std::function<void()> devam)
{
    // `devam` must not run twice. If showing the ad throws, GecisiCoz has already called it, and
    // the call in the catch below does nothing.
    const std::function<void()> devamEt = BirKez(std::move(devam));
    try {
        // The request is counted first, even if the ad is then refused: with a `periyot` of 3 and
        // the third refused, the next chance is the sixth.
        const bool gosterildi =
            GecisSirasiGeldi(yer, periyot) && I()->GecisUygun(yer) && I()->GecisOynat(devamEt);
        if (gosterildi)
            sonGecisZaman = clocks::sinceLaunch();
        Analitik::Olay("gecis_reklam", "yer", yer, "gosterildi", gosterildi);
        if (!gosterildi)
            devamEt();
    } catch (const std::exception& hata) {
        logWarning("[Reklam] gecis: {}", hata.what());
        devamEt();
    }
}

bool ReklamYoneticisi::GecisUygun(const std::string& yer) const
{
    const float simdi = clocks::sinceLaunch();
    // An interstitial shown at 100 seconds holds the next back until 220, except at ARALIKSIZ_YER,
    // which skips this spacing.
    return prefs::getFloat(K_OYUN_SN) + oyunSnBirikim >= GECIS_ILK_KORUMA_SN &&
           (yer == ARALIKSIZ_YER || simdi - sonGecisZaman >= GECIS_ARALIK) &&
           simdi - sonOdulluZaman >= GECIS_ODULLU_SONRASI && !oynuyor && !gecisOynuyor;
}

bool ReklamYoneticisi::GecisOynat(std::function<void()> devam)
{
    if (!gecis || !gecis->canShow()) {
        // Nothing waits for this load: the game goes on now, and the ad serves a later request.
        GecisYukle();
        return false;
    }

    const auto gosterim = std::make_shared<GecisGosterimi>(std::move(devam), clocks::scale());
    gecisOynuyor = true;
    SesiKes(true);
    try {
        gecis->show({.closed = AnaThreadde(&ReklamYoneticisi::GecisiCoz, gosterim),
                     .failed = AnaThreadde(&ReklamYoneticisi::GecisGosterilemedi, gosterim)});
    } catch (const std::exception&) {
        GecisiCoz(gosterim);
        throw;
    }
    return true;
}

void ReklamYoneticisi::GecisGosterilemedi(Shared<GecisGosterimi> gosterim, const std::string& hata)
{
    logWarning("[Reklam] gecis gosterilemedi: {}", hata);
    GecisiCoz(gosterim);
}

void ReklamYoneticisi::GecisiCoz(Shared<GecisGosterimi> gosterim)
{
    if (std::exchange(gosterim->bitti, true))
        return;
    gecisOynuyor = false;
    // Dropped before GecisYukle, which loads nothing while it holds an ad that can still be shown.
    gecis = nullptr;
    ZamanYonetici::GeriKoy(gosterim->oncekiTS);
    SesiKes(false);
    GecisYukle();
    gosterim->devam();
}
