/*
 * Checks how a player's own HUD layout is stored, applied to the running HUD and edited. The first
 * tests work on the stored record alone, as the text kept for a mode. The later ones run in a HUD
 * room: a layout is saved, the driver is stepped so that the HUD takes it up, and the controls'
 * screen bounds are compared with numbers worked out from the window. The editor is held to the
 * same bounds, scaled into its preview. Positions are stored as fractions, so 0.5 is the middle
 * whatever the window's size.
 */
#include "hud/hud_yerlesimi.h"

#include "hud/guvenli_alan.h"
#include "hud/hud_yerlesim_editor.h"
#include "hud/hud_yerlesim_uygulayici.h"
#include "platform/host/screen.h"
#include "platform/storage/prefs.h"
#include "platform/ui/inspection.h"
#include "player/virtual_joystick.h"
#include "support/hud_room.h"

using HudYerlesimi::Oge;
using testing::ElementsAre;

namespace {

// Writes the raw text under the story key, past Kaydet, so that a test can hand Oku a record that
// Kaydet would not write itself.
std::vector<Oge> readBack(std::string_view stored)
{
    prefs::setString("ZIVO_HUD_v1_story", stored);
    return HudYerlesimi::Oku("story").ogeler;
}

// Each string breaks another rule: no text, JSON cut short, an array at the top, no list, a number
// for the list, and version 2. The last one lists a known control, so the version alone makes it
// read as empty.
TEST(HudLayoutRecord, ABrokenOrForeignRecordReadsAsEmpty)
{
    for (const char* stored : {"", "{", "[1]", R"({"version":1})", R"({"version":1,"ogeler":7})",
                               R"({"version":2,"ogeler":[{"id":"jump"}]})"})
        EXPECT_TRUE(readBack(stored).empty()) << stored;
}

// The null entry, the unknown id and the second jump are dropped; the first jump wins. Its x of
// 1.4 comes down to 1, y of -0.2 up to 0, size 3 down to 1.8 and opacity 0 up to 0.25. For reload
// the null x falls back to the control's own 0.851, while its valid y stays and the absent size
// and opacity become 1.
TEST(HudLayoutRecord, ReadingDropsStrangersAndRepeatsAndRepairsTheRest)
{
    EXPECT_THAT(readBack(R"({"version":1,"ogeler":[null,{"id":"teleport"},
                    {"id":"jump","x":1.4,"y":-0.2,"boyut":3,"saydamlik":0},{"id":"jump","x":0.5},
                    {"id":"reload","x":null,"y":0.5}]})"),
                ElementsAre(Oge{"jump", 1, 0, 1.8f, 0.25f}, Oge{"reload", 0.851f, 0.5f, 1, 1}));
}

TEST(HudLayoutRecord, EachModeIsStoredByItself)
{
    HudYerlesimi::Kaydet("endless", {.ogeler = {{"jump", 0.9f, 0.55f, 1.2f, 0.8f}}});
    // The text is compared whole, so key order and number format are part of the record: 0.9f must
    // come out as 0.9, not as the 0.89999998 that the float really holds.
    EXPECT_EQ(
        prefs::getString("ZIVO_HUD_v1_endless"),
        R"({"version":1,"ogeler":[{"id":"jump","x":0.9,"y":0.55,"boyut":1.2,"saydamlik":0.8}]})");
    EXPECT_TRUE(HudYerlesimi::Oku("story").ogeler.empty());
}

TEST(HudSafeArea, InsetsOnlyTheChildrenThatHoldOnToAnEdge)
{
    // A strip of 128 pixels on the left is lost. The canvas is 640 units over 1280 pixels, so in
    // its units the strip is 64 wide.
    screen::setSafeArea({128, 0, 1152, 720});
    const auto box =
        ui::node(ui::overlay("Canvas", 0, {640, 360}), "Box").stretch().with<GuvenliAlan>();
    const auto corner = ui::node(box, "Corner").anchor(ui::topLeft).at(10, -10);
    const auto middle = ui::node(box, "Middle");
    const auto bar = ui::node(box, "Bar").anchors(ui::bottomLeft, ui::bottomRight).size(0, 20);
    // Several seconds of frames also show that the inset is not added up: taken twice, it would
    // bring the corner's x from 10 to 166 instead of 88.
    runSeconds(4);

    // An edge costs a margin of 14 plus the unsafe strip there, which is 64 on the left and
    // nothing on the other sides. The middle child holds no edge and keeps its place.
    EXPECT_LT(distance(corner->anchoredPosition, Vec2(10 + 14 + 64, -24)), 0.01f);
    EXPECT_EQ(middle->anchoredPosition, Vec2(0));
    // The bar, 20 high and centred on the bottom edge, starts from offsets (0, -10) and (0, 10).
    // Both rise by 14, so it keeps its height; its left end moves in by 78 and its right end by
    // 14.
    EXPECT_LT(distance(bar->offsetMin(), Vec2(78, 4)), 0.01f);
    EXPECT_LT(distance(bar->offsetMax(), Vec2(-14, 24)), 0.01f);
}

