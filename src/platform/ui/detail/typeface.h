#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace ui::detail {

/// A glyph as coverage values, row 0 at the bottom.
struct GlyphBitmap {
    int left = 0;    ///< Pixels from the pen to the first column.
    int bottom = 0;  ///< Pixels from the baseline up to the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One embedded font file, read through FreeType. Measures are in ems and unhinted; a text on a
/// screen rounds each advance to the whole pixels that its glyph is drawn with. The pixel face's
/// dots are drawn whole pixels wide, some a pixel wider than others where the size is no multiple
/// of its grid, and its cell is as wide as its size.
class Typeface {
public:
    enum class Kind { Smooth, Pixel };

    Typeface(std::string_view fileName, Kind kind);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    float ascent() const;
    float descent() const;
    /// Extra room between lines that the face likes but can do without.
    float leading() const;
    /// How far above the baseline its capitals stand.
    float footing() const;

    bool has(char32_t character) const;
    float advance(char32_t character, bool bold) const;
    GlyphBitmap rasterise(char32_t character, int pixelSize, bool bold) const;

private:
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    Kind kind_;
    mutable std::unordered_map<char32_t, float> advances_;
};

}  // namespace ui::detail
