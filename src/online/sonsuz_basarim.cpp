/*
 * Unlocks achievements at the games service and keeps the keys that could not be sent in one
 * stored string. `Ac` sends at once when signed in and queues otherwise; the service's answer then
 * removes the key from the queue or adds it. `BekleyeniGonder` sends the queue again. A key
 * without an id is logged and not queued.
 */
#include "online/sonsuz_basarim.h"

#include "online/sonsuz_skor_online.h"
#include "platform/core/text.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"

namespace {

constexpr const char* K_BEKLEYEN = "ZIVO_BekleyenBasarim";
constexpr const char* ID_ONEKI = "achievement_";

std::map<std::string, std::optional<std::string>> idOnbellek;
std::set<std::string> uyarildi;

std::optional<std::string> Id(const std::string& anahtar)
{
    // A failed lookup is cached too, as an empty optional, so it is not repeated for each call.
    if (!idOnbellek.contains(anahtar)) {
        // What one games service has, and what was said of it, says nothing of the next.
        services::replaced.subscribe(+[] {
            idOnbellek.clear();
            uyarildi.clear();
        });
        idOnbellek[anahtar] = services::games().findId(ID_ONEKI + anahtar);
    }
    return idOnbellek[anahtar];
}

std::set<std::string> Kuyruk()
{
    // Stored as "b|a|b", the queue reads back as a and b; a key must therefore not contain the
    // separator.
    const auto anahtarlar = text::split(prefs::getString(K_BEKLEYEN), '|', text::EmptyParts::Skip);
    return {anahtarlar.begin(), anahtarlar.end()};
}

void KuyrukYaz(const std::set<std::string>& kuyruk)
{
    prefs::setString(K_BEKLEYEN, fmt::to_string(fmt::join(kuyruk, "|")));
    prefs::save();
}

void Beklet(const std::string& anahtar)
{
    // Only a key that is new to the queue costs a save.
    if (auto kuyruk = Kuyruk(); kuyruk.insert(anahtar).second)
        KuyrukYaz(kuyruk);
}

void KuyruktanCikar(const std::string& anahtar)
{
    if (auto kuyruk = Kuyruk(); kuyruk.erase(anahtar) > 0)
        KuyrukYaz(kuyruk);
}

void Gonder(const std::string& anahtar, const std::string& id)
{
    try {
        // The callback holds its own copy of the key, since the answer may come after the caller
        // has returned.
        services::games().unlock(id, [anahtar](const services::Result<>& acildi) {
            if (acildi)
                KuyruktanCikar(anahtar);
            else
                Beklet(anahtar);
        });
    } catch (const std::exception& hata) {
        Beklet(anahtar);
        logWarning("[Basarim] {}: {}", anahtar, hata.what());
    }
}

void EksikIdBildir(const std::string& anahtar)
{
    if (uyarildi.insert(anahtar).second) {
        logInfo("[Basarim] {}{} yok - basarimi oyun servisinin konsolunda tanimlayip id tablosunu "
                "yeniden uretin",
                ID_ONEKI, anahtar);
    }
}

}  // namespace

void SonsuzBasarim::Ac(const std::string& anahtar)
{
    if (anahtar.empty())
        return;

    const std::optional<std::string> id = Id(anahtar);
    if (!id)
        EksikIdBildir(anahtar);
    else if (SonsuzSkorOnline::OturumAcik())
        Gonder(anahtar, *id);
    else
        Beklet(anahtar);
}

void SonsuzBasarim::BekleyeniGonder()
{
    // The loop walks a copy, so an answer that arrives meanwhile can rewrite the stored queue.
    for (const std::string& anahtar : Kuyruk()) {
        if (const std::optional<std::string> id = Id(anahtar))
            Gonder(anahtar, *id);
    }
}