class HudLayout : public HudRoom {
protected:
    // Replaces the whole story layout, so a control left out goes back to its styled place and an
    // empty list resets them all. Without the step the HUD would still stand as before the save.
    void save(std::vector<Oge> elements)
    {
        HudYerlesimi::Kaydet("story", {.ogeler = std::move(elements)});
        driver().step();
    }
};

TEST_F(HudLayout, AControlStaysOnScreenSurvivesALoadAndGoesBackWhenReset)
{
    const Rect styled = part("ZiplaButton")->screenBounds();
    EXPECT_EQ(styled, (Rect{1280 - 106 - 38, 302 - 38, 76, 76}));

    save({{"jump", 0, 0.5f, 1.5f, 0.4f}});
    // The scene is built anew, so what follows comes from the stored record and not from objects
    // that were moved earlier.
    run("load HudRoom\nwait 0.1");
    // The size is 76 × 1.5 = 114. Centred on x = 0 the button would begin at -57, so it is pushed
    // in to 0; the height of 0.5 puts its centre at 360.
    EXPECT_EQ(part("ZiplaButton")->screenBounds(), (Rect{0, 360 - 57, 114, 114}));
    EXPECT_EQ(part<UiGroup>("ZiplaButton")->alpha, 0.4f);
    EXPECT_EQ(part("AtilButonu")->screenBounds().width, 72) << "a copy takes none of it";

    save({});
    EXPECT_EQ(part("ZiplaButton")->screenBounds(), styled);
    EXPECT_EQ(part<UiGroup>("ZiplaButton")->alpha, 1);
}

TEST_F(HudLayout, AMovedStickIsFixedAndFollowsTheSafeArea)
{
    save({{"move", 0.25f, 0.5f, 1, 0.3f}});
    // The safe area changes after the save, so the stick has to follow it without another save.
    // Its place is a fraction of that area: 80 + 0.25 × 1200 = 380 across, and 0.5 × 720 = 360 up.
    screen::setSafeArea({80, 0, 1200, 720});
    driver().step();
    EXPECT_LT(distance(part("Joystickbg")->screenPosition(), Vec2(380, 360)), 0.01f);
    EXPECT_FALSE(VirtualJoystick::Instance->dynamicJoystick);
    EXPECT_EQ(VirtualJoystick::Instance->idleAlpha, 0.3f);
}

/// The editor's handles by id, where it draws them.
std::map<std::string, Rect> handlesShown()
{
    std::map<std::string, Rect> shown;
    for (const Ref<HudYerlesimSurukle>& handle : findAll<HudYerlesimSurukle>())
        shown[std::string(handle->tanim->id)] = handle->object()->get<UiRect>()->screenBounds();
    return shown;
}

// Compares each pair once. The inner loop starts one past the outer, so no handle is tested
// against itself.
void expectApart(const std::map<std::string, Rect>& handles)
{
    for (auto one = handles.begin(); one != handles.end(); ++one) {
        for (auto other = std::next(one); other != handles.end(); ++other)
            EXPECT_FALSE(one->second.overlaps(other->second)) << one->first << " " << other->first;
    }
}

