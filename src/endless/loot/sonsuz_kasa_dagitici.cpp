/*
 * Places the chests of a run. The start tries one tier 0 chest near the player, then 13 with
 * rolled tiers and 8 free ones. Updates then add a paid chest on a timer while fewer than 22 are
 * enabled. Searches keep away from the player and from konumlar, which Koy extends and YenisiniKoy
 * rebuilds.
 */
#include "endless/loot/sonsuz_kasa_dagitici.h"

#include "endless/loot/loot_kit.h"
#include "endless/loot/sonsuz_kasa.h"
#include "endless/loot/sonsuz_sunak.h"

namespace {

constexpr float MIN_OYUNCU = 20;
constexpr float MIN_ARA = 34;
constexpr int scatteredAtStart = 13;
constexpr int freeAtStart = 8;
constexpr int mostPaidChests = 22;
constexpr float firstDelay = 5;
constexpr float interval = 11;
constexpr float intervalWhenCrowded = 8;
constexpr float lastResortDistance = 22;
constexpr int lastResortHeadings = 8;

int freeChestTier()
{
    // Gives tier 1 in 45% of cases, tier 2 in 0.55 * 0.6 = 33% and tier 3 in the remaining 22%.
    if (rng().chance(0.45f))
        return 1;
    return rng().chance(0.6f) ? 2 : 3;
}

int paidChestCount()
{
    return int(std::ranges::count_if(SonsuzKasa::Aktifler,
                                     [](const Ref<SonsuzKasa>& it) { return !it->Bedava(); }));
}

}  // namespace

int SonsuzKasaDagitici::KademeCek()
{
    const float m = loot::minutes();
    // One weight per tier, linear in minutes, with negatives cut to zero below. At minute 0 only
    // tiers 0 and 1 count, at 100 to 20. At minute 10 tier 0 has dropped out and the rest weigh
    // 50, 47.2, 33.6 and 11.6. Tier 1 stays positive, so the weights are not all zero.
    std::array weights{100 - 11.2f * m, 20 + 3 * m, 5.12f * m - 4, 4.16f * m - 8, 2.56f * m - 14};
    for (float& weight : weights)
        weight = std::max(0.0f, weight);
    return SonsuzNadirlikVeri::AgirlikliCek(weights);
}

void SonsuzKasaDagitici::onStart()
{
    sonrakiDogum = clocks::now() + firstDelay;
    if (!loot::player())
        return;
    // Paid chests go first, and the free ones then keep their distance from them.
    UcretlileriDagit();
    for (int i = 0; i < freeAtStart; ++i)
        BedavaKoy();
}

void SonsuzKasaDagitici::onUpdate()
{
    if (loot::player() && clocks::now() >= sonrakiDogum && paidChestCount() < mostPaidChests)
        YenisiniKoy();
}

void SonsuzKasaDagitici::UcretlileriDagit()
{
    if (const auto point = Ara({12, 10})) {
        Koy(*point, 0);
        ilkDogumYapildi = true;
    }
    for (int i = 0; i < scatteredAtStart; ++i) {
        if (const auto point = Ara({MIN_OYUNCU, MIN_ARA, 30}))
            Koy(*point, KademeCek());
        else
            ++yerBulunamadi;
    }
}

void SonsuzKasaDagitici::BedavaKoy()
{
    // Each search asks for less room than the one before, so a free chest lands as far out as the
    // arena allows.
    for (const Arama search : {Arama{62, 45}, Arama{40, 30}, Arama{25, 20}}) {
        if (const auto point = Ara(search)) {
            Koy(*point, freeChestTier(), true);
            return;
        }
    }
    ++yerBulunamadi;
}

void SonsuzKasaDagitici::YenisiniKoy()
{
    // Rebuilt from the enabled chests, which frees the places of those already opened.
    konumlar.clear();
    for (const Ref<SonsuzKasa>& chest : SonsuzKasa::Aktifler)
        konumlar.push_back(chest->position());

    auto point = Ara(ilkDogumYapildi ? Arama{MIN_OYUNCU, MIN_ARA} : Arama{14, 20});
    // The delay follows the first search alone: a crowded arena is tried again after 8 rather than
    // 11, even if a fallback below still finds a place.
    sonrakiDogum = clocks::now() + (point ? interval : intervalWhenCrowded);
    if (!point) {
        ++yerBulunamadi;
        point = Ara({12, 14});
    }
    if (!point)
        point = SonYol();
    if (!point)
        return;
    Koy(*point, ilkDogumYapildi ? KademeCek() : 0);
    ilkDogumYapildi = true;
}

std::optional<Vec3> SonsuzKasaDagitici::SonYol() const
{
    // A chest dropped unchecked could stand in lava, in a rock or beyond the walls; when no
    // heading around the player has room, the chest waits for the next placement.
    const Vec3 player = loot::player()->position();
    const float first = rng().range(0, tau);
    // The headings are 45 degrees apart from a random start. Only the ground is tested here, not
    // the distance to other chests.
    for (int i = 0; i < lastResortHeadings; ++i) {
        const float heading = first + tau * float(i) / lastResortHeadings;
        if (const auto ground =
                SonsuzSunak::Zemin(player, player + onCircle(heading, lastResortDistance)))
            return ground;
    }
    return {};
}

std::optional<Vec3> SonsuzKasaDagitici::Ara(Arama arama) const
{
    // Needs a player; onStart and onUpdate test for one before any path leads here.
    return SonsuzSunak::KonumBul(loot::player()->position(), arama.minOyuncu, arama.minAra,
                                 konumlar, arama.deneme);
}

void SonsuzKasaDagitici::Koy(Vec3 poz, int kademe, bool bedava)
{
    SonsuzKasa::Olustur(poz, kademe, bedava);
    konumlar.push_back(poz);
    ++dogurulan;
}
