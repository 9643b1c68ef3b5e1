/*
 * Limits a hint by a count kept both in memory and in the preferences. Takildi shows the hint and
 * raises the count, Ogrendi lifts the count to its limit and closes the hint it holds, and Sifirla
 * forgets the copy in memory but leaves the stored one.
 */
#include "campaign/story/kalkan_ipucu.h"

#include "hud/tus_rehberi.h"
#include "platform/storage/prefs.h"
#include "shell/dil.h"

namespace {

constexpr std::string_view countKey = "ZIVO_KalkanIpucu";
constexpr int mostShowings = 3;
constexpr float leastGap = 25;
constexpr float showTime = 3.5f;
/// Far enough in the past that the first blocked shot may show the hint.
constexpr float neverShown = -999;

int sayac = -1;
clocks::Moment sonGosterim{neverShown};
Ref<TusRehberi> acik;

}  // namespace

int KalkanIpucu::Sayac()
{
    // A negative count means that it has not been read yet.
    if (sayac < 0)
        sayac = prefs::getInt(countKey);
    return sayac;
}

void KalkanIpucu::Takildi()
{
    // Sayac is called first so that the increment below starts from the stored count and not from
    // -1.
    if (Sayac() >= mostShowings || clocks::realNow() - sonGosterim < leastGap || TusRehberi::Aktif)
        return;
    sonGosterim = clocks::realNow();
    prefs::setInt(countKey, ++sayac);

    const TusRehberi::Isaret mark{"YumrukButonu", Dil::M("KALKAN!", "SHIELD!", "¡ESCUDO!"),
                                  Dil::M("Yumrukla kır, mermi işlemez",
                                         "Punch it, bullets won't work",
                                         "Rómpelo a puñetazos, las balas no sirven")};
    acik = TusRehberi::Ac({mark}, "", "", false, {});
    if (acik)
        acik->OtoKapat(showTime);
}

void KalkanIpucu::Ogrendi()
{
    if (Sayac() < mostShowings) {
        sayac = mostShowings;
        prefs::setInt(countKey, sayac);
    }
    // Empties acik before closing, so a second call finds nothing to close.
    if (acik)
        std::exchange(acik, {})->Kapat();
}

void KalkanIpucu::Sifirla()
{
    sayac = -1;
    sonGosterim = neverShown;
    acik = {};
}
