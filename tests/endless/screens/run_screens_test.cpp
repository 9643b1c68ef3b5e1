#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_silah_seviye.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/screens/run_screen_kit.h"
#include "endless/screens/sonsuz_build_seridi.h"
#include "endless/screens/sonsuz_duraklat_ozet.h"
#include "endless/screens/sonsuz_hedef.h"
#include "endless/screens/sonsuz_kosu_ozeti.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/dil.h"
#include "support/bare_run.h"

#include <fmt/format.h>

#include <ranges>

namespace {

using SonsuzStat::Kanal;

/// A run whose character started with the grave bore, raised twice.
class RunScreens : public BareRun {
protected:
    void SetUp() override
    {
        BareRun::SetUp();
        // As a character's starting weapon is equipped: in place, not first in the list.
        const auto graveBore =
            std::ranges::find(gun->weapons, "Grave Bore", &WeaponData::weaponName);
        graveBore->unlocked = true;
        gun->EquipWeaponIndex(static_cast<int>(graveBore - gun->weapons.begin()));
        for (int i = 0; i < 2; ++i)
            SonsuzSilahSeviye::SeviyeVer(*gun->CurrentWeapon(), SonsuzSilahSeviye::Stat::Hasar);
    }

    static std::vector<std::string> labelsIn(Ref<Object> object)
    {
        std::vector<std::string> texts;
        for (const Ref<Object>& part : object->tree()) {
            if (const Ref<Label> label = part->get<Label>())
                texts.push_back(label->text);
        }
        return texts;
    }
};

}  // namespace

TEST_F(RunScreens, TheStripShowsTheGunInHandWithItsLevelNotTheFirstOfTheList)
{
    player->getOrAdd<SonsuzBuildSeridi>();
    runSeconds(0.5f);
    const Ref<Object> gunCell = findObject("SonsuzBuildSeridi_Canvas")->child(0)->child(0);
    ASSERT_EQ(gunCell->name, "Hucre");
    EXPECT_EQ(labelsIn(gunCell), std::vector<std::string>{"2"});
}

TEST_F(RunScreens, TheSummaryGivesTheHandWeaponItsOwnLevel)
{
    const Ref<HealthSystem> enemy = addDummy({0, 0, 5}, 1000);
    SonsuzIstatistik::Vur(SonsuzIstatistik::ElSilahi, "GRAVE BORE", enemy, 50);
    SonsuzKosuOzeti::Goster();
    const Ref<Object> row = findObject("HasarPanel")->findChild("Satir");
    ASSERT_TRUE(row);
    EXPECT_EQ(labelsIn(row), (std::vector<std::string>{"GRAVE BORE", "2", "50", "50"}));
}

// On a 4:3 and on a tall screen as on a wide one, in every language, the offer to double the gold
// stands on one line in its low strip.
TEST_F(RunScreens, TheSummarysGoldOfferStandsOnOneLineOnEveryScreen)
{
    const Vec2 before = screen::size();
    run->ToplamKazanilanAltin = 23000;
    for (const Int2 size : {Int2{1280, 720}, Int2{800, 600}, Int2{720, 1280}}) {
        screen::resize(size.x, size.y);
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            Dil::SetKod(language);
            SonsuzKosuOzeti::Goster();
            runFrames(2);
            const Ref<Label> offer = findObject("AltinX2")->getInChildren<Label>();
            EXPECT_TRUE(offer->fits()) << offer->text;
            EXPECT_LT(offer->textBounds().height, 1.5f * float(offer->drawnSize()))
                << size.x << "x" << size.y << ": " << offer->text;
            destroyNow(findObject("KosuOzetiEkrani"));
            destroyNow(findObject("SonsuzKosuOzeti"));
        }
    }
    screen::resize(int(before.x), int(before.y));
}

