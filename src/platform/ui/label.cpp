/*
 * Lays a text out at most once for each change of its text, style, box or scale, and answers from
 * that one cached layout. Drawing, the drawn size, the bounds and the fit tests share it through
 * `layoutFor`, so at the same box and scale they agree. The preferred sizes and the plain text are
 * worked out afresh on each call.
 */
#include "platform/ui/label.h"

#include "platform/core/text.h"
#include "platform/scene/census.h"
#include "platform/ui/detail/placement.h"
#include "platform/ui/detail/text_layout.h"

using ui::detail::TextLayout;

// The first four fields are the key. `make_shared` fills them by position, so their order must
// match that call.
struct Label::Cache {
    std::string text;
    TextStyle style;
    Vec2 box;
    float pixelsPerUnit;
    TextLayout layout;
};

float Label::pixelsPerUnit() const
{
    return ui::detail::placementOf(object().get()).pixelsPerUnit();
}

void Label::onCreate()
{
    Graphic::onCreate();
    Census<Label>::add(*this);
}

float Label::preferredWidth() const
{
    return ui::detail::measureText(text, *this, infinity, pixelsPerUnit()).x + 2 * inset;
}

float Label::preferredHeight() const
{
    // The inset narrows only the width, so unlike `preferredWidth` nothing is added back.
    return ui::detail::measureText(text, *this, rect()->width() - 2 * inset, pixelsPerUnit()).y;
}

std::string Label::plainText() const
{
    std::u32string characters;
    for (const ui::detail::Letter& letter : ui::detail::readMarkup(text, *this))
        characters += letter.character;
    return text::encode(characters);
}

int Label::drawnSize() const
{
    return layoutFor(rect()->size(), pixelsPerUnit()).fontSize;
}

Rect Label::textBounds() const
{
    const Rect area = rect()->localRect();
    const Rect bounds = layoutFor(area.size(), pixelsPerUnit()).bounds;
    return {area.x + inset + bounds.x, area.y + bounds.y, bounds.width, bounds.height};
}

Rect Label::screenTextBounds() const
{
    const Rect local = textBounds();
    const Ref<UiRect> place = rect();
    return Rect::between(place->toScreen(local.min()), place->toScreen(local.max()));
}

bool Label::fits() const
{
    return layoutFor(rect()->size(), pixelsPerUnit()).fits;
}

bool Label::isCut() const
{
    return layoutFor(rect()->size(), pixelsPerUnit()).cut;
}

void Label::appendQuads(Rect area, float pixelsPerUnit, std::vector<ui::detail::Quad>& quads) const
{
    ui::detail::appendGlyphQuads(layoutFor(area.size(), pixelsPerUnit), area.min() + Vec2(inset, 0),
                                 color, pixelsPerUnit, quads);
}

// The reference holds only until a call with another key replaces the single entry.
const TextLayout& Label::layoutFor(Vec2 box, float pixelsPerUnit) const
{
    const TextStyle& style = *this;
    // With an inset of 4, a width of 100 leaves 92 and a width of 6 leaves 0, not -2.
    box.x = std::max(box.x - 2 * inset, 0.0f);
    if (!cache_ || cache_->text != text || cache_->style != style || cache_->box != box ||
        cache_->pixelsPerUnit != pixelsPerUnit)
        cache_ = std::make_shared<Cache>(text, style, box, pixelsPerUnit,
                                         ui::detail::layOutText(text, style, box, pixelsPerUnit));
    return cache_->layout;
}
