#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_kart_ui.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_mutasyon.h"
#include "endless/core/sonsuz_seviye.h"
#include "endless/loot/sonsuz_gorev_toast.h"
#include "endless/loot/sonsuz_kasa_odul.h"
#include "endless/loot/sonsuz_kasa_rulet.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_skor.h"
#include "endless/screens/arka_tehdit_uyarisi.h"
#include "endless/screens/sonsuz_ipucu.h"
#include "endless/screens/sonsuz_kosu_ozeti.h"
#include "hud/olum_ekrani.h"
#include "platform/host/screen.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "support/driven_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using RunLayout = DrivenGame;
using testing::HasSubstr;
using testing::Not;

constexpr const char* tidy = "expect textFaults == []\n";

/// Whether any text of the run's own HUD or of its build strip can be seen.
bool runHudShown()
{
    return std::ranges::any_of(ui::visibleLabels(), [](const Ref<Label>& label) {
        for (Ref<Object> above = label->object(); above; above = above->parent()) {
            if (above->name == "SonsuzHUD_Canvas" || above->name == "SonsuzBuildSeridi_Canvas")
                return true;
        }
        return false;
    });
}

/// Through the character picker, the set-up and the first cards, to a second into the run.
std::string intoARun()
{
    return fmt::format("load SonsuzMod\nwait 0.5\ntap Onayla\nwait 0.5\ntap {}\nwait 1\n"
                       "touch 1 down 0.24 0.5\ntouch 1 up 0.24 0.5\nwait 0.5\ntap OnaySeridi\n"
                       "wait 3\ntouch 1 down 0.5 0.5\ntouch 1 up 0.5 0.5\nwait 1",
                       Dil::T("ONAYLA"));
}

/// A run's screens as a player meets them: the character picker, the set-up, the first cards,
/// and the run with its pause panel.
std::string tourOfARun()
{
    return fmt::format("load SonsuzMod\nwait 0.5\n{0}"
                       "tap Onayla\nwait 0.5\n{0}"
                       "tap {1}\nwait 1\n{0}"
                       "touch 1 down 0.24 0.5\ntouch 1 up 0.24 0.5\nwait 0.5\n"
                       "tap OnaySeridi\nwait 3\n"
                       "touch 1 down 0.5 0.5\ntouch 1 up 0.5 0.5\n"
                       "wait 2\n{0}"
                       "tap DuraklatButonu\nwait 0.5\n{0}"
                       "tap Btn_{2}\nwait 0.5\n",
                       tidy, Dil::T("ONAYLA"), Dil::T("DEVAM ET"));
}

TEST_F(RunLayout, EveryScreenOfARunIsTidyInEveryLanguageFromFourThirdsToATallPhone)
{
    const struct {
        int width;
        int height;
    } sizes[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}};
    for (const auto& size : sizes) {
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", size.width, size.height, language));
            Dil::SetKod(language);
            run(fmt::format("resize {} {}", size.width, size.height));
            EXPECT_NO_THROW(run(tourOfARun()));

            // Death during an event, then the summary: the run's own HUD would show through both
            // and its banner and chain would run through the death title.
            SonsuzMutasyon::AktifAd = "ZIRHLI DALGA";
            SonsuzMutasyon::AktifBedel = "DÜŞMANLAR ÇOK DAHA DAYANIKLI";
            SonsuzMutasyon::Kalan = 30;
            run("wait 0.2");
            EXPECT_TRUE(runHudShown());
            EXPECT_NO_THROW(run(fmt::format("hurt 9999\nwait 1.5\n{}", tidy)));
            EXPECT_FALSE(runHudShown());
            ASSERT_TRUE(OlumEkrani::Instance);
            OlumEkrani::Instance->Dirilt();
            run("wait 0.2");
            EXPECT_TRUE(runHudShown());

            // Once revived, the next death leads straight to the summary.
            EXPECT_NO_THROW(run(fmt::format("wait 2.5\nhurt 9999\nwait 2\n{}", tidy)));
            ASSERT_TRUE(SonsuzKosuOzeti::AcikMi());
            EXPECT_FALSE(runHudShown());
        }
    }
}

