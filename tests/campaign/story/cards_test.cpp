/*
 * Plays the two story cards, the boss's entrance and the chapter's exit, and checks what stands on
 * the screen as time passes. The boss card runs in game time, fades the HUD's group while its bars
 * are in, and shows once per scene until it is reset or a scene loads. The exit card runs in real
 * time, since completing a level stops the game clock, and the summary panel waits for it.
 * Language, screen size and the boss card's shown mark are shared by the whole process, so the
 * tests set them before they rely on them.
 */
#include "campaign/story/bolum_cikis_karti.h"
#include "campaign/story/boss_giris.h"
#include "hud/ui_manager.h"
#include "platform/host/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/pause_menu.h"
#include "shell/zaman_yonetici.h"
#include "support/frames.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

// Starts each test in language 1, whose texts the checks expect in English, and with no boss card
// counted as shown.
class Cards : public testing::Test {
protected:
    void SetUp() override
    {
        Dil::SetKod(1);
        // The mark outlives a test: without this, a card played by one test could keep the next
        // test's card from showing.
        BossGiris::_BayrakSifirla();
        runFrames();
    }

    // Counts the cards rather than looking one up, because after a reset two of the same name can
    // stand at once.
    static int cardsShown(std::string_view canvas)
    {
        return static_cast<int>(std::ranges::count_if(
            rootObjects(), [&](const Ref<Object>& it) { return it->name == canvas; }));
    }

    // The path must lead to an active object with a label, as the result of the search is used
    // unchecked.
    static Ref<Label> text(std::string_view path) { return findObject(path)->get<Label>(); }
};

}  // namespace

TEST_F(Cards, TheBossCardShowsOncePerSceneUnlessReset)
{
    BossGiris::Oynat({}, "INFERNAL EYE", "");
    runSeconds(1);
    BossGiris::Oynat({}, "INFERNAL EYE", "");
    EXPECT_EQ(cardsShown("BossGirisCanvas"), 1);
    EXPECT_EQ(text("BossGirisCanvas/BossAlt")->text, "- KILL OR BE KILLED -");

    // The first card is only 1 s old and still up, so the reset makes room for a second beside it
    // and does not remove it.
    BossGiris::Sifirla();
    BossGiris::Oynat({}, "IRONMAW", "THE STONE GIANT");
    EXPECT_EQ(cardsShown("BossGirisCanvas"), 2);
    runSeconds(3);
    EXPECT_EQ(cardsShown("BossGirisCanvas"), 0);

    // The end of a card does not allow another: the mark stays until a reset or a scene load.
    BossGiris::Oynat({}, "INFERNAL EYE", "");
    EXPECT_EQ(cardsShown("BossGirisCanvas"), 0);
    // Raising the event by hand stands for a scene load; no scene changes, yet the card may show
    // again.
    scenes::loaded.raise("Level1_Vitrin");
    BossGiris::Oynat({}, "INFERNAL EYE", "");
    EXPECT_EQ(cardsShown("BossGirisCanvas"), 1);
}

TEST_F(Cards, TheBossCardRunsInGameTimeAndStandsStillWhilePaused)
{
    BossGiris::Oynat({}, "INFERNAL EYE", "");
    const Ref<UiRect> bar = findObject("BossGirisCanvas/BantUst")->get<UiRect>();
    const Ref<Label> name = text("BossGirisCanvas/BossIsim");
    runSeconds(0.2f);
    // Twelve frames and the immediate first step make 13/60 s of the 0.4 s that the bar takes to
    // grow, so it stands at 48.75 of 90.
    EXPECT_NEAR(bar->sizeDelta.y, 90 * (13.0f / 60) / 0.4f, 1e-3f);  // the first step came at once
    runSeconds(0.7f);
    EXPECT_EQ(bar->sizeDelta.y, 90);
    EXPECT_EQ(name->color.a, 1);
    EXPECT_NEAR(name->object()->get<UiRect>()->anchoredPosition.y, 10, 1e-3f);

    ZamanYonetici::Durdur("test", true);
    // The card is 0.9 s old here and would be long gone after these ten seconds if it ran in real
    // time. The 2 s after the pause bring it to 2.9 s of game time, which is past its end.
    runSeconds(10);
    EXPECT_EQ(name->color.a, 1);
    ZamanYonetici::Durdur("test", false);
    runSeconds(2);
    EXPECT_EQ(cardsShown("BossGirisCanvas"), 0);
}

