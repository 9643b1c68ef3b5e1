/*
 * Scans the active labels at intervals and replaces Turkish text for which the table has a
 * translation. Each label's earlier text is remembered before it is overwritten, and a return to
 * Turkish writes the remembered texts back. Enabling the component subscribes it to language
 * changes and starts the scanning sequence, and disabling undoes both.
 */
#include "shell/dil_ui_koruyucu.h"

#include "platform/scene/census.h"
#include "platform/scene/persistent.h"
#include "platform/ui/label.h"
#include "shell/dil.h"

namespace {

constexpr float TaramaAraligi = 0.75f;

// `Dil::Bul` hands back its argument when it knows no translation, so an equal result means there
// is none.
std::optional<std::string> Karsilik(std::string_view tr)
{
    const std::string_view ceviri = Dil::Bul(tr);
    return ceviri == tr ? std::nullopt : std::optional<std::string>(ceviri);
}

/// Translates the caption that ends at `ayrac`, and keeps the value from there on.
std::optional<std::string> BasiniCevir(std::string_view metin, std::size_t ayrac)
{
    if (ayrac == 0 || ayrac == std::string_view::npos)
        return std::nullopt;
    // The caption is trimmed to match its key, so in "SKOR : 12" the key is "SKOR" and ": 12" is
    // appended to its translation.
    std::optional<std::string> bas = Karsilik(text::trim(metin.substr(0, ayrac)));
    if (bas)
        *bas += metin.substr(ayrac);
    return bas;
}

}  // namespace

void DilUIKoruyucu::Kur()
{
    if (!instance)
        instance = createPersistent<DilUIKoruyucu>("DilUIKoruyucu");
}

std::string DilUIKoruyucu::Cevir(std::string_view metin)
{
    // Goes from the strictest match to the loosest, so a whole sentence in the table wins over a
    // translation of its beginning.
    if (const auto ceviri = Karsilik(metin))
        return *ceviri;
    const std::string_view oz = text::trim(metin);
    // Only the trimmed part is replaced, which keeps the spaces around it.
    if (const auto ceviri = Karsilik(oz))
        return text::replace(metin, oz, *ceviri);
    // First the caption before a colon, then everything before the last space: "DALGA 7" looks up
    // "DALGA" and keeps " 7".
    for (const std::size_t ayrac : {metin.find(':'), metin.rfind(' ')}) {
        if (const auto ceviri = BasiniCevir(metin, ayrac))
            return *ceviri;
    }
    return std::string(metin);
}

bool DilUIKoruyucu::IsimAlani(Ref<Object> t)
{
    for (; t; t = t->parent()) {
        const std::string ad = text::toLower(t->name);
        // The short names must match whole, since "ad" is part of many other words. The longer
        // ones may stand anywhere in the name.
        if (ad == "isim" || ad == "ad" ||
            text::containsAny(ad, {"weaponname", "silahadi", "bossname", "bossisim"}))
            return true;
    }
    return false;
}

void DilUIKoruyucu::onEnable()
{
    Dil::Degisti.subscribe(this, &DilUIKoruyucu::DilDegisti);
    dongu = start(TaramaDongusu());
}

void DilUIKoruyucu::onDisable()
{
    Dil::Degisti.unsubscribe(this);
    dongu.stop();
}

Sequence DilUIKoruyucu::TaramaDongusu()
{
    while (true) {
        if (Dil::Ceviri())
            Tara();
        // Waits in real time, so labels are still translated while the game's clock is stopped.
        co_await realSeconds(TaramaAraligi);
    }
}

void DilUIKoruyucu::DilDegisti()
{
    if (Dil::Ceviri())
        Tara();
    else
        TurkceyiGeriYukle();
}

void DilUIKoruyucu::Tara()
{
    // Forgets labels that have since been destroyed, so the map does not grow from scene to scene.
    std::erase_if(orijinaller, [](const auto& kayit) { return !kayit.first; });
    // The labels of active objects, as a walk of the scene would find them, without reading a
    // horde's every object and part at every scan.
    for (const Ref<Label>& yazi : Census<Label>::active()) {
        if (text::isBlank(yazi->text))
            continue;
        std::string ceviri = Cevir(yazi->text);
        // The name check comes second because it climbs the object's parents, a cost paid only for
        // labels that would change.
        if (ceviri == yazi->text || IsimAlani(yazi->object()))
            continue;
        orijinaller.try_emplace(yazi, yazi->text);
        yazi->text = std::move(ceviri);
    }
}

void DilUIKoruyucu::TurkceyiGeriYukle()
{
    for (const auto& [yazi, turkce] : orijinaller) {
        if (yazi)
            yazi->text = turkce;
    }
    // Emptied because `try_emplace` keeps an existing entry: the next translation must record the
    // labels afresh.
    orijinaller.clear();
}
