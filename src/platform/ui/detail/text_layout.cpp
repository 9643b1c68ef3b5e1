/*
 * Sets marked-up text in a box and turns the outcome into textured quads. A Paragraph measures its
 * letters and breaks them into lines when constructed; place then drops lines if asked, chooses
 * the leading and puts down the pens. Best fit builds a Paragraph for each size it tries, and the
 * chosen size is laid out afresh. Layout works in canvas units with y upwards, and
 * appendGlyphQuads later fetches the glyph pictures from the atlas.
 */
#include "platform/ui/detail/text_layout.h"

#include "platform/ui/detail/glyph_atlas.h"
#include "platform/ui/detail/typeface.h"

namespace ui::detail {
namespace {

/// Forgives the rounding in a box that was sized to its own text.
constexpr float tolerance = 0.01f;
constexpr float italicSlant = 0.2f;
constexpr float overflowLeading = 2.0f / 3;
/// Pixels. A smaller glyph keeps its exact advance: rounding would stretch or squeeze its line by
/// more than a sixteenth, and the pixel font cannot keep its dots whole there anyway.
constexpr float smallestRoundedGlyph = 8;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float size = 0;  ///< Of its largest glyph.
};

/// A text broken into lines at one font size.
class Paragraph {
public:
    Paragraph(std::span<const Letter> letters, const TextStyle& style, int fontSize, float width,
              float pixelsPerUnit)
        : font_(style.font ? style.font.get() : Font::standard().get()),
          lineSpacing_(style.lineSpacing), fontSize_(fontSize), pixelsPerUnit_(pixelsPerUnit)
    {
        // Tagged sizes shrink along with the rest under best fit.
        const float shrink =
            static_cast<float>(fontSize) / static_cast<float>(std::max(style.fontSize, 1));
        for (const Letter& letter : letters) {
            const Typeface& face = font_->faceFor(letter.character);
            const float size = letter.size ? static_cast<float>(*letter.size) * shrink
                                           : static_cast<float>(fontSize);
            glyphs_.push_back(
                {letter, &face, size, advance(face.advance(letter.character, letter.bold), size)});
        }
        // With `<=` an empty text still gets one empty line, and so does the end of a text after a
        // final newline. takeLine returns one past the count once the letters are used up, which
        // ends the loop.
        for (size_t next = 0; next <= glyphs_.size();)
            next = takeLine(next, style.wrap ? width : infinity);
    }

    Vec2 size() const { return {std::ranges::max(lines_, {}, &Line::width).width, height(1)}; }

    bool fitsAtEase(Vec2 box) const
    {
        // Measured with full leading, so best fit picks a size that need not close its lines up.
        return !brokeWord_ && all(lessThanEqual(size(), box + tolerance));
    }

    TextLayout place(const TextStyle& style, Vec2 box)
    {
        // Dropping has to come first: the leading and the block are measured from the lines that
        // remain.
        const bool whole = !style.truncate || !dropLinesPast(box.y);
        const float leading = leadingWithin(box.y);
        const Vec2 block(size().x, height(leading));
        // An alignment of 0 is left or bottom and 1 is right or top. A block larger than the box
        // makes the corner negative, and the overflow is shared out in the same proportion.
        const Vec2 corner = (box - block) * style.alignment;
        TextLayout layout{.glyphs = {},
                          .pixelsPerUnit = pixelsPerUnit_,
                          .bounds = Rect::between(corner, corner + block),
                          .fontSize = fontSize_,
                          .fits =
                              whole && !brokeWord_ && all(lessThanEqual(block, box + tolerance)),
                          .cut = !whole || brokeWord_};
        float top = corner.y + block.y;
        for (const Line& line : lines_) {
            const Vec2 start = snap(Vec2((box.x - line.width) * style.alignment.x,
                                         top - font_->face().ascent() * line.size));
            float along = 0;
            for (size_t i = line.begin; i < line.end; ++i) {
                PlacedGlyph& glyph = layout.glyphs.emplace_back(glyphs_[i]);
                // Brings a fallback letter level with the main face: beside the pixel font, whose
                // footing is an eighth of an em, a smooth letter of size 16 rises 2 units.
                const float lift = font_->face().footing() - glyph.face->footing();
                glyph.pen = start + Vec2(along, snap(lift * glyph.size));
                along += glyph.advance;
            }
            // The same step that height() adds up, so the last line ends at the bottom of the
            // block.
            top -= pitch(leading) * line.size;
        }
        return layout;
    }

private:
    /// Whole pixels when there are pixels to draw on.
    float advance(float ems, float size) const
    {
        if (!(pixelsPerUnit_ > 0))
            return ems * size;
        // At size 10 and 1.5 pixels to a unit the glyph is 15 pixels; an advance of 0.5 em is 7.5
        // pixels, rounded to 8, or 5.33 units instead of 5.
        const float pixels = std::round(size * pixelsPerUnit_);
        return pixels < smallestRoundedGlyph ? ems * size
                                             : std::round(ems * pixels) / pixelsPerUnit_;
    }

