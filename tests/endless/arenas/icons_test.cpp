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
    for (const auto* passives : {&SonsuzYukseltmeler::LimitPasifler, &SonsuzYukseltmeler::EvrimPasifler})
        for (const auto& passive : *passives)
            EXPECT_TRUE(PasifIkon(passive.id)) << passive.id;
    EXPECT_FALSE(Al("unknown"));
}

TEST(Icons, APassiveFallsBackFromItsOwnPictureToTheItems)
{
    EXPECT_EQ(PasifIkon("lb_hasar"), Al("p_lb_hasar"));
    EXPECT_EQ(PasifIkon("balta"), Al("balta_pasif"));
    EXPECT_NE(PasifIkon("balta"), Al("balta"));
    EXPECT_EQ(PasifIkon("kacamak"), Al("e_kacamak"));
}

TEST(Icons, AnAuthoredPictureReplacesThePaintedOne)
{
    resources::add<Sprite>("OtoIkon/kiyamet", Sprite::white);
    EXPECT_EQ(Al("y_kiyamet"), resources::load<Sprite>("OtoIkon/kiyamet"));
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
