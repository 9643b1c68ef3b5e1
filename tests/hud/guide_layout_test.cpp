#include "campaign/story/ac_button_yonetici.h"
#include "endless/screens/sonsuz_tus_rehberi.h"
#include "enemies/finishers/finisher_system.h"
#include "hud/balon_kacisi.h"
#include "hud/tus_rehberi.h"
#include "platform/host/screen.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "player/stil_sayaci.h"
#include "shell/dil.h"
#include "support/driven_game.h"

#include <fmt/format.h>

#include <set>

namespace {

using GuideLayout = DrivenGame;

std::vector<Rect> balloonsShown()
{
    std::vector<Rect> balloons;
    for (const Ref<UiRect>& rect : TusRehberi::Aktif->object()->getAllInChildren<UiRect>()) {
        if (rect->object()->name == "Balon")
            balloons.push_back(rect->screenBounds());
    }
    return balloons;
}

/// Every ring, pulsing, stays on the screen, however near its edge the control that it rings.
void expectRingsOnTheScreen()
{
    const Rect onScreen = Rect::between(Vec2(-1), screen::size() + 1.0f);
    for (const Ref<UiRect>& rect : TusRehberi::Aktif->object()->getAllInChildren<UiRect>()) {
        if (rect->object()->name != "Halka")
            continue;
        const Rect ring = rect->screenBounds();
        EXPECT_TRUE(onScreen.contains(ring.min()) && onScreen.contains(ring.max()))
            << "a ring from " << ring.x << ", " << ring.y << " size " << ring.width << "x"
            << ring.height;
    }
}

/// Each leader, from the balloon that it starts in to its ring, as two points on the screen.
std::vector<std::pair<Vec2, Vec2>> leadersShown()
{
    std::vector<std::pair<Vec2, Vec2>> leaders;
    for (const Ref<UiRect>& rect : TusRehberi::Aktif->object()->getAllInChildren<UiRect>()) {
        if (rect->object()->name != "Cizgi" || !rect->object()->isActive())
            continue;
        // The line is a thin box turned along it: its ends are the middles of its short sides.
        const std::array<Vec2, 4> c = rect->screenCorners();
        std::pair<Vec2, Vec2> ends{(c[0] + c[1]) / 2.0f, (c[2] + c[3]) / 2.0f};
        const std::pair<Vec2, Vec2> across{(c[0] + c[3]) / 2.0f, (c[1] + c[2]) / 2.0f};
        if (distance(across.first, across.second) > distance(ends.first, ends.second))
            ends = across;
        leaders.push_back(ends);
    }
    return leaders;
}

/// The HUD's health, armour, ammunition and weapon name with their pictures, and the run's level
/// bar.
std::vector<std::pair<std::string, Rect>> numbersShown()
{
    std::vector<std::pair<std::string, Rect>> numbers;
    for (const char* name : {"HEALTH", "ARMOR", "AMMO", "WeaponName", "Ikon_Can", "Ikon_Zirh",
                             "Ikon_Cephane", "XPKutu"}) {
        if (const Ref<Object> found = findObject(name); found && found->isActive())
            numbers.emplace_back(name, found->get<UiRect>()->screenBounds());
    }
    return numbers;
}

/// Every balloon whole and on the screen, clear of every other, of the HUD's numbers and of the
/// labels of the buttons that it points at. With `leadersClear`, clear of every leader but its own.
void expectClearBalloons(size_t expected, bool leadersClear)
{
    const std::vector<Rect> balloons = balloonsShown();
    EXPECT_EQ(balloons.size(), expected);
    const Rect onScreen = Rect::between(Vec2(0), screen::size());
    const auto numbers = numbersShown();
    EXPECT_GE(numbers.size(), 4u);
    std::vector<std::pair<std::string, Rect>> captions;
    for (const char* button : {"AcButton", "FinisherButton"}) {
        const Ref<Object> found = findObject(button);
        const Ref<UiGroup> group = found ? found->get<UiGroup>() : nullptr;
        const Ref<Object> caption = found ? found->findChild("Text") : nullptr;
        if (caption && caption->isActive() && (!group || group->alpha > 0.1f))
            captions.emplace_back(button, caption->get<UiRect>()->screenBounds());
    }
    // No leader runs over a balloon but the one that it starts in.
    for (const auto& [from, to] : leadersShown()) {
        for (size_t i = 0; leadersClear && i < balloons.size(); ++i) {
            if (!balloons[i].contains(from) && !balloons[i].contains(to))
                EXPECT_FALSE(rehber::Kesisir(from, to, balloons[i]))
                    << "a leader from " << from.x << ", " << from.y << " over balloon " << i;
        }
    }
    for (size_t i = 0; i < balloons.size(); ++i) {
        EXPECT_TRUE(onScreen.contains(balloons[i].min()) && onScreen.contains(balloons[i].max()))
            << "balloon " << i;
        for (size_t j = i + 1; j < balloons.size(); ++j)
            EXPECT_FALSE(balloons[i].overlaps(balloons[j])) << "balloons " << i << " and " << j;
        for (const auto& [name, area] : numbers)
            EXPECT_FALSE(balloons[i].overlaps(area)) << "balloon " << i << " over " << name;
        for (const auto& [name, area] : captions)
            EXPECT_FALSE(balloons[i].overlaps(area)) << "balloon " << i << " over " << name;
    }
    EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
}

/// Each leader with the ring that it ends on, as drawn: rings and leaders are made in the same
/// order.
std::vector<std::pair<std::pair<Vec2, Vec2>, Rect>> leadersWithRings()
{
    std::vector<Rect> rings;
    for (const Ref<UiRect>& rect : TusRehberi::Aktif->object()->getAllInChildren<UiRect>()) {
        if (rect->object()->name == "Halka" && rect->object()->isActive())
            rings.push_back(rect->screenBounds());
    }
    const auto leaders = leadersShown();
    EXPECT_EQ(leaders.size(), rings.size());
    std::vector<std::pair<std::pair<Vec2, Vec2>, Rect>> both;
    for (size_t i = 0; i < std::min(leaders.size(), rings.size()); ++i)
        both.emplace_back(leaders[i], rings[i]);
    return both;
}

/// No leader, with its shadow, runs over a control that can be seen, faded or not, but the one
/// that it rings, nor over a balloon but its own.
void expectLeadersClearOfControls()
{
    std::vector<std::pair<std::string, Rect>> controls;
    const Ref<Object> hud = findObject("Canvas");
    for (const Ref<Button>& button : hud->getAllInChildren<Button>()) {
        const Ref<UiGroup> group = button->get<UiGroup>();
        if (button->object()->isActive() && (!group || group->alpha > 0.1f))
            controls.emplace_back(button->object()->name, button->get<UiRect>()->screenBounds());
    }
    if (const Ref<Object> stick = findObject("Joystickbg"); stick && stick->isActive())
        controls.emplace_back("Joystickbg", stick->get<UiRect>()->screenBounds());
    const std::vector<Rect> balloons = balloonsShown();
    // Half the shadow's width, in the guide's units.
    const float shadow = 5 * TusRehberi::Aktif->object()->get<Canvas>()->scaleFactor();
    for (const auto& [leader, ring] : leadersWithRings()) {
        const auto [from, to] = leader;
        for (const auto& [name, area] : controls) {
            if (area.contains(ring.center()))
                continue;
            const Rect widened = Rect::between(area.min() - shadow, area.max() + shadow);
            EXPECT_FALSE(rehber::Kesisir(from, to, widened))
                << "the leader from " << from.x << ", " << from.y << " to " << to.x << ", " << to.y
                << " over " << name << " at " << area.x << ", " << area.y << " " << area.width
                << "x" << area.height << " ring " << ring.center().x << ", " << ring.center().y;
        }
        for (size_t i = 0; i < balloons.size(); ++i) {
            if (!balloons[i].contains(from))
                EXPECT_FALSE(rehber::Kesisir(from, to, balloons[i]))
                    << "the leader from " << from.x << ", " << from.y << " over balloon " << i;
        }
    }
}

/// On a tall screen the stick stands beside the HUD's numbers, which its ring must leave in view.
/// Their pictures it may touch as it pulses: the armour's stands within reach of the stick's edge.
void expectTheSticksRingOffTheNumbers()
{
    for (const Ref<UiRect>& rect : TusRehberi::Aktif->object()->getAllInChildren<UiRect>()) {
        const Rect ring = rect->screenBounds();
        if (rect->object()->name != "Halka" || ring.center().x > screen::size().x / 2)
            continue;
        for (const auto& [name, area] : numbersShown()) {
            const Vec2 nearest = clamp(ring.center(), area.min(), area.max());
            if (!name.starts_with("Ikon_"))
                EXPECT_GE(distance(nearest, ring.center()), ring.width / 2) << "over " << name;
        }
    }
}

/// On a 16:10 screen the reload balloon, placed last, found no place from which its leader passed
/// clear of the dash balloon, and on the widest phones of the jump balloon's corner: the marks are
/// then placed in an order in which every leader runs clear.
constexpr struct {
    int width;
    int height;
    bool leadersClear;
} screens[] = {{1024, 768, true},  {1280, 720, true},  {1280, 800, true},
               {2340, 1080, true}, {2400, 1080, true}, {720, 1280, true},
               {1600, 1200, true}, {768, 1024, true},  {720, 1600, true}};

/// The endless run's guide to its seven controls, from a 4:3 tablet to a tall phone and in a window
/// taller than wide: every balloon whole, on the screen and clear of every other and of the HUD's
/// numbers. With a gun that has no magazine in hand there is no reload button, and no balloon for
/// it.
TEST_F(GuideLayout, TheRunsControlsGuideKeepsItsBalloonsApartOnEveryScreen)
{
    const struct {
        const char* gun;
        size_t balloons;
    } hands[] = {{"Rust Pistol", 7}, {"Tostoparlak", 6}};
    // The language is chosen in the game's own store, which its start opens.
    driver();
    for (const auto& size : screens) {
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            for (const auto& [gun, balloons] : hands) {
                // The gun without a magazine changes only which controls show: one language does.
                if (balloons != 7 && language != Dil::Ingilizce)
                    continue;
                SCOPED_TRACE(
                    fmt::format("{}x{}, language {}, {}", size.width, size.height, language, gun));
                Dil::SetKod(language);
                // The first card may put another gun in hand: the one held is chosen here.
                run(fmt::format("resize {} {}\nload SonsuzMod\nwait 0.5\ntap Onayla\nwait 0.5\n"
                                "tap {}\nwait 1\n"
                                "touch 1 down 0.24 0.5\ntouch 1 up 0.24 0.5\nwait 0.5\n"
                                "tap OnaySeridi\narm {}\nwait 3",
                                size.width, size.height, Dil::T("ONAYLA"), gun));
                if (!TusRehberi::Aktif)
                    SonsuzTusRehberi::Goster();
                run("wait 1");
                ASSERT_TRUE(TusRehberi::Aktif);

                expectClearBalloons(balloons, size.leadersClear);
                if (size.height > size.width)
                    expectTheSticksRingOffTheNumbers();
            }
        }
    }
}

