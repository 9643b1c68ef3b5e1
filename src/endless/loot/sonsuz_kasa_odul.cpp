/*
 * Rolls what a chest pays, describes it and grants it. Cek draws a rarity and then an item, with
 * silver as the fallback, CekCoklu repeats that for several rewards, and RuletSeridi sets a winner
 * among fillers. The pointers of an Odul decide how it is read: esya first, then yuzuk, and tur
 * only when both are null.
 */
#include "endless/loot/sonsuz_kasa_odul.h"

#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/loot/loot_kit.h"
#include "endless/loot/sonsuz_kese.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace SonsuzKasaOdul {
namespace {

using Esya = SonsuzEsyaVeri::Tanim;

constexpr float silverPerPrice = 1.25f;
constexpr int mostRerolls = 4;

Odul itemReward(const Esya& item)
{
    return {.tur = Tur::Esya, .nadirlik = item.nadirlik, .esya = &item};
}

Odul silverReward(int tier)
{
    const auto rarity = static_cast<Nadirlik>(tier);
    // The amount follows the tier's price at the present count of openings, so the consolation
    // keeps up with it: a price of 40 pays 50.
    const int price = SonsuzDenge::KasaFiyati(tier, SonsuzKese::KademeAcilan(rarity));
    const int amount = roundToInt(silverPerPrice * float(price));
    return {.tur = Tur::Gumus, .nadirlik = rarity, .miktar = amount};
}

bool AyniEsyaVar(std::span<const Odul> liste, const Esya* e)
{
    // A reward without an item does not count as a repeat, so silver may appear more than once in
    // a list.
    return e && std::ranges::find(liste, e, &Odul::esya) != liste.end();
}

}  // namespace

std::string Odul::Ad() const
{
    if (esya)
        return Dil::T(esya->ad);
    if (yuzuk)
        return Dil::T(yuzuk->ad);
    return fmt::format("+{} {}", miktar, Dil::T(tur == Tur::Gumus ? "GÜMÜŞ" : "CAN"));
}

std::string Odul::Aciklama() const
{
    // Adds one to the level held now, so the text must be read before Uygula raises that level.
    if (esya)
        return esya->aciklama(SonsuzEnvanter::Seviye(esya->id) + 1);
    if (yuzuk)
        return yuzuk->aciklama(SonsuzYuzuk::Seviye(yuzuk->id) + 1);
    return Dil::T(tur == Tur::Gumus ? "KASALARI AÇMAK İÇİN HARCA" : "ANINDA İYİLEŞİRSİN");
}

std::string Odul::IkonId() const
{
    if (esya)
        return esya->ikonId();
    if (yuzuk)
        return yuzuk->ikonId;
    return tur == Tur::Gumus ? "gumus" : "onarim";
}

void Odul::Uygula() const
{
    if (esya)
        SonsuzEnvanter::SeviyeVer(esya);
    else if (yuzuk)
        SonsuzYuzuk::SeviyeVer(yuzuk);
    else if (tur == Tur::Gumus)
        SonsuzKese::Ekle(miktar);
    else if (const Ref<HealthSystem> health = loot::playerHealth())
        health->AddHealth(miktar);
}

Odul Cek(int kademe)
{
    const int tier = SonsuzNadirlikVeri::Kirp(kademe);
    // The rarity is drawn with the player's luck and the chest's tier, but the silver fallback
    // uses the tier alone.
    const Esya* item = RastgeleEsya(SonsuzNadirlikVeri::Cek(SonsuzStat::Sans(), tier));
    return item ? itemReward(*item) : silverReward(tier);
}

std::vector<Odul> CekCoklu(int kademe, int adet)
{
    std::vector<Odul> rewards;
    while (countOf(rewards) < adet) {
        Odul reward = Cek(kademe);
        // Rerolls are limited because a small pool may hold nothing else. After four of them the
        // repeat is accepted, so the list still reaches adet entries.
        for (int i = 0; i < mostRerolls && AyniEsyaVar(rewards, reward.esya); ++i)
            reward = Cek(kademe);
        rewards.push_back(reward);
    }
    return rewards;
}

const Esya* RastgeleEsya(Nadirlik hedef)
{
    std::vector<const Esya*> eligible;
    // Goes down one rarity at a time and picks evenly from the first that has an eligible item.
    // The list needs no clearing, as it is still empty whenever the loop goes on.
    for (int rarity = SonsuzNadirlikVeri::Kirp(hedef); rarity >= 0; --rarity) {
        for (const Esya& item : SonsuzEsyaVeri::Tumu()) {
            if (item.nadirlik == static_cast<Nadirlik>(rarity) && SonsuzEnvanter::Uygun(&item))
                eligible.push_back(&item);
        }
        if (!eligible.empty())
            return rng().pick(eligible);
    }
    return nullptr;
}

std::vector<Odul> RuletSeridi(const Odul& kazanan, int uzunluk, int kazananIndex)
{
    const std::span<const Esya> items = SonsuzEsyaVeri::Tumu();
    // Keeps the winner on the strip: index 40 with 34 squares becomes 33.
    const int winnerAt = clamp(kazananIndex, 0, uzunluk - 1);
    std::vector<Odul> strip;
    for (int i = 0; i < uzunluk; ++i)
        strip.push_back(i == winnerAt ? kazanan : itemReward(rng().pick(items)));
    return strip;
}

}  // namespace SonsuzKasaOdul
