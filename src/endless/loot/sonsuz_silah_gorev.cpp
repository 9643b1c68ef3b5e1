/*
 * Counts kills per weapon in memory and unlocks the weapon at ESIK. Progress is read from the
 * store on first use and held in `sayaclar` under the name's upper-case key. Oldurdu writes it
 * back in batches, an unlock writes it at once, and Kaydet must be called to store what is left
 * over.
 */
#include "endless/loot/sonsuz_silah_gorev.h"

#include "endless/loot/sonsuz_gorev_toast.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "platform/ui/sprite.h"
#include "player/weapon_system.h"
#include "shell/dil.h"

#include <map>

namespace SonsuzSilahGorev {
namespace {

constexpr std::string_view firstWeapon = "Rust Pistol";
// Up to 24 kills of a weapon can wait in memory until Kaydet.
constexpr int killsPerWrite = 25;

const std::string killPrefix = "ZIVO_SILAHKILL_";
const std::string unlockedPrefix = "ZIVO_SILAHACIK_";
const std::string newPrefix = "ZIVO_SILAHYENI_";

/// What is known of one weapon, so that a kill seldom touches the store.
struct Progress {
    int kills = 0;
    int unwritten = 0;
    bool unlocked = false;
};

// The transparent comparison finds a string_view without building a string. Entries are never
// erased, so the references that Anahtar returns stay valid.
std::map<std::string, std::string, std::less<>> anahtarOnbellek;
std::map<std::string, Progress> sayaclar;

// The reference holds until the preferences are replaced: that empties the map, and the next call
// reads the new values.
Progress& progressOf(const std::string& key)
{
    const auto [entry, isNew] = sayaclar.try_emplace(key);
    if (isNew) {
        prefs::replaced.subscribe(+[] { sayaclar.clear(); });
        entry->second.kills = prefs::getInt(killPrefix + key);
        // The first weapon is open without a stored mark, so Oldurdu never counts for it.
        entry->second.unlocked =
            key == Anahtar(firstWeapon) || prefs::getInt(unlockedPrefix + key) == 1;
    }
    return entry->second;
}

// Sets the value without saving; unlock and Kaydet call prefs::save themselves.
void write(const std::string& key, Progress& progress)
{
    prefs::setInt(killPrefix + key, progress.kills);
    progress.unwritten = 0;
}

void unlock(std::string_view name)
{
    const std::string& key = Anahtar(name);
    Progress& progress = progressOf(key);
    progress.unlocked = true;
    write(key, progress);
    prefs::setInt(unlockedPrefix + key, 1);
    prefs::setInt(newPrefix + key, 1);
    prefs::save();
    SonsuzGorevToast::Metin(Dil::T("SİLAH AÇILDI"), Dil::Silah(name),
                            Dil::T("ARTIK KOŞUYA BU SİLAHLA BAŞLAYABİLİRSİN"), Ikon(name));
    SonsuzSes::Elit();
}

}  // namespace

void SetSecilenSilah(std::string_view ad)
{
    prefs::setString("ZIVO_SILAHSECIM", ad.empty() ? firstWeapon : ad);
    prefs::save();
}

const std::string& Anahtar(std::string_view ad)
{
    auto entry = anahtarOnbellek.find(ad);
    // Each spelling gets its own entry, but those that differ only in case hold the same key.
    if (entry == anahtarOnbellek.end())
        entry = anahtarOnbellek.emplace(ad, text::toUpper(ad)).first;
    return entry->second;
}

bool Acik(std::string_view ad)
{
    // The empty name is turned away first, so no progress entry is made for it.
    return !ad.empty() && progressOf(Anahtar(ad)).unlocked;
}

int Sayac(std::string_view ad)
{
    return progressOf(Anahtar(ad)).kills;
}

void Oldurdu(std::string_view silahAdi)
{
    if (silahAdi.empty() || Acik(silahAdi))
        return;
    const std::string& key = Anahtar(silahAdi);
    Progress& progress = progressOf(key);
    // From zero, kills 25, 50 and so on up to 175 are written in batches; the 200th goes to
    // unlock, which writes the count itself.
    if (++progress.kills >= ESIK)
        unlock(silahAdi);
    else if (++progress.unwritten >= killsPerWrite)
        write(key, progress);
}

void Kaydet()
{
    bool written = false;
    for (auto& [key, progress] : sayaclar) {
        if (progress.unwritten > 0) {
            write(key, progress);
            written = true;
        }
    }
    if (written)
        prefs::save();
}

void BildirimTemizle(std::string_view ad)
{
    const std::string key = newPrefix + Anahtar(ad);
    // Without a mark there is nothing to remove, and the save is spared.
    if (!prefs::has(key))
        return;
    prefs::remove(key);
    prefs::save();
}

std::string IkonYolu(std::string_view ad)
{
    // Works on whole characters, so a letter of several bytes is kept and a symbol of several
    // bytes becomes one "_".
    std::u32string file = text::decode(ad);
    std::ranges::replace_if(file, std::not_fn(text::isLetterOrDigit), U'_');
    return "SilahIkon/" + text::encode(file);
}

Shared<Sprite> Ikon(std::string_view ad)
{
    if (ad.empty())
        return nullptr;
    return resources::load<Sprite>(IkonYolu(ad));
}

std::vector<std::string> TumSilahlar(Ref<WeaponSystem> ws)
{
    std::vector<std::string> names;
    // A null system gives an empty list. Unnamed weapons are skipped, so a place in the result
    // need not match the weapon's index.
    for (int i = 0; ws && i < countOf(ws->weapons); ++i) {
        if (std::string name = ws->WeaponName(i); !name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

}  // namespace SonsuzSilahGorev