/// The pause panel is on the HUD's canvas, under the card's overlay: the card's name must not stand
/// across the panel's buttons, nor the HUD stay hidden beside them.
TEST_F(Cards, TheBossCardStepsAsideForThePausePanelAndGoesOnAfterIt)
{
    const Ref<Object> hud = ui::overlay("Canvas", 0).touchable();
    const Ref<UiGroup> health = hud->add<UiGroup>();
    const Ref<PauseMenu> menu = Object::create("PauseMenu")->add<PauseMenu>();
    runFrames();
    BossGiris::Oynat({}, "INFERNAL EYE", "");
    runSeconds(1);
    ASSERT_TRUE(findObject("BossGirisCanvas"));
    EXPECT_EQ(health->alpha, 0);

    menu->Duraklat();
    runFrames(2);
    EXPECT_TRUE(findObject("Canvas/DuraklatPanel"));
    // A plain search passes over inactive objects. The card is switched off, not destroyed, which
    // is why the search below that includes inactive ones still finds it after 5 s of pause.
    EXPECT_FALSE(findObject("BossGirisCanvas"));
    EXPECT_EQ(health->alpha, 1);
    runSeconds(5);
    EXPECT_TRUE(findObject("BossGirisCanvas", Search::IncludeInactive));

    menu->DevamEt();
    runFrames(2);
    ASSERT_TRUE(findObject("BossGirisCanvas"));
    EXPECT_EQ(text("BossGirisCanvas/BossIsim")->color.a, 1);
    EXPECT_EQ(health->alpha, 0);
    runSeconds(3);
    EXPECT_FALSE(findObject("BossGirisCanvas", Search::IncludeInactive));
    EXPECT_EQ(health->alpha, 1);
}

/// A cinematic that has hidden the HUD plays the card over it: the HUD stays hidden in every frame
/// of the card, and after it. Shown again by its owner while the card runs, it fades with the bars
/// from there and is whole once they have gone.
TEST_F(Cards, TheBossCardKeepsAHiddenHudHiddenAndFollowsItsOwner)
{
    const Ref<Object> hud = ui::overlay("Canvas", 0).touchable();
    const Ref<UiGroup> readouts = hud->add<UiGroup>();
    readouts->alpha = 0;
    runFrames();
    BossGiris::Oynat({}, "ZEFRAN", "");
    float most = readouts->alpha;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        runFrames();
        // Keeps the highest alpha of all 240 frames, so that a HUD flashing up for a single frame
        // is caught too.
        most = std::max(most, readouts->alpha);
    }
    EXPECT_FALSE(findObject("BossGirisCanvas", Search::IncludeInactive));
    EXPECT_EQ(most, 0);
    EXPECT_EQ(readouts->alpha, 0);

    // The card above used up this scene's one showing.
    BossGiris::Sifirla();
    BossGiris::Oynat({}, "ZEFRAN", "");
    runSeconds(1);
    readouts->alpha = 1;
    runFrames();
    EXPECT_EQ(readouts->alpha, 0);  // the bars are in: it waits under them
    runSeconds(3);
    EXPECT_FALSE(findObject("BossGirisCanvas", Search::IncludeInactive));
    EXPECT_EQ(readouts->alpha, 1);
}

