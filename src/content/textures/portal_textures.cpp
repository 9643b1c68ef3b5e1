/*
 * Paints three grey 64 by 64 pictures from polar coordinates and registers them with the materials
 * that tint them green. The swirl and the ring add their light to what lies behind them, while the
 * back disc is blended beneath. Materials load their picture by path, so the strings must match.
 */
#include "content/textures/portal_textures.h"

#include "content/kit/pixels.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

constexpr int size = 64;
constexpr int bands = 5;

/// Pale, since the material's colour tints it.
constexpr Ramp pale{Color::grey(0.18f), Color::grey(0.32f), Color::grey(0.5f),
                    Color::grey(0.68f), Color::grey(0.86f), colors::white};

struct Polar {
    float radius;  ///< 1 at the edge of the picture.
    float angle;   ///< Radians.
};

// Sampling at pixel centres keeps the radius above zero, so the angle is always defined. In the
// corners the radius passes 1, and the painters leave those pixels transparent.
Polar polarAt(int x, int y)
{
    const Vec2 at = (Vec2(x, y) + 0.5f - size / 2.0f) / (size / 2.0f);
    return {length(at), std::atan2(at.y, at.x)};
}

/// Alpha in a few hard steps, so that the rim stays pixelled.
float steppedAlpha(float value)
{
    // For example, 0.5 becomes round(2.5) / 5 = 0.6.
    return std::round(clamp01(value) * bands) / bands;
}

/// Three arms winding in to a bright eye, flecked with sparks.
Color swirlPixel(int x, int y)
{
    const auto [radius, angle] = polarAt(x, y);
    // The angle jumps from pi to -pi on the left side; a whole number of arms lets the sine meet
    // itself there without a seam.
    const float arms = 0.5f + 0.5f * std::sin(3 * angle + 11 * radius);
    const float eye = clamp01(1 - radius * 2.2f);
    const float fleck = speckle({x, y}, 7) > 0.93f ? 0.35f : 0;
    const float level = clamp01(0.15f + 0.7f * arms * (1.1f - radius) + eye + fleck);
    // The rim fades over the outer ninth of the radius: at 0.95 the step is round(0.45 * 5) / 5 =
    // 0.4. The level then thins the gaps between the arms.
    return shade(pale, level, {x, y}).withAlpha(steppedAlpha((1 - radius) * 9) * (0.35f + level));
}

/// A band of twelve dressed stones between a bright inner lip and a shaded outer edge.
Color ringPixel(int x, int y)
{
    const auto [radius, angle] = polarAt(x, y);
    constexpr float inner = 0.8f;
    if (radius < inner || radius > 1)
        return colors::clear;
    const float across = (radius - inner) / (1 - inner);
    // Runs from 0 to 1 along each stone.
    const float around = repeat(angle / tau * 12, 1);
    const bool joint = around < 0.08f;
    const bool rune = std::abs(around - 0.5f) < 0.06f && std::abs(across - 0.5f) < 0.25f;
    float level = 0.55f + 0.3f * speckle({x, y}, 3) - 0.35f * across;
    if (across < 0.22f)
        level = 1;
    // Set after the lip, so that the dark joints cut through it.
    if (joint)
        level = 0.1f;
    if (rune)
        level = 0.95f;
    return shade(pale, level, {x, y});
}

/// The dark hollow behind the swirl, ringed faintly.
Color backPixel(int x, int y)
{
    const auto [radius, angle] = polarAt(x, y);
    if (radius > 0.97f)
        return colors::clear;
    // About four rings, which grow fainter toward the middle because the radius scales them.
    const float rings = 0.5f + 0.5f * std::sin(radius * 26);
    return shade(pale, 0.35f + 0.4f * rings * radius + 0.2f * speckle({x, y}, 5), {x, y});
}

Shared<Texture> paint(Color (*pixel)(int, int))
{
    const Shared<Texture> picture = Texture::paint(size, size, pixel);
    picture->filter = Filter::Point;
    picture->wrap = Wrap::Clamp;
    return picture;
}

// The callback keeps views of both paths, not copies, so their characters must outlive it, as
// string literals do.
void addGlow(std::string_view path, std::string_view picture, Color color)
{
    resources::add<Material>(path, [=] {
        const Shared<Material> glow = Material::unlit(color, Blend::Additive);
        glow->setTexture(resources::load<Texture>(picture));
        glow->queue = Material::transparentQueue;
        glow->fogged = false;
        return glow;
    });
}

// Additive light cannot darken what is behind it, so the hollow uses alpha blending.
Shared<Material> backDisc()
{
    const Shared<Material> back = Material::unlit({0.02f, 0.09f, 0.03f, 1}, Blend::Alpha);
    back->setTexture(resources::load<Texture>("PortalDoku/portal_arka"));
    // Under the glowing layers, whatever the distances.
    back->queue = Material::transparentQueue - 1;
    return back;
}

}  // namespace

void registerPortalTextures()
{
    resources::add<Texture>("PortalDoku/portal_girdap", [] { return paint(swirlPixel); });
    resources::add<Texture>("PortalDoku/portal_halka", [] { return paint(ringPixel); });
    resources::add<Texture>("PortalDoku/portal_arka", [] { return paint(backPixel); });

    addGlow("PortalMat/matPortalGirdapYeni", "PortalDoku/portal_girdap", {0.42f, 1.7f, 0.32f, 1});
    addGlow("PortalMat/matPortalIcGirdap", "PortalDoku/portal_girdap", {0.55f, 2.2f, 0.4f, 1});
    addGlow("PortalMat/matPortalHalkaYeni", "PortalDoku/portal_halka", {0.7f, 3.1f, 0.5f, 1});
    resources::add<Material>("PortalMat/matPortalArka", backDisc);
}
