/*
 * Keeps the faces and the fonts that use them together in one Fonts object, and chooses a face for
 * a character.
 */
#include "platform/ui/font.h"

#include "platform/scene/resources.h"
#include "platform/ui/detail/typeface.h"

using ui::detail::Typeface;

namespace {

struct Fonts {
    Typeface pixelFace{"PressStart2P-Regular.ttf", Typeface::Kind::Pixel};
    Typeface standardFace{"LiberationSans-Regular.ttf", Typeface::Kind::Smooth};
    Typeface fallbackFace{"DejaVuSans.ttf", Typeface::Kind::Smooth};
    // A Font holds a bare pointer to its face, so the faces above must outlive it.
    Shared<Font> pixel = std::make_shared<Font>("PressStart2P-Regular", pixelFace);
    Shared<Font> standard = std::make_shared<Font>("LiberationSans", standardFace);
};

}  // namespace

Shared<Font> Font::pixel()
{
    return immortal<Fonts>().pixel;
}

Shared<Font> Font::standard()
{
    return immortal<Fonts>().standard;
}

void Font::registerResources()
{
    resources::add<Font>("Fonts/PressStart2P-Regular", pixel);
    resources::add<Font>("Fonts/LiberationSans", standard);
}

const Typeface& Font::faceFor(char32_t character) const
{
    // The fallback is not asked in turn: it also answers for characters that neither face has.
    return face_->has(character) ? *face_ : immortal<Fonts>().fallbackFace;
}
