// Paints the desktop icon: a horned skull with burning eyes on a stone tile, in the game's ramps.
// Usage: mirvane-icon SIZE FILE.png

#include "content/kit/pixels.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace {

// Light stone to dark, lit from the top left.
const kit::Ramp stone = {Color::hex(0x0c0a0c), Color::hex(0x1a1417), Color::hex(0x2a1f20),
                         Color::hex(0x3b2a26), Color::hex(0x4e372d), Color::hex(0x644536)};
const kit::Ramp bone = {Color::hex(0x2b1d18), Color::hex(0x5a3f30), Color::hex(0x8d6a4e),
                        Color::hex(0xbf9c74), Color::hex(0xe2c9a0), Color::hex(0xfff1d2)};
const kit::Ramp ember = {Color::hex(0x3a0c06), Color::hex(0x7a1a08), Color::hex(0xc23a0c),
                         Color::hex(0xf06a14), Color::hex(0xffa634), Color::hex(0xfff0a0)};

float circle(Vec2 p, Vec2 centre, float radius)
{
    return glm::length(p - centre) - radius;
}

float box(Vec2 p, Vec2 centre, Vec2 half, float rounding)
{
    const Vec2 d = glm::abs(p - centre) - half + rounding;
    return glm::length(glm::max(d, 0.0f)) + std::min(std::max(d.x, d.y), 0.0f) - rounding;
}

float smoothUnion(float a, float b, float k)
{
    const float h = clamp01(0.5f + 0.5f * (b - a) / k);
    return lerpUnclamped(b, a, h) - k * h * (1 - h);
}

// A horn rising from the side of the skull, curving outwards and then up: a tapering arc.
float horn(Vec2 p, float side)
{
    p.x = (p.x - 0.5f) * side;
    const Vec2 centre{0.42f, 0.60f};
    const float radius = 0.23f;
    const Vec2 d = p - centre;
    float angle = std::atan2(d.y, d.x);  // π at the base, falling towards the tip
    if (angle < 0)
        angle += 2 * std::numbers::pi_v<float>;
    const float base = std::numbers::pi_v<float> + 0.2f, tip = 1.65f;
    if (angle > base || angle < tip)
        return 1;
    const float along = (base - angle) / (base - tip);
    const float thickness = 0.055f * (1 - along) + 0.006f;
    return std::abs(glm::length(d) - radius) - thickness;
}

// The skull as a distance: negative inside. Its holes are left out, for `holes` to cut.
float skull(Vec2 p)
{
    const float cranium = circle(p, {0.5f, 0.56f}, 0.22f);
    const float cheeks = box(p, {0.5f, 0.40f}, {0.17f, 0.08f}, 0.05f);
    const float jaw = box(p, {0.5f, 0.28f}, {0.12f, 0.07f}, 0.04f);
    float head = smoothUnion(smoothUnion(cranium, cheeks, 0.05f), jaw, 0.03f);
    head = std::min(head, std::min(horn(p, 1), horn(p, -1)));
    return head;
}

float eye(Vec2 p)
{
    Vec2 q = p;
    q.x = 0.5f + std::abs(q.x - 0.5f);
    // Slanted sockets, lower on the inner side: an angry brow.
    const Vec2 d = q - Vec2{0.585f, 0.48f};
    const Vec2 r{d.x * 0.93f + d.y * 0.37f, -d.x * 0.37f + d.y * 0.93f};
    return glm::length(r / Vec2{1.0f, 0.72f}) - 0.058f;
}

float nose(Vec2 p)
{
    const float dx = std::abs(p.x - 0.5f);
    const float top = 0.415f, bottom = 0.345f;
    if (p.y > top || p.y < bottom)
        return 1;
    return dx - 0.032f * (top - p.y) / (top - bottom);
}

