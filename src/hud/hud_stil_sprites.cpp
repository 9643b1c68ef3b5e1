/*
 * Paints the button art in code: icons from text patterns, and the nine-slice frame from distances
 * to its edges. IkonSprite draws an icon when it is first asked for and keeps it in a static array
 * indexed by the enum's value, while Cerceve draws both frames on its first call. Later calls hand
 * out the same shared sprites. The colour functions go to Texture::paint as callbacks that answer
 * for one pixel at a time.
 */
#include "hud/hud_stil.h"

#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

#include <array>

namespace HudStil {

namespace {

/// Square, with its rows from the top down.
struct Desen {
    // Used only in the texture's name; a pattern is looked up by its index, not by this.
    std::string_view ad;
    std::vector<std::string_view> satirlar;

    // The number of rows also serves as the width, so each row must have as many characters as
    // there are rows.
    int kenar() const { return countOf(satirlar); }

    /// In the picture, which has an empty pixel all round and counts from the bottom.
    bool yanik(int x, int y) const
    {
        // With 14 rows, y = 14 reads satirlar[0], the top row, and y = 1 reads satirlar[13]. The
        // range test must come first, because iconColor also asks about neighbours beyond the
        // picture, from -1 up to kenar() + 2.
        return x >= 1 && x <= kenar() && y >= 1 && y <= kenar() &&
               satirlar[kenar() - y][x - 1] == '#';
    }
};

// clang-format off
/// In the order of `Ikon`.
const Desen DESEN[] = {
    {"Atil", {
        "..............",
        ".##....##.....",
        "..##....##....",
        "...##....##...",
        "....##....##..",
        ".....##....##.",
        "......##....##",
        "......##....##",
        ".....##....##.",
        "....##....##..",
        "...##....##...",
        "..##....##....",
        ".##....##.....",
        "..............",
    }},
    {"Cakil", {
        ".....####.....",
        ".....####.....",
        ".....####.....",
        "..##########..",
        "...########...",
        "....######....",
        ".....####.....",
        "......##......",
        "##..........##",
        "..##......##..",
        "..............",
        "##############",
        "#.##.####.##.#",
        "..............",
    }},
    {"Yumruk", {
        "..............",
        "...#.#.#.#....",
        "..#########...",
        "..#########...",
        "..##.#.#.##...",
        "..#########...",
        "..##########..",
        "..##########..",
        "...#########..",
        "...########...",
        "....######....",
        "....######....",
        "....######....",
        "..............",
    }},
    {"Nisangah", {
        "......##......",
        "......##......",
        "......##......",
        "....######....",
        "...#......#...",
        "..#........#..",
        "###...##...###",
        "###...##...###",
        "..#........#..",
        "...#......#...",
        "....######....",
        "......##......",
        "......##......",
        "......##......",
    }},
    {"Zipla", {
        "......##......",
        ".....####.....",
        "....##..##....",
        "...##....##...",
        "..##......##..",
        ".##...##...##.",
        ".....####.....",
        "....##..##....",
        "...##....##...",
        "..##......##..",
        ".##........##.",
        "..............",
        "...########...",
        "...########...",
    }},
    {"Doldur", {
        "....######....",
        "..##......##..",
        ".#..........#.",
        "#............#",
        "#.........####",
        "#..........##.",
        "#...........#.",
        "#.............",
        "#............#",
        ".#..........#.",
        "..##......##..",
        "....######....",
        "..............",
        "..............",
    }},
    {"Silah", {
        "..................",
        ".##############...",
        ".###############..",
        ".##############...",
        ".####.##..........",
        ".####..#..........",
        ".####.##..........",
        ".####.............",
        ".####.............",
        "..##..............",
        "..................",
        "..................",
        "....#........#....",
        "...##........##...",
        "..##############..",
        "...##........##...",
        "....#........#....",
        "..................",
    }},
    {"Duraklat", {
        "..............",
        "..............",
        "...###..###...",
        "...###..###...",
        "...###..###...",
        "...###..###...",
        "...###..###...",
        "...###..###...",
        "...###..###...",
        "...###..###...",
        "...###..###...",
        "...###..###...",
        "..............",
        "..............",
    }},
};
// clang-format on

Color iconColor(const Desen& desen, int x, int y)
{
    // Lit pixels are lighter in the upper part: with 14 rows the limit is 8, so rows 9 to 14 get
    // the light tone and rows 1 to 8 the darker one.
    if (desen.yanik(x, y))
        return y > (desen.kenar() + 2) / 2 ? Color::hex(0xFFFAEE) : Color::hex(0xE8DECD);
    // An unlit pixel becomes outline when it touches a lit one on a side; a diagonal touch is not
    // enough. The empty pixel all round leaves room for this outline where a pattern reaches its
    // edge.
    const bool outline = desen.yanik(x - 1, y) || desen.yanik(x + 1, y) || desen.yanik(x, y - 1) ||
                         desen.yanik(x, y + 1);
    return outline ? Color::fromBytes(20, 14, 16, 235) : colors::clear;
}

constexpr int frameSide = 32;
constexpr int frameLast = frameSide - 1;

struct FramePalette {
    Color bevelLit;
    Color bevel;
    Color bevelShaded;
    Color fillTop;
    Color fill;
};

// This fill is about half transparent, with an alpha of 120 to 130 out of 255, while the bright
// frame's is nearly solid at 232.
constexpr FramePalette normalFrame{.bevelLit = Color::fromBytes(236, 190, 120),
                                   .bevel = Color::fromBytes(196, 142, 78),
                                   .bevelShaded = Color::fromBytes(120, 82, 44),
                                   .fillTop = Color::fromBytes(30, 26, 38, 130),
                                   .fill = Color::fromBytes(16, 14, 22, 120)};
constexpr FramePalette brightFrame{.bevelLit = Color::fromBytes(255, 214, 140),
                                   .bevel = Color::fromBytes(240, 160, 70),
                                   .bevelShaded = Color::fromBytes(150, 80, 24),
                                   .fillTop = Color::fromBytes(250, 140, 50, 232),
                                   .fill = Color::fromBytes(236, 106, 22, 232)};

/// Whether a pixel is in the frame's square, inset and with its corners cut.
bool insideFrame(int x, int y, int inset)
{
    // Both distances run from 0 at the nearest edge to 15 in the middle, so one test serves all
    // four corners.
    const int fromSide = std::min(x, frameLast - x);
    const int fromEnd = std::min(y, frameLast - y);
    // The corner limit grows by about the square root of two for each pixel of inset, which keeps
    // a ring about as thick along the cut corners as along the sides. At inset 0 the two distances
    // must add up to 6; at inset 4 the limit is 11.656, so they must reach 12.
    return std::min(fromSide, fromEnd) >= inset &&
           float(fromSide + fromEnd) >= 1.414f * float(inset) + 6;
}

Color frameColor(const FramePalette& palette, int x, int y)
{
    // The tests go from the innermost area outwards and the first match wins, so their order makes
    // the layers: the fill, a dark line one pixel wide, a bevel two pixels wide and a dark rim of
    // one pixel. The lighter fill covers rows 24 to 27, the top four rows of the fill.
    if (insideFrame(x, y, 4))
        return y >= 24 ? palette.fillTop : palette.fill;
    if (insideFrame(x, y, 3))
        return Color::fromBytes(52, 34, 22);
    if (insideFrame(x, y, 1)) {
        // Zero at the top left corner and 62 at the bottom right, so the light seems to come from
        // the top left. The other two corners both give 31, which puts them in the middle tone,
        // used from 28 to 35.
        const int fromLight = frameLast - y + x;
        if (fromLight < 28)
            return palette.bevelLit;
        return fromLight <= 35 ? palette.bevel : palette.bevelShaded;
    }
    return insideFrame(x, y, 0) ? Color::fromBytes(14, 10, 14, 240) : colors::clear;
}

Shared<Texture> pixelArt(std::string name, int side, const std::function<Color(int, int)>& colorAt)
{
    Shared<Texture> texture = Texture::paint(side, side, colorAt);
    texture->name = std::move(name);
    // Point filtering keeps the pixels' edges hard when the picture is scaled, and clamping keeps
    // one edge from bleeding into the opposite one.
    texture->filter = Filter::Point;
    texture->wrap = Wrap::Clamp;
    return texture;
}

Shared<Sprite> drawIcon(const Desen& desen)
{
    // The pattern is bound by reference to spare a copy of its rows. That holds because the
    // patterns come from DESEN, which lives as long as the program.
    const auto colorAt = std::bind_front(iconColor, std::cref(desen));
    return Sprite::create(pixelArt("HudIkon_" + std::string(desen.ad), desen.kenar() + 2, colorAt),
                          16);
}

Shared<Sprite> drawFrame(std::string name, const FramePalette& palette)
{
    return Sprite::create(
        pixelArt(std::move(name), frameSide, std::bind_front(frameColor, palette)), 32, 8);
}

}  // namespace

Shared<Sprite> IkonSprite(Ikon ikon)
{
    static std::array<Shared<Sprite>, std::size(DESEN)> ikonlar;
    // Yok is -1, so it must be turned away before the cast, which would make a huge index of it.
    if (ikon == Ikon::Yok)
        return nullptr;
    // The enum's value is the index into both arrays, so a new icon needs its pattern at the same
    // position in DESEN.
    const auto index = static_cast<std::size_t>(ikon);
    if (!ikonlar[index])
        ikonlar[index] = drawIcon(DESEN[index]);
    return ikonlar[index];
}

Shared<Sprite> Cerceve(bool vurgu)
{
    static const Shared<Sprite> cerceve = drawFrame("HudCerceve", normalFrame);
    static const Shared<Sprite> cerceveVurgu = drawFrame("HudCerceveVurgu", brightFrame);
    return vurgu ? cerceveVurgu : cerceve;
}

}  // namespace HudStil
