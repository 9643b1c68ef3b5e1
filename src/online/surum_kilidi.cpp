/*
 * Compares the app's version with a required minimum and covers the game with an update screen if
 * it is older. `Baslat` checks the stored minimum at once, then fetches the current one when the
 * backend is usable, stores it and checks again. Once made, the screen is kept across scenes, and
 * in each update it holds the clock and the sound still.
 */
#include "online/surum_kilidi.h"

#include "online/analitik.h"
#include "online/cevrimici_baslat.h"
#include "platform/audio/audio.h"
#include "platform/host/device.h"
#include "platform/input/input.h"
#include "platform/services/backend.h"
#include "platform/services/services.h"
#include "platform/services/web_link.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr const char* minimumKey = "min_surum";
constexpr const char* storeLinkKey = "magaza_adresi";
constexpr std::string_view storedMinimumKey = "ZIVO_MinSurum";
constexpr double cacheSeconds = 60 * 60;

// "1.4.0" gives 1, 4 and 0, while "1", "1.x" and "1.-2" give nothing.
std::optional<std::vector<int>> parseVersion(std::string_view version)
{
    std::vector<int> numbers;
    for (const std::string& part : text::split(text::trim(version), '.')) {
        const std::optional<int> number = text::parseInt(part);
        if (!number || *number < 0)
            return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() < 2 || numbers.size() > 4)
        return std::nullopt;
    return numbers;
}

services::RemoteConfig& config()
{
    return services::backend().remoteConfig();
}

void storeAndCheck(const services::Result<>& /*activation*/)
{
    const std::string minimum(text::trim(config().getText(minimumKey)));
    // Saved before the check, so the next launch can apply this minimum before any fetch.
    prefs::setString(storedMinimumKey, minimum);
    prefs::save();
    SurumKilidi::Kontrol(minimum);
}

/// Each step follows the last whatever its result: after a failure the old value is still active.
void fetchMinimum()
{
    config().setDefaults({{minimumKey, ""}}, [](const auto&) {
        config().fetch(cacheSeconds, [](const auto&) { config().activate(storeAndCheck); });
    });
}

void MagazayaGit()
{
    // The address comes from the remote configuration; if it is not a web link, the button does
    // nothing.
    if (const std::string link = config().getText(storeLinkKey); services::isWebLink(link))
        device::openLink(link);
}

}  // namespace

void SurumKilidi::Baslat()
{
    Kontrol(prefs::getString(storedMinimumKey));
    CevrimiciBaslat::Hazir([](bool usable) {
        if (usable)
            fetchMinimum();
    });
}

void SurumKilidi::Kontrol(std::string_view min)
{
    // The stored and the fetched minimum can both demand the lock, and the first test keeps the
    // second from building another screen.
    if (ornek || !DahaEski(device::appVersion(), min))
        return;
    Analitik::Olay("surum_kilidi", "surum", device::appVersion(), "min", text::trim(min));
    ornek = ui::overlay("SurumKilidi", 32000, {1920, 1080}, 1).touchable().with<SurumKilidi>();
    // Otherwise the next scene load would take the screen away and leave the game playable.
    ornek->object()->makePersistent();
}

bool SurumKilidi::DahaEski(std::string_view surum, std::string_view min)
{
    const auto own = parseVersion(surum);
    const auto least = parseVersion(min);
    // Vectors compare number by number, so 1.9 is older than 1.10, which a comparison of texts
    // would reverse. A version that cannot be read never locks the game.
    return own && least && *own < *least;
}

void SurumKilidi::ArayuzKur()
{
    ui::image(this, "Zemin", {0.03f, 0.015f, 0.01f}).stretch();
    ui::label(this, "Yazi", Dil::T("YENİ SÜRÜM GEREKLİ"))
        .font(ZivoFont::Baslik(), 64)
        .color({1, 0.55f, 0.12f})
        .anchor(0.5f, 0.62f)
        .size(1600, 140);
    ui::label(this, "Yazi", Dil::T("OYNAMAYA DEVAM ETMEK İÇİN OYUNU GÜNCELLE"))
        .font(ZivoFont::Govde(), 32)
        .color({0.9f, 0.86f, 0.8f})
        .size(1600, 140);
    const auto button = ui::button(this, "Guncelle", {0.75f, 0.28f, 0.06f})
                            .anchor(0.5f, 0.33f)
                            .size(520, 120)
                            .onClick(MagazayaGit);
    ui::label(button, "Yazi", Dil::T("GÜNCELLE")).font(ZivoFont::Baslik(), 46).stretch();
}

void SurumKilidi::onUpdate()
{
    // Repeated in every update because other code also sets these; the ad manager, for one,
    // restores the sound and the time scale after an ad.
    clocks::setScale(0);
    if (!audio::isListenerPaused())
        audio::setListenerPaused(true);
    // The screen offers no way back into the game, so the back key quits.
    if (input::backPressed())
        device::quit();
}
