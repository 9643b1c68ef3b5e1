/*
 * Looks up icons, portraits and badges by id and checks them down to single pixels, with row 0 at
 * the bottom of a picture. The lookup tests compare the sprites themselves, so two ids agree only
 * when they lead to the same picture. The shape tests draw on an empty IconCanvas, turn it into a
 * sprite and gather the pixels that are not transparent. The remaining tests read chosen pixels of
 * finished pictures, where a change of rounding, clipping or drawing order by one pixel shows.
 */
#include "endless/arenas/icon_canvas.h"
#include "endless/arenas/sonsuz_ikonlar.h"
#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_esya_veri.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "endless/loot/sonsuz_karakter.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"
#include "support/fresh_process.h"

#include <gtest/gtest.h>

using SonsuzOtoIkon::Al;
using SonsuzOtoIkon::PasifIkon;

TEST(Icons, EveryCardItemAndRingHasOne)
{
    for (const auto& item : SonsuzEsyaVeri::Tumu())
        EXPECT_TRUE(Al(item.ikonId())) << item.id;
    for (const auto& ring : SonsuzYuzuk::Tumu())
        EXPECT_TRUE(Al(ring.ikonId)) << ring.id;
    for (const auto& weapon : SonsuzOtoSilah::Tumu())
        EXPECT_TRUE(Al(weapon.id)) << weapon.id;
    SonsuzYukseltmeler::Sifirla();
    for (const auto* passives :
         {&SonsuzYukseltmeler::LimitPasifler, &SonsuzYukseltmeler::EvrimPasifler})
        for (const auto& passive : *passives)
            EXPECT_TRUE(PasifIkon(passive.id)) << passive.id;
    // An unknown id must give no sprite at all, not a placeholder, or the lookups above would pass
    // for ids that have no picture.
    EXPECT_FALSE(Al("unknown"));
}

// Three ids show three sources: "lb_hasar" has its own picture under "p_", "balta" takes the one
// ending in "_pasif" and not the weapon's plain "balta", and "kacamak" ends at the item's picture
// under "e_".
TEST(Icons, APassiveFallsBackFromItsOwnPictureToTheItems)
{
    EXPECT_EQ(PasifIkon("lb_hasar"), Al("p_lb_hasar"));
    EXPECT_EQ(PasifIkon("balta"), Al("balta_pasif"));
    EXPECT_NE(PasifIkon("balta"), Al("balta"));
    EXPECT_EQ(PasifIkon("kacamak"), Al("e_kacamak"));
}

TEST(Icons, AnAuthoredPictureReplacesThePaintedOne)
{
    // An icon is looked for once a launch, and kept.
    inAFreshProcess([&] {
        // The picture must be registered before the first lookup of "y_kiyamet", as a result
        // already kept would hide it. It is stored under the id without its "y_".
        resources::add<Sprite>("OtoIkon/kiyamet", Sprite::white);
        EXPECT_EQ(Al("y_kiyamet"), resources::load<Sprite>("OtoIkon/kiyamet"));
    });
}

TEST(Icons, TheAdBadgeHasRoundCornersAndABorder)
{
    const Texture& badge = *SonsuzIkonlar::Reklam()->texture;
    EXPECT_EQ(badge.pixel(63, 43).a, 0);
    EXPECT_EQ(badge.pixel(9, 0), Color::fromBytes(120, 70, 8));
    EXPECT_EQ(badge.pixel(3, 22), Color::fromBytes(255, 196, 54));
}

TEST(Icons, ALockedPortraitIsSmallAndOpaque)
{
    for (const auto& character : SonsuzKarakter::Liste()) {
        const Texture& locked = *SonsuzKarakter::BulanikPortre(&character)->texture;
        EXPECT_EQ(locked.width(), 48);
        EXPECT_EQ(locked.pixel(24, 24).a, 1);
    }
}

TEST(Icons, APortraitsHaloRingsReachTheirRowsAndColumns)
{
    struct Case {
        const char* character;
        Int2 lowest;
        Int2 highest;
    };
    for (const auto& [id, lowest, highest] :
         {Case{"time_traveler", {19, 48}, {45, 58}}, Case{"kesis", {20, 52}, {44, 60}}}) {
        const SonsuzKarakter::Karakter* character = SonsuzKarakter::Bul(id);
        const Texture& portrait = *SonsuzKarakter::Portre(character)->texture;
        // The accent passes through Pixel and back so that it is rounded as a stored pixel is,
        // since the scan below compares colours exactly.
        const Color accent = Pixel::from(character->aksanRengi).color();
        // The bounds start inside out, so a portrait without a single accent pixel fails both
        // comparisons. For "time_traveler" columns 19 to 45 and rows 48 to 58 put the middle at
        // (32, 53), 13 pixels to either side and 5 up and down.
        Int2 low{64, 64};
        Int2 high{-1, -1};
        // Only the rows from 44 up are scanned, so accent colour lower in the portrait does not
        // widen the bounds.
        for (int y = 44; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                if (portrait.pixel(x, y) == accent) {
                    low = {std::min(low.x, x), std::min(low.y, y)};
                    high = {std::max(high.x, x), std::max(high.y, y)};
                }
            }
        }
        EXPECT_EQ(low, lowest) << id;
        EXPECT_EQ(high, highest) << id;
    }
}

