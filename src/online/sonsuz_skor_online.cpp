/*
 * Signs in silently and reports kill counts, keeping the highest unsent one in the preferences.
 * `Baslat` starts the sign-in, and `GirisBitti` records its result and, on success, sends the
 * waiting score and achievements. `SkorGonder` sends directly during a session; otherwise it
 * stores the score and calls `Baslat`. The state is shared by the whole file and is reset when the
 * games service is replaced.
 */
#include "online/sonsuz_skor_online.h"

#include "online/giris_tanisi.h"
#include "online/makul_kosu.h"
#include "online/sonsuz_basarim.h"
#include "platform/core/text.h"
#include "platform/core/utility.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "shell/dil.h"

#include <thread>

namespace {

constexpr const char* K_BEKLEYEN = "ZIVO_BekleyenOnlineSkor";
constexpr const char* TABLO_ADI = "leaderboard_high_score";
constexpr std::string_view ETIKET = GirisTanisi::ETIKET;
constexpr int AD_BOYU = 14;

bool baslatildi = false;
bool girisDenendi = false;
bool oturumAcik = false;
std::string sonDurum;

/// Feeds the game thread's log to the diagnosis, from its first use to the end of the launch.
struct TaniDinleyici {
    GirisTanisi tani;
    // The thread that first builds this object counts as the game thread, so the first use must
    // happen there.
    std::thread::id anaThread = std::this_thread::get_id();
    // Declared last, so that the two members it reads exist before a message can arrive.
    LogListener dinleyici{[this](LogLevel duzey, std::string_view mesaj) {
        if (std::this_thread::get_id() == anaThread)
            tani.Dinle(duzey, mesaj);
    }};
};

void TaniKur()
{
    // The listener is built before the sign-in starts, so that it hears what the service logs
    // meanwhile.
    immortal<TaniDinleyici>();
    services::games().setDebugLogging(true);
}

void Durum(const std::string& s)
{
    // Stored before the event, so that a listener calling `SonDurum` gets the same text.
    sonDurum = s;
    logInfo("[{}] {}", ETIKET, s);
    SonsuzSkorOnline::DurumDegisti.raise(s);
}

void GirisBitti(const services::Result<>& giris)
{
    // Both flags are set before `Durum` raises its event, so listeners already see the finished
    // sign-in.
    girisDenendi = true;
    oturumAcik = static_cast<bool>(giris);
    if (!oturumAcik) {
        const GirisTanisi& tani = immortal<TaniDinleyici>().tani;
        return Durum(tani.HataDetay("SILENT SIGN-IN: " + giris.failure().message));
    }
    Durum("OK");
    SonsuzSkorOnline::BekleyeniGonder();
    SonsuzBasarim::BekleyeniGonder();
}

void Beklet(int puan)
{
    // With 120 waiting, 90 is dropped and 150 takes its place.
    if (prefs::getInt(K_BEKLEYEN) >= puan)
        return;
    prefs::setInt(K_BEKLEYEN, puan);
    prefs::save();
}

void GonderimBitti(int puan, const services::Result<>& sonuc)
{
    if (!sonuc) {
        Beklet(puan);
        return logWarning("[{}] skor gonderilemedi, beklemeye alindi", ETIKET);
    }
    // A better score may be waiting by now: success for 90 must not remove a pending 120.
    if (puan >= prefs::getInt(K_BEKLEYEN))
        prefs::remove(K_BEKLEYEN);
    prefs::save();
}

void Gonder(int puan)
{
    try {
        services::GamesService& servis = services::games();
        servis.reportScore(puan, servis.findId(TABLO_ADI).value_or(""),
                           std::bind_front(GonderimBitti, puan));
    } catch (const std::exception& hata) {
        Beklet(puan);
        logWarning("{} skor: {}", ETIKET, hata.what());
    }
}

std::string GorunenAd()
{
    try {
        return oturumAcik ? services::games().displayName() : "";
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace

void SonsuzSkorOnline::ErkenBaslat()
{
    Baslat();
}

void SonsuzSkorOnline::Baslat()
{
    // The flag is set before the attempt, so a failed sign-in is not tried again until the service
    // is replaced.
    if (std::exchange(baslatildi, true))
        return;
    // The session ends with the games service that it was opened with.
    services::replaced.subscribe(+[] {
        baslatildi = false;
        girisDenendi = false;
        oturumAcik = false;
        sonDurum.clear();
    });
    TaniKur();
    try {
        services::games().signInSilently(GirisBitti);
    } catch (const std::exception& hata) {
        logWarning("{} baslatma: {}", ETIKET, hata.what());
    }
}

void SonsuzSkorOnline::SkorGonder(int kill, int seviye, float sure)
{
    if (kill <= 0 || !MakulKosu(kill, seviye, sure))
        return;
    if (oturumAcik)
        return Gonder(kill);
    // Stored before the sign-in starts, because its success handler sends whatever is pending.
    Beklet(kill);
    Baslat();
}

void SonsuzSkorOnline::BekleyeniGonder()
{
    // The score stays stored while it is sent; `GonderimBitti` removes it on success.
    if (const int bekleyen = prefs::getInt(K_BEKLEYEN); bekleyen > 0)
        Gonder(bekleyen);
}

bool SonsuzSkorOnline::OturumAcik()
{
    return oturumAcik;
}

bool SonsuzSkorOnline::GirisDenendi()
{
    return girisDenendi;
}

const std::string& SonsuzSkorOnline::SonDurum()
{
    return sonDurum;
}

std::string SonsuzSkorOnline::OyuncuAdi()
{
    const std::string ad = GorunenAd();
    return ad.empty() ? Dil::T("SEN") : text::left(ad, AD_BOYU);
}