/// Opens the controls guide of a run, at its first seconds with `gun` in hand, where the slam
/// button is faded, for the player stands on the ground, and the dash is ready.
std::string runsGuide(int width, int height, std::string_view gun)
{
    return fmt::format("resize {} {}\nload SonsuzMod\nwait 0.5\ntap Onayla\nwait 0.5\n"
                       "tap {}\nwait 1\n"
                       "touch 1 down 0.24 0.5\ntouch 1 up 0.24 0.5\nwait 0.5\n"
                       "tap OnaySeridi\narm {}\nwait 3",
                       width, height, Dil::T("ONAYLA"), gun);
}

}  // namespace

/// A leader runs past every control but its own, the faded ones too: at 4:3 the reload balloon's
/// ran over the slam button, and on 16:9, with the gun that has no magazine, the punch balloon's
/// over the dash balloon's corner.
TEST_F(GuideLayout, EveryLeaderRunsClearOfTheOtherControlsAndBalloons)
{
    driver();
    Dil::SetKod(Dil::Ingilizce);
    constexpr std::pair<int, int> sizes[] = {{1024, 768}, {1280, 720},  {1920, 1080}, {2400, 1080},
                                             {720, 1280}, {1080, 1920}, {320, 240},   {1600, 1200},
                                             {768, 1024}, {720, 1600}};
    for (const auto& [width, height] : sizes) {
        for (const char* gun : {"Rust Pistol", "Tostoparlak"}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", width, height, gun));
            run(runsGuide(width, height, gun));
            if (!TusRehberi::Aktif)
                SonsuzTusRehberi::Goster();
            run("wait 1");
            ASSERT_TRUE(TusRehberi::Aktif);
            expectLeadersClearOfControls();
            EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
        }
    }
}