TEST_F(RunLayout, AFullBuildAndItsStatisticsStayClearOfThePauseMenuOnEveryScreen)
{
    constexpr const char* build = "give taret 5\ngive yildirim 4\ngive atestopu 3\ngive bomba 2\n"
                                  "give kiyamet 3\ngive tetik_yuzugu 2\ngive keskinlik 1\n"
                                  "give kesin_uc 2\ngive hizli_tetik 1\ngive yagli_yatak 1\n"
                                  "give genis_sarjor 1\ngive celik_cekirdek 1\n"
                                  "give nisan_egitimi 1\ngive keskin_goz 1\ngive agir_kalibre 1\n"
                                  "give zincir_vurus 1\ngive infaz_emri 1\ngive deri_zirh 1\n"
                                  "give et_yigini 1\ngive sicak_kan 1\ngive kacamak 1\n"
                                  "give sulukler 1\ngive kabuk 1\ngive son_nefes 1\n";
    EXPECT_NO_THROW(run(tourOfARun()));
    EXPECT_NO_THROW(run(build));
    for (const auto& [width, height] :
         {std::pair{1024, 768}, {1280, 1024}, {1280, 720}, {720, 1280}, {1080, 2400}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        run(fmt::format("resize {} {}\ntap DuraklatButonu\nwait 0.3", width, height));
        const Ref<Object> panel = findObject("DuraklatPanel");
        ASSERT_TRUE(panel);

        std::vector<Rect> buttons, beside;
        for (const Ref<Object>& part : panel->tree()) {
            if (part->parent() == panel && part->get<Button>())
                buttons.push_back(part->get<UiRect>()->screenBounds());
            else if (part->name == "Yukseltme" || part->name == "Istatistikler")
                beside.push_back(part->get<UiRect>()->screenBounds());
        }
        ASSERT_EQ(buttons.size(), 4);
        ASSERT_GT(beside.size(), 25) << "the boxes of the build, seven a row, and the column";
        for (const Rect& button : buttons) {
            for (const Rect& other : beside)
                EXPECT_FALSE(button.overlaps(other))
                    << "(" << other.x << ", " << other.y << ") over a button";
        }
        run(fmt::format("tap Btn_{}\nwait 0.3", Dil::T("DEVAM ET")));
    }
}

/// Upright, the pause panel and its settings read as large as on a window held on its side, as
/// the menus do, where the HUD under them shrinks; a window turned while they are open lays them
/// out for its shape, the build and the statistics under the buttons when upright.
TEST_F(RunLayout, ThePausePanelAndItsSettingsReadAsLargeUprightAsOnTheirSide)
{
    EXPECT_NO_THROW(run(tourOfARun()));
    run("give taret 5\ngive yildirim 4\ngive tetik_yuzugu 2\ngive kabuk 1");
    const auto widthOf = [](const char* name) {
        const Ref<Object> found = findObject(name);
        return found ? found->get<UiRect>()->screenBounds().width : 0.0f;
    };
    const std::string resume = fmt::format("Btn_{}", Dil::T("DEVAM ET"));
    run("resize 1280 720\ntap DuraklatButonu\nwait 0.3");
    const float button = widthOf(resume.c_str());
    run(fmt::format("tap {}\nwait 0.3", Dil::T("AYARLAR")));
    const float settings = widthOf("AyarPanel");
    ASSERT_GT(button, 0);
    ASSERT_GT(settings, 0);

    for (const char* size : {"720 1280", "1080 1920"}) {
        SCOPED_TRACE(size);
        const float scale = std::string_view(size) == "720 1280" ? 1 : 1.5f;
        run(fmt::format("resize {}\nwait 0.3\n{}", size, tidy));
        EXPECT_NEAR(widthOf("AyarPanel"), settings * scale, 1);
        run(fmt::format("tap AyarPanel/Kapat\nwait 0.3\n{}", tidy));
        EXPECT_NEAR(widthOf(resume.c_str()), button * scale, 1);
        const Rect lowest =
            findObject(fmt::format("Btn_{}", Dil::T("ANA MENÜ")))->get<UiRect>()->screenBounds();
        for (const char* beside : {"Yukseltmeler/Yazi", "Yukseltme", "Istatistikler"}) {
            const Rect part = findObject(beside)->get<UiRect>()->screenBounds();
            EXPECT_LT(part.max().y, lowest.min().y) << beside << " stands under the buttons";
        }
        run(fmt::format("tap {}\nwait 0.3", Dil::T("AYARLAR")));
    }
    run(fmt::format("resize 1280 720\nwait 0.3\ntap AyarPanel/Kapat\nwait 0.3\n{}", tidy));
    EXPECT_NEAR(widthOf(resume.c_str()), button, 1);
}

TEST_F(RunLayout, NoCaptionOrToastLiesOverTheScreensThatFreezeARun)
{
    // On a 4:3 screen the toasts' corner holds the cards' banish button and the pause panel's
    // statistics.
    run("resize 1024 768");
    EXPECT_NO_THROW(run(tourOfARun()));
    run("give taret 5\ngive yildirim 4\ngive kiyamet 3\ngive tetik_yuzugu 2\ngive kabuk 1");
    const auto announce = [] {
        for (int i = 0; i < 3; ++i)
            SonsuzGorevToast::Metin(Dil::T("KARAKTER AÇILDI"), "KASAP",
                                    Dil::T("HAZIRLIK EKRANINDAN SEÇ"), {});
    };
    const std::string unlocked = Dil::T("KARAKTER AÇILDI");

    // The protection after a modal screen, then another modal at once: the roulette, as a chest
    // opened just after the cards, and the cards, as a chest closed on a level that waited.
    SonsuzMod::ModalSonrasiKoruma();
    ASSERT_TRUE(SonsuzKasaRulet::Goster(1, SonsuzKasaOdul::CekCoklu(1, 1), {}));
    announce();
    EXPECT_NO_THROW(run(fmt::format("wait 0.3\n{}", tidy)));
    run("wait 8");
    ASSERT_FALSE(SonsuzKasaRulet::Acik());
    EXPECT_NO_THROW(run(fmt::format("wait 0.5\nexpect text {}", unlocked)))
        << "the toasts waited for the screen to close";

    run("wait 5");
    SonsuzMod::ModalSonrasiKoruma();
    ++SonsuzSeviye::Instance->bekleyenKart;
    SonsuzKartUI::Instance->Ac();
    ASSERT_TRUE(SonsuzKartUI::Instance->Acik());
    announce();
    EXPECT_NO_THROW(run(fmt::format("wait 0.3\n{}", tidy)));
    SonsuzKartUI::Instance->Kapat();

    run(fmt::format("wait 5\ntap DuraklatButonu\nwait 0.3"));
    announce();
    EXPECT_NO_THROW(run(fmt::format("wait 0.5\n{}", tidy)));
}

/// The level-up cards fill a window as narrow as a square or narrower across its width, three
/// side by side, each as wide in the screen's units as on the narrowest landscape, so that their
/// letters grow with the room; the selected one stays on the screen and the buttons apart.
TEST_F(RunLayout, TheCardsFillAWindowAsNarrowAsASquareOrNarrowerAndGrowWithIt)
{
    // The language is chosen in the game's own store, which its start opens.
    driver();
    for (const auto& [width, height] :
         {std::pair{1080, 1080}, {900, 1000}, {720, 1280}, {1080, 2400}}) {
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", width, height, language));
            Dil::SetKod(language);
            run(fmt::format("resize {} {}\nload SonsuzMod\nwait 0.5\ntap Onayla\nwait 0.5\n"
                            "tap {}\nwait 1\n{}",
                            width, height, Dil::T("ONAYLA"), tidy));
            const Ref<Object> screen = findObject("SonsuzKartEkrani");
            ASSERT_TRUE(screen);
            std::vector<Ref<Object>> cards;
            std::vector<Rect> buttons;
            for (const Ref<Object>& part : screen->tree()) {
                if (part->parent() == screen && part->name.starts_with("Kart_"))
                    cards.push_back(part);
                else if (part->parent() == screen && part->name == "Buton")
                    buttons.push_back(part->get<UiRect>()->screenBounds());
            }
            ASSERT_EQ(cards.size(), 3);
            ASSERT_EQ(buttons.size(), 2);
            const Rect onScreen = Rect::between(Vec2(0), screen::size());
            const auto bounds = [](const Ref<Object>& card) {
                return card->get<UiRect>()->screenBounds();
            };
            const Rect row = Rect::between(bounds(cards[0]).min(), bounds(cards[2]).max());
            EXPECT_GT(row.width, 0.9f * float(width)) << "the row fills the width";
            EXPECT_TRUE(onScreen.contains(row.min()) && onScreen.contains(row.max()));
            EXPECT_FALSE(bounds(cards[0]).overlaps(bounds(cards[1])));
            EXPECT_FALSE(bounds(cards[1]).overlaps(bounds(cards[2])));
            EXPECT_FALSE(buttons[0].overlaps(buttons[1]));
            for (const Ref<Object>& card : cards) {
                const Ref<Label> kind = card->getInChildren<Label>();
                EXPECT_TRUE(kind->fits()) << kind->text;
                EXPECT_LT(kind->textBounds().height, 2 * float(kind->drawnSize()))
                    << kind->text << " stands on one line";
            }

            run("touch 1 down 0.24 0.5\ntouch 1 up 0.24 0.5\nwait 0.5");
            const Rect selected = bounds(cards[0]);
            EXPECT_TRUE(onScreen.contains(selected.min()) && onScreen.contains(selected.max()));
            EXPECT_NO_THROW(run(tidy));
        }
    }
}

