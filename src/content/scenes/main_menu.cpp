/*
 * Builds the main menu scene: one canvas with a main panel and two hidden pages, then the audio
 * manager, the music and the backdrop. The add functions create the widgets and store those the
 * controller needs in its fields, while presses are wired to its methods or to components placed
 * on the canvas. The controller must therefore exist before any panel is built. Button captions,
 * page headings and slider labels pass through the translation lookup; the title is shown as
 * written.
 */
#include "content/scenes/main_menu.h"

#include "content/scenes/menu_backdrop.h"
#include "content/sounds/sounds.h"
#include "endless/loot/sonsuz_magaza_ui.h"
#include "feedback/sound/menu_muzik.h"
#include "hud/dil_secici.h"
#include "hud/kanvas_olcegi.h"
#include "hud/kredi_ekrani.h"
#include "hud/magaza_ui.h"
#include "hud/menu_reklam_butonu.h"
#include "hud/mod_secim_ui.h"
#include "online/menu_lider_tablosu.h"
#include "platform/audio/audio.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/main_menu_controller.h"
#include "shell/zivo_font.h"

namespace {

/// The menu's track at full settings, set so that the menu sounds about as loud as a level's
/// music with its fights over it, on a phone's small speaker too.
constexpr float menuMusicLevel = 0.42f;

using Menu = MainMenuController;

constexpr Color ember{1, 0.55f, 0.15f};
constexpr Color blood{0.42f, 0.05f, 0.03f};
constexpr Color gold{1, 0.85f, 0.4f};
constexpr Color bone{0.95f, 0.9f, 0.82f};
constexpr Color iron{0.22f, 0.15f, 0.15f, 0.96f};
constexpr Color hotIron{0.85f, 0.3f, 0.07f};
constexpr Color soot{0.07f, 0.05f, 0.06f, 0.96f};

// The left edge shared by the title, the play button and the first button column, so moving it
// shifts them together.
constexpr float leftMargin = 80;

/// Fades a caption while its button cannot be pressed.
class Caption : public Component {
    // Reads the button's state on every late update, so code that sets interactable need not touch
    // the caption. Only alpha is written, which keeps the label's own colour. It needs a label on
    // its own object and a button at or above it.
    void onLateUpdate() override
    {
        get<Label>()->color.a = getInParents<Button>()->interactable ? 1 : 0.35f;
    }
};

ui::Builder<Label> addText(ui::Parent parent, std::string name, std::string_view text, int size)
{
    return ui::label(parent, std::move(name), text).font(ZivoFont::Baslik(), size).color(bone);
}

// The caption is the untranslated text: translation happens here, so passing an already translated
// string would look it up twice.
ui::Builder<Button> addButton(ui::Parent parent, std::string name, std::string_view caption,
                              int fontSize = 24, Color color = iron)
{
    const auto button = ui::button(parent, std::move(name), color)
                            .sprite(resources::load<Sprite>("UIKit/UI_ButonNotr"))
                            .sliced(0.5f);
    addText(button, "Yazi", Dil::T(caption), fontSize)
        .stretch(18, 8)
        .bestFit(14)
        .shadow({3, -3})
        .with<Caption>();
    return button;
}

/// Darkens the backdrop behind the title and the buttons.
void addShade(ui::Parent panel)
{
    constexpr int width = 64;
    const Shared<Texture> fade = Texture::paint(width, 1, [](int x, int) {
        // The edges run backwards so that the shade falls from left to right: full 0.8 alpha up to
        // 0.3 of the width, about 0.4 at 0.65, and nothing at the last column. Dividing by width -
        // 1 makes that column exactly 1.
        return soot.withAlpha(0.8f * glm::smoothstep(1.0f, 0.3f, float(x) / (width - 1)));
    });
    // With a repeating texture, filtering at the borders could blend the dark left column with the
    // clear right one and leave a visible seam.
    fade->wrap = Wrap::Clamp;
    ui::textureImage(panel, "Golge", fade).span({0, 0}, {0.55f, 1}).untouchable();
}

void addTitle(ui::Parent panel)
{
    // The y here grows downward and the box is as tall as the font: the first line covers 124 to
    // 220, the second 250 to 346, ending 20 above the play button.
    const auto line = [&](std::string_view text, int size, Color color, float y) {
        addText(panel, "Baslik", text, size)
            .color(color)
            .shadow({7, -7}, blood)
            .align(ui::left)
            .noWrap()
            .box(leftMargin, y, 720, float(size));
    };
    line("ZOOF,", 96, bone, 124);
    line("MIRVANE", 96, ember, 250);
}

/// The corners are left to the flags, the ad button and the leaderboard.
void addMainPanel(Ref<Object> canvas, Ref<Menu> menu)
{
    const Ref<Object> panel = menu->anaPanel = ui::node(canvas, "AnaPanel").stretch();
    addShade(panel);
    addTitle(panel);
    menu->goldText = addText(panel, "Altin", "", 24)
                         .color(gold)
                         .shadow({3, -3}, colors::black)
                         .align(ui::right)
                         .pin(ui::topRight)
                         .at(-30, -128)
                         .size(500, 36);

    // The width of 668 matches the two columns below, 338 + 330, so the edges line up.
    menu->oynaButton = addButton(panel, "Oyna", "OYNA", 44, hotIron).box(leftMargin, 366, 668, 92);
    menu->oynaButton->wire(menu, &Menu::GoModSec, "GoModSec");

    // Steps of 338 and 73 leave gaps of 8 and 7 between buttons of 330 by 66. Column 1, row 2
    // lands at x 418, y 612.
    const auto cell = [&](std::string name, std::string_view caption, float column, float row) {
        return addButton(panel, std::move(name), caption)
            .box(leftMargin + 338 * column, 466 + 73 * row, 330, 66)
            .ref();
    };
    menu->devamButton = cell("DevamEt", "DEVAM ET", 0, 0);
    menu->devamButton->wire(menu, &Menu::DevamEt, "DevamEt");
    cell("YeniOyun", "YENİ OYUN", 1, 0)->wire(menu, &Menu::YeniOyun, "YeniOyun");
    cell("BolumSec", "BÖLÜM SEÇ", 0, 1)->wire(menu, &Menu::GoLevelSec, "GoLevelSec");
    cell("Magaza", "MAĞAZA", 1, 1)->wire(canvas->add<MagazaUI>(), &MagazaUI::MagazaAc, "MagazaAc");
    cell("Ayarlar", "AYARLAR", 0, 2)->wire(menu, &Menu::GoAyarlar, "GoAyarlar");
    cell("Krediler", "KREDİLER", 1, 2)->wire(canvas->add<KrediButonu>(), &KrediButonu::Ac, "Ac");

    // Offsets from a pinned corner count upward in y, unlike the boxes above, so 28 lifts the
    // button off the bottom edge.
    const auto quit = addButton(panel, "Cikis", "ÇIKIŞ").pin(ui::bottomRight).at(-28, 28);
    quit.size(220, 66)->wire(menu, &Menu::CikisButonu, "CikisButonu");
}

/// A hidden panel over the dimmed backdrop, with a heading and a way back.
Ref<Object> addPage(Ref<Object> canvas, Ref<Menu> menu, std::string name, std::string_view heading)
{
    // Children are placed from the page's centre with y upward. The panel reaches from 463 down to
    // -487, which holds both the heading at 385 and the back button at -420.
    const auto page = ui::image(canvas, std::move(name), soot.withAlpha(0.55f)).stretch().hidden();
    ui::image(page, "Zemin", soot)
        .sprite(resources::load<Sprite>("UIKit/UI_PanelNotr"))
        .sliced(0.33f)
        .at(0, -12)
        .size(940, 950);
    addText(page, "Baslik", Dil::T(heading), 48)
        .color(ember)
        .bold()
        .shadow({4, -4}, blood)
        .at(0, 385)
        .size(860, 64);
    addButton(page, "Geri", "GERİ").at(0, -420).size(320, 66)->wire(menu, &Menu::GoAna, "GoAna");
    return page;
}

void addLevelPanel(Ref<Object> canvas, Ref<Menu> menu)
{
    const Ref<Object> page = addPage(canvas, menu, "LevelSecPanel", "BÖLÜM SEÇ");
    menu->levelSecPanel = page;
    menu->levelButonKapsayici = ui::column(page, "Liste", 12).at(0, -20).size(680, 660);
    // The template hangs on the page, not in the column, so it takes no slot in the list. Seven
    // rows of 84 with gaps of 12 fill the column's 660 exactly.
    menu->levelButonTemplate = addButton(page, "LevelButonu", "", 28).size(680, 84).hidden();
}

// The member pointer names the controller field that receives the slider, so a new setting needs
// only a field and a table row.
struct SliderRow {
    const char* name;
    const char* caption;
    Ref<Slider> Menu::* field;
    float least = 0;
    float most = 1;
};

// Table order is the order on screen. The volumes keep the default range of 0 to 1; sensitivity
// starts at 0.1, so the slider cannot bring it to zero.
constexpr SliderRow sliderRows[] = {
    {"Master", "Genel Ses", &Menu::masterSlider},
    {"Sfx", "Efektler", &Menu::sfxSlider},
    {"MenuMuzik", "Menü Müziği", &Menu::menuMuzikSlider},
    {"OyunMuzik", "Oyun Müziği", &Menu::oyunMuzikSlider},
    {"Sens", "Hassasiyet", &Menu::hassasiyetSlider, 0.1f, 4},
};

/// The controller puts two more buttons under the sliders.
void addSettingsPanel(Ref<Object> canvas, Ref<Menu> menu)
{
    const Ref<Object> page = menu->ayarlarPanel = addPage(canvas, menu, "AyarlarPanel", "AYARLAR");
    // Five rows step down from 260 to -140. A sixth would land at -240, in the space left beneath
    // the sliders.
    float y = 260;
    for (const SliderRow& row : sliderRows) {
        addText(page, "Etiket", Dil::T(row.caption), 34)
            .align(ui::left)
            .bestFit(16)
            .at(-220, y)
            .size(380, 60);
        (*menu).*row.field = ui::slider(page, fmt::format("{}Slider", row.name), row.least,
                                        row.most, {.track = iron, .trackHeight = 14})
                                 .at(205, y)
                                 .size(420, 56);
        y -= 100;
    }
}

}  // namespace

void buildMainMenu()
{
    // Laid out for landscape, and as large on an upright phone as on its side: the menu's screens
    // fit a square, and stand on the window's shorter side.
    const Ref<Object> canvas = ui::overlay("Canvas", 0).touchable().with<KanvasOlcegi>();
    canvas->get<KanvasOlcegi>()->EnDarKoy(1);
    const Ref<Menu> menu = canvas->add<Menu>();
    addMainPanel(canvas, menu);
    addLevelPanel(canvas, menu);
    addSettingsPanel(canvas, menu);
    canvas->add<SonsuzMagazaUI>();
    canvas->add<DilSecici>();
    ui::node(canvas, "ModSecim").with<ModSecimUI>();
    Object::create("MenuReklam")->add<MenuReklamButonu>();
    Object::create("LiderTablosu")->add<MenuLiderTablosu>();

    addAudioManager();
    Object::create("Muzik")->add<MenuMuzik>([](MenuMuzik& music) {
        music.parca = resources::load<AudioClip>("Muzik/Menu");
        music.tabanSes = menuMusicLevel;
    });
    addMenuBackdrop();
}
