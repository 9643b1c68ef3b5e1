/*
 * Builds the canvases, texts and rows that the run's screens share, and refits a canvas when the
 * window changes shape. A canvas from overlay carries the KanvasOlcegi that fitShape looks for; a
 * screen without one is left as it is. No state is kept here: the caller holds the shape that
 * fitShape compares against.
 */
#include "endless/screens/run_screen_kit.h"

#include "hud/kanvas_olcegi.h"
#include "platform/core/text.h"
#include "platform/host/screen.h"
#include "player/weapon_system.h"
#include "shell/zivo_font.h"

namespace run_screen {

ui::Builder<Canvas> overlay(std::string name, int sortOrder, ui::Parent parent)
{
    return ui::overlay(std::move(name), sortOrder, {1920, 1080}, 1, parent).with<KanvasOlcegi>();
}

bool fitShape(Ref<Object> screen, std::optional<bool>& upright)
{
    const Ref<Canvas> canvas = screen ? screen->get<Canvas>() : nullptr;
    const Ref<KanvasOlcegi> scale = screen ? screen->get<KanvasOlcegi>() : nullptr;
    const bool tall = screen::size().y > screen::size().x;
    // An empty `upright` equals neither true nor false, so the first call lays the canvas out
    // whatever the shape. A missing part returns before `upright` is set, so a later call can
    // still do the work. A square window counts as landscape.
    if (!canvas || !scale || upright == tall)
        return false;
    upright = tall;
    constexpr Vec2 landscape{1920, 1080};
    constexpr Vec2 portrait{1080, 1920};
    canvas->referenceSize = tall ? portrait : landscape;
    scale->EnDarKoy(tall ? portrait.x / portrait.y : KanvasOlcegi::enDarOran);
    return true;
}

void standPanels(Ref<Object> first, Ref<Object> second, bool upright, float from, float to)
{
    const auto put = [](const Ref<Object>& panel, Vec2 low, Vec2 high) {
        if (panel)
            ui::edit(panel).span(low, high);
    };
    if (upright) {
        put(first, {0.045f, 0.51f}, {0.955f, 0.93f});
        put(second, {0.045f, 0.05f}, {0.955f, 0.47f});
    } else {
        put(first, {0.045f, from}, {0.475f, to});
        put(second, {0.525f, from}, {0.955f, to});
    }
}

ui::Builder<Label> text(ui::Parent parent, std::string_view content, int size, Color color)
{
    return ui::label(parent, "Yazi", content).font(ZivoFont::Baslik(), size).color(color).noWrap();
}

ui::Builder<Label> fitted(ui::Parent parent, std::string_view content, int size, int smallest,
                          Color color)
{
    return text(parent, content, size, color).set(&Label::wrap, true).bestFit(smallest);
}

void HudGizle(bool gizle)
{
    const Ref<Object> hud = findObject("SonsuzHUD_Canvas");
    if (const Ref<Canvas> canvas = hud ? hud->get<Canvas>() : nullptr)
        canvas->setEnabled(!gizle);
    const Ref<Object> player = findByTag("Player");
    const Ref<WeaponSystem> guns = player ? player->get<WeaponSystem>() : nullptr;
    if (const WeaponData* gun = guns ? guns->CurrentWeapon() : nullptr; gun && gun->viewModel)
        gun->viewModel->setActive(!gizle);
}

void share(Ref<UiRect> row, Ref<Label> name, Ref<Label> value)
{
    constexpr int smallest = 7;
    // Both widths are read at the present font sizes, with one font size added as the gap. A name
    // of 200 and a value of 80 at size 20 need 300; in a row of 240 both get 0.8 of their size,
    // 16. The row must have its width by now.
    const float nameWidth = name->preferredWidth();
    const float needed = nameWidth + value->preferredWidth() + static_cast<float>(name->fontSize);
    const float fit = std::min(1.0f, row->width() / needed);
    for (const Ref<Label>& label : {name, value})
        label->fontSize = std::max(smallest, floorToInt(static_cast<float>(label->fontSize) * fit));
    ui::edit(name).stretch().align(ui::left);
    ui::edit(value).stretch().align(ui::right);
}

std::string clock(int wholeSeconds)
{
    // Minutes do not roll over into hours: 3725 gives "62:05".
    return fmt::format("{}:{:02}", wholeSeconds / 60, wholeSeconds % 60);
}

std::string resourceName(std::string_view name)
{
    // Decoded first, so that a letter of several bytes is tested and replaced as one character.
    std::u32string characters = text::decode(name);
    std::ranges::replace_if(characters, std::not_fn(text::isLetterOrDigit), U'_');
    return text::encode(characters);
}

}  // namespace run_screen
