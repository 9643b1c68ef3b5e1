/*
 * Keeps the held reasons in one set and derives the time scale from whether it is empty. Each
 * function that sets the scale checks that set first, except the load handler, which has just
 * emptied it.
 */
#include "shell/zaman_yonetici.h"

#include "platform/scene/clocks.h"
#include "platform/scene/scenes.h"

#include <set>
#include <string>

namespace {

std::set<std::string, std::less<>> durduranlar;
int surum = 0;

void SahneYuklendi(const std::string& /*sahne*/)
{
    durduranlar.clear();
    clocks::setScale(1);
}

}  // namespace

void ZamanYonetici::Durdur(std::string_view sebep, bool acik)
{
    const std::string ad(sebep.empty() ? "genel" : sebep);
    // Reasons are not counted: holding "genel" twice stores it once, and a single release frees
    // it.
    const bool degisti = acik ? durduranlar.insert(ad).second : durduranlar.erase(ad) > 0;
    if (degisti)
        ++surum;
    clocks::setScale(Durgun() ? 0 : 1);
}

void ZamanYonetici::AraDegerYaz(float deger)
{
    if (!Durgun())
        clocks::setScale(deger);
}

void ZamanYonetici::GeriKoy(float bulunan)
{
    // With nothing held, 0.3 comes back as 0.3 and 0 becomes 1.
    clocks::setScale(Durgun() ? 0 : bulunan > 0 ? bulunan : 1);
}

bool ZamanYonetici::Durgun()
{
    return !durduranlar.empty();
}

bool ZamanYonetici::Kilitli(std::string_view sebep)
{
    return durduranlar.contains(sebep);
}

std::vector<std::string> ZamanYonetici::Sebepler()
{
    return {durduranlar.begin(), durduranlar.end()};
}

int ZamanYonetici::Surum()
{
    return surum;
}

void ZamanYonetici::Kur()
{
    scenes::loaded.subscribe(SahneYuklendi);
}
