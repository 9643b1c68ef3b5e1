#include "endless/arenas/sonsuz_col_harita.h"
#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/arenas/sonsuz_volkan_harita.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/loot/sonsuz_karakter.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "endless/screens/sonsuz_lanet_ui.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "support/driven_game.h"
#include "support/touches.h"

namespace {

struct MapCase {
    int row;  ///< Of the map list, which is also the map's index.
    std::string_view id;
    std::string_view firstEnemy;
    bool (*built)();
};

/// The hell plain's builder is always there, and hands the other maps over to their own.
template <int Desert, int Volcano>
bool generators()
{
    return countOf(findAll<SonsuzColHarita>()) == Desert &&
           countOf(findAll<SonsuzVolkanHarita>()) == Volcano;
}

const MapCase maps[] = {
    {0, "cehennem", "Huskling", generators<0, 0>},
    {1, "col", "Col_IskeletSovalye", generators<1, 0>},
    {2, "volkan", "KulMuhafizi", generators<0, 1>},
};

class RunSetUp : public DrivenGame, public testing::WithParamInterface<MapCase> {};
using TierRow = DrivenGame;

}  // namespace

// The scene is built from the stored choices before the screen opens, so choosing others reloads
// it: the map, its enemies, the tier and the character's level rewards must all be the chosen ones.
TEST_P(RunSetUp, TheChosenMapTierCharacterAndCursesAreTheRunThatStarts)
{
    const MapCase& map = GetParam();
    // Another map is stored, so that choosing this one changes it.
    options.prefs = {"ZIVO_KAT_ACIK=2", "ZIVO_H_COL=1", "ZIVO_H_VOLKAN=1",
                     fmt::format("ZIVO_HARITA={}", (map.row + 1) % 3), "ZIVO_K_DEMIRCI=1"};
    driver();
    run(fmt::format(R"(
        load SonsuzMod
        tap Onayla
        tap LanetButon
        tap Lanet_KÖR ÖFKE
        tap Lanet_DAR ZIHIN
        tap Kapat
        tap Degistir
        tap Hucre2
        tap Onayla
        expect text CURSES   2 SELECTED
        tap H{}
        tap KatOk_1
        tap KatOk_1
        tap BaslaBtn
        wait 0.2
        expect scene == SonsuzMod
        expect pauses == ["kart"]
        expect weapon == Grave Bore
    )",
                    map.row));

    EXPECT_EQ(SonsuzHaritaVeri::Secili().id, map.id);
    EXPECT_TRUE(map.built());
    EXPECT_EQ(findFirst<SonsuzSpawner>()->dusmanlar[0].sablonObje->name, map.firstEnemy);
    EXPECT_EQ(SonsuzKat::Aktif(), 2);
    EXPECT_EQ(std::string_view(SonsuzKarakter::Secili->id), "demirci");
    EXPECT_EQ(SonsuzLanetUI::AktifLanet, 2);
    EXPECT_EQ(SonsuzLanetUI::StatSlotKisintisi, 1);
    EXPECT_FLOAT_EQ(SonsuzLanetUI::XPCarpan, 1.55f);
    EXPECT_FALSE(findFirst<SonsuzLanetUI>()) << "the run starts without a second set-up";
}

INSTANTIATE_TEST_SUITE_P(EachMap, RunSetUp, testing::ValuesIn(maps),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(TierRow, TheStartingTierPromisesItsOwnAltarsWhateverTierTheSceneWasBuiltFor)
{
    options.prefs = {"ZIVO_KAT_ACIK=2", "ZIVO_KAT_SECIM=2"};
    run(R"(
        load SonsuzMod
        tap Onayla
        expect text ALTARS 6
        tap KatOk_-1
        tap KatOk_-1
        tap KatOk_-1
        expect text STARTING TIER - 10 SHRINES
    )");
    EXPECT_EQ(SonsuzKat::Secili(), 0);
}

TEST_F(TierRow, EachTierNameStaysOnOneLineInsideItsRowInEveryLanguage)
{
    options.prefs = {"ZIVO_KAT_ACIK=2"};
    run("resize 1024 768\nload SonsuzMod\ntap Onayla");
    const Ref<Object> row = findObject("KatSecici");
    ASSERT_TRUE(row);
    for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
        Dil::SetKod(language);
        for (const int tier : {0, 1, 2}) {
            run(fmt::format("tap KatOk_{}", tier == 0 ? -1 : 1));
            const std::vector<Ref<Label>> labels = row->getAllInChildren<Label>();
            const auto found =
                std::ranges::find(labels, SonsuzKat::Ad(SonsuzKat::Secili()), &Label::plainText);
            ASSERT_NE(found, labels.end()) << SonsuzKat::Ad(SonsuzKat::Secili());
            const Ref<Label> name = *found;
            constexpr float belowTwoLines = 1.6f;
            EXPECT_LT(name->textBounds().height,
                      belowTwoLines * static_cast<float>(name->drawnSize()))
                << name->text;
            EXPECT_TRUE(name->fits()) << name->text;
        }
    }
}

