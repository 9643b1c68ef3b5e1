#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/screens/sonsuz_lanet_ui.h"
#include "platform/storage/prefs.h"
#include "support/driven_game.h"

using RunSetUp = DrivenGame;

TEST_F(RunSetUp, AnotherMapAndTierLoadTheirOwnRunAndKeepTheCurses)
{
    options.prefs = {"ZIVO_KAT_ACIK=2"};
    driver();
    prefs::setInt(SonsuzHaritaVeri::Liste()[1].prefsAnahtar, 1);
    run(R"(
        load SonsuzMod
        tap Onayla
        tap H1
        tap KatOk_1
        tap LanetButon
        tap Lanet_CAM BÜNYE
        tap Kapat
        tap BaslaBtn
        wait 0.2
        expect health == 60
        expect pauses == ["kart"]
    )");
    EXPECT_EQ(SonsuzKat::Aktif(), 1);
    EXPECT_EQ(SonsuzLanetUI::AktifLanet, 1);
    EXPECT_EQ(findFirst<SonsuzSpawner>()->dusmanlar[0].sablonObje->name, "Col_IskeletSovalye");
}