/// On a window taller than wide the summary stands across the upper part, and the longest damage
/// and hunted lists side by side beneath it, with letters a quarter larger than three panels side
/// by side left them there, every text whole and each list within its panel. Turned back to a
/// landscape, the panels stand side by side again, each over its share of the screen's width.
TEST_F(RunScreens, TheSummaryStandsAboveTheListsOnAWindowTallerThanWide)
{
    const Vec2 before = screen::size();
    run->ToplamKazanilanAltin = 23000;
    const Ref<HealthSystem> enemy = addDummy({0, 0, 5}, 1000000);
    for (int i = 0; i < 14; ++i)
        SonsuzIstatistik::Vur(fmt::format("kaynak{}", i), fmt::format("SOURCE {}", i), enemy,
                              100 * (i + 1));
    for (int i = 0; i < 16; ++i) {
        const Ref<Object> slain = Object::create(fmt::format("Hunted{}", i));
        SonsuzIstatistik::DusmanOldu(slain);
        destroyNow(slain);
    }
    const auto bounds = [](const char* name) {
        return findObject(name)->get<UiRect>()->screenBounds();
    };
    for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
        SCOPED_TRACE(fmt::format("language {}", language));
        Dil::SetKod(language);
        screen::resize(720, 1280);
        SonsuzKosuOzeti::Goster();
        runFrames(2);
        const Rect whole = Rect::between(Vec2(0), screen::size());
        const Rect summary = bounds("OzetPanel");
        const Rect damage = bounds("HasarPanel");
        const Rect hunted = bounds("AvPanel");
        for (const Rect& panel : {summary, damage, hunted})
            EXPECT_TRUE(whole.contains(panel.min()) && whole.contains(panel.max()));
        EXPECT_GT(summary.min().y, damage.max().y);
        EXPECT_GT(summary.min().y, hunted.max().y);
        EXPECT_LT(damage.max().x, hunted.min().x);
        EXPECT_GT(summary.width, 0.9f * 720);
        // The figures' names stay as close to their values as side by side, in the column's own
        // units, however far it grows.
        const auto column = [] { return findObject("OzetPanel")->findChild("Sutun"); };
        EXPECT_NEAR(column()->get<UiRect>()->width(), 0.31f * 1920, 1);
        EXPECT_GE(column()->get<UiRect>()->screenBounds().width, 0.31f * 1920 * 720 / 1080);
        EXPECT_LE(column()->get<UiRect>()->screenBounds().width, summary.width);
        // Side by side, the screen was 1350 units across; now it is 1080.
        EXPECT_NEAR(findObject("KosuOzetiEkrani")->get<Canvas>()->scaleFactor(), 720.0f / 1080,
                    0.01f);
        const std::vector<Ref<Object>> rows = findObject("HasarPanel")->children();
        const auto lowest = std::ranges::find(rows | std::views::reverse, "Satir", &Object::name);
        ASSERT_NE(lowest, (rows | std::views::reverse).end());
        EXPECT_GT((*lowest)->get<UiRect>()->screenBounds().min().y, damage.min().y);
        EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});

        screen::resize(1280, 720);
        runFrames(2);
        EXPECT_NEAR(bounds("HasarPanel").min().x, 0.02f * 1280, 1);
        EXPECT_NEAR(bounds("OzetPanel").min().x, 0.345f * 1280, 1);
        EXPECT_NEAR(bounds("AvPanel").width, 0.3f * 1280, 1);
        EXPECT_NEAR(bounds("OzetPanel").height, 0.88f * 720, 1);
        EXPECT_EQ(column()->get<UiRect>()->screenBounds(), bounds("OzetPanel"));
        destroyNow(findObject("KosuOzetiEkrani"));
        destroyNow(findObject("SonsuzKosuOzeti"));
    }
    screen::resize(int(before.x), int(before.y));
}

