/*
 * Paints three icon shapes side by side into one texture, on first use. Each shape is a yes-or-no
 * test on a point; iconPixel samples it to get a white fill, a dark outline and soft edges.
 */
#include "hud/minimap_ikon.h"

#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

namespace MinimapIkon {

namespace {

constexpr int IKON = 32;
constexpr float outlineWidth = 0.1f;

/// Whether a point of the square from (−1, −1) to (1, 1) is inside.
using Shape = bool (*)(Vec2 point);

// The tip is at y 0.95 and the lower corners at (±0.8, −0.75); the last condition cuts a notch
// between them that rises to −0.3.
bool OkIci(Vec2 p)
{
    const float across = std::abs(p.x);
    return p.y <= 0.95f - 2.125f * across && p.y >= -0.75f && p.y > -0.3f - 0.5625f * across;
}

bool ElmasIci(Vec2 p)
{
    return std::abs(p.x) + std::abs(p.y) <= 0.85f;
}

// The gap between body and lid is 0.14, less than two outline widths, so the outline fills it. The
// lock is wider, so its middle stays transparent.
bool SandikIci(Vec2 p)
{
    const float across = std::abs(p.x);
    const bool body = p.y >= -0.72f && p.y <= 0.36f;
    const bool lid = p.y >= 0.5f && p.y <= 0.82f - 1.1f * std::max(across - 0.5f, 0.0f);
    const bool lock = across <= 0.16f && p.y >= -0.3f && p.y <= 0.1f;
    return across <= 0.85f && (body || lid) && !lock;
}

// The order must match the thirds that the UV constants name.
constexpr Shape shapes[] = {OkIci, ElmasIci, SandikIci};

bool isNear(Shape shape, Vec2 point)
{
    for (int eighth = 0; eighth < 8; ++eighth) {
        const float angle = float(eighth) * tau / 8;
        if (shape(point + Vec2(std::cos(angle), std::sin(angle)) * outlineWidth))
            return true;
    }
    return false;
}

// Grey is the share of samples in the fill, alpha the share in fill or outline: one and two of
// four give 63 and 191.
Color iconPixel(Shape shape, Vec2 pixel)
{
    constexpr Vec2 samples[] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    int fill = 0;
    int outline = 0;
    for (const Vec2 sample : samples) {
        const Vec2 point = (pixel + sample) / float(IKON) * 2.0f - 1.0f;
        if (shape(point))
            ++fill;
        else if (isNear(shape, point))
            ++outline;
    }
    const int grey = 255 * fill / countOf(samples);
    return Color::fromBytes(grey, grey, grey, 255 * (fill + outline) / countOf(samples));
}

Shared<Texture> IkonUret()
{
    Shared<Texture> atlas = Texture::paint(IKON * countOf(shapes), IKON, [](int x, int y) {
        return iconPixel(shapes[x / IKON], Vec2(x % IKON, y));
    });
    atlas->wrap = Wrap::Clamp;
    return atlas;
}

}  // namespace

Shared<Texture> IkonAtlas()
{
    static const Shared<Texture> atlas = IkonUret();
    return atlas;
}

Shared<Sprite> IkonOkSprite()
{
    static const Shared<Sprite> arrow = Sprite::create(IkonAtlas(), Rect{0, 0, IKON, IKON});
    return arrow;
}

}  // namespace MinimapIkon