/// On a tall screen the lesson band stands below the style meter, whose ring lies above it: the
/// meter's balloon then stands up beside its ring rather than below the band, so that its leader
/// runs behind neither the band nor a balloon, and it covers neither the meter's rank nor its bar.
/// Where the ring lies beside the band, the balloon keeps its place below.
TEST_F(GuideLayout, TheStyleMetersLeaderKeepsOffTheLessonBandOnEveryScreen)
{
    run("load Tutorial\nwait 4");
    const Ref<Object> meter = findObject("StilHUD")->findChild("Panel");
    ui::node(meter, "StilHedef").pin(ui::topRight).at(10, 8).size(150, 96);
    const Ref<Label> rank = meter->findChild("Yazi")->get<Label>();
    const Ref<UiRect> bar = meter->findChild("Kutu")->get<UiRect>();
    for (const char* size : {"720 1280", "1080 2400", "1280 720", "1024 768", "320 240"}) {
        SCOPED_TRACE(size);
        run(fmt::format("resize {}\nwait 0.1", size));
        StilSayaci::Ekle(5);
        run("wait 0.3");
        TusRehberi::Ac({{"StilHedef", "STYLE METER", "D > C > B > A > S. Drops when you get hit"}},
                       "12/13  COMBO",
                       "Kill with style: mid-air, headshots, slams, punches, weapon swaps. Reach "
                       "rank B!",
                       false, {});
        run("wait 0.4");
        const Rect band = findObject("BaslikBandi")->get<UiRect>()->screenBounds();
        const Rect inside = Rect::between(band.min() + 1.0f, band.max() - 1.0f);
        const std::vector<std::pair<Vec2, Vec2>> leaders = leadersShown();
        ASSERT_EQ(leaders.size(), 1u);
        EXPECT_FALSE(rehber::Kesisir(leaders[0].first, leaders[0].second, inside));
        for (const Rect& balloon : balloonsShown()) {
            EXPECT_FALSE(balloon.overlaps(band));
            EXPECT_FALSE(balloon.overlaps(rank->screenTextBounds()));
            EXPECT_FALSE(balloon.overlaps(bar->screenBounds()));
        }
        expectClearBalloons(1, true);
    }
}

