#include "platform/ui/detail/glyph_atlas.h"

#include "platform/render/texture.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/ui/detail/typeface.h"

#include <map>
#include <tuple>

namespace ui::detail {
namespace {

/// Small, because a page is uploaded whole for every frame that adds to it.
constexpr int pageSide = 512;
/// Past this, most glyphs are left over from closed screens and pulsing texts.
constexpr int mostPages = 12;
/// Clear texels round each glyph. One of them is drawn, so that filtering has an edge to fade to.
constexpr int padding = 2;

class Atlas {
public:
    Atlas()
    {
        // A scene's texts are its own: the pages kept from the scene before would stay as full as
        // the most crowded scene yet had left them.
        static const bool hooked = [] {
            scenes::resetWithEachScene(+[] { immortal<Atlas>() = {}; });
            return true;
        }();
        (void)hooked;
    }

    const AtlasGlyph& find(const Typeface& face, char32_t character, int pixelSize, bool bold)
    {
        const auto [entry, isNew] = glyphs_.try_emplace({&face, character, pixelSize, bold});
        if (isNew)
            entry->second = store(face.rasterise(character, pixelSize, bold));
        return entry->second;
    }

private:
    static void startAfreshWhenCrowded()
    {
        if (Atlas& atlas = immortal<Atlas>(); atlas.pageCount_ > mostPages)
            atlas = {};
    }

    void openPage()
    {
        page_ = Texture::create(pageSide, pageSide, colors::white.withAlpha(0));
        page_->name = "Glyphs";
        page_->wrap = Wrap::Clamp;
        cursor_ = Int2(0);
        shelfTop_ = 0;
        ++pageCount_;
        frame::addSystem(Stage::Layout, startAfreshWhenCrowded);
    }

    /// Fills shelves from the bottom left.
    Int2 reserve(Int2 size)
    {
        if (cursor_.x + size.x > pageSide)
            cursor_ = {0, shelfTop_};
        if (!page_ || cursor_.y + size.y > pageSide)
            openPage();
        const Int2 corner = cursor_;
        cursor_.x += size.x;
        shelfTop_ = std::max(shelfTop_, corner.y + size.y);
        return corner;
    }

    AtlasGlyph store(const GlyphBitmap& bitmap)
    {
        const Int2 size(bitmap.width, bitmap.height);
        if (bitmap.coverage.empty() || std::max(size.x, size.y) + 2 * padding > pageSide)
            return {};
        const Int2 corner = reserve(size + 2 * padding) + padding;
        const std::span<Pixel> pixels = page_->editPixels();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x)
                pixels[(corner.y + y) * pageSide + corner.x + x].a =
                    bitmap.coverage[y * size.x + x];
        }
        const auto withEdge = [size](Int2 at, float scale) {
            return Rect::between(Vec2(at - 1) * scale, Vec2(at + size + 1) * scale);
        };
        return {page_, withEdge({bitmap.left, bitmap.bottom}, 1),
                withEdge(corner, 1.0f / pageSide)};
    }

    std::map<std::tuple<const Typeface*, char32_t, int, bool>, AtlasGlyph> glyphs_;
    Shared<Texture> page_;
    Int2 cursor_{0};
    int shelfTop_ = 0;
    int pageCount_ = 0;
};

}  // namespace

const AtlasGlyph& atlasGlyph(const Typeface& face, char32_t character, int pixelSize, bool bold)
{
    return immortal<Atlas>().find(face, character, pixelSize, bold);
}

}  // namespace ui::detail
