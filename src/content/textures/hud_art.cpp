#include "content/textures/hud_art.h"

#include "hud/radial_sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/scene/tween.h"
#include "platform/ui/sprite.h"

namespace {

constexpr Color ink = Color::fromBytes(20, 14, 16, 235);
constexpr Color bronze = Color::hex(0xC48E4E);

Shared<Texture> crisp(int width, int height, const std::function<Color(int x, int y)>& colorAt)
{
    Shared<Texture> texture = Texture::paint(width, height, colorAt);
    texture->filter = Filter::Point;
    texture->wrap = Wrap::Clamp;
    return texture;
}

/// Rows from the top: '#' is the colour, 'o' its highlight and '-' its shade. It gains an outline.
Shared<Sprite> icon(Color color, const std::vector<std::string_view>& rows)
{
    const int width = countOf(rows.front());
    const int height = countOf(rows);
    const auto cell = [&](int x, int y) {
        return x >= 1 && x <= width && y >= 1 && y <= height ? rows[height - y][x - 1] : '.';
    };
    const auto solid = [&](int x, int y) { return cell(x, y) != '.'; };
    return Sprite::create(crisp(width + 2, height + 2, [&](int x, int y) {
        if (cell(x, y) == 'o')
            return lerp(color, colors::white, 0.6f);
        if (solid(x, y))
            return cell(x, y) == '-' ? color.scaledRgb(0.6f) : color;
        const bool edge = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
        return edge ? ink : colors::clear;
    }));
}

/// A bronze ring that is lit from the top left, round whatever `inside` paints. That gets the
/// offset from the centre, in pixels.
Shared<Sprite> ring(int side, const std::function<Color(Vec2 offset)>& inside)
{
    const float radius = float(side) / 2;
    return Sprite::create(crisp(side, side, [&](int x, int y) {
        const Vec2 offset = Vec2(x, y) + 0.5f - radius;
        const float depth = radius - length(offset);
        if (depth < 0)
            return colors::clear;
        if (depth < 1 || (depth >= 3 && depth < 4))
            return ink;
        const float light = std::round(dot(normalized(offset), Vec2(-0.7f, 0.7f)));
        return depth < 3 ? bronze.scaledRgb(0.95f + 0.3f * light) : inside(offset);
    }));
}

/// The colours of a plate, from its face out to its rim.
struct PlateColors {
    Color face;
    Color litEdge;
    Color shadedEdge;
    Color rim = Color::grey(0.3f);
};

/// A plate with nicked corners, a dark rim and a bevel lit from the top left.
Shared<Sprite> plate(const PlateColors& colours)
{
    constexpr int side = 16;
    constexpr int last = side - 1;
    const auto colorAt = [=](int x, int y) {
        const int fromSide = std::min(x, last - x);
        const int fromEnd = std::min(y, last - y);
        if (fromSide + fromEnd < 1)
            return colors::clear;
        if (std::min(fromSide, fromEnd) == 0 || fromSide + fromEnd == 2)
            return colours.rim;
        if (x == 1 || y == last - 1)
            return colours.litEdge;
        return x == last - 1 || y == 1 ? colours.shadedEdge : colours.face;
    };
    return Sprite::create(crisp(side, side, colorAt), Sprite::referencePixelsPerUnit, 3);
}

/// A grey plate whose face is the plain tint, or nearly, for screens that colour it themselves.
Shared<Sprite> plate(float litEdge, float shadedEdge, float face)
{
    return plate({.face = Color::grey(face),
                  .litEdge = Color::grey(litEdge),
                  .shadedEdge = Color::grey(shadedEdge)});
}

}  // namespace

void registerUiKit()
{
    resources::add<Sprite>("UIKit/UI_ButonNotr", [] { return plate(1, 0.58f, 0.88f); });
    resources::add<Sprite>("UIKit/UI_PanelNotr", [] { return plate(1, 0.75f, 0.92f); });
    // Drawn in their own colours, with a white tint: a dark panel and an ember button.
    resources::add<Sprite>("UIKit/UI_Panel", [] {
        return plate({.face = Color::fromBytes(16, 13, 18, 214),
                      .litEdge = Color::fromBytes(122, 62, 30, 230),
                      .shadedEdge = Color::fromBytes(8, 6, 9, 230),
                      .rim = ink});
    });
    resources::add<Sprite>("UIKit/UI_Buton", [] {
        return plate({.face = Color::fromBytes(96, 38, 16, 242),
                      .litEdge = Color::fromBytes(226, 120, 48),
                      .shadedEdge = Color::fromBytes(48, 18, 9),
                      .rim = ink});
    });
}

