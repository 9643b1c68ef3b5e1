#include "feedback/ambient/menu_portal_yuruyus.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "shell/dil.h"
#include "support/driven_game.h"

#include <fmt/format.h>

namespace {

using MenuLayout = DrivenGame;

/// Each panel of the main menu as a player opens it, and the check that no text on it is cut,
/// leaves the screen or its panel, or runs into another text, nor a handle of the layout editor
/// covers its aim mark.
std::string tourOfPanels()
{
    constexpr const char* tidy = "expect textFaults == []\n";
    return fmt::format("wait 1.5\n{0}"
                       "tap {1}\n{0}"
                       "tap {2}\nwait 0.5\n{0}"
                       "tap {3}\n"
                       "tap BolumSec\n{0}tap Geri\n"
                       "tap Oyna\n{0}tap {4}\n"
                       "tap Ayarlar\n{0}"
                       "tap KontrolYerlesimi\n{0}tap Endless\n{0}tap Cancel\n"
                       "tap GoruntuAyarlariButonu\n{0}tap Icerik/Geri\n"
                       "tap Geri\n"
                       "tap Magaza\n{0}"
                       "tap Sekme_{5}\n{0}"
                       "tap Sekme_{6}\n{0}"
                       "tap Kapat\n",
                       tidy, Dil::T("DÜNYA SIRALAMASI"), Dil::T("İPTAL"), Dil::T("KAPAT"),
                       Dil::T("GERİ"), Dil::T("GÖREVLER"), Dil::T("SONSUZ MOD"));
}

/// A chapter's own screens: its opening, the HUD in play, the pause menu, the settings over it,
/// and death.
std::string tourOfAChapter()
{
    constexpr const char* tidy = "expect textFaults == []\n";
    return fmt::format("load Level1_Vitrin\nwait 1.2\ntap Atla\nwait 2\n{0}"
                       "tap DuraklatButonu\nwait 0.3\n{0}"
                       "tap Btn_{1}\nwait 0.3\n{0}"
                       "tap AyarPanel/Kapat\ntap Btn_{2}\n"
                       "hurt 9999\nwait 6.5\nexpect text {3}\n{0}",
                       tidy, Dil::T("AYARLAR"), Dil::T("DEVAM ET"), Dil::T("ÖLDÜN"));
}

struct ScreenSize {
    int width;
    int height;
};

constexpr ScreenSize sizes[] = {{1280, 720}, {2400, 1080}, {1024, 768},
                                {800, 480},  {320, 240},   {720, 1280}};

TEST_F(MenuLayout, AChaptersPauseSettingsAndDeathAreTidyInEveryLanguageAndShape)
{
    // The language is chosen in the game's own store, which its start opens.
    driver();
    for (const auto& size : sizes) {
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", size.width, size.height, language));
            Dil::SetKod(language);
            run(fmt::format("resize {} {}", size.width, size.height));
            EXPECT_NO_THROW(run(tourOfAChapter()));
        }
    }
}

TEST_F(MenuLayout, EveryPanelIsTidyInEveryLanguageFromFourThirdsToATallPhone)
{
    // The language is chosen in the game's own store, which its start opens.
    driver();
    for (const auto& size : sizes) {
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", size.width, size.height, language));
            Dil::SetKod(language);
            run(fmt::format("resize {} {}\nload MainMenu\n", size.width, size.height));
            EXPECT_NO_THROW(run(tourOfPanels()));
        }
    }
}

Rect boundsOf(const Ref<Object>& object)
{
    return object->get<UiRect>()->screenBounds();
}

/// The active label under `root` that reads `text`.
Ref<Label> labelReading(const Ref<Object>& root, std::string_view text)
{
    for (const Ref<Label>& label : root->getAllInChildren<Label>()) {
        if (label->text == text)
            return label;
    }
    return {};
}

bool inside(const Rect& part, const Rect& whole)
{
    constexpr float slack = 1;
    return part.x >= whole.x - slack && part.y >= whole.y - slack &&
           part.max().x <= whole.max().x + slack && part.max().y <= whole.max().y + slack;
}

