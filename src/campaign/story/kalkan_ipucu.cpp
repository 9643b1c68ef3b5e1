#include "campaign/story/kalkan_ipucu.h"

#include "hud/tus_rehberi.h"
#include "platform/storage/prefs.h"
#include "shell/dil.h"

namespace {

constexpr std::string_view countKey = "ZIVO_KalkanIpucu";
constexpr int mostShowings = 3;
constexpr float leastGap = 25;
constexpr float showTime = 3.5f;

float sonGosterim = -infinity;
Ref<TusRehberi> acik;

}  // namespace

int KalkanIpucu::Sayac()
{
    return prefs::getInt(countKey);
}

void KalkanIpucu::Takildi()
{
    if (Sayac() >= mostShowings || clocks::realNow() - sonGosterim < leastGap || TusRehberi::Aktif)
        return;
    sonGosterim = clocks::realNow();
    prefs::setInt(countKey, Sayac() + 1);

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
    prefs::setInt(countKey, mostShowings);
    if (acik)
        std::exchange(acik, {})->Kapat();
}