    template <class T>
    T snap(T units) const
    {
        return pixelsPerUnit_ > 0 ? round(units * pixelsPerUnit_) / pixelsPerUnit_ : units;
    }

    bool is(size_t index, char32_t character) const
    {
        // False past the end, so callers may ask about the index after the last glyph.
        return index < glyphs_.size() && glyphs_[index].letter.character == character;
    }

    /// Adds the line that starts at `begin`, and returns where the next one does.
    size_t takeLine(size_t begin, float maxWidth)
    {
        // Stays at `begin` until a word has been followed by a space. With advances of 1 and a
        // width of 4, "ab cd" goes over at the d; `wordEnd` is 2, so the line is "ab" and the next
        // starts at the c.
        size_t wordEnd = begin;
        size_t end = begin;
        for (float width = 0; end < glyphs_.size() && !is(end, '\n'); ++end) {
            width += glyphs_[end].advance;
            if (is(end, ' ')) {
                // The first space of a run marks the end of the word, which keeps the rest of the
                // run out of a wrapped line's width. Spaces do not start a wrap themselves.
                if (end > begin && !is(end - 1, ' '))
                    wordEnd = end;
            } else if (width > maxWidth + tolerance && end > begin) {
                // With no earlier place to wrap, the word is cut before the glyph that went over.
                // The test for `end > begin` gives a glyph wider than the box a line to itself;
                // without it the same start would come back for ever.
                brokeWord_ |= wordEnd == begin;
                return wrapAt(begin, wordEnd == begin ? end : wordEnd);
            }
        }
        addLine(begin, end);
        return end + 1;
    }

    size_t wrapAt(size_t begin, size_t end)
    {
        addLine(begin, end);
        while (is(end, ' '))
            ++end;
        return end;
    }

    void addLine(size_t begin, size_t end)
    {
        // An empty line has no glyph to take its height from, so it uses the base size.
        Line line{begin, end, 0, begin == end ? static_cast<float>(fontSize_) : 0};
        for (size_t i = begin; i < end; ++i) {
            line.width += glyphs_[i].advance;
            line.size = std::max(line.size, glyphs_[i].size);
        }
        lines_.push_back(line);
    }

    float body() const { return font_->face().ascent() + font_->face().descent(); }

    /// Ems from line to line, with this share of the face's leading. A wide line spacing already
    /// gives that room, and a narrow one asks to do without it.
    float pitch(float leading) const
    {
        const float tight = body() * lineSpacing_;
        const float easy = body() + font_->face().leading();
        // With a body of 1, a leading of 0.375 and a line spacing of 1, a share of 2/3 gives 1.25.
        // A line spacing of 1.5 stays at 1.5 whatever the share.
        return lineSpacing_ < 1 ? tight : lerp(tight, std::max(tight, easy), leading);
    }