// Back from the picker lands on the set-up, not past it; then it closes the curses, then leaves.
TEST_F(TierRow, TheBackKeyStepsOutThroughTheCursesToTheMainMenu)
{
    run(R"(
        load SonsuzMod
        key escape down
        key escape up
        expect text MAP SELECT
        tap LanetButon
        key escape down
        key escape up
        expect scene == SonsuzMod
        expect no-text CURSES - OPTIONAL, MORE RISK FOR MORE REWARD
        expect text MAP SELECT
        key escape down
        key escape up
        wait 0.2
        expect scene == MainMenu
        expect pauses == []
    )");
}

// Confirming and asking for another character with two fingers at once: the first one counts, and
// no picker is left behind the started run to close onto a screen that is gone.
TEST_F(TierRow, ConfirmAndChangeCharacterInOneFrameStartTheRunOnce)
{
    run("load SonsuzMod\ntap Onayla");
    inject::press(0, middleOf(findObject("BaslaBtn")));
    inject::press(1, middleOf(findObject("Degistir")));
    runFrames();
    inject::release(0);
    inject::release(1);
    runFrames(2);
    run(R"(
        expect pauses == ["kart"]
        expect no-text CHARACTER SELECT
        key escape down
        key escape up
        wait 0.3
    )");
    EXPECT_FALSE(findFirst<SonsuzLanetUI>());
}

// A weapon unlocked in an earlier run is news until the set-up has shown it once.
TEST_F(TierRow, TheSetUpShowingTheCharactersWeaponClearsItsNewMark)
{
    const std::string mark = "ZIVO_SILAHYENI_" + SonsuzSilahGorev::Anahtar("Rust Pistol");
    options.prefs = {mark + "=1"};
    run("load SonsuzMod");
    EXPECT_TRUE(prefs::has(mark));
    run("tap Onayla");
    EXPECT_FALSE(prefs::has(mark));
}

// Each curse takes its own toll and pays its own reward; all eight together add up.
TEST_F(TierRow, EveryCurseTakenActsOnTheRunThatStarts)
{
    run("load SonsuzMod\ntap Onayla\ntap LanetButon");
    const Ref<HealthSystem> health = findByTag("Player")->get<HealthSystem>();
    const int fullHealth = health->maxHealth;
    const float magnet = SonsuzStat::Al(SonsuzStat::Kanal::Miknatis);
    for (const char* curse : {"CAM BÜNYE", "KÖR ÖFKE", "KURŞUN AYAK", "PAZARLIK YOK", "DAR ZIHIN",
                              "KIRILGAN", "AĞIR TETİK", "YALNIZ KURT"})
        run(fmt::format("tap Lanet_{}", curse));
    run("tap Kapat\ntap BaslaBtn\nwait 0.2");

    EXPECT_EQ(SonsuzLanetUI::AktifLanet, 8);
    EXPECT_FLOAT_EQ(SonsuzLanetUI::XPCarpan, 2.35f);
    EXPECT_FLOAT_EQ(SonsuzLanetUI::AltinCarpan, 1.6f);
    EXPECT_FLOAT_EQ(SonsuzLanetUI::LanetAltinCarpani, 1.4f);
    EXPECT_EQ(SonsuzLanetUI::StatSlotKisintisi, 1);
    EXPECT_TRUE(SonsuzLanetUI::ModalKorumaKapali);
    EXPECT_EQ(SonsuzYukseltmeler::YenilemeHakki, 0);
    EXPECT_EQ(SonsuzYukseltmeler::YokEtmeHakki, 0);
    EXPECT_EQ(health->maxHealth, fullHealth - roundToInt(0.4f * static_cast<float>(fullHealth)));
    EXPECT_EQ(health->currentHealth, health->maxHealth);
    EXPECT_NEAR(SonsuzStat::Al(SonsuzStat::Kanal::Miknatis), 0.7f * magnet, 1e-4f);
}

// On an upright window the curse cards fill their share of the taller sheet with larger letters;
// turned to a landscape, they are as tall as side by side again.
TEST_F(TierRow, TheCurseCardsGrowTallerOnAnUprightWindowAndBackOnALandscape)
{
    run("resize 720 1280\nload SonsuzMod\ntap Onayla\ntap LanetButon");
    std::vector<Ref<Object>> cards;
    for (const Ref<Object>& part : findObject("LanetPanel")->children()) {
        if (part->name.starts_with("Lanet_"))
            cards.push_back(part);
    }
    ASSERT_EQ(cards.size(), 8u);
    constexpr float landscapeHeight = 138;
    for (const Ref<Object>& card : cards) {
        EXPECT_GT(card->get<UiRect>()->height(), 1.5f * landscapeHeight) << card->name;
        for (const Ref<Label>& text : card->getAllInChildren<Label>())
            EXPECT_TRUE(text->fits()) << text->text;
    }
    run("resize 1280 720\nwait 0.1");
    for (const Ref<Object>& card : cards)
        EXPECT_FLOAT_EQ(card->get<UiRect>()->height(), landscapeHeight) << card->name;
}