/// Upright, lists short enough to stand one above the other across the whole width do so, drawn
/// larger than side by side: at 600 pixels wide a damage row's name reads half as large again as
/// in half the width, every row within its panel and every text whole. Turned back, both lists
/// stand at their size side by side.
TEST_F(RunScreens, ShortListsStandOneAboveTheOtherAndReadLargerOnANarrowUprightWindow)
{
    const Vec2 before = screen::size();
    const Ref<HealthSystem> enemy = addDummy({0, 0, 5}, 1000000);
    for (int i = 0; i < 4; ++i)
        SonsuzIstatistik::Vur(fmt::format("kaynak{}", i), fmt::format("SOURCE {}", i), enemy,
                              100 * (i + 1));
    for (int i = 0; i < 2; ++i) {
        const Ref<Object> slain = Object::create(fmt::format("Hunted{}", i));
        SonsuzIstatistik::DusmanOldu(slain);
        destroyNow(slain);
    }
    const auto bounds = [](const Ref<Object>& object) {
        return object->get<UiRect>()->screenBounds();
    };
    const auto firstName = [] {
        return findObject("HasarPanel")->findChild("Satir")->getInChildren<Label>();
    };
    screen::resize(600, 1280);
    SonsuzKosuOzeti::Goster();
    runFrames(2);
    const Rect damage = bounds(findObject("HasarPanel"));
    const Rect hunted = bounds(findObject("AvPanel"));
    EXPECT_GT(damage.min().y, hunted.max().y);
    EXPECT_GT(damage.width, 0.9f * 600);
    EXPECT_NEAR(hunted.width, damage.width, 1);
    EXPECT_LT(bounds(findObject("OzetPanel")).min().y - damage.max().y, 0.05f * 1280);
    // Side by side, a row's letters of 17 units would stand on a canvas of 1080 units in 600 px.
    const Ref<UiRect> nameBox = firstName()->get<UiRect>();
    const float pixelsToAUnit = nameBox->screenBounds().height / nameBox->size().y;
    EXPECT_GT(float(firstName()->drawnSize()) * pixelsToAUnit, 1.5f * 17 * 600 / 1080);
    for (const char* list : {"HasarPanel", "AvPanel"}) {
        const Rect panel = bounds(findObject(list));
        for (const Ref<Object>& row : findObject(list)->children()) {
            if (row->name == "Satir")
                EXPECT_TRUE(panel.contains(bounds(row).min()) && panel.contains(bounds(row).max()))
                    << list;
        }
    }
    EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});

    screen::resize(1280, 720);
    runFrames(2);
    EXPECT_NEAR(bounds(findObject("HasarPanel")).width, 0.3f * 1280, 1);
    EXPECT_NEAR(bounds(findObject("AvPanel")).min().x, 0.685f * 1280, 1);
    EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
    screen::resize(int(before.x), int(before.y));
}

/// Which way the lists stand, for the room of a 1080-unit canvas 1920 high below the summary.
TEST(RunSummaryLists, StandOneAboveTheOtherOnlyWhereThatDrawsThemLarger)
{
    constexpr Vec2 room{1015, 826};
    constexpr float gap = 21.6f;
    struct Case {
        float damage, hunted;
        bool stacked;
        float scale;
    };
    for (const Case& c : {
             // Short lists: as wide as the room lets them.
             Case{.damage = 278, .hunted = 168, .stacked = true, .scale = 1015.0f / 576},
             // Longer ones: as high as their rows together let them.
             Case{.damage = 454, .hunted = 398, .stacked = true, .scale = 804.4f / 852},
             // The longest: side by side, as built.
             Case{.damage = 718, .hunted = 812, .stacked = false, .scale = 1},
         }) {
        const auto chosen = SonsuzKosuOzeti::ListeDuzeniSec(room, gap, c.damage, c.hunted);
        EXPECT_EQ(chosen.ustUste, c.stacked) << c.damage << " + " << c.hunted;
        EXPECT_NEAR(chosen.olcek, c.scale, 0.001f) << c.damage << " + " << c.hunted;
    }
}