TEST_F(RunLayout, TheChainCounterGrowsClearOfTheSilverUnderIt)
{
    run("resize 1024 768");
    run(fmt::format("load SonsuzMod\nwait 0.5\ntap Onayla\nwait 0.5\ntap {}\nwait 1\n"
                    "touch 1 down 0.24 0.5\ntouch 1 up 0.24 0.5\nwait 0.5\ntap OnaySeridi\n"
                    "wait 3\ntouch 1 down 0.5 0.5\ntouch 1 up 0.5 0.5\nwait 1",
                    Dil::T("ONAYLA")));
    SonsuzKese::Ekle(18);
    SonsuzDavranis::Zincir = 2;
    for (const int stacks : {1, 2}) {
        const Ref<HealthSystem> victim = Object::create("Kurban")->add<HealthSystem>();
        victim->TakeDamage(victim->maxHealth);
        SonsuzDavranis::HasarSonrasi(victim, 1, true);
        ASSERT_EQ(SonsuzDavranis::ZincirYigin(), stacks);
        // At its greatest size, in the frame after the new stack is written.
        const std::string chain = Dil::T("ZİNCİR x") + std::to_string(stacks);
        run("wait 0.02\nexpect text " + chain);
        for (const std::string& fault : ui::textFaults())
            EXPECT_THAT(fault, Not(HasSubstr(chain)));
    }
}

