/*
 * Turns gems into experience, levels and pending cards, then asks the card screen to open, whether
 * or not a level was gained.
 */
#include "endless/core/sonsuz_seviye.h"

#include "endless/core/sonsuz_kart_ui.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/loot/sonsuz_karakter.h"
#include "endless/screens/sonsuz_lanet_ui.h"

namespace {

/// What is left over waits for the next gem.
constexpr int mostLevelsPerGem = 20;

/// Multipliers only ever add experience.
int experienceOf(int gem)
{
    const float factor = SonsuzLanetUI::XPCarpan * SonsuzStat::XP();
    return factor > 1 ? std::max(1, roundToInt(factor * float(gem))) : gem;
}

}  // namespace

int SonsuzSeviye::GerekenXP(int hedefSeviye) const
{
    const int steps = hedefSeviye - 1;
    // With the default terms, level 2 costs 1 + 12 = 13 and level 3 costs 4 + 18 = 22.
    return roundToInt(std::pow(float(steps), usXP) + float(tabanXP + steps * dogrusalXP));
}

float SonsuzSeviye::Oran() const
{
    return clamp01(float(xp) / float(GerekenXP(seviye + 1)));
}

void SonsuzSeviye::ElmasEkle(int deger)
{
    xp += experienceOf(deger);
    for (int gained = 0; gained < mostLevelsPerGem && xp >= GerekenXP(seviye + 1); ++gained) {
        ++seviye;
        ++bekleyenKart;
        // `seviye` is already raised, so this is the cost just tested. From level 1, 40 experience
        // pays 13 and 22, leaving 5 and two cards.
        xp -= GerekenXP(seviye);
        SonsuzKarakter::SeviyeAtlandi(seviye);
    }
    if (SonsuzKartUI::Instance)
        SonsuzKartUI::Instance->Ac();
}
