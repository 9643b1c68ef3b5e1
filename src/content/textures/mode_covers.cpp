/*
 * Paints two 122 by 78 pictures pixel by pixel and registers them as textures. Each scene's
 * painter returns at its first hit, so the tests run from near to far, and a pixel that nothing
 * claims falls through to a shared landscape in that scene's palette. Row 0 is the bottom.
 */
#include "content/textures/mode_covers.h"

#include "platform/core/noise.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace {

constexpr int width = 122;
constexpr int height = 78;

struct Palette {
    Color zenith;
    Color horizon;
    Color disc;
    Color shadow;
    Color glint;
};

constexpr Palette hell{Color::hex(0x2a0608), Color::hex(0xd8480f), Color::hex(0xffc25a),
                       Color::hex(0x140508), Color::hex(0xff8a20)};
constexpr Palette midnight{Color::hex(0x070b24), Color::hex(0x2f7fc0), Color::hex(0xd5efff),
                           Color::hex(0x050814), Color::hex(0xff4a2a)};

/// A banded sky with a great disc in it, behind a range of mountains.
Color landscape(Vec2 at, const Palette& palette)
{
    if (at.y < 12 + 30 * perlinNoise(at.x * 0.07f, 0.4f))
        return lerp(palette.shadow, palette.horizon, 0.55f);
    // The noise changes about six times slower along x than along y, which stretches the clouds
    // into flat streaks.
    const float cloud = perlinNoise(at.x * 0.04f, at.y * 0.25f);
    if (distance(at, Vec2(width / 2, 44)) < 24)
        return lerp(palette.disc, palette.horizon, cloud > 0.6f ? 0.35f : 0);
    const float altitude = at.y / height + 0.5f * (cloud - 0.5f);
    return lerp(palette.horizon, palette.zenith, std::round(altitude * 7) / 6);
}

struct Tower {
    int x;
    int halfWidth;
    // The roof's height at its outer edge. It climbs 3 pixels for each pixel inward, so the middle
    // tower peaks at 52 + 3 * 6 = 70.
    int top;
};

constexpr Tower towers[] = {{61, 6, 52}, {47, 4, 38}, {75, 4, 42}, {34, 3, 26}, {88, 3, 28}};

Color citadel(int x, int y)
{
    const int fromMiddle = std::abs(x - width / 2);
    // Gate and lava are tested before the towers, since the middle tower reaches down to row 0 and
    // would cover both.
    const bool gate = y >= 12 && y < 24 - fromMiddle && fromMiddle < 4;
    const bool lava = y < 12 && std::abs(float(x - width / 2) -
                                         4 * std::sin(float(12 - y) * 0.5f)) < float(15 - y);
    if (gate || lava)
        return lerp(hell.glint, hell.disc, float(y) / 20);
    for (const Tower& tower : towers) {
        const int across = std::abs(x - tower.x);
        if (across > tower.halfWidth || y > tower.top + 3 * (tower.halfWidth - across))
            continue;
        const bool window = across == 0 && y > 18 && y < tower.top && y % 9 < 3;
        return window ? hell.glint : hell.shadow;
    }
    const bool wall = fromMiddle < 28 && y < 20 + x / 2 % 2 * 2;
    const bool cliff = float(y) < 6 + 14 * perlinNoise(float(x) * 0.11f, 3.3f);
    return wall || cliff ? hell.shadow : landscape(Vec2(x, y), hell);
}

/// Whether a point, in head radii from the middle of a demon's face, is part of the demon.
bool inDemon(Vec2 at)
{
    const bool head = length(at * Vec2(1, 0.85f)) < 1;
    // A crescent: one circle with a second, offset circle cut out of it. Only one horn is
    // described, because the caller mirrors x with abs.
    const bool horn = distance(at, Vec2(0.5f, 1.4f)) < 1 && distance(at, Vec2(0.1f, 1.8f)) > 1.05f;
    const bool body = distance(at * Vec2(1, 0.8f), Vec2(0, -2.6f)) < 2.1f;
    return head || horn || body || (at.y < -3 && at.x < 2.1f);
}

struct Rank {
    float spacing;
    float eyeLevel;
    float headRadius;
    float haze;
};

/// From front to back.
constexpr Rank ranks[] = {{44, 17, 7, 0}, {23, 25, 4, 0.15f}, {13, 31, 2.4f, 0.32f}};

// Each rank tests only the demon nearest in x, so half its spacing must stay above 2.1 head radii,
// the widest body; the front rank has 22 / 7, about 3.1.
Color horde(int x, int y)
{
    for (const Rank& rank : ranks) {
        const float along = float(x - width / 2) / rank.spacing;
        const float file = std::round(along);
        const float stature = rank.eyeLevel + 0.7f * rank.headRadius * std::cos(file * 2.4f);
        const Vec2 at =
            Vec2(std::abs(along - file) * rank.spacing, float(y) - stature) / rank.headRadius;
        // The eyes come before the body, which would hide them. At x 64, y 22 the front rank has
        // file 0 and stature 21.9, so the point is about (0.43, 0.01), inside an eye.
        if (std::abs(at.x - 0.45f) < 0.26f && std::abs(at.y - 0.5f * (at.x - 0.45f)) < 0.17f)
            return midnight.glint;
        if (inDemon(at))
            return lerp(midnight.shadow, midnight.horizon, rank.haze);
    }
    return landscape(Vec2(x, y), midnight);
}

void addCover(const char* path, Color (*colorAt)(int x, int y))
{
    resources::add<Texture>(path, [colorAt] {
        const Shared<Texture> cover = Texture::paint(width, height, colorAt);
        cover->filter = Filter::Point;
        return cover;
    });
}

}  // namespace

void registerModeCovers()
{
    addCover("ModKapak/hikaye", citadel);
    addCover("ModKapak/sonsuz", horde);
}
