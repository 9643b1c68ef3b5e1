/*
 * Composes a run's text and hands it to the device's share function.
 */
#include "online/sonsuz_paylasim.h"

#include "platform/core/number_format.h"
#include "platform/host/device.h"
#include "shell/dil.h"

bool SonsuzPaylasim::KosuyuPaylas(int kill, int seviye, float sure)
{
    return device::share(Dil::T("KOŞUNU PAYLAŞ"), MetinOlustur(kill, seviye, sure));
}

std::string SonsuzPaylasim::MetinOlustur(int kill, int seviye, float sure)
{
    // Both parts round down, and minutes run on past the hour: 125.9 seconds gives 02:05, and 3725
    // gives 62:05.
    const std::string dakika = text::number(std::floor(sure / 60), "00");
    const std::string saniye = text::number(std::floor(std::fmod(sure, 60.0f)), "00");
    return Dil::T("ZOOF, MIRVANE - SONSUZ MOD") + "\n" +
           Dil::T("{0} ÖLDÜRME  ·  SEVİYE {1}  ·  {2}:{3}", kill, seviye, dakika, saniye);
}