/// The eye's subtitle is wider than its box: it runs on one line rather than leave a word alone.
TEST_F(Cards, ALongBossSubtitleStaysOnOneLine)
{
    BossGiris::Oynat({}, "I N F E R N A L   E Y E", Dil::T("GÖZE GÖZ... DİŞE DİŞ."));
    const Ref<Label> subtitle = text("BossGirisCanvas/BossAlt");
    // A subtitle of 900 or less would fit its box and prove nothing about wrapping.
    ASSERT_GT(subtitle->preferredWidth(), 900);
    // Two lines would be about twice the font size high, so 1.5 tells one line from two.
    EXPECT_LT(subtitle->preferredHeight(), 1.5f * float(subtitle->fontSize));
}

/// The eye's spaced name and its subtitle keep their sizes on a wide screen. On one held upright
/// a line wider than the screen shrinks until it stands within it.
TEST_F(Cards, TheBossCardsLinesStayOnAnUprightScreen)
{
    struct Case {
        Int2 screen;
        bool nameShrinks, subtitleShrinks;
    };
    const Vec2 before = screen::size();
    const std::string name = "I N F E R N A L   E Y E";
    // The shape of the screen counts, not its pixels: 1080x2400 has more of them across than
    // 720x1280, but is narrower for its height (0.45 against 0.56), and only there does the
    // subtitle shrink as well.
    for (const Case& c : {Case{{1280, 720}, false, false}, Case{{1080, 2400}, true, true},
                          Case{{720, 1280}, true, false}}) {
        screen::resize(c.screen.x, c.screen.y);
        BossGiris::Sifirla();
        BossGiris::Oynat({}, name, "AN EYE FOR AN EYE... A TOOTH FOR A TOOTH.");
        runFrames(2);
        for (const auto [line, shrinks] : {std::pair{"BossGirisCanvas/BossIsim", c.nameShrinks},
                                           {"BossGirisCanvas/BossAlt", c.subtitleShrinks}}) {
            const std::string where = fmt::format("{} at {}x{}", line, c.screen.x, c.screen.y);
            const Ref<Label> label = text(line);
            const Rect drawn = label->screenTextBounds();
            EXPECT_GE(drawn.min().x, 0) << where;
            EXPECT_LE(drawn.max().x, float(c.screen.x)) << where;
            // Shrinking to fit changes the drawn size only; fontSize keeps the value chosen from
            // the name's length, as checked below.
            EXPECT_EQ(label->drawnSize() < label->fontSize, shrinks) << where;
        }
        EXPECT_EQ(text("BossGirisCanvas/BossIsim")->fontSize, BossGiris::IsimBoyutu(name));
        // Lets this card end, so that the next pass does not find two of the same name.
        runSeconds(4);
    }
    // The size would carry over into later tests. The checks in the loop are EXPECTs, so a failed
    // one still gets here; an ASSERT would return early and skip this.
    screen::resize(int(before.x), int(before.y));
}

TEST(BossCardName, LongNamesGetSmallerDownToAFloor)
{
    // Up to 12 letters keep 72, and each one more takes off 3: 13 gives 69 and 20 gives 48. At 21
    // that would be 45, but the floor holds it at 46.
    const std::pair<int, int> sizes[] = {{12, 72}, {13, 69}, {20, 48}, {21, 46}, {30, 46}};
    for (const auto [length, size] : sizes)
        EXPECT_EQ(BossGiris::IsimBoyutu(std::string(length, 'A')), size) << length;
    // These 12 letters take 24 bytes in UTF-8; counted by bytes, the name would fall to the floor
    // of 46.
    EXPECT_EQ(BossGiris::IsimBoyutu("ÖĞÜŞİÇÖĞÜŞİÇ"), 72);  // letters, not bytes
}