/// Upright, the summary's column grows to its panel as far as its content lets it: its upgrade
/// icons, figures and buttons read larger than the same column left at its width side by side,
/// with every text whole, and the longest lists still within their panels beneath. Turned back,
/// the icons stand at their size side by side.
TEST_F(RunScreens, TheSummarysIconsReadLargerOnAnUprightWindow)
{
    const Vec2 before = screen::size();
    run->ToplamKazanilanAltin = 23000;
    for (int i = 0; i < 7; ++i)
        SonsuzOtoSilah::SeviyeVer(&SonsuzOtoSilah::Tumu()[i]);
    const Ref<HealthSystem> enemy = addDummy({0, 0, 5}, 1000000);
    for (int i = 0; i < 14; ++i)
        SonsuzIstatistik::Vur(fmt::format("kaynak{}", i), fmt::format("SOURCE {}", i), enemy,
                              100 * (i + 1));
    for (int i = 0; i < 16; ++i) {
        const Ref<Object> slain = Object::create(fmt::format("Hunted{}", i));
        SonsuzIstatistik::DusmanOldu(slain);
        destroyNow(slain);
    }
    const auto icons = [] {
        std::vector<Rect> found;
        for (const Ref<Object>& part : findObject("OzetPanel")->findChild("Sutun")->children()) {
            if (part->name == "Ikon")
                found.push_back(part->get<UiRect>()->screenBounds());
        }
        return found;
    };
    const auto lowestRow = [](const char* panel) {
        const std::vector<Ref<Object>> rows = findObject(panel)->children();
        return (*std::ranges::find(rows | std::views::reverse, "Satir", &Object::name))
            ->get<UiRect>()
            ->screenBounds();
    };
    for (const Int2 size : {Int2{720, 1280}, Int2{1080, 1920}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        screen::resize(size.x, size.y);
        SonsuzKosuOzeti::Goster();
        runFrames(2);
        // Left at its width, the column would show an icon of 44 units on a canvas 1080 across.
        const float asBuilt = 44.0f * float(size.x) / 1080;
        const std::vector<Rect> upright = icons();
        ASSERT_EQ(upright.size(), 7u);
        const Rect panel = findObject("OzetPanel")->get<UiRect>()->screenBounds();
        for (const Rect& icon : upright) {
            EXPECT_GT(icon.width, 1.25f * asBuilt);
            EXPECT_TRUE(panel.contains(icon.min()) && panel.contains(icon.max()));
        }
        for (const char* list : {"HasarPanel", "AvPanel"}) {
            EXPECT_GT(lowestRow(list).min().y,
                      findObject(list)->get<UiRect>()->screenBounds().min().y)
                << list;
        }
        EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});

        screen::resize(size.y, size.x);
        runFrames(2);
        EXPECT_NEAR(icons().front().width, 44.0f * float(size.x) / 1080, 0.5f);
        EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
        destroyNow(findObject("KosuOzetiEkrani"));
        destroyNow(findObject("SonsuzKosuOzeti"));
    }
    screen::resize(int(before.x), int(before.y));
}

TEST_F(RunScreens, SharingTheRunSaysSoOnItsButtonForAMomentOnlyWhenTheTextWasTaken)
{
    Dil::SetKod(Dil::Turkce);
    std::string handedOn;
    bool taken = false;
    device::setShareTarget([&](std::string_view, std::string_view text) {
        handedOn = text;
        return taken;
    });
    SonsuzKosuOzeti::Goster();
    runFrames(2);
    const Ref<Object> button = findObject("Paylas");
    ASSERT_TRUE(button);
    for (const bool takes : {false, true}) {
        taken = takes;
        handedOn.clear();
        button->get<Button>()->click();
        EXPECT_TRUE(handedOn.starts_with("ZOOF, MIRVANE - SONSUZ MOD\n")) << handedOn;
        EXPECT_EQ(labelsIn(button), std::vector<std::string>{takes ? "KOPYALANDI" : "PAYLAŞ"});
    }
    runSeconds(2.2f);
    EXPECT_EQ(labelsIn(button), std::vector<std::string>{"PAYLAŞ"});
    device::setShareTarget({});
}

TEST_F(RunScreens, TheStatisticsColumnGrowsToHoldEveryLine)
{
    for (const auto [channel, amount] : {std::pair{Kanal::HasarAzaltma, 0.2f},
                                         {Kanal::Kacinma, 0.1f},
                                         {Kanal::CanCalma, 1.0f},
                                         {Kanal::KritikSans, 0.2f},
                                         {Kanal::KafaHasari, 0.5f},
                                         {Kanal::Delme, 1.0f},
                                         {Kanal::DoldurmaHizi, 0.2f},
                                         {Kanal::Alan, 0.2f},
                                         {Kanal::Itme, 1.0f}})
        SonsuzStat::Ekle(channel, amount);
    const auto panel = ui::node(run_screen::overlay("Duraklat", 10), "Panel").stretch();
    SonsuzDuraklatOzet::IstatistikPaneli(panel, nullptr);
    runFrames(1);

    const Ref<Object> column = findObject("Istatistikler");
    const Rect bounds = column->get<UiRect>()->screenBounds();
    int lines = 0;
    for (const Ref<Object>& line : column->children()) {
        if (line->name != "Satir")
            continue;
        ++lines;
        const Rect strip = line->get<UiRect>()->screenBounds();
        EXPECT_GE(strip.min().y, bounds.min().y) << "line " << lines << " leaves the column";
    }
    EXPECT_EQ(lines, 25) << "every line that may appear";
}