TEST_F(RunLayout, ATipLeavesTheBuildStripInSightAndFitsOnANarrowOrTallScreen)
{
    for (const auto& [width, height] : {std::pair{1024, 768}, {720, 1280}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        prefs::setInt("ZIVO_Ipucu_kart", 0);
        // The first card, then the controls guide tapped away: the card's tip follows.
        run(fmt::format("resize {} {}", width, height));
        run(intoARun());
        const Ref<Object> tip = findObject("IpucuCanvas")->findChild("Panel");
        ASSERT_GT(tip->get<UiGroup>()->alpha, 0.5f) << "a tip shows";
        EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});

        const Rect panel = tip->get<UiRect>()->screenBounds();
        int cells = 0;
        for (const Ref<Object>& part : findObject("SonsuzBuildSeridi_Canvas")->tree()) {
            if (part->name == "Hucre" || part->name == "BosHucre") {
                ++cells;
                EXPECT_FALSE(part->get<UiRect>()->screenBounds().overlaps(panel)) << cells;
            }
        }
        EXPECT_EQ(cells, 9);
    }
}

TEST(ThreatArrows, AnArrowComesInAlongItsWayOffTheNumbersButNoFurtherThanItMust)
{
    const Vec2 centre{640, 360};
    const Rect ammo{600, 40, 80, 50};
    const struct {
        const char* what;
        std::vector<Rect> areas;
        float angle;
        float radius;
    } cases[] = {
        {"nothing in the way", {}, 180, 288},
        {"the ammunition under it", {ammo}, 180, 0.8f * 288},
        {"the ammunition beside its way", {ammo}, 120, 288},
        {"in the way as far in as it may come", {{600, 0, 80, 230}}, 180, 288},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ArkaTehditUyarisi::Yaricap(c.areas, centre, c.angle, 288, 30), c.radius, 0.01f)
            << c.what;
}

