/*
 * Gives settings screens labels and buttons in one shared font, picks their text through `Dil`,
 * and hides a panel until the returned action runs.
 */
#include "hud/ayar_ui.h"

#include "platform/scene/resources.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace AyarUI {

Shared<::Font> Font()
{
    const Shared<::Font> font = resources::load<::Font>("Fonts/LiberationSans");
    return font ? font : ZivoFont::Govde();
}

void FontUygula(Ref<Object> root)
{
    if (!root)
        return;
    // Inactive labels count too, so a panel that is still hidden has the font once it is shown.
    for (const Ref<Label> label : root->getAllInChildren<Label>(Search::IncludeInactive)) {
        label->font = Font();
        label->touchable = false;
    }
}

std::string T(std::string_view tr, std::string_view en)
{
    // Without a Spanish entry for `tr`, the English takes the Spanish place.
    return Dil::M(tr, en, Dil::EsVar(tr) ? Dil::Bul(tr) : en);
}

ui::Builder<Label> Yazi(ui::Parent parent, std::string name, std::string_view text, Vec2 position,
                        Vec2 size, int fontSize)
{
    return ui::label(parent, std::move(name), text)
        .font(Font(), fontSize)
        .bestFit(15)
        .at(position)
        .size(size);
}

ui::Builder<Button> Buton(ui::Parent parent, std::string name, std::string_view text, Vec2 position,
                          Vec2 size, int fontSize)
{
    const auto button = ui::button(parent, std::move(name)).at(position).size(size);
    Yazi(button, "Text", text, {0, 0}, size - Vec2(12, 4), fontSize).bold();
    return button;
}

std::function<void()> Gizle(Ref<Object> panel)
{
    // `panel` must exist at this call; only the returned action checks it again.
    panel->setActive(false);
    return [panel] {
        if (panel)
            panel->setActive(true);
    };
}

}  // namespace AyarUI
