#include "platform/ui/detail/typeface.h"

#include "platform/core/embedded.h"
#include "platform/core/math.h"
#include "platform/core/utility.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace ui::detail {
namespace {

constexpr int pixelGrid = 8;            ///< Dots along the side of a pixel-font cell.
constexpr float pixelLeading = 0.375f;  ///< Room for the marks above the next line's capitals.
constexpr float boldWeight = 0.04f;     ///< Ems added to the width of a stem.

/// An accent drawn on the pixel font's grid. A capital fills dot rows 1 to 7.
struct Mark {
    int topRow;
    std::array<std::string_view, 2> dots;
};

constexpr Mark dotAbove{9, {"   ##"}};
constexpr Mark diaeresis{9, {" ## ##"}};
constexpr Mark breve{10, {" #   #", "  ###"}};
constexpr Mark tilde{10, {"  ## #", " # ##"}};
constexpr Mark acute{10, {"    ##", "   ##"}};
constexpr Mark circumflex{10, {"  ###", " ## ##"}};
constexpr Mark cedilla{0, {"   ##", "  ##"}};

struct AccentedCapital {
    char32_t character;
    char32_t base;
    Mark mark;
};

// The pixel font squeezes these into its cell, where they pass for small letters ("iSiM").
// They are rebuilt from the full-height capital, with the mark outside the cell.
constexpr AccentedCapital accentedCapitals[] = {
    {U'İ', U'I', dotAbove},   {U'Ö', U'O', diaeresis},  {U'Ü', U'U', diaeresis},
    {U'Ğ', U'G', breve},      {U'Ş', U'S', cedilla},    {U'Ç', U'C', cedilla},
    {U'Â', U'A', circumflex}, {U'Î', U'I', circumflex}, {U'Û', U'U', circumflex},
    {U'Ñ', U'N', tilde},      {U'Á', U'A', acute},      {U'É', U'E', acute},
    {U'Í', U'I', acute},      {U'Ó', U'O', acute},      {U'Ú', U'U', acute},
};

const AccentedCapital* findAccentedCapital(char32_t character)
{
    return findBy(accentedCapitals, character, &AccentedCapital::character);
}

/// A glyph's contours, in 64ths of a pixel, in storage that can grow.
class Contours {
public:
    explicit Contours(const FT_Outline& source)
        : points_(source.points, source.points + source.n_points),
          tags_(source.tags, source.tags + source.n_points),
          ends_(source.contours, source.contours + source.n_contours)
    {
    }

    /// Moves every point onto the corner of the screen pixel that its dot's edge falls nearest,
    /// so that each dot covers whole pixels and each cell is `pixelSize` pixels wide.
    void snapDots(int pixelSize)
    {
        const double dot = pixelSize * 64.0 / pixelGrid;
        const auto snap = [&](FT_Pos& at) {
            const double dots = std::round(static_cast<double>(at) / dot);
            at = static_cast<FT_Pos>(std::floor(dots * pixelSize / pixelGrid + 0.5)) * 64;
        };
        for (FT_Vector& point : points_) {
            snap(point.x);
            snap(point.y);
        }
    }

    void addMark(const Mark& mark, FT_Pos dot)
    {
        FT_Pos y = mark.topRow * dot;
        for (const std::string_view row : mark.dots) {
            FT_Pos x = 0;
            for (const char cell : row) {
                if (cell == '#')
                    addSquare(x, y, dot);
                x += dot;
            }
            y -= dot;
        }
    }

    /// Valid until the contours next grow.
    FT_Outline outline()
    {
        FT_Outline result{};
        result.n_contours = static_cast<decltype(result.n_contours)>(ends_.size());
        result.n_points = static_cast<decltype(result.n_points)>(points_.size());
        result.points = points_.data();
        result.tags = tags_.data();
        result.contours = ends_.data();
        return result;
    }

private:
    using Tag = std::remove_pointer_t<decltype(FT_Outline::tags)>;
    using Index = std::remove_pointer_t<decltype(FT_Outline::contours)>;

    void addSquare(FT_Pos x, FT_Pos y, FT_Pos side)
    {
        points_.insert(points_.end(), {{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}});
        tags_.resize(points_.size(), FT_CURVE_TAG_ON);
        ends_.push_back(static_cast<Index>(points_.size() - 1));
    }