/// A shop page open as the window turns lays itself out again for the new shape, as the other
/// screens do: one column of products upright, two on the side, and every row on the screen.
TEST_F(MenuLayout, TheShopLaysItselfOutAgainAsTheWindowTurns)
{
    driver();
    Dil::SetKod(Dil::Ingilizce);
    run("resize 1280 720\nload MainMenu\nwait 0.5\ntap Oyna\ntap ModSecimPanel/Buton\n"
        "tap Magaza\nwait 0.1");
    for (const auto& [size, upright] : {std::pair{"720 1280", true},
                                        {"1280 720", false},
                                        {"1080 2400", true},
                                        {"1024 768", false}}) {
        SCOPED_TRACE(size);
        run(fmt::format("resize {}\nwait 0.2", size));
        const Rect screen = Rect::between(Vec2(0), screen::size());
        const Rect iron = boundsOf(findObject("Urun_Iron Judge"));
        const Rect hush = boundsOf(findObject("Urun_Hush"));
        EXPECT_EQ(iron.x == hush.x, upright);
        EXPECT_TRUE(inside(iron, screen) && inside(hush, screen));
        EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
    }
    // The pages that the tabs lead to follow as well, and the balance and buttons still work.
    run(fmt::format("tap MagazaPanel/Sekme_{}\nresize 720 1280\nwait 0.2", Dil::T("SONSUZ MOD")));
    EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
    const Ref<Object> powers = findObject("SonsuzMagazaPanel");
    ASSERT_TRUE(powers);
    EXPECT_TRUE(inside(boundsOf(powers), Rect::between(Vec2(0), screen::size())));
    run(fmt::format("tap SonsuzMagazaPanel/Sekme_{}\nwait 0.1\nresize 1280 720\nwait 0.2",
                    Dil::T("GÖREVLER")));
    EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
    run(fmt::format("tap SonsuzGorevPanel/Sekme_{}\nwait 0.1\nexpect text {}", Dil::T("SİLAHLAR"),
                    Dil::T("ALTIN: ")));
}

/// On a screen of four by three the shop's title stands right of the tabs, clear of them in every
/// language, and its eight rows keep all the height that a header of its usual depth leaves them.
TEST_F(MenuLayout, TheShopsTitleStandsBesideTheTabsAndItsRowsKeepTheirHeight)
{
    driver();
    for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
        SCOPED_TRACE(language);
        Dil::SetKod(language);
        run("resize 1024 768\nload MainMenu\nwait 0.5\ntap Magaza\nwait 0.1");
        const Ref<Object> row = findObject("Urun_Iron Judge");
        ASSERT_TRUE(row);
        EXPECT_NEAR(row->get<UiRect>()->width(), 684, 0.01f);
        EXPECT_NEAR(row->get<UiRect>()->height(), 182.5f, 0.01f);
        EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
    }
}

/// On an upright phone the main menu's screens are as large as on the phone held on its side: a
/// unit is the same share of the window's shorter side. The mode cards then stand one above the
/// other at their full size, the shop keeps its rows on one column, each shop page's title stands
/// clear of the tabs, and the layout editor's panel stands upright, whole and at full size, with
/// no piece over another.
TEST_F(MenuLayout, TheMenusKeepTheirSizeOnAnUprightPhone)
{
    driver();
    for (const auto& size : {ScreenSize{1280, 720}, {1024, 768}, {720, 1280}, {1080, 2400}}) {
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", size.width, size.height, language));
            Dil::SetKod(language);
            run(fmt::format("resize {} {}\nload MainMenu\nwait 0.5", size.width, size.height));
            const bool upright = size.height > size.width;
            const float unit = float(std::min(size.width, size.height)) / 1080;
            EXPECT_NEAR(findObject("Canvas")->get<Canvas>()->scaleFactor(), unit, 0.001f);
            const Rect screen = Rect::between(Vec2(0), screen::size());

            run("tap Oyna");
            const Rect story = boundsOf(findObject("Kart_hikaye"));
            const Rect endless = boundsOf(findObject("Kart_sonsuz"));
            EXPECT_TRUE(inside(story, screen) && inside(endless, screen));
            EXPECT_NEAR(story.width, 520 * unit, 1);
            if (upright)
                EXPECT_GT(story.min().y, endless.max().y);
            else
                EXPECT_LT(story.max().x, endless.min().x);
            run("tap ModSecimPanel/Buton\ntap Magaza");

            const Rect iron = boundsOf(findObject("Urun_Iron Judge"));
            const Rect hush = boundsOf(findObject("Urun_Hush"));
            EXPECT_EQ(iron.x == hush.x, upright);
            EXPECT_TRUE(inside(hush, screen));
            struct Page {
                const char* panel;
                const char* title;
                const char* next;
            };
            for (const Page& page : {Page{"MagazaPanel", "SİLAH MAĞAZASI", "SONSUZ MOD"},
                                     Page{"SonsuzMagazaPanel", "SONSUZ GÜÇLER", "GÖREVLER"},
                                     Page{"SonsuzGorevPanel", "GÖREVLER", "SİLAHLAR"}}) {
                SCOPED_TRACE(page.panel);
                const Ref<Object> panel = findObject(page.panel);
                ASSERT_TRUE(panel);
                const Ref<Label> title = labelReading(panel, Dil::T(page.title));
                ASSERT_TRUE(title);
                const Rect words = title->textBounds();
                for (const char* tab : {"SİLAHLAR", "SONSUZ MOD", "GÖREVLER"})
                    EXPECT_FALSE(words.overlaps(boundsOf(panel->findChild("Sekme_" + Dil::T(tab)))))
                        << tab;
                run(fmt::format("tap {}/Sekme_{}", page.panel, Dil::T(page.next)));
            }
            run("tap MagazaPanel/Kapat\ntap Ayarlar\ntap KontrolYerlesimi");

            if (upright) {
                const Ref<Object> editor =
                    findObject("HudYerlesimEditor")->findChild("SafeArea/Panel");
                ASSERT_TRUE(editor);
                const Rect title = boundsOf(editor->findChild("Title"));
                // As on a phone on its side, where the editor's canvas has a pixel a unit.
                EXPECT_GT(title.height, 0.97f * 48 * float(size.width) / 720);
                std::vector<Ref<Object>> pieces = editor->children();
                for (auto one = pieces.begin(); one != pieces.end(); ++one) {
                    EXPECT_TRUE(inside(boundsOf(*one), screen)) << (*one)->name;
                    for (auto other = std::next(one); other != pieces.end(); ++other)
                        EXPECT_FALSE(boundsOf(*one).overlaps(boundsOf(*other)))
                            << (*one)->name << " and " << (*other)->name;
                }
            }
            run("tap Cancel");
        }
    }
}