TEST_F(RunScreens, ThePercentSignStandsWhereEachLanguageWritesIt)
{
    SonsuzStat::Ekle(Kanal::Kacinma, 0.1f);
    for (const auto& [language, shown] :
         {std::pair{Dil::Turkce, "%10"}, {Dil::Ingilizce, "10%"}, {Dil::Ispanyolca, "10%"}}) {
        Dil::SetKod(language);
        const auto panel = ui::node(run_screen::overlay("Duraklat", 10), "Panel").stretch();
        SonsuzDuraklatOzet::IstatistikPaneli(panel, nullptr);
        EXPECT_THAT(labelsIn(findObject("Istatistikler")), testing::Contains(shown)) << language;
        destroyNow(findObject("Duraklat"));
    }
}

TEST_F(RunScreens, AQuestReachedInThisRunIsNoLongerTheNextGoal)
{
    SonsuzGorev::Gorev* quest = SonsuzGorev::Bul("gr_kalkan");
    ASSERT_TRUE(quest);
    SonsuzGorev::Ilerlet(quest, 290);
    ASSERT_TRUE(SonsuzHedef::Sirada());
    EXPECT_EQ(SonsuzHedef::Sirada()->sayac, "290 / 300");

    SonsuzGorev::Ilerlet(quest, 1377);
    ASSERT_TRUE(SonsuzGorev::Bekliyor("gr_kalkan"));
    const std::optional<SonsuzHedef::Hedef> next = SonsuzHedef::Sirada();
    EXPECT_TRUE(!next || next->baslik != quest->ad()) << next->sayac;
}

/// A hand weapon's icon is looked for under its name with underscores for blanks, then without
/// them.
TEST(RunSummaryIcons, AHandWeaponsIconIsFoundUnderEitherSpellingOfItsName)
{
    const auto icon = [](std::string path) {
        const Shared<Sprite> sprite = Sprite::create(Texture::create(2, 2));
        resources::add<Sprite>(path, [sprite] { return sprite; });
        return sprite;
    };
    const Shared<Sprite> joined = icon("SilahIkon/BentSpoon");
    const Shared<Sprite> split = icon("SilahIkon/Hot_Rod");
    icon("SilahIkon/HotRod");
    EXPECT_EQ(SonsuzKosuOzeti::SilahIkonu("Bent Spoon"), joined);
    EXPECT_EQ(SonsuzKosuOzeti::SilahIkonu("Hot Rod!"), split);
    EXPECT_EQ(SonsuzKosuOzeti::SilahIkonu("Hot_Rod"), split);
    EXPECT_FALSE(SonsuzKosuOzeti::SilahIkonu("Blunt Fork"));
    EXPECT_FALSE(SonsuzKosuOzeti::SilahIkonu(""));
}

/// Words part once, at an underscore or where a capital follows a small letter or a digit: a name
/// never shows two blanks in a row, nor a break inside a word written in capitals.
TEST(EnemyNames, DropAShortPrefixSplitWordsAndUseInvariantCapitals)
{
    for (const auto& [key, shown] : {
             std::pair{"Z_HizliZombi", "HIZLI ZOMBI"},
             {"ZombieBoss_2", "ZOMBIE BOSS 2"},
             {"Zombie_Boss", "ZOMBIE BOSS"},
             {"Ceh_EmberRunner", "EMBER RUNNER"},
             {"KulMuhafizi", "KUL MUHAFIZI"},
             {"Z_bir", "BIR"},
             {"ELIT_Col_IskeletSovalye", "ELIT COL ISKELET SOVALYE"},
             {"ELIT_HELL'S GATEKEEPER", "ELIT HELL'S GATEKEEPER"},
             {"ELIT_Ojo-Rojo", "ELIT OJO-ROJO"},
             {"", "?"},
         })
        EXPECT_EQ(SonsuzKosuOzeti::Guzellestir(key), shown) << key;
}