    std::vector<FT_Vector> points_;
    std::vector<Tag> tags_;
    std::vector<Index> ends_;
};

GlyphBitmap fill(FT_Library library, FT_Outline& outline)
{
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    GlyphBitmap glyph;
    glyph.left = static_cast<int>(box.xMin >> 6);
    glyph.bottom = static_cast<int>(box.yMin >> 6);
    glyph.width = static_cast<int>((box.xMax + 63) >> 6) - glyph.left;
    glyph.height = static_cast<int>((box.yMax + 63) >> 6) - glyph.bottom;
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));

    FT_Bitmap target{};
    target.rows = static_cast<unsigned>(glyph.height);
    target.width = static_cast<unsigned>(glyph.width);
    target.pitch = -glyph.width;  // Negative: the bottom row comes first.
    target.buffer = glyph.coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Translate(&outline, glyph.left * -64L, glyph.bottom * -64L);
    FT_Outline_Get_Bitmap(library, &outline, &target);
    return glyph;
}

/// Each row smeared this many pixels to the right.
GlyphBitmap thickened(const GlyphBitmap& thin, int pixels)
{
    GlyphBitmap thick = thin;
    thick.width += pixels;
    thick.coverage.assign(static_cast<size_t>(thick.width) * static_cast<size_t>(thick.height), 0);
    for (int y = 0; y < thin.height; ++y) {
        for (int x = 0; x < thin.width; ++x) {
            const std::uint8_t value = thin.coverage[y * thin.width + x];
            for (int k = 0; k <= pixels; ++k) {
                std::uint8_t& target = thick.coverage[y * thick.width + x + k];
                target = std::max(target, value);
            }
        }
    }
    return thick;
}

}  // namespace

Typeface::Typeface(std::string_view fileName, Kind kind) : kind_(kind)
{
    const auto file = embedded::file(fileName);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    if (FT_Init_FreeType(&library_) != 0 ||
        FT_New_Memory_Face(library_, bytes, static_cast<FT_Long>(file.size()), 0, &face_) != 0) {
        FT_Done_FreeType(library_);
        throw std::runtime_error("Cannot read the font " + std::string(fileName));
    }
}

Typeface::~Typeface()
{
    FT_Done_FreeType(library_);
}

float Typeface::ascent() const
{
    return static_cast<float>(face_->ascender) / static_cast<float>(face_->units_per_EM);
}

float Typeface::descent() const
{
    return static_cast<float>(-face_->descender) / static_cast<float>(face_->units_per_EM);
}

float Typeface::leading() const
{
    if (kind_ == Kind::Pixel)
        return pixelLeading;
    const float height =
        static_cast<float>(face_->height) / static_cast<float>(face_->units_per_EM);
    return std::max(0.0f, height - ascent() - descent());
}

float Typeface::footing() const
{
    return kind_ == Kind::Pixel ? 1.0f / pixelGrid : 0.0f;
}

bool Typeface::has(char32_t character) const
{
    return FT_Get_Char_Index(face_, character) != 0;
}

float Typeface::advance(char32_t character, bool bold) const
{
    const auto [entry, isNew] = advances_.try_emplace(character, 0.0f);
    if (isNew && FT_Load_Char(face_, character, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face_->glyph->metrics.horiAdvance) /
                        static_cast<float>(face_->units_per_EM);
    }
    // A pixel glyph thickens into the empty column that ends its cell.
    return entry->second + (bold && kind_ == Kind::Smooth ? boldWeight : 0.0f);
}

GlyphBitmap Typeface::rasterise(char32_t character, int pixelSize, bool bold) const
{
    const bool pixel = kind_ == Kind::Pixel;
    const AccentedCapital* accented = pixel ? findAccentedCapital(character) : nullptr;
    const FT_Int32 hinting = pixel ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Char(face_, accented ? accented->base : character, FT_LOAD_NO_BITMAP | hinting) !=
        0)
        return {};

    const FT_Pos em = pixelSize * 64L;
    Contours contours(face_->glyph->outline);
    if (accented)
        contours.addMark(accented->mark, em / pixelGrid);
    // With fewer pixels than dots some dots would get none, and an E would lose its middle bar.
    const bool onDots = pixel && pixelSize >= pixelGrid;
    if (onDots)
        contours.snapDots(pixelSize);
    FT_Outline outline = contours.outline();
    if (onDots) {
        // Whole pixels, all to the right, so that the edges stay on the pixels.
        const int weight = std::max(roundToInt(static_cast<float>(pixelSize) * boldWeight), 1);
        return bold ? thickened(fill(library_, outline), weight) : fill(library_, outline);
    }
    if (bold)
        FT_Outline_EmboldenXY(&outline, static_cast<FT_Pos>(static_cast<float>(em) * boldWeight),
                              0);
    return fill(library_, outline);
}

}  // namespace ui::detail