/// The endless set-up's two screens, the characters and the maps, stand their panels one above the
/// other on an upright phone, with the letters' size of a phone on its side, and side by side again
/// when it turns.
TEST_F(MenuLayout, TheEndlessSetUpStacksItsPanelsOnAnUprightPhone)
{
    const auto panels = [](const char* screen) {
        std::vector<Rect> found;
        for (const Ref<Object>& child : findObject(screen)->children()) {
            if (child->name == "Panel")
                found.push_back(boundsOf(child));
        }
        // The first is the backdrop.
        return std::vector(found.begin() + 1, found.end());
    };
    run("resize 720 1280\nload SonsuzMod\nwait 0.5");
    for (const char* screen : {"KarakterEkrani", "LanetEkrani"}) {
        SCOPED_TRACE(screen);
        run("resize 720 1280\nwait 0.1\nexpect textFaults == []");
        EXPECT_NEAR(findObject(screen)->get<Canvas>()->scaleFactor(), 720.0f / 1080, 0.001f);
        std::vector<Rect> upright = panels(screen);
        ASSERT_EQ(upright.size(), 2);
        EXPECT_GT(upright[0].min().y, upright[1].max().y);
        EXPECT_NEAR(upright[0].width, 0.91f * 720, 1);

        run("resize 1280 720\nwait 0.1\nexpect textFaults == []");
        std::vector<Rect> side = panels(screen);
        EXPECT_NEAR(side[0].x, 0.045f * 1280, 1);
        EXPECT_NEAR(side[1].x, 0.525f * 1280, 1);
        EXPECT_NEAR(side[0].y, side[1].y, 1);
        if (std::string_view(screen) == "KarakterEkrani")
            run("tap Onayla\nwait 0.5");
    }
}

/// The menu's hero walks into the portal on the right of the view: a window narrower than the
/// narrowest landscape keeps that side in view, where the hero and the portal stood mostly off the
/// right edge of a tall one.
TEST_F(MenuLayout, TheHeroAndThePortalStandInTheMenusViewOnEveryShapeOfWindow)
{
    const Vec3 across{1.65f, 0, 0};  // The portal's radius.
    for (const auto& size : {ScreenSize{1280, 720},
                             {1024, 768},
                             {1080, 1080},
                             {720, 1280},
                             {1080, 2400},
                             {480, 1000}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        run(fmt::format("resize {} {}\nload MainMenu\nwait 0.5", size.width, size.height));
        const Ref<Object> hero = findObject("Yuruyus")->get<MenuPortalYuruyus>()->adam;
        ASSERT_TRUE(hero);
        const Vec3 portal = findObject("Portal")->position();
        for (int moment = 0; moment < 6; ++moment) {
            run("wait 1");
            const Ref<Camera> camera = Camera::main();
            std::vector<Vec3> seen = {portal - across, portal + across};
            if (hero->isActive())
                seen.insert(seen.end(), {hero->position(), hero->position() + Vec3(0, 1.8f, 0)});
            for (const Vec3& point : seen) {
                const Vec3 place = camera->worldToViewport(point);
                EXPECT_GT(place.x, 0);
                EXPECT_LT(place.x, 1);
                EXPECT_GT(place.y, 0);
                EXPECT_LT(place.y, 1);
            }
        }
    }
}

}  // namespace
