/*
 * Keeps a short history of the log lines that bear on signing in, and singles out one of them as
 * the likeliest reason for a failure. Dinle sifts messages as they are passed to it, and HataDetay
 * later reads what has been gathered without changing it.
 */
#include "online/giris_tanisi.h"

#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/services/games_service.h"

#include <fmt/chrono.h>

namespace {

constexpr std::size_t SATIR_SINIRI = 16;
constexpr std::size_t DETAY_SATIRI = 3;
constexpr int SATIR_BOYU = 240;

bool Ilgili(std::string_view mesaj)
{
    return text::contains(mesaj, fmt::format("[{}]", GirisTanisi::ETIKET)) ||
           text::containsAny(mesaj, {"GamesService", "Authentication", "ApiException", "SignIn",
                                     "signIn", "Returning an error", "StatusCode", "status code"});
}

/// A line that names a status exactly is never displaced by a plain error.
bool KesinDurum(std::string_view metin)
{
    return text::containsAny(metin, {"ApiException", "StatusCode", "Status{"});
}

std::string Temizle(std::string_view mesaj)
{
    const std::string etiketsiz = text::replace(mesaj, services::GamesService::logTag, "");
    return text::left(text::replace(etiketsiz, "ERROR: ", ""), SATIR_BOYU);
}

}  // namespace

void GirisTanisi::Dinle(LogLevel duzey, std::string_view mesaj)
{
    if (!Ilgili(mesaj))
        return;

    const std::string metin = Temizle(mesaj);
    const std::tm saat = fmt::localtime(static_cast<std::time_t>(device::utcSeconds()));
    tani.push_back(fmt::format("{:%H:%M:%S} {}", saat, metin));
    if (tani.size() > SATIR_SINIRI)
        tani.erase(tani.begin());

    const bool durumSatiri = KesinDurum(metin) || text::contains(metin, "status code");
    const bool hataSatiri =
        duzey == LogLevel::Error || text::containsAny(metin, {"failed", "error code"});
    // A status line replaces whatever is stored, while a plain error does so just until an exact
    // status is held. After an ApiException line, one with "failed" changes nothing, but another
    // ApiException takes its place.
    if (durumSatiri || (hataSatiri && !KesinDurum(sonEklentiHatasi)))
        sonEklentiHatasi = metin;
}

std::string GirisTanisi::HataDetay(const std::string& kaba) const
{
    if (!sonEklentiHatasi.empty())
        return kaba + "\n" + sonEklentiHatasi;
    if (tani.empty())
        return kaba;
    // The span must not ask for more lines than there are: with two heard, min(3, 2) takes both.
    return kaba + "\n" +
           text::join(std::span(tani).last(std::min(DETAY_SATIRI, tani.size())), "\n");
}