TEST_F(Cards, TheExitCardPlaysInRealTimeBeforeTheSummary)
{
    const Ref<Object> canvas = ui::overlay("Canvas", 0);
    const Ref<Object> summary = ui::node(canvas, "Ozet");
    canvas->add<UIManager>([&](UIManager& hud) { hud.levelCompletePanel = summary; });
    const Ref<GameManager> game = Object::create("GameManager")->add<GameManager>();
    Object::create("CikisKarti")->add<BolumCikisKarti>([](BolumCikisKarti& card) {
        // The doubled backslash puts a backslash and an n in the text, not a line break. The card
        // turns the pair into a real break and shows the text in the current language.
        card.metin = "Zincirler koptu. Kapinin ardinda ne vardi, bakmadim.\\nKadrani cevirdim.";
    });
    runFrames();

    game->OnLevelComplete();
    EXPECT_EQ(clocks::scale(), 0);
    runSeconds(0.6f);
    EXPECT_EQ(findObject("CikisKartiCanvas/Perde")->get<Image>()->color.a, 1);
    EXPECT_EQ(text("CikisKartiCanvas/Kart")->text,
              "The chains snapped. I didn't look at what was behind the gate.\nI turned the dial.");
    // This makes 5.0 s since the level ended, with the summary still shut; at 5.3 s it must be
    // open and the card gone.
    runSeconds(4.4f);
    EXPECT_FALSE(summary->isActive());
    runSeconds(0.3f);
    EXPECT_TRUE(summary->isActive());
    EXPECT_EQ(cardsShown("CikisKartiCanvas"), 0);
}

// On a window narrower than its box the card's lines wrap within the window, and a resize while
// the card is up fits them again.
TEST_F(Cards, TheExitCardFollowsTheWindowWhileItIsUp)
{
    const Vec2 before = screen::size();
    screen::resize(1280, 720);
    const Ref<BolumCikisKarti> card = Object::create("CikisKarti")->add<BolumCikisKarti>();
    // Starts the card's sequence directly, so no game manager or finished level is needed.
    card->start(card->Goster(1, {}));
    runSeconds(1);
    const Ref<Label> lines = text("CikisKartiCanvas/Kart");
    EXPECT_NEAR(lines->rect()->width(), 1200, 1);
    // Widths are in canvas units, not pixels: the box is 1000 wide on a window of 720 pixels. The
    // second case goes back to the first size, so the box must widen again as well as narrow.
    for (const auto& [size, width] :
         {std::pair{Int2{720, 1280}, 1000.0f}, {Int2{1280, 720}, 1200.0f}}) {
        screen::resize(size.x, size.y);
        runFrames();
        EXPECT_NEAR(lines->rect()->width(), width, 1) << size.x << "x" << size.y;
        EXPECT_TRUE(lines->fits()) << size.x << "x" << size.y;
    }
    screen::resize(int(before.x), int(before.y));
}

TEST_F(Cards, WithoutAnEnabledExitCardTheSummaryOpensAtOnce)
{
    const Ref<Object> canvas = ui::overlay("Canvas", 0);
    const Ref<Object> summary = ui::node(canvas, "Ozet");
    canvas->add<UIManager>([&](UIManager& hud) { hud.levelCompletePanel = summary; });
    const Ref<GameManager> game = Object::create("GameManager")->add<GameManager>();
    // The component is there but switched off, so finding one is not reason enough for the game
    // manager to wait.
    Object::create("CikisKarti")->add<BolumCikisKarti>()->setEnabled(false);
    runFrames();

    game->OnLevelComplete();
    // No frame runs after the call above: the summary must open within it.
    EXPECT_TRUE(summary->isActive());
    EXPECT_EQ(cardsShown("CikisKartiCanvas"), 0);
}

TEST(ExitCardLines, EachChapterHasItsLineAndTheRestShareOne)
{
    // A plain TEST runs without the fixture's SetUp, so it chooses the language itself.
    Dil::SetKod(0);
    const std::string shared = "Kadran yine dondu.\nFarketmez.";
    EXPECT_EQ(BolumCikisKarti::Varsayilan(2),
              "Vizite bitti.\nKadran zaten kendi kendine donuyordu.");
    EXPECT_EQ(BolumCikisKarti::Varsayilan(6),
              "Kolam ısındı. Zincir bende kaldı.\nBekçiler bunu unutmayacak.");
    // Level 5 shares the common line although 2 and 6 on either side have their own; 0 and 7 try
    // the ends.
    for (const int level : {0, 5, 7})
        EXPECT_EQ(BolumCikisKarti::Varsayilan(level), shared) << level;
}
