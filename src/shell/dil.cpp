/*
 * Keeps the chosen language code in memory, backed by the preference store, and answers every text
 * and number request through it. `Kod` loads the code lazily, and replacing the store empties it
 * so that the next call loads again. `SetKod` stores a choice, switches the culture and only then
 * tells the listeners.
 */
#include "shell/dil.h"

#include "platform/core/embedded.h"
#include "platform/host/device.h"
#include "platform/storage/prefs.h"
#include "shell/sozluk.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view DilAnahtari = "ZIVO_Dil";

/// Indexed by language code.
constexpr Culture Kulturler[] = {culture::turkish, culture::english, culture::spanish};

/// Nothing until the language is first read or chosen.
std::optional<int> seciliKod;

const Sozluk& Ceviriler()
{
    // Built from the embedded table on first use, then kept, so the views that `Bul` returns from
    // it stay valid.
    static const Sozluk sozluk(embedded::file("translations.tsv"));
    return sozluk;
}

int CihazDili()
{
    const std::string& dil = device::facts().language;
    if (dil == "tr")
        return Dil::Turkce;
    return dil == "es" ? Dil::Ispanyolca : Dil::Ingilizce;
}

int Sinirla(int kod)
{
    return std::clamp(kod, Dil::Turkce, Dil::Ispanyolca);
}

/// Turkish, the language of the sources, leaves numbers the way the device writes them.
void KulturUygula(int kod)
{
    // With Turkish chosen on a Spanish device this picks the Spanish culture. `Sayi` does not
    // follow this and formats by the chosen language itself.
    culture::setCurrent(Kulturler[kod == Dil::Turkce ? CihazDili() : kod]);
}

/// The choice is the store's: another store has its own.
void Unut()
{
    seciliKod.reset();
}

}  // namespace

int Dil::Kod()
{
    if (!seciliKod) {
        prefs::replaced.subscribe(Unut);
        // Clamping keeps the code a valid index into `Kulturler` and the array in `M`: a stored 7
        // is read as 2. A language taken from the device is not written back.
        seciliKod = Sinirla(prefs::getInt(DilAnahtari, CihazDili()));
        KulturUygula(*seciliKod);
    }
    return *seciliKod;
}

void Dil::SetKod(int kod)
{
    kod = Sinirla(kod);
    // An empty `seciliKod` equals no code, so a choice made before the first read is always
    // stored.
    if (seciliKod == kod)
        return;

    prefs::replaced.subscribe(Unut);
    seciliKod = kod;
    prefs::setInt(DilAnahtari, kod);
    prefs::save();
    KulturUygula(kod);
    // Raised last, so a listener that asks for texts or numbers already gets the new language.
    Degisti.raise();
}

bool Dil::Ceviri()
{
    return Kod() != Turkce;
}

std::string Dil::T(std::string_view tr)
{
    return std::string(Bul(tr));
}

std::string_view Dil::Bul(std::string_view tr)
{
    if (tr.empty() || !Ceviri())
        return tr;
    return Kod() == Ispanyolca ? Ceviriler().Ispanyolca(tr) : Ceviriler().Ingilizce(tr);
}

std::string Dil::M(std::string_view tr, std::string_view en, std::string_view es)
{
    // The order must match the codes 0, 1 and 2.
    const std::string_view metinler[] = {tr, en, es};
    return std::string(metinler[Kod()]);
}

std::string Dil::Sayi(float deger, std::string_view bicim)
{
    return text::number(deger, bicim, Kulturler[Kod()]);
}

bool Dil::EsVar(std::string_view tr)
{
    return Ceviriler().EsVar(tr);
}