TEST(Icons, APortraitsChinShadowReplacesTheSkinUnderIt)
{
    const Texture& portrait = *SonsuzKarakter::Portre(SonsuzKarakter::Bul("kacak"))->texture;
    // Blending the shadow over opaque skin would leave alpha 1. An alpha of 0.3 shows that the
    // shadow's own pixel was written instead. The tolerance covers rounding to a byte: 77 / 255 is
    // 0.302.
    EXPECT_NEAR(portrait.pixel(30, 31).a, 0.3f, 0.01f);
    EXPECT_EQ(portrait.pixel(30, 31).r, 0);
    EXPECT_EQ(portrait.pixel(30, 33).a, 1);
}

namespace {

constexpr Color c = colors::white;

std::vector<Int2> painted(const Texture& picture)
{
    std::vector<Int2> set;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y).a > 0)
                set.push_back({x, y});
    return set;
}

}  // namespace

TEST(Icons, ShapesAreClippedAndIncludeTheirBounds)
{
    // Bounds count as inside and the canvas ends at 63: the box from 60 to 70 keeps columns and
    // rows 60 to 63, 4 * 4 = 16 pixels. The disc of radius 3 holds the 29 whole-pixel offsets with
    // x * x + y * y <= 9. The thick point is a square of 2 pixels each way, 5 * 5 = 25, corners
    // included.
    const struct {
        const char* name;
        std::function<void(IconCanvas&)> draw;
        int pixels;
        std::vector<Int2> some;
    } cases[] = {
        {"off the canvas",
         [](IconCanvas& px) {
             for (const Int2 p : {Int2{-1, 5}, Int2{64, 5}, Int2{5, -1}, Int2{5, 64}})
                 px.N(p.x, p.y, c);
         },
         0,
         {}},
        {"corner box", [](IconCanvas& px) { px.Kutu(60, 60, 70, 70, c); }, 16, {{63, 63}}},
        {"inside-out box", [](IconCanvas& px) { px.Kutu(10, 10, 5, 20, c); }, 0, {}},
        {"dot", [](IconCanvas& px) { px.Daire(10, 10, 0, c); }, 1, {{10, 10}}},
        {"half-pixel disc",
         [](IconCanvas& px) { px.Daire(10.5f, 10, 0.5f, c); },
         2,
         {{10, 10}, {11, 10}}},
        {"disc of three", [](IconCanvas& px) { px.Daire(32, 32, 3, c); }, 29, {{35, 32}, {32, 29}}},
        {"point line", [](IconCanvas& px) { px.Cizgi(0, 0, 0, 0, 0, c); }, 1, {{0, 0}}},
        {"thick point", [](IconCanvas& px) { px.Cizgi(5, 5, 5, 5, 2, c); }, 25, {{3, 3}, {7, 7}}},
        {"diagonal",
         [](IconCanvas& px) { px.Cizgi(0, 0, 63, 63, 0, c); },
         64,
         {{31, 31}, {63, 63}}},
        {"no flame", [](IconCanvas& px) { px.Alev(32, 10, 0, 4, c, c); }, 0, {}},
        {"inverted ring", [](IconCanvas& px) { px.Halka(32, 32, 4, 6, c); }, 0, {}},
    };
    for (const auto& [name, draw, pixels, some] : cases) {
        IconCanvas px;
        draw(px);
        const std::vector<Int2> set = painted(*px.sprite()->texture);
        EXPECT_EQ(countOf(set), pixels) << name;
        for (const Int2 p : some)
            EXPECT_NE(std::ranges::find(set, p), set.end()) << name << " " << p.x << "," << p.y;
    }

    // A flame 2.5 high from row 10 ends at 12.5, so row 12 is the last it may touch.
    IconCanvas px;
    px.Alev(32, 10, 2.5f, 4, c, c);
    for (const Int2 p : painted(*px.sprite()->texture))
        EXPECT_TRUE(p.y >= 10 && p.y <= 12) << p.y;
}

TEST(Icons, CutOutsAndHatchingStayTransparent)
{
    const auto alpha = [](const char* id, int x, int y) { return Al(id)->texture->pixel(x, y).a; };
    EXPECT_EQ(alpha("aura", 32, 50), 0);
    EXPECT_GT(alpha("aura", 32, 32), 0);
    // The gap at (55, 54) lies directly between the steel pixels above and to the left of it, so a
    // solid fill would fail here.
    EXPECT_EQ(alpha("ok", 55, 54), 0);
    EXPECT_EQ(Al("ok")->texture->pixel(55, 55), icon_art::CELIK);
    EXPECT_EQ(Al("ok")->texture->pixel(54, 54), icon_art::CELIK);
    EXPECT_EQ(alpha("y_cekim", 26, 45), 0);
    // The tornado's bars, 6 to 24 pixels either side of the middle, each outlined.
    const Texture& tornado = *Al("hortum")->texture;
    // The half-widths are even steps of 3.6 from 6 to 24, rounded: 9.6 gives 10 and 13.2 gives 13.
    // At row 14 column 38 is the last painted and 39 is clear.
    for (const auto [row, halfWidth] :
         {std::pair{14, 6}, {22, 10}, {30, 13}, {38, 17}, {46, 20}, {54, 24}}) {
        EXPECT_GT(tornado.pixel(32 + halfWidth, row).a, 0) << row;
        EXPECT_EQ(tornado.pixel(33 + halfWidth, row).a, 0) << row;
    }
}

TEST(Icons, TheRunnersLegsAreStrokedFromTheHipDown)
{
    // A line's pixels depend on the end it starts from: the hip (37, 24) to the back foot (28, 6).
    const Texture& dodge = *Al("e_kacamak")->texture;
    const Color runner = icon_art::rgb(150, 236, 255);
    EXPECT_EQ(dodge.pixel(30, 6), runner);
    EXPECT_NE(dodge.pixel(27, 8), runner);
}