/// From a 4:3 tablet to a tall phone, and in a window taller than wide, the editor draws the HUD as
/// it stands: each handle where its control is and as large, none over another, whether the running
/// scene has the control or not.
TEST_F(HudLayout, TheEditorShowsTheHudsOwnLayoutWithNoHandleOverAnother)
{
    // A scene with nothing in it stands in for a menu, where the editor finds no control to
    // measure.
    scenes::add("Bare", [] {});
    for (const Vec2 size :
         {Vec2(1280, 720), Vec2(2340, 1080), Vec2(1024, 768), Vec2(2400, 1080), Vec2(720, 1280)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        run(fmt::format("resize {} {}\nload HudRoom\nwait 0.2", size.x, size.y));
        HudYerlesimEditor::Ac({});
        driver().step();
        // Kept as the reference for the second opening, from the empty scene, further down.
        const std::map<std::string, Rect> inLevel = handlesShown();
        EXPECT_EQ(inLevel.size(), 12u);
        expectApart(inLevel);

        const Rect preview = findObject("LayoutPreview")->get<UiRect>()->screenBounds();
        for (const HudYerlesimi::Tanim& row : HudYerlesimi::Tanimlar) {
            const Ref<Object> control = hud.canvas->findInTree(row.nesne);
            if (!control)
                continue;
            const Rect onScreen = control->get<UiRect>()->screenBounds();
            const Rect& handle = inLevel.at(std::string(row.id));
            // Both sides are made fractions, of the preview and of the window, so they compare
            // although the preview is drawn smaller. The tolerance of 0.002 is about 2.5 pixels on
            // a width of 1280.
            EXPECT_LT(distance((handle.center() - preview.min()) / preview.size(),
                               onScreen.center() / size),
                      0.002f)
                << row.id;
            EXPECT_LT(distance(handle.size() / preview.size(), onScreen.size() / size), 0.002f)
                << row.id;
        }
        // The other mode's handles are laid out apart as well. Cancel then closes the editor
        // without storing, so the next opening starts from the same layout.
        tap(findObject("Endless"));
        expectApart(handlesShown());
        tap(findObject("Cancel"));

        // The main menu has none of the controls: the HUD's own places stand for them.
        run("load Bare\nwait 0.2");
        HudYerlesimEditor::Ac({});
        driver().step();
        for (const auto& [id, handle] : handlesShown()) {
            EXPECT_LT(distance(handle.min(), inLevel.at(id).min()), 0.5f) << id;
            EXPECT_LT(distance(handle.size(), inLevel.at(id).size()), 0.5f) << id;
        }
        tap(findObject("Cancel"));
    }
}

/// The HUD is made for landscape screens down to 5:4. A window that is narrower, or taller than
/// wide, shows that layout whole across its width: every readout stays on the screen and its lines
/// off the buttons, and the buttons off each other. Were the stick and the buttons to keep their
/// size there, they would push the numbers out of the window and under the reload button.
TEST_F(HudLayout, EveryReadoutStaysOnScreenAndOffTheButtonsOnLandscapeAndTallWindows)
{
    constexpr const char* readouts[] = {"HEALTH",   "ARMOR",     "AMMO",        "WeaponName",
                                        "Ikon_Can", "Ikon_Zirh", "Ikon_Cephane"};
    constexpr const char* buttons[] = {
        "DuraklatButonu", "ZiplaButton",  "AtilButonu", "CakilButonu",
        "FireButton",     "ReloadButton", "CarkButonu", "YumrukButonu",
        "Joystickbg",     "MinimapFrame", "Slot0",      "Slot1",
    };
    for (const Vec2 size : {Vec2(1280, 720), Vec2(800, 480), Vec2(320, 240), Vec2(1280, 1024),
                            Vec2(1024, 1024), Vec2(800, 1000), Vec2(720, 1280)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // The window is resized with no scene load, so the HUD that is already running has to lay
        // itself out again.
        run(fmt::format("resize {} {}\nwait 0.2", size.x, size.y));
        EXPECT_THAT(ui::textFaults(), testing::IsEmpty());
        const auto onScreen = [&](const Rect& area) {
            return all(greaterThanEqual(area.min(), Vec2(-0.5f))) &&
                   all(lessThanEqual(area.max(), size + 0.5f));
        };
        // Holds the buttons gone through so far. Each new one is compared with those before it,
        // which covers every pair once.
        std::vector<std::pair<std::string, Rect>> pressed;
        for (const char* name : buttons) {
            const Ref<Object> button = hud.canvas->findInTree(name);
            ASSERT_TRUE(button && button->isActive()) << name;
            const Rect area = button->get<UiRect>()->screenBounds();
            EXPECT_TRUE(onScreen(area)) << name << " leaves the window";
            for (const auto& [other, its] : pressed)
                EXPECT_FALSE(area.overlaps(its)) << name << " lies on " << other;
            pressed.emplace_back(name, area);
        }
        const std::vector<ui::SeenArea> seen = ui::seenAreas();
        for (const char* name : readouts) {
            const Ref<UiRect> readout = part(name);
            EXPECT_TRUE(onScreen(readout->screenBounds())) << name << " leaves the window";
            // Counts the lines seen for this readout. Without the count, a number that draws
            // nothing would pass, since it has no line to overlap a button.
            int lines = 0;
            for (const ui::SeenArea& line : seen) {
                if (line.object != readout->object().get())
                    continue;
                ++lines;
                for (const ui::SeenArea& control : seen) {
                    if (control.control)
                        EXPECT_FALSE(line.bounds.overlaps(control.bounds))
                            << name << " lies under " << control.object->name;
                }
            }
            // An icon is a picture, without lines; a number must show its own.
            EXPECT_EQ(lines > 0, bool(readout->get<Label>())) << name;
        }
    }
}

// Something to interact with that does nothing, enough to bring up the interact button.
struct Lever : Component, IInteractable {
    void Interact(Ref<Object>) override {}
};

TEST_F(HudLayout, TheInteractButtonTakesItsOpacityOnlyWhileItIsShown)
{
    // A saved opacity must not show the button by itself: it stays at 0 until the lever is there,
    // and then takes 0.5 instead of full opacity.
    save({{"interact", 0.5f, 0.5f, 1, 0.5f}});
    EXPECT_EQ(part<UiGroup>("AcButton")->alpha, 0);

    const Ref<Object> lever = Object::create("Lever");
    lever->setPosition({0, 1.6f, 2});
    lever->add<BoxCollider>();
    lever->add<Lever>();
    run("wait 0.3");
    EXPECT_EQ(part<UiGroup>("AcButton")->alpha, 0.5f);
}

}  // namespace
