#include "campaign/story/ac_button_yonetici.h"
#include "campaign/story/tutorial_kapi.h"
#include "campaign/story/tutorial_yonetici.h"
#include "enemies/enemy_ai.h"
#include "enemies/finishers/finisher_system.h"
#include "hud/hud_stil.h"
#include "hud/tus_rehberi.h"
#include "platform/host/screen.h"
#include "platform/navigation/navigation.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "platform/ui/ui_rect.h"
#include "player/health_system.h"
#include "player/projectile.h"
#include "player/stil_sayaci.h"
#include "shell/dil.h"
#include "support/bare_player.h"
#include "support/driven_game.h"

#include <set>

namespace {

struct YawCase {
    float onceki;
    float simdi;
    float fark;
};

struct DistanceCase {
    float istenen;
    float bos;
    float mesafe;
};

struct SkipPlaceCase {
    Vec2 kose;
    Vec2 konum;
};

/// The real warm-up, from a fresh profile, in English.
class Tutorial : public DrivenGame {
protected:
    void SetUp() override { run("load Tutorial"); }

    static std::vector<std::string> shown() { return ui::visibleTexts(); }

    static bool showing(std::string_view part)
    {
        return std::ranges::any_of(
            shown(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }
};

/// Where a part of the interface lies on the screen, or an empty rectangle when it is missing.
Rect bounds(std::string_view name)
{
    const Ref<Object> found = findObject(name);
    return found ? found->get<UiRect>()->screenBounds() : Rect{};
}

/// From a tall phone to a wide one, and a tiny window.
constexpr const char* everyShape[] = {"1280 720",  "2520 1080", "1024 768", "720 1280",
                                      "1080 2400", "480 1000",  "320 240"};

}  // namespace

TEST(TutorialRules, TurnsWrapToTheShortWayRound)
{
    const YawCase cases[] = {
        {0, 30, 30}, {30, 0, -30}, {350, 10, 20}, {10, 350, -20}, {-170, 170, -20}, {0, 180, 180},
    };
    for (const YawCase& c : cases)
        EXPECT_NEAR(TutorialYonetici::YawFarki(c.onceki, c.simdi), c.fark, 1e-3f)
            << c.onceki << " to " << c.simdi;
}

TEST(TutorialRules, SpawnsKeepOffTheWallButNeverComeCloserThanTwoAndAHalfMetres)
{
    const DistanceCase cases[] = {
        {12, 14, 12},   // open ground: as far as asked
        {12, 9.5f, 8},  // a wall ahead: 1.5 m short of it
        {12, 3, 2.5f},  // a wall close by: never nearer than 2.5 m
        {2.8f, 4.8f, 2.8f},
    };
    for (const DistanceCase& c : cases)
        EXPECT_FLOAT_EQ(TutorialYonetici::DogumMesafesi(c.istenen, c.bos), c.mesafe)
            << c.istenen << " with " << c.bos << " free";
}

TEST(TutorialRules, TheSkipButtonHangsUnderTheMinimapButStaysOnScreen)
{
    const Vec2 root{1920, 1080};
    const SkipPlaceCase cases[] = {
        {{-932, 200}, {28, -358}},   // under a minimap frame whose corner is 340 from the top
        {{-1000, 200}, {20, -358}},  // a frame at the far left
        {{-932, 500}, {28, -200}},   // a frame high up
    };
    for (const SkipPlaceCase& c : cases)
        EXPECT_EQ(TutorialYonetici::AtlaKonumu(c.kose, root), c.konum)
            << c.kose.x << ", " << c.kose.y;
}

TEST(TutorialRules, ALineNarrowsToClearTheControlsBesideItInItsBand)
{
    const Rect band{200, 400, 1500, 90};  // centred on x = 950
    const struct {
        const char* what;
        std::vector<Rect> controls;
        float width;
    } cases[] = {
        {"nothing beside it", {}, 1500},
        {"a dash button at the right", {{1545, 380, 105, 105}}, 2 * (1545 - 950 - 16)},
        {"and a nearer one at the left",
         {{1545, 380, 105, 105}, {400, 420, 100, 100}},
         2 * (950 - 500 - 16)},
        {"one above the band", {{1545, 490, 105, 105}}, 1500},
        {"one across the middle", {{900, 420, 100, 40}}, 1500},
        {"so near that the line keeps its least width", {{1000, 420, 50, 50}}, 600},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TutorialYonetici::AcikGenislik(band, c.controls, 16, 600), c.width)
            << c.what;
}

TEST_F(BarePlayer, TheTutorialDoorOpensOnceAndRisesClear)
{
    const Ref<Object> door = addBlock({0, 1.8f, 3}, {3.4f, 3.6f, 0.35f})->object();
    door->isStatic = false;
    const Ref<TutorialKapi> kapi = door->add<TutorialKapi>();
    int opened = 0;
    kapi->acildi = [&] { ++opened; };

    kapi->Interact(player);
    runSeconds(0.35f);
    const float halfway = door->position().y;
    kapi->Interact(player);
    runSeconds(0.5f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(kapi->Acik());
    EXPECT_GT(halfway, 1.8f);
    EXPECT_LT(halfway, 1.8f + TutorialKapi::ACILMA_YUKSEKLIGI);
    EXPECT_FLOAT_EQ(door->position().y, 1.8f + TutorialKapi::ACILMA_YUKSEKLIGI);
}

TEST_F(Tutorial, ALessonLeftAloneEndsAtItsCapWithoutPraise)
{
    run("wait 4");
    ASSERT_TRUE(showing("1/13  MOVE"));
    // The walk lesson allows 40 s; then a short pause without praise, and the next lesson.
    run("wait 39.2");
    EXPECT_TRUE(showing("1/13  MOVE"));
    run("wait 0.6");
    EXPECT_FALSE(showing("NICE!"));
    run("wait 0.4");
    EXPECT_TRUE(showing("2/13  LOOK AROUND"));
    EXPECT_FALSE(showing("NICE!"));
}

TEST_F(Tutorial, APlayerWhoDoesNothingIsStillTakenThroughEveryLessonToChapterOne)
{
    // The caps add up to 955 s, with the opening card, the pauses between lessons and the last
    // card on top.
    run("wait 960");
    EXPECT_TRUE(showing("13/13  EXIT"));
    run("wait 16");
    EXPECT_EQ(scenes::currentName(), "Level1_Vitrin");
    EXPECT_EQ(prefs::getInt(TutorialYonetici::KEY_BITTI), 1);
    EXPECT_EQ(prefs::getInt(TutorialYonetici::KEY_KONTROL), 1);
}

TEST_F(Tutorial, ThePauseMenuHoldsTheOpeningCardAndTheLessonsWait)
{
    run("wait 1\ntap DuraklatButonu\nwait 6");
    // The pause screen is on top: the card and the skip button wait out of sight, and the skip
    // button cannot be tapped through it.
    EXPECT_FALSE(showing("WARM-UP"));
    EXPECT_FALSE(showing("SKIP >>"));
    EXPECT_ANY_THROW(run("tap TutorialAtla"));
    EXPECT_FALSE(showing("1/13"));
    // 2.2 s of the card and the 0.35 s wait are left, counted only once the game runs again.
    run("tap CONTINUE\nwait 0.1");
    EXPECT_TRUE(showing("WARM-UP"));
    EXPECT_TRUE(showing("SKIP >>"));
    run("wait 2.2");
    EXPECT_FALSE(showing("1/13"));
    run("wait 0.6");
    EXPECT_TRUE(showing("1/13  MOVE"));
}

/// The opening's two balloons, in the frame in which the pause panel opens and in the frame after
/// the window takes a new size: neither lies over the panel nor under the skip button's frame.
TEST_F(Tutorial, TheOpeningsBalloonsGiveWayToThePausePanelAndFollowANewSizeAtOnce)
{
    run("wait 1");
    // Every frame until the next regular placement.
    for (const char* size : {"800 480", "320 240", "1280 720", "720 1280", "320 240"}) {
        run(fmt::format("resize {}", size));
        for (int frame = 0; frame < 10; ++frame) {
            run("wait 0.0167");
            EXPECT_EQ(ui::textFaults(), std::vector<std::string>{}) << size << ", frame " << frame;
        }
        ASSERT_TRUE(showing("Tap twice: Level 1")) << size;
    }
    for (const char* size : {"1280 720", "800 480", "320 240"}) {
        run(fmt::format("resize {}\nwait 0.05", size));
        run("tap DuraklatButonu");
        EXPECT_EQ(ui::textFaults(), std::vector<std::string>{}) << size;
        EXPECT_FALSE(showing("Tap twice")) << size;
        // They come back with the game.
        run("tap CONTINUE\nwait 0.3");
        EXPECT_TRUE(showing("Tap twice: Level 1")) << size;
    }
}

TEST_F(Tutorial, TheLessonPanelAndTheSkipButtonsRingLeaveTheMinimapClearOnEveryScreenShape)
{
    constexpr const char* sizes[] = {"1024 768", "1280 1024", "1280 720", "2520 1080", "720 1280"};
    // The opening rings the skip button, just under the minimap.
    run("wait 1");
    for (const char* size : sizes) {
        run(fmt::format("resize {}\nwait 0.3", size));
        for (const Ref<Object>& ring : findObject("Halkalar")->children())
            EXPECT_FALSE(ring->get<UiRect>()->screenBounds().overlaps(bounds("MinimapFrame")))
                << size;
    }
    run("wait 3");
    ASSERT_TRUE(showing("1/13  MOVE"));
    for (const char* size : sizes) {
        run(fmt::format("resize {}\nwait 0.3", size));
        const Rect panel = bounds("BaslikBandi");
        ASSERT_GT(panel.width, 0) << size;
        EXPECT_FALSE(panel.overlaps(bounds("MinimapFrame"))) << size;
        EXPECT_FALSE(panel.overlaps(bounds("DuraklatButonu"))) << size;
    }
}

/// The combo lesson rings the style meter and asks for a rank: on a tall screen the lesson panel
/// lay over the rank's letter, and on a 16:9 one over the first third of the bar that fills towards
/// the next rank. The panel moves aside where there is room, narrows where there is not, or where
/// that leaves too little of it, stands below the meter, and the balloons keep below the panel. It
/// leaves the key icons beside the minimap clear as well.
TEST_F(Tutorial, TheLessonPanelLeavesTheStyleMetersRankInViewOnEveryScreenShape)
{
    run("wait 4");
    ASSERT_TRUE(showing("1/13  MOVE"));
    // The lesson's own guide, with the meter's mark where the combo lesson puts it.
    const Ref<Object> meter = findObject("StilHUD")->findChild("Panel");
    ui::node(meter, "StilHedef").pin(ui::topRight).at(10, 8).size(150, 96);
    TusRehberi::Ac(
        {{"StilHedef", "STYLE METER", "D > C > B > A > S"}}, "12/13  COMBO",
        "Kill with style: mid-air, headshots, slams, punches, weapon swaps. Reach rank B!", false,
        {});
    const Ref<Label> rank = meter->findChild("Yazi")->get<Label>();
    ASSERT_FALSE(rank->text.empty());
    const Ref<UiRect> bar = meter->findChild("Kutu")->get<UiRect>();
    // A kill's style points bring the meter in; the panel keeps clear of it from then on.
    StilSayaci::Ekle(5);
    run("wait 0.4");
    for (const char* size : everyShape) {
        run(fmt::format("resize {}\nwait 0.3", size));
        const Rect panel = bounds("BaslikBandi");
        ASSERT_GT(panel.width, 0) << size;
        EXPECT_FALSE(panel.overlaps(rank->screenTextBounds())) << size;
        EXPECT_FALSE(panel.overlaps(bar->screenBounds())) << size;
        EXPECT_FALSE(panel.overlaps(bounds("Keys"))) << size;
        EXPECT_FALSE(panel.overlaps(bounds("MinimapFrame"))) << size;
        EXPECT_FALSE(panel.overlaps(bounds("DuraklatButonu"))) << size;
        for (const Ref<Object>& balloon : findObject("Balonlar")->children())
            EXPECT_FALSE(balloon->get<UiRect>()->screenBounds().overlaps(panel)) << size;
        EXPECT_EQ(ui::textFaults(), std::vector<std::string>{}) << size;
    }
    // Beside a 16:9 meter there is room: the panel keeps nearly all its width, and its lines their
    // size, rather than narrowing to a third less.
    run("resize 1280 720\nwait 0.3");
    EXPECT_GT(bounds("BaslikBandi").width, 0.95f * 1120 * 720 / 1080);
}

/// Until the style meter first shows, the lesson panel stands where it belongs, at the top in the
/// middle, rather than aside of a meter that is not there or, on a tall screen, below it. Once the
/// meter has shown, the panel keeps clear of its rank for the rest of the lesson, through its
/// fading out, rather than step back and forth.
TEST_F(Tutorial, TheLessonPanelKeepsItsPlaceUntilTheStyleMeterShows)
{
    run("wait 4");
    ASSERT_TRUE(showing("1/13  MOVE"));
    const Ref<Object> meter = findObject("StilHUD");
    const Ref<Label> rank = meter->findChild("Panel")->findChild("Yazi")->get<Label>();
    ASSERT_FALSE(rank->text.empty());
    ASSERT_LE(meter->get<UiGroup>()->alpha, 0.1f);
    for (const char* size : {"1280 720", "1024 768", "720 1280", "320 240"}) {
        run(fmt::format("resize {}\nwait 0.3", size));
        const Rect panel = bounds("BaslikBandi");
        const float scale = findObject("TusRehberi")->get<Canvas>()->scaleFactor();
        EXPECT_NEAR(panel.center().x, screen::size().x / 2, 1) << size;
        EXPECT_NEAR(panel.max().y, screen::size().y - 26 * scale, 1) << size;
    }
    for (const char* size : {"1280 720", "720 1280"}) {
        run(fmt::format("resize {}\nwait 0.3", size));
        StilSayaci::Ekle(5);
        run("wait 0.5");
        ASSERT_GT(meter->get<UiGroup>()->alpha, 0.1f);
        const Rect shown = bounds("BaslikBandi");
        EXPECT_FALSE(shown.overlaps(rank->screenTextBounds())) << size;
        run("wait 3");
        ASSERT_LE(meter->get<UiGroup>()->alpha, 0.1f);
        EXPECT_EQ(bounds("BaslikBandi"), shown) << size;
    }
}

/// A lesson's longest line, in Spanish, on the smallest window: rather than shrink to a few pixels
/// it keeps readable letters on more lines, and the band grows to hold them. Elsewhere the band
/// keeps its height.
TEST_F(Tutorial, ALessonsLineStaysReadableOnTheSmallestWindow)
{
    Dil::SetKod(Dil::Ispanyolca);
    run("load Tutorial\nwait 4");
    TusRehberi::Ac(
        {{"ZiplaButton", "SALTAR", "1) Salta primero"},
         {"CakilButonu", "PISOTÓN", "2) Pulsa en el aire"}},
        "5/13  PISOTÓN",
        "¡Primero SALTA y luego usa el PISOTÓN en el aire! (Consejo: salta justo al caer "
        "para un gran rebote.)",
        false, {});
    const Ref<Label> line = findObject("Aciklama")->get<Label>();
    for (const char* size : {"320 240", "480 320", "1280 720", "320 240"}) {
        run(fmt::format("resize {}\nwait 0.3", size));
        const float pixels = float(line->drawnSize()) * line->getInParents<Canvas>()->scaleFactor();
        EXPECT_GE(pixels, 7) << size;
        EXPECT_TRUE(line->fits()) << size;
        const Rect band = bounds("BaslikBandi");
        const Rect text = line->screenTextBounds();
        EXPECT_TRUE(band.contains(text.min()) && band.contains(text.max())) << size;
        for (const Ref<Object>& balloon : findObject("Balonlar")->children())
            EXPECT_FALSE(balloon->get<UiRect>()->screenBounds().overlaps(band)) << size;
        EXPECT_EQ(ui::textFaults(), std::vector<std::string>{}) << size;
    }
    EXPECT_GT(bounds("BaslikBandi").height, 134 * 240 / 1080.0f + 5);
    run("resize 1280 720\nwait 0.3");
    EXPECT_NEAR(bounds("BaslikBandi").height, 134 * 720 / 1080.0f, 0.5f);
}

/// A lesson's longest titles on the smallest windows: rather than shrink to about 5 pixels to stay
/// on one line, a title keeps readable letters and takes a second line, above the line under it,
/// and the band grows to hold both. Where the window is large enough, it keeps its one line.
TEST_F(Tutorial, ALessonsTitleStaysReadableOnTheSmallestWindow)
{
    run("wait 4");
    for (const char* title : {"8/13  SWITCH WEAPONS", "8/13  SİLAH DEĞİŞTİR",
                              "8/13  CAMBIA DE ARMA", "11/13  DESPEDAZAR"}) {
        TusRehberi::Ac({{"CarkButonu", "WEAPON WHEEL", "Hold > slide > release"}}, title,
                       "Hold the WHEEL button, slide to the other weapon, release.", false, {});
        const Ref<Label> heading = findObject("BaslikBandi/Baslik")->get<Label>();
        const Ref<Label> line = findObject("BaslikBandi/Aciklama")->get<Label>();
        for (const char* size : {"320 240", "480 320", "1280 720"}) {
            run(fmt::format("resize {}\nwait 0.3", size));
            const float scale = heading->getInParents<Canvas>()->scaleFactor();
            EXPECT_GE(float(heading->drawnSize()) * scale, 8.9f) << title << ", " << size;
            EXPECT_TRUE(heading->fits()) << title << ", " << size;
            const Rect band = bounds("BaslikBandi");
            const Rect words = heading->screenTextBounds();
            EXPECT_TRUE(band.contains(words.min()) && band.contains(words.max())) << size;
            EXPECT_FALSE(words.overlaps(line->screenTextBounds())) << title << ", " << size;
            EXPECT_EQ(ui::textFaults(), std::vector<std::string>{}) << title << ", " << size;
        }
        EXPECT_LT(heading->textBounds().height, 1.5f * float(heading->drawnSize())) << title;
        EXPECT_NEAR(bounds("BaslikBandi").height, 134 * 720 / 1080.0f, 0.5f) << title;
    }
}

/// The opening card's title and line stand on its band on every screen shape: on a tall one the
/// line fell below the band, over the bright exit door at the end.
TEST_F(Tutorial, TheCardsLinesStayOnTheirBandOnEveryScreenShape)
{
    run("wait 1");
    ASSERT_TRUE(showing("WARM-UP"));
    for (const char* size : everyShape) {
        run(fmt::format("resize {}\nwait 0.1", size));
        const Rect band = bounds("KartZemin");
        for (const char* line : {"KartBaslik", "KartAlt"}) {
            const Rect text = findObject(line)->get<Label>()->screenTextBounds();
            EXPECT_GE(text.min().y, band.min().y) << size << ", " << line;
            EXPECT_LE(text.max().y, band.max().y) << size << ", " << line;
        }
    }
}

TEST_F(Tutorial, ASecondSkipTapLeavesOnlyWithinTwoAndAHalfSeconds)
{
    TutorialYonetici::MenudenAcildi = true;
    run("wait 1\ntap TutorialAtla");
    EXPECT_TRUE(showing("SURE? TAP AGAIN"));
    run("wait 2.6");
    EXPECT_TRUE(showing("SKIP >>"));
    run("tap TutorialAtla\nwait 2.4\ntap TutorialAtla\nwait 0.6");

    EXPECT_EQ(scenes::currentName(), "MainMenu");
    EXPECT_FALSE(TutorialYonetici::MenudenAcildi);
    EXPECT_FALSE(TutorialYonetici::Aktif());
    EXPECT_EQ(prefs::getInt(TutorialYonetici::KEY_BITTI), 1);
    // Skipped, the controls are not taken as learned.
    EXPECT_FALSE(prefs::has(TutorialYonetici::KEY_KONTROL));
}

/// The long confirmation keeps inside the skip button's frame, as the HUD buttons' texts do: in
/// Turkish its letters ran into the frame.
TEST_F(Tutorial, TheSkipConfirmationKeepsClearOfItsFrameInEveryLanguage)
{
    for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
        Dil::SetKod(language);
        run("load Tutorial\nwait 1\ntap TutorialAtla");
        const Ref<Label> text = findObject("TutorialAtla/Yazi")->get<Label>();
        ASSERT_NE(text->text, Dil::M("ATLA >>", "SKIP >>", "OMITIR >>")) << language;
        const float scale = findObject("TutorialUI")->get<Canvas>()->scaleFactor();
        const Vec2 margin = HudStil::MetinPayi * scale - 0.5f;
        const Rect button = bounds("TutorialAtla");
        const Rect letters = text->screenTextBounds();
        EXPECT_TRUE(text->fits()) << text->text;
        EXPECT_GE(letters.min().x, button.min().x + margin.x) << text->text;
        EXPECT_LE(letters.max().x, button.max().x - margin.x) << text->text;
        EXPECT_GE(letters.min().y, button.min().y + margin.y) << text->text;
        EXPECT_LE(letters.max().y, button.max().y - margin.y) << text->text;
    }
    Dil::SetKod(Dil::Ingilizce);
}

TEST_F(Tutorial, ThePrologueSendsANewCampaignThroughTheTutorial)
{
    TutorialYonetici::MenudenAcildi = true;
    EXPECT_EQ(TutorialYonetici::PrologSonrasi("Level1_Vitrin"), "Tutorial");
    EXPECT_FALSE(TutorialYonetici::MenudenAcildi);
    EXPECT_TRUE(TutorialYonetici::Aktif());
}

TEST_F(Tutorial, AWarmUpLeftThroughThePauseMenuDoesNotTurnTheNextCampaignBack)
{
    run("load MainMenu\nwait 1\ntap BolumSec\ntap IsinmaTuruButonu\nwait 1");
    ASSERT_EQ(scenes::currentName(), "Tutorial");
    EXPECT_TRUE(TutorialYonetici::MenudenAcildi);
    run("tap DuraklatButonu\ntap MAIN MENU\nwait 1");
    ASSERT_EQ(scenes::currentName(), "MainMenu");

    // A first campaign: the prologue, skipped, then the warm-up, skipped, then chapter 1.
    run("tap YeniOyun\nwait 1.5");
    ASSERT_EQ(scenes::currentName(), "Prolog");
    run("tap Atla\nwait 1.5");
    ASSERT_EQ(scenes::currentName(), "Tutorial");
    run("tap TutorialAtla\nwait 0.5\ntap TutorialAtla\nwait 0.7");
    EXPECT_EQ(scenes::currentName(), "Level1_Vitrin");
}

namespace {

/// The controls that a lesson's balloon must leave in view.
constexpr const char* hudControls[] = {
    "DuraklatButonu", "ZiplaButton",  "AtilButonu",   "CakilButonu",    "FireButton",
    "ReloadButton",   "CarkButonu",   "YumrukButonu", "FinisherButton", "AcButton",
    "Joystickbg",     "MinimapFrame", "TutorialAtla",
};

/// The HUD's numbers, with their pictures, which no balloon may cover either.
constexpr const char* hudNumbers[] = {"HEALTH",   "ARMOR",     "AMMO",        "WeaponName",
                                      "Ikon_Can", "Ikon_Zirh", "Ikon_Cephane"};

}  // namespace

/// Where the HUD's controls can be seen, below the tutorial's own layer.
std::vector<Rect> hudControlAreas()
{
    std::vector<Rect> areas;
    for (const ui::SeenArea& area : ui::seenAreas()) {
        if (area.control && area.sortOrder < 45)
            areas.push_back(area.bounds);
    }
    return areas;
}

/// Where a shown object's rectangle and its text lie: a line's whole box, whatever its text.
std::vector<Rect> areasOf(std::string_view name)
{
    const Ref<Object> found = findObject(name);
    if (!found)
        return {};
    std::vector<Rect> areas{found->get<UiRect>()->screenBounds()};
    for (const ui::SeenArea& area : ui::seenAreas()) {
        if (area.object == found.get())
            areas.push_back(area.bounds);
    }
    return areas;
}

/// The opening card and a hint line in the longest language: on a wide screen their bands reach
/// the dash and jump buttons at the right.
TEST_F(Tutorial, TheCardAndTheHintLineLeaveTheControlsInViewOnEveryScreenShape)
{
    constexpr const char* sizes[] = {"1280 720", "2400 1080", "1024 768", "1280 1024", "720 1280"};
    const auto clearOfTheControls = [&](std::initializer_list<std::string_view> names) {
        for (const char* size : sizes) {
            run(fmt::format("resize {}\nwait 0.1", size));
            const std::vector<Rect> controls = hudControlAreas();

            ASSERT_GT(controls.size(), 5) << size;
            for (const std::string_view name : names) {
                const std::vector<Rect> areas = areasOf(name);
                EXPECT_FALSE(areas.empty()) << name << " at " << size;
                for (const Rect& area : areas) {
                    for (const Rect& control : controls)
                        EXPECT_FALSE(area.overlaps(control)) << name << " at " << size;
                }
            }
        }
    };
    Dil::SetKod(Dil::Ispanyolca);
    run("load Tutorial\nwait 0.5");
    ASSERT_TRUE(showing("CALENTAMIENTO"));
    clearOfTheControls({"KartZemin", "KartBaslik", "KartAlt"});

    // The weapon lesson opens with a hint line.
    for (int second = 0; second < 400 && !showing("ARMA NUEVA"); ++second)
        run("wait 1");
    ASSERT_TRUE(showing("ARMA NUEVA"));
    clearOfTheControls({"Ipucu"});
}

/// Each lesson's balloon points at its control from beside it, and covers neither another balloon,
/// nor any control that the player may want next, nor the HUD's numbers: on every screen shape, the
/// marks of each lesson.
TEST_F(Tutorial, NoLessonBalloonCoversAControl)
{
    const std::vector<std::vector<std::string>> lessons = {
        {"DuraklatButonu", "TutorialAtla"},
        {"ZiplaButton"},
        {"AtilButonu"},
        {"ZiplaButton", "CakilButonu"},
        {"FireButton"},
        {"ReloadButton"},
        {"CarkButonu"},
        {"YumrukButonu"},
        {"FinisherButton"},
        {"AcButton"},
    };
    // The director would replace these marks with its own lessons', and its warm-up card, still
    // up at this moment, would cover them; its skip button stays.
    run("wait 1");
    destroy(findFirst<TutorialYonetici>()->object());
    for (const Ref<Object>& part : findObject("TutorialUI")->children()) {
        if (part->name != "TutorialAtla")
            destroy(part);
    }
    // The finisher's and the interact button, each shown as the tutorial shows it when its time
    // comes: near a staggered enemy, and before a door.
    findFirst<FinisherSystem>()->setEnabled(false);
    findFirst<AcButtonYonetici>()->setEnabled(false);
    findObject("AcButton")->get<UiGroup>()->alpha = 1;
    for (const char* size :
         {"1280 720", "1024 768", "2340 1080", "2400 1080", "2520 1080", "1280 1024", "720 1280"}) {
        run(fmt::format("resize {}\nwait 0.1", size));
        for (const std::vector<std::string>& targets : lessons) {
            std::vector<TusRehberi::Isaret> marks;
            for (const std::string& target : targets)
                marks.push_back({target, "TITLE", "A line under it"});
            findObject("FinisherButton", Search::IncludeInactive)->setActive(true);
            // The longest lesson title, which the band must hold on every screen.
            TusRehberi::Ac(marks, "8/13  SWITCH WEAPONS", "What to do", false, {});
            run("wait 0.4");
            // Nor does a balloon's leader pass over a neighbour's counter on its way.
            EXPECT_EQ(ui::textFaults(), std::vector<std::string>{}) << size;
            std::vector<Ref<Object>> controls;
            for (const char* name : hudControls) {
                if (const Ref<Object> found = findObject(name))
                    controls.push_back(found);
            }
            for (const Ref<Button>& button : findObject("Canvas")->getAllInChildren<Button>())
                controls.push_back(button->object());
            for (const char* name : hudNumbers)
                controls.push_back(findObject(name));
            std::vector<Rect> balloons;
            for (const Ref<Object>& balloon : findObject("Balonlar")->children()) {
                if (!balloon->isActive())
                    continue;
                const Rect area = balloon->get<UiRect>()->screenBounds();
                for (const Rect& other : balloons)
                    EXPECT_FALSE(other.overlaps(area))
                        << size << ": two balloons overlap, for " << targets.front();
                balloons.push_back(area);
                for (const Ref<Object>& control : controls) {
                    const Ref<UiGroup> fades = control->get<UiGroup>();
                    if (fades && fades->alpha <= 0.1f)
                        continue;
                    if (control->get<UiRect>()->screenBounds().overlaps(area))
                        ADD_FAILURE() << size << ": the balloon for " << targets.front()
                                      << " covers " << control->name;
                }
            }
            EXPECT_EQ(balloons.size(), targets.size()) << size << ", for " << targets.front();
        }
    }
}

/// The parry lesson's turret first shoots 1.2 s after the lesson opens, then every 2.4 s. Shot
/// dead, it is replaced at once, and the next shot on the beat comes from the new one.
TEST_F(Tutorial, TheParryTurretKeepsItsBeatAndIsReplacedWhenShotDead)
{
    constexpr float step = 0.05f;
    run("wait 430");
    for (float waited = 0; !showing("10/13  PARRY"); waited += step) {
        ASSERT_LT(waited, 20);
        run("wait 0.05");
    }
    const auto livingTurret = [] {
        for (const Ref<EnemyAI>& enemy : findAll<EnemyAI>()) {
            if (enemy->object()->name.starts_with("Nisanci") &&
                !enemy->get<HealthSystem>()->IsDead())
                return enemy;
        }
        return Ref<EnemyAI>();
    };
    struct Shot {
        float time;
        Vec3 from;
    };
    std::vector<Shot> shots;
    std::set<Ref<Projectile>> seen;
    float clock = 0;
    const auto watch = [&](float seconds) {
        for (const float end = clock + seconds; clock < end - step / 2;) {
            run("wait 0.05");
            clock += step;
            for (const Ref<Projectile>& shot : findAll<Projectile>()) {
                if (seen.insert(shot).second)
                    shots.push_back({clock, shot->position()});
            }
        }
    };

    const Ref<EnemyAI> first = livingTurret();
    ASSERT_TRUE(first);
    watch(6.3f);
    ASSERT_EQ(shots.size(), 3u);
    for (std::size_t i = 0; i < shots.size(); ++i)
        EXPECT_NEAR(shots[i].time, 1.2f + 2.4f * float(i), 0.1f) << i;

    first->get<HealthSystem>()->TakeDamage(10000);
    watch(0.1f);
    const Ref<EnemyAI> second = livingTurret();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    watch(2.3f);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_NEAR(shots[3].time, 8.4f, 0.1f);
    EXPECT_LT(flatDistance(shots[3].from, second->position()), 1.5f);
}

/// Walked into, the exit door still fills the view with riveted plates, drawn with their picture,
/// not a flat face; and the eye stays in front of it, however it looks.
TEST_F(Tutorial, TheExitDoorIsPlatedIronUpCloseAndTheEyeStaysBeforeIt)
{
    const Ref<Object> door = findObject("CikisKapisi");
    const Ref<MeshRenderer> renderer = door->get<MeshRenderer>();
    ASSERT_FALSE(renderer->materials.empty());
    EXPECT_TRUE(renderer->materials[0]->texture());
    // Its front face: it is 0.35 m thick.
    const float face = door->position().z - 0.175f;
    for (const char* pitch : {"0", "-60", "60"}) {
        run(fmt::format("teleport 16 0.1 52\nlook 15 {}\nkey w down\nwait 1.5\nkey w up", pitch));
        const Ref<Camera> eye = Camera::main();
        EXPECT_LT(eye->object()->position().z, face - eye->nearClip) << pitch;
    }
}

/// The passage behind the exit door is no way for an enemy until the door has risen.
TEST_F(Tutorial, TheExitDoorKeepsEnemiesOutOfThePassageUntilItRises)
{
    const auto intoThePassage = [] {
        const Vec3 passage{16, 0, 58};
        const NavPath path = navigation::findPath({16, 0, 50}, passage);
        return path.status == PathStatus::Complete && distance(path.corners.back(), passage) < 0.5f;
    };
    run("wait 0.5");
    EXPECT_FALSE(intoThePassage());
    findObject("CikisKapisi")->getOrAdd<TutorialKapi>()->Interact(findByTag("Player"));
    run("wait 1.5");
    EXPECT_TRUE(intoThePassage());
}