namespace hud_art {

// clang-format off
Shared<Sprite> heart()
{
    return icon(Color::hex(0xE8392E), {
        ".###...###.",
        "#oo##.####-",
        "#o########-",
        "##########-",
        ".########-.",
        "..######-..",
        "...####-...",
        "....##-....",
        ".....-.....",
    });
}

Shared<Sprite> shield()
{
    return icon(Color::hex(0x58A6E8), {
        "oo..o..--",
        "o####----",
        "o####----",
        "o####----",
        "o####----",
        ".o###---.",
        ".o###---.",
        "..o##--..",
        "....#....",
    });
}

Shared<Sprite> cartridges()
{
    return icon(Color::hex(0xF0B040), {
        ".o...o...o.",
        "oo#.oo#.oo#",
        "oo#.oo#.oo#",
        "---.---.---",
        "o#-.o#-.o#-",
        "o#-.o#-.o#-",
        "o#-.o#-.o#-",
        "o#-.o#-.o#-",
        "---.---.---",
    });
}

Shared<Sprite> amberSigil()
{
    return icon(Color::hex(0xFFA826), {
        "....o....",
        "...oo#...",
        "...o##...",
        "..o###-..",
        "..o#.#-..",
        ".o#...#-.",
        ".o##.##-.",
        "o#######-",
        "---------",
    });
}

Shared<Sprite> cobaltSeal()
{
    return icon(Color::hex(0x3C78FF), {
        "..ooo##..",
        ".o#####-.",
        "o##---##-",
        "o#-###o#-",
        "o#-#o#o#-",
        "##-###o#-",
        "###ooo##-",
        ".######-.",
        "..-----..",
    });
}

Shared<Sprite> verdantCore()
{
    return icon(Color::hex(0x3FD860), {
        "....o....",
        "...oo#...",
        "..ooo##..",
        ".oooo###.",
        "oooo####-",
        ".####---.",
        "..###--..",
        "...##-...",
        "....-....",
    });
}

Shared<Sprite> crosshair()
{
    return icon(Color::hex(0xFFFAEE), {
        "......#......",
        "......#......",
        "......#......",
        ".............",
        ".............",
        ".............",
        "###...#...###",
        ".............",
        ".............",
        ".............",
        "......#......",
        "......#......",
        "......#......",
    });
}

Shared<Sprite> hitMarker()
{
    return icon(Color::hex(0xFFD66B), {
        "#...........#",
        ".#.........#.",
        "..#.......#..",
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        "..#.......#..",
        ".#.........#.",
        "#...........#",
    });
}
// clang-format on

Shared<Sprite> stickBase()
{
    return ring(56, [](Vec2 offset) {
        const float along = std::max(std::abs(offset.x), std::abs(offset.y));
        const float across = std::min(std::abs(offset.x), std::abs(offset.y));
        const bool arrow = along > 17 && along + across < 22;
        return arrow ? Color::hex(0xE8DECD) : Color::fromBytes(16, 14, 22, 150);
    });
}

Shared<Sprite> stickKnob()
{
    return ring(24, [](Vec2 offset) {
        return distance(offset, Vec2(-2, 2)) < 4.5f ? Color::hex(0xFA8C32) : Color::hex(0xD65A14);
    });
}

namespace {

/// A frame round the screen's edges: `colorAt` and `alphaAt` take the distance out from the
/// middle, 1 at the middle of an edge and a little more in the corners, so that the frame keeps one
/// width along the sides and does not swell into the corners as a round vignette does.
Shared<Sprite> screenFrame(const std::function<Color(float out)>& colorAt,
                           const std::function<float(float out)>& alphaAt)
{
    constexpr int side = 128;
    constexpr float half = side / 2.0f;
    const Shared<Texture> texture = Texture::paint(side, side, [&](int x, int y) {
        const Vec2 offset = abs((Vec2(x, y) + 0.5f - half) / half);
        const float out = std::pow(std::pow(offset.x, 5.0f) + std::pow(offset.y, 5.0f), 0.2f);
        return colorAt(out).withAlpha(clamp01(alphaAt(out)));
    });
    texture->wrap = Wrap::Clamp;
    return Sprite::create(texture);
}

}  // namespace

Shared<Sprite> hurtFrame()
{
    // Darkness reads on a red hall and on a pale sky alike, and a hot seam inside it on a dark one.
    constexpr Color seam{1, 0.86f, 0.74f};
    constexpr Color blood{0.16f, 0, 0.02f};
    return screenFrame(
        [=](float out) { return lerp(seam, blood, ease::smooth((out - 0.66f) / 0.16f)); },
        [](float out) { return ease::smooth((out - 0.5f) / 0.2f) * 1.25f; });
}

Shared<Sprite> woundedFrame()
{
    constexpr Color seam{1, 0.5f, 0.48f};
    constexpr Color dark{0.02f, 0, 0.01f};
    return screenFrame(
        [=](float out) { return lerp(seam, dark, ease::smooth((out - 0.6f) / 0.12f)); },
        [](float out) { return ease::smooth((out - 0.46f) / 0.24f) * 2.5f; });
}

}  // namespace hud_art
