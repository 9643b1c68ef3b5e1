/*
 * Dresses a touch button by adding two child images, a frame and an icon, and finding them again
 * by name, so that dressing it twice restyles the same children instead of stacking new ones.
 * Giydir hides the button's own image, shows the frame, fits or hides the captions, then shows and
 * sizes the icon. IkonuBoyutla repeats the last step alone, for a button whose size has changed.
 */
#include "hud/hud_stil.h"

#include "platform/ui/builder.h"

namespace HudStil {

namespace {

constexpr float frameMultiplier = Sprite::referencePixelsPerUnit / 70.4f;
/// The share of a button's side that a 16-pixel icon takes.
constexpr float iconShare = 0.56f;
constexpr float leastLaidOutSide = 8;
constexpr float assumedSide = 80;

Ref<Image> childImage(Ref<UiRect> button, std::string_view name)
{
    const Ref<Object> child = button->object()->findChild(name);
    return child ? child->get<Image>() : nullptr;
}

void sizeIcon(Ref<UiRect> button, Ref<Image> icon)
{
    if (!icon || !icon->sprite)
        return;
    // The shorter side counts, so the icon also fits a button that is not square. Below 8 the
    // button is taken as not laid out yet, and 80 stands in. On a side of 120 a sprite 16 pixels
    // wide gets 67.2 and one 20 wide gets 84, so both show pixels of the same size.
    const float side = std::min(button->width(), button->height());
    const float room = side < leastLaidOutSide ? assumedSide : side;
    icon->rect()->setSize(Vec2(room * iconShare * icon->sprite->area.width / 16));
}

/// The button's texts, but for its counter.
std::vector<Ref<Label>> captionsOf(Ref<UiRect> button)
{
    std::vector<Ref<Label>> labels = button->getAllInChildren<Label>(Search::IncludeInactive);
    std::erase_if(labels, [](const Ref<Label>& label) { return label->object()->name == "Sayac"; });
    return labels;
}

void showFrame(Ref<UiRect> button, bool highlighted)
{
    Ref<Image> frame = CerceveResmi(button);
    if (!frame)
        frame = ui::image(button, "HudCerceve").untouchable().behind();
    ui::edit(frame)
        .sprite(Cerceve(highlighted))
        .color(colors::white)
        .sliced(frameMultiplier)
        .stretch();
}

void showIcon(Ref<UiRect> button, Ikon kind)
{
    Ref<Image> icon = IkonResmi(button);
    // IkonResmi prefers the scene's own icon, which is then restyled in place; a new child is made
    // only when neither name is found.
    if (!icon)
        icon = ui::image(button, "HudIkon");
    ui::edit(icon)
        .sprite(IkonSprite(kind))
        .keepAspect()
        .color(colors::white.withAlpha(0.95f))
        .untouchable()
        .pin(ui::center)
        .at(0, 0);
    sizeIcon(button, icon);
}

}  // namespace

Ref<Image> IkonResmi(Ref<UiRect> buton)
{
    const Ref<Image> authored = childImage(buton, "Ikon");
    return authored ? authored : childImage(buton, "HudIkon");
}

Ref<Image> CerceveResmi(Ref<UiRect> buton)
{
    return childImage(buton, "HudCerceve");
}

void Giydir(Ref<UiRect> buton, Ikon ikon, bool vurgu, bool metniKoru)
{
    if (!buton)
        return;
    if (const Ref<Image> target = buton->get<Image>())
        target->color.a = 0;
    showFrame(buton, vurgu);
    if (metniKoru)
        MetniSigdir(buton);
    if (ikon == Ikon::Yok)
        return;
    showIcon(buton, ikon);
    if (!metniKoru) {
        for (const Ref<Label>& caption : captionsOf(buton))
            caption->setEnabled(false);
    }
}

void MetniSigdir(Ref<UiRect> buton)
{
    for (const Ref<Label>& caption : captionsOf(buton)) {
        caption->wrap = true;
        ui::edit(caption)
            .stretch(MetinPayi.x, MetinPayi.y)
            .truncate()
            .bestFit(9, 16)
            .align(ui::center);
    }
}

void IkonuBoyutla(Ref<UiRect> buton)
{
    const Ref<Image> dressed = childImage(buton, "HudIkon");
    sizeIcon(buton, dressed ? dressed : childImage(buton, "Ikon"));
}

}  // namespace HudStil