    float height(float leading) const
    {
        // The last line counts without pitch, as nothing follows it.
        float total = body() * lines_.back().size;
        for (size_t i = 0; i + 1 < lines_.size(); ++i)
            total += pitch(leading) * lines_[i].size;
        return total;
    }

    /// Lines close up rather than leave their box. If even that is no help, they only go part way.
    float leadingWithin(float room) const
    {
        // If the lines take 40 without leading and 50 with all of it, a room of 45 gives a share
        // of 0.5.
        return height(0) > room + tolerance ? overflowLeading
                                            : inverseLerp(height(0), height(1), room);
    }

    bool dropLinesPast(float room)
    {
        const size_t before = lines_.size();
        // Tests the tightest height, so lines go only when closing up is not enough. The first
        // stays even if it is too tall, which keeps `lines_` from being empty.
        while (lines_.size() > 1 && height(0) > room + tolerance)
            lines_.pop_back();
        return lines_.size() < before;
    }

    const Font* font_;
    float lineSpacing_;
    int fontSize_;
    float pixelsPerUnit_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<Line> lines_;  ///< Never empty.
    bool brokeWord_ = false;
};

int bestFittingSize(std::span<const Letter> letters, const TextStyle& style, Vec2 box,
                    float pixelsPerUnit)
{
    int high = style.bestFit.maxSize;
    int low = clamp(style.bestFit.minSize, 1, high);
    while (low < high) {
        // Rounded up so that the range shrinks: from 4 and 5 it tries 5, where rounding down would
        // try 4 for ever.
        const int middle = (low + high + 1) / 2;
        if (Paragraph(letters, style, middle, box.x, pixelsPerUnit).fitsAtEase(box))
            low = middle;
        else
            high = middle - 1;
    }
    // The smallest size is returned even if it does not fit. The search takes it that a size below
    // a fitting one fits too.
    return low;
}

}  // namespace

TextLayout layOutText(std::string_view source, const TextStyle& style, Vec2 box,
                      float pixelsPerUnit)
{
    const std::vector<Letter> letters = readMarkup(source, style);
    const int size = style.bestFit.maxSize > 0 ? bestFittingSize(letters, style, box, pixelsPerUnit)
                                               : style.fontSize;
    return Paragraph(letters, style, size, box.x, pixelsPerUnit).place(style, box);
}

Vec2 measureText(std::string_view source, const TextStyle& style, float width, float pixelsPerUnit)
{
    return Paragraph(readMarkup(source, style), style, style.fontSize, width, pixelsPerUnit).size();
}

void appendGlyphQuads(const TextLayout& layout, Vec2 origin, Color color, float pixelsPerUnit,
                      std::vector<Quad>& quads)
{
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Letter& letter = placed.letter;
        const float wanted = std::max(std::round(placed.size * pixelsPerUnit), 1.0f);
        const int pixelSize = std::min(roundToInt(wanted), largestGlyph);
        const AtlasGlyph& glyph =
            atlasGlyph(*placed.face, letter.character, pixelSize, letter.bold);
        if (!glyph.page)
            continue;
        // Above `largestGlyph` the picture is made at that size and stretched: a wanted size half
        // as large again covers 1.5 pixels with each texel. `pixelsPerUnit` must not be 0 here,
        // though layout accepts it.
        const float unitsPerTexel = wanted / static_cast<float>(pixelSize) / pixelsPerUnit;
        Quad quad{cornersOf(glyph.box), cornersOf(glyph.uvs), glyph.page, color, true};
        // A tagged colour replaces the text's own but keeps its alpha as a factor, so the letter
        // fades along with the rest.
        if (letter.color)
            quad.color = letter.color->withAlpha(letter.color->a * color.a);
        for (Vec2& corner : quad.corners) {
            // The slant has to precede the scaling, while y is still in texels from the baseline:
            // 10 up moves 2 to the right, and parts below the baseline move left.
            corner.x += letter.italic ? corner.y * italicSlant : 0;
            corner = origin + placed.pen + corner * unitsPerTexel;
        }
        quads.push_back(std::move(quad));
    }
}

}  // namespace ui::detail