/// What the balloons and their leaders keep clear of may change while the guide is open: a
/// control shows, the lesson band moves aside, the style meter first shows. The balloons then stand
/// as a guide laid out afresh would have them, in the order that suits what is on the screen now,
/// not in the one found before it changed.
TEST_F(GuideLayout, TheBalloonsFollowWhatTheyKeepClearOfAsItChanges)
{
    driver();
    Dil::SetKod(Dil::Ingilizce);
    const struct {
        int width;
        int height;
        Vec2 control;
    } cases[] = {{1280, 800, {60, 240}}, {1280, 800, {510, 140}}, {2400, 1080, {960, 340}}};
    for (const auto& [width, height, control] : cases) {
        SCOPED_TRACE(
            fmt::format("{}x{}, a control at {}, {}", width, height, control.x, control.y));
        run(fmt::format("resize {} {}\nload SonsuzMod\nwait 0.5\ntap Onayla\nwait 0.5\n"
                        "tap {}\nwait 1\n"
                        "touch 1 down 0.24 0.5\ntouch 1 up 0.24 0.5\nwait 0.5\n"
                        "tap OnaySeridi\narm Rust Pistol\nwait 3",
                        width, height, Dil::T("ONAYLA")));
        if (!TusRehberi::Aktif)
            SonsuzTusRehberi::Goster();
        run("wait 1");
        ASSERT_TRUE(TusRehberi::Aktif);
        ui::button(findObject("Canvas"), "YeniKontrol", colors::white)
            .pin(ui::bottomLeft)
            .at(control)
            .size(140, 50);
        run("wait 0.5");
        const std::vector<Rect> followed = balloonsShown();
        // A screen turned and back lays the guide out afresh.
        run(fmt::format("resize {} {}\nwait 0.1\nresize {} {}\nwait 0.5", height, width, width,
                        height));
        EXPECT_EQ(balloonsShown(), followed);
    }
}