TEST(RunTips, ATipComesDownPastTheLinesItWouldCoverButNotBelowTheMiddle)
{
    const Rect panel{0, 700, 1000, 100};
    const auto line = [](Rect at) { return ui::SeenArea{.bounds = at}; };
    const struct {
        const char* what;
        std::vector<ui::SeenArea> areas;
        float drop;
    } cases[] = {
        {"nothing under it", {}, 0},
        {"a message across its top", {line({100, 780, 200, 40})}, 30},
        {"a line beside it", {line({1200, 720, 200, 40})}, 0},
        {"a message and a line under it",
         {line({100, 780, 200, 40}), line({500, 700, 100, 60})},
         110},
        {"a banner too tall to pass", {line({100, 600, 200, 190})}, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(SonsuzIpucu::Inis(c.areas, panel, 540, 10), c.drop) << c.what;
}

/// What of the run HUD's top-right group can be seen: the kill box and the letters of its lines.
std::vector<Rect> topRightShown()
{
    const Ref<Object> group = findObject("SagUstKume");
    std::vector<Rect> shown{group->findChild("KillKutu")->get<UiRect>()->screenBounds()};
    for (const ui::SeenArea& area : ui::seenAreas()) {
        for (const Object* above = area.object; above; above = above->parent().get()) {
            if (above == group.get()) {
                shown.push_back(area.bounds);
                break;
            }
        }
    }
    return shown;
}

/// A late run's busiest moment: milestones, unlocks, a mutation and a boss at once, under a tip,
/// with enemies closing in from behind and a record broken. The tip comes down below the boss's
/// message, the toasts stack up the right edge a few at a time above its controls, and the arrows
/// behind come in off the numbers. The kills, the pulsing record and the lines under them stand
/// clear of the boss's bar, which on a narrow window reaches under them, and of the badge that it
/// moves down. On a small window the toasts' letters keep a size that can be read, and the cards
/// come one at a time.
TEST_F(RunLayout, ABusyMomentKeepsItsTipToastsAndArrowsOffTheHudsLinesAndControls)
{
    const struct {
        int width;
        int height;
        int fewestToasts;
    } screens[] = {{1280, 720, 2}, {2400, 1080, 2}, {1024, 768, 2},
                   {320, 240, 1},  {480, 320, 1},   {720, 1280, 2}};
    // The best and the tips are kept in the game's own store, which its start opens.
    driver();
    for (const auto& [width, height, fewestToasts] : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // Each screen's run is a new player's: tips show until a second tier is open.
        prefs::setInt("ZIVO_Ipucu_kart", 0);
        prefs::setInt("ZIVO_KAT_ACIK", 0);
        // A best, which the run beats as the boss comes.
        SonsuzSkor::Yukle().liste.push_back(
            {.kosuId = "onceki", .kill = 50, .seviye = 9, .sure = 900});
        run(fmt::format("resize {} {}", width, height));
        run(intoARun());
        const Ref<Object> tip = findObject("IpucuCanvas")->findChild("Panel");
        ASSERT_GT(tip->get<UiGroup>()->alpha, 0.5f) << "a tip shows";
        run("invulnerable on\nclock 22\nspawn \"Huskling\" 8\nlook 180 0");
        SonsuzMutasyon::AktifAd = "ZIRHLI DALGA";
        SonsuzMutasyon::AktifBedel = "DÜŞMANLAR ÇOK DAHA DAYANIKLI";
        SonsuzMutasyon::Kalan = 30;
        int withTheBar = 0, pulsingOverIt = 0;
        int mostToasts = 0;
        const auto sliding = [] {
            return std::ranges::any_of(findAll<SonsuzGorevToast>(), [](const auto& toast) {
                return toast->template get<UiGroup>()->alpha > 0 &&
                       toast->template get<UiRect>()->anchoredPosition.x != -20;
            });
        };
        for (int step = 0; step < 12; ++step) {
            // Judged when no toast is sliding in or out past the screen's edge.
            run("wait 0.4");
            const Ref<Object> bar = findObject("SonsuzBossBar");
            if (bar && withTheBar++ == 0) {
                SonsuzMod::Instance->KillSayisi = SonsuzSkor::EnIyiKill() + 1;
                // The toasts make room beneath the HUD's lines at their next measure.
                run("wait 0.3");
            }
            // One card's way out and the next one's way in can follow each other for a while.
            for (int more = 0; more < 40 && sliding(); ++more)
                run("wait 0.05");
            EXPECT_EQ(ui::textFaults(), std::vector<std::string>{}) << step;
            if (bar) {
                if (std::ranges::any_of(ui::visibleLabels(), [](const Ref<Label>& label) {
                        return label->text == Dil::T("YENİ REKOR!");
                    }))
                    ++pulsingOverIt;
                std::vector<Rect> inTheWay{bar->get<UiRect>()->screenBounds()};
                if (const Ref<Object> badge = findObject("MutasyonRozet/Kutu"))
                    inTheWay.push_back(badge->get<UiRect>()->screenBounds());
                for (const Rect& shown : topRightShown()) {
                    for (const Rect& piece : inTheWay)
                        EXPECT_FALSE(shown.overlaps(piece)) << step << ": the kills under the bar";
                }
            }
            std::vector<Rect> controls;
            for (const ui::SeenArea& area : ui::seenAreas()) {
                if (area.control && area.sortOrder < 2900)
                    controls.push_back(area.bounds);
            }
            int toasts = 0;
            for (const Ref<SonsuzGorevToast>& toast : findAll<SonsuzGorevToast>()) {
                if (toast->get<UiGroup>()->alpha <= 0)
                    continue;
                ++toasts;
                const float scale = toast->getInParents<Canvas>()->scaleFactor();
                for (const Ref<Label>& line : toast->getAllInChildren<Label>())
                    EXPECT_GE(float(line->fontSize) * scale, 6.9f) << line->text;
                const Rect card = toast->get<UiRect>()->screenBounds();
                EXPECT_TRUE(card.max().y <= float(height)) << "a toast leaves the screen";
                for (const Rect& control : controls)
                    EXPECT_FALSE(card.overlaps(control)) << step << ": a toast over a control";
            }
            mostToasts = std::max(mostToasts, toasts);
        }
        EXPECT_GE(mostToasts, fewestToasts);
        EXPECT_LE(mostToasts, 4);
        EXPECT_GE(withTheBar, 8);
        EXPECT_GE(pulsingOverIt, 2) << "the record is broken while the boss's bar shows";
    }
}

/// Where a boss's bar reaches under the top-right lines, they step down beneath it, over the
/// column where the toasts stack up: the toasts make room in the next frame, not at their next
/// look at the screen.
TEST_F(RunLayout, ToastsMakeRoomForTheLinesThatABossMovesDownAsItComes)
{
    // The controls guide, which would hold the run as it comes, has been read.
    options.prefs = {"ZIVO_Rehber_SonsuzTuslar=1"};
    run("resize 1024 768\nload SonsuzMod\ntap SELECTED - CLOSE\ntap BaslaBtn\n"
        "invulnerable on\nautoplay 2\nclock 9.95");
    // The pause button moved along the top edge, as the HUD's editor lets a player move it:
    // the top-right lines make way for it, out under the bar's end.
    findObject("DuraklatButonu")->get<UiRect>()->anchoredPosition.x -= 150;
    const auto topUp = [] {
        while (countOf(findAll<SonsuzGorevToast>()) < 4)
            SonsuzGorevToast::Metin("GÖREV TAMAMLANDI", "KASAP", "", nullptr);
    };
    const auto barShown = [] {
        const Ref<Object> bar = findObject("SonsuzBossBar");
        return bar && bar->isActive();
    };
    const auto lowestLine = [] {
        float lowest = infinity;
        for (const Rect& line : topRightShown())
            lowest = std::min(lowest, line.y);
        return lowest;
    };
    float before = 0;
    for (int frame = 0; frame < 600 && !barShown(); ++frame) {
        topUp();
        before = lowestLine();
        run("autoplay 0.017");
    }
    ASSERT_TRUE(barShown());
    int seen = 0;
    for (int frame = 0; frame < 30; ++frame) {
        topUp();
        run("autoplay 0.017");
        for (const Ref<SonsuzGorevToast>& toast : findAll<SonsuzGorevToast>()) {
            if (toast->get<UiGroup>()->alpha <= 0)
                continue;
            ++seen;
            const Rect card = toast->get<UiRect>()->screenBounds();
            for (const Rect& line : topRightShown())
                EXPECT_FALSE(card.overlaps(line)) << "frame " << frame;
        }
    }
    EXPECT_GT(seen, 0);
    EXPECT_LT(lowestLine(), before) << "the lines were not moved down";
}

/// The chest's roulette names its rewards within the screen, on a tall phone too, where its
/// canvas is narrower than the texts' usual width.
TEST_F(RunLayout, TheChestsRewardsAreNamedWithinAScreenOfAnyShape)
{
    for (const auto& [width, height] : {std::pair{1280, 720}, {720, 1280}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        run(fmt::format("resize {} {}", width, height));
        EXPECT_NO_THROW(run(tourOfARun()));
        ASSERT_TRUE(SonsuzKasaRulet::Goster(2, SonsuzKasaOdul::CekCoklu(2, 2), {}));
        run("wait 3.6");
        const Rect onScreen = Rect::between(Vec2(0), screen::size());
        int texts = 0;
        for (const Ref<Object>& part : findObject("SonsuzKasaRulet")->tree()) {
            if (const Ref<Label> label = part->get<Label>()) {
                ++texts;
                const Rect area = label->rect()->screenBounds();
                EXPECT_TRUE(onScreen.contains(area.min()) && onScreen.contains(area.max()))
                    << label->plainText();
            }
        }
        EXPECT_EQ(texts, 5) << "the title, and a name and a description for each reward";
        run("wait 4");
        ASSERT_FALSE(SonsuzKasaRulet::Acik());
    }
}

/// The rewards that raise all of one's damage have the chest's longest descriptions. Two at a
/// time, each is shown above the other, where a description too long runs into the next reward's
/// name, and below it, where it runs off the screen: in each language, at 4:3 and at 21:9.
TEST_F(RunLayout, TheChestsRewardsThatRaiseAllOnesDamageSayItWithinTheirPlaces)
{
    using SonsuzKasaOdul::Odul;
    using SonsuzKasaOdul::Tur;
    const Odul giantHunter{.tur = Tur::Esya, .esya = SonsuzEsyaVeri::Bul("dev_avcisi")};
    const Odul knuckles{.tur = Tur::Esya, .esya = SonsuzEsyaVeri::Bul("pirinc_musta")};
    const Odul doom{.tur = Tur::Yuzuk, .yuzuk = SonsuzYuzuk::Bul("kiyamet")};
    ASSERT_TRUE(giantHunter.esya && knuckles.esya && doom.yuzuk);
    const std::vector<Odul> pairs[] = {
        {giantHunter, knuckles}, {knuckles, doom}, {doom, giantHunter}};
    for (const auto& [width, height] : {std::pair{1440, 1080}, {2520, 1080}}) {
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", width, height, language));
            Dil::SetKod(language);
            run(fmt::format("resize {} {}", width, height));
            EXPECT_NO_THROW(run(intoARun()));
            for (const std::vector<Odul>& rewards : pairs) {
                std::vector<std::string> words;
                for (const Odul& reward : rewards)
                    words.push_back(reward.Aciklama());
                ASSERT_TRUE(SonsuzKasaRulet::Goster(2, rewards, {}));
                run("wait 3.6");
                for (const std::string& description : words) {
                    EXPECT_TRUE(std::ranges::any_of(
                        ui::visibleLabels(),
                        [&](const Ref<Label>& label) { return label->text == description; }))
                        << description;
                }
                EXPECT_NO_THROW(run(tidy));
                run("wait 4");
                ASSERT_FALSE(SonsuzKasaRulet::Acik());
            }
        }
    }
}

}  // namespace