float teeth(Vec2 p)
{
    if (std::abs(p.y - 0.27f) > 0.045f || std::abs(p.x - 0.5f) > 0.10f)
        return 1;
    const float gap = std::abs(repeat(p.x - 0.5f + 0.025f, 0.05f) - 0.025f);
    return gap - 0.006f;
}

Color over(Color below, Color above, float coverage)
{
    const float a = clamp01(coverage) * above.a;
    return {lerpUnclamped(below.r, above.r, a), lerpUnclamped(below.g, above.g, a),
            lerpUnclamped(below.b, above.b, a), std::max(below.a, a)};
}

// One cell of the picture. `cells` is the pixel grid that the design is drawn on.
Color paintAt(Vec2 p, Int2 cell, float cellSize)
{
    // The tile: a rounded square of cracked stone with an ember rim.
    const float tile = box(p, {0.5f, 0.5f}, {0.47f, 0.47f}, 0.12f);
    if (tile > 0)
        return colors::clear;
    const kit::Plate plate = kit::plateAt(p, 4, 7);
    float level = 0.25f + 0.35f * plate.tone + 0.12f * plate.facing * clamp01(1 - plate.inset * 6);
    if (plate.inset < 0.035f)
        level = 0.05f;
    level *= 1.1f - 0.9f * glm::length(p - Vec2{0.5f, 0.55f});  // the light falls off to the edges
    Color color = kit::shade(stone, level, cell);

    // A glow behind the skull, so that its outline reads at any size.
    const float glow = clamp01(1 - glm::length((p - Vec2{0.5f, 0.50f}) * Vec2{1.0f, 0.9f}) / 0.45f);
    color = over(color, kit::shade(ember, 0.15f + 0.35f * glow, cell), glow * glow * 0.9f);

    const float rim = -tile;
    if (rim < cellSize * 1.5f)
        color = kit::shade(ember, 0.55f, cell);
    else if (rim < cellSize * 2.5f)
        color = kit::shade(stone, 0.02f, cell);

    const float head = skull(p);
    if (head < cellSize * 1.2f && head >= 0)
        return kit::shade(stone, 0.0f, cell);  // a dark outline
    if (head >= 0)
        return color;

    // Bone, lit from the top left, darker towards its edge.
    const Vec2 lit = glm::normalize(Vec2{-0.6f, 1.0f});
    const float height = clamp01(-head / 0.09f);
    const float slope = glm::dot(glm::normalize(p - Vec2{0.5f, 0.45f} + 1e-4f), lit);
    float shine = 0.25f + 0.45f * height + 0.28f * slope * height + 0.1f * kit::speckle(cell, 3);
    if (head > -cellSize * 1.5f)
        shine = std::min(shine, 0.25f);
    color = kit::shade(bone, shine, cell);

    if (const float e = eye(p); e < 0) {
        const float core = clamp01(-e / 0.045f);
        return kit::shade(ember, 0.45f + 0.6f * core, cell);
    } else if (e < cellSize * 1.5f) {
        return kit::shade(ember, 0.15f, cell);
    }
    if (nose(p) < 0 || teeth(p) < 0)
        return kit::shade(bone, 0.0f, cell);
    return color;
}

}  // namespace

int main(int argc, char** argv)
{
    int size = 0;
    if (argc != 3 ||
        std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), size).ec != std::errc{} ||
        size < 16) {
        std::fputs("usage: mirvane-icon SIZE FILE.png (SIZE at least 16)\n", stderr);
        return 2;
    }
    // Big icons keep the game's hard pixels: the design is drawn on a grid of at most 64 cells.
    const int cells = std::min(size, 64);
    const float cellSize = 1.0f / float(cells);
    const auto picture = Texture::paint(size, size, [&](int x, int y) {
        const Int2 cell{x * cells / size, y * cells / size};
        return paintAt((Vec2(cell) + 0.5f) * cellSize, cell, cellSize);
    });
    if (!picture->savePng(argv[2])) {
        std::fprintf(stderr, "mirvane-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