/// On the smallest window the balloons' titles read under 5 pixels high at their own size, and
/// their lines of explanation 4: each grows as far as it still fits in its balloon, as a short line
/// does, and every text stays within it. On a common screen they keep their own sizes.
TEST_F(GuideLayout, TheBalloonsTextsStayReadableOnTheSmallestWindow)
{
    driver();
    for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
        Dil::SetKod(language);
        run(fmt::format("resize 320 240\nload SonsuzMod\nwait 0.5\ntap Onayla\nwait 0.5\n"
                        "tap {}\nwait 1\n"
                        "touch 1 down 0.24 0.5\ntouch 1 up 0.24 0.5\nwait 0.5\n"
                        "tap OnaySeridi\narm Rust Pistol\nwait 3",
                        Dil::T("ONAYLA")));
        if (!TusRehberi::Aktif)
            SonsuzTusRehberi::Goster();
        run("wait 1");
        ASSERT_TRUE(TusRehberi::Aktif);
        for (const char* size : {"320 240", "1280 720"}) {
            run(fmt::format("resize {}\nwait 0.3", size));
            int grownLines = 0;
            for (const Ref<Label>& text : TusRehberi::Aktif->object()->getAllInChildren<Label>()) {
                const std::string& name = text->object()->name;
                if ((name != "Baslik" && name != "Alt") ||
                    text->object()->parent()->name != "Balon")
                    continue;
                SCOPED_TRACE(fmt::format("language {}, {}, {}", language, size, text->text));
                const float pixels = float(text->drawnSize()) *
                                     text->getInParents<Canvas>()->scaleFactor() *
                                     text->object()->parent()->localScale().x;
                EXPECT_TRUE(text->fits());
                if (std::string_view(size) == "1280 720")
                    EXPECT_LE(text->drawnSize(), name == "Baslik" ? 26 : 23);
                else if (name == "Baslik")
                    EXPECT_GE(pixels, 6.3f);
                else if (text->drawnSize() > 23 && pixels >= 5.5f)
                    ++grownLines;
            }
            if (std::string_view(size) == "320 240")
                EXPECT_GE(grownLines, 1) << "language " << language;
            EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
        }
    }
}

namespace {

/// No balloon lies over a control of the HUD that can be seen, its own among them, nor over the
/// tutorial's skip button or the minimap.
void expectBalloonsOffTheControls()
{
    std::vector<std::pair<std::string, Rect>> controls;
    for (const Ref<Button>& button : findObject("Canvas")->getAllInChildren<Button>()) {
        const Ref<UiGroup> group = button->get<UiGroup>();
        if (!group || group->alpha > 0.1f)
            controls.emplace_back(button->object()->name, button->get<UiRect>()->screenBounds());
    }
    for (const char* name : {"Joystickbg", "MinimapFrame", "TutorialAtla"}) {
        if (const Ref<Object> found = findObject(name); found && found->isActive())
            controls.emplace_back(name, found->get<UiRect>()->screenBounds());
    }
    const std::vector<Rect> balloons = balloonsShown();
    for (size_t i = 0; i < balloons.size(); ++i) {
        for (const auto& [name, area] : controls)
            EXPECT_FALSE(balloons[i].overlaps(area)) << "balloon " << i << " over " << name;
    }
}

/// The number of the lesson that the guide's band names ("5/13  SLAM"), or 0 for none.
int lessonShown()
{
    const Ref<Object> band = TusRehberi::Aktif->object()->findChild("BaslikBandi");
    const Ref<Object> title = band ? band->findChild("Baslik") : nullptr;
    return title ? std::atoi(title->get<Label>()->text.c_str()) : 0;
}

}  // namespace

/// The tutorial's guides, lesson by lesson, left alone to run to their time limits, on a 4:3
/// tablet held either way, a 16:9 screen, a wide phone and a tall one, in the two longest
/// languages: every balloon whole on the screen, clear of every other, of the HUD's numbers and of
/// every control, and its texts whole. The finisher and open buttons show only when a staggered
/// enemy or the door is in reach: here they are held in view, so that their lessons show their
/// marks, and every other lesson's balloons must make room for them too.
TEST_F(GuideLayout, TheTutorialsBalloonsKeepApartInEveryLessonOnEveryScreen)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // Six whole warm-ups take minutes under the sanitizers; the run's guide is checked there at
    // every shape, and this in the ordinary build.
    GTEST_SKIP() << "too slow under the sanitizers";
#endif
#endif
    const struct {
        int width;
        int height;
        int language;
    } cases[] = {{1024, 768, Dil::Turkce},     {1600, 1200, Dil::Ispanyolca},
                 {768, 1024, Dil::Ispanyolca}, {1280, 720, Dil::Ispanyolca},
                 {2400, 1080, Dil::Turkce},    {720, 1600, Dil::Ispanyolca}};
    driver();
    for (const auto& [width, height, language] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}, language {}", width, height, language));
        Dil::SetKod(language);
        // The opening card's four seconds first: the two buttons would stand under it.
        run(fmt::format("resize {} {}\nload Tutorial\nwait 4", width, height));
        const Ref<FinisherSystem> finisher = findFirst<FinisherSystem>();
        const Ref<Object> finish = std::exchange(finisher->finisherButton, {});
        const Ref<Object> open = findObject("AcButton");
        open->get<AcButtonYonetici>()->setEnabled(false);
        finish->setActive(true);
        open->get<UiGroup>()->alpha = 1;

        std::set<int> lessons;
        for (int second = 4; second < 960 && !HasFailure(); ++second) {
            run("wait 1");
            if (!TusRehberi::Aktif)
                continue;
            SCOPED_TRACE(fmt::format("at {} s, lesson {}", second, lessonShown()));
            lessons.insert(lessonShown());
            expectClearBalloons(balloonsShown().size(), true);
            expectBalloonsOffTheControls();
            expectRingsOnTheScreen();
        }
        lessons.erase(0);
        EXPECT_EQ(lessons.size(), 13u);
    }
}
