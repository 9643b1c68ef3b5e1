/*
 * Paints white sprites from functions that give a shape's coverage, from 0 to 1, at a point of a
 * square. `Uret` samples such a function once per pixel and stores the result as alpha. The three
 * `Piksel` functions depend on their arguments alone, and `Daire`, `Halka` and `Kanca` each paint
 * on the first call and return the same sprite from then on.
 */
#include "player/zincir_kanca_ikon.h"

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

#include <cmath>

namespace ZincirIkon {

namespace {

constexpr float kosegen = 0.70710678f;
// The band's outer edge is at 0.93 + 0.045 = 0.975, just inside the square, so the rim is not cut
// off.
constexpr float halkaYaricapi = 0.93f;

/// Solid where both distances are negative, fading sharply outside.
float kutu(float boyunca, float karsi)
{
    // The fade lies inside the edge: alpha is 0 on it and full 1/60 further in, about one pixel of
    // a 128 pixel sprite.
    return clamp01(std::max(boyunca, karsi) * -60);
}

}  // namespace

Shared<Sprite> Uret(int kenar, const std::function<float(float u, float v)>& sekil)
{
    const Shared<Texture> resim = Texture::create(kenar, kenar);
    resim->filter = Filter::Bilinear;
    resim->wrap = Wrap::Clamp;
    resim->mipmaps = false;
    const std::span<Pixel> pikseller = resim->editPixels();
    const float olcu = static_cast<float>(kenar);
    for (int y = 0; y < kenar; ++y) {
        for (int x = 0; x < kenar; ++x) {
            // The half samples the pixel's centre: with 128 pixels, x = 0 gives -0.992 and x = 127
            // gives 0.992.
            const float u = (static_cast<float>(x) + 0.5f) / olcu * 2 - 1;
            const float v = (static_cast<float>(y) + 0.5f) / olcu * 2 - 1;
            const auto alfa = static_cast<std::uint8_t>(clamp01(sekil(u, v)) * 255);
            // The colour stays white even where alpha is 0, so bilinear filtering brings no dark
            // fringe to the edges.
            pikseller[static_cast<std::size_t>(y * kenar + x)] = {255, 255, 255, alfa};
        }
    }
    return Sprite::create(resim);
}

float DairePiksel(float u, float v)
{
    return clamp01((1 - std::sqrt(u * u + v * v)) * 40);
}

float HalkaPiksel(float u, float v)
{
    return clamp01((0.045f - std::abs(std::sqrt(u * u + v * v) - halkaYaricapi)) * 60);
}

float KancaPiksel(float u, float v)
{
    // Turns the axes by 45 degrees without changing lengths: `a` runs along the diagonal and `w`
    // across it. The point (0.5, 0.5) has a = 0.707 and w = 0.
    const float a = (u + v) * kosegen;
    const float w = (v - u) * kosegen;
    const float b = std::abs(w);
    float deger = 0;
    for (int i = 0; i < 3; ++i) {
        // The centres are -0.78, -0.44 and -0.10. The middle bar spans -0.61 to -0.27, and so
        // reaches into the ovals on both sides.
        const float merkez = -0.78f + 0.34f * static_cast<float>(i);
        if (i == 1) {
            // The middle link is seen edge on: a bar.
            deger = std::max(deger, kutu(b - 0.035f, std::abs(a - merkez) - 0.17f));
        } else {
            // `oval` is 1 on an ellipse reaching 0.2 along and 0.12 across, so the distance from 1
            // draws an outline and leaves the link hollow.
            const float e = (a - merkez) / 0.2f;
            const float oval = std::sqrt(square(w / 0.12f) + e * e);
            deger = std::max(deger, clamp01((0.28f - std::abs(oval - 1)) * 12));
        }
    }
    // Shank, crossbar and point overlap along `a`: -0.08 to 0.12, 0.09 to 0.15, and 0.11 to 0.83.
    // Taking the maximum joins them without a seam.
    deger = std::max(deger, kutu(b - 0.035f, std::abs(a - 0.02f) - 0.1f));
    deger = std::max(deger, kutu(std::abs(a - 0.12f) - 0.03f, b - 0.15f));
    deger = std::max(deger, clamp01((1 - (b / 0.17f + std::abs(a - 0.47f) / 0.36f)) * 14));
    return deger;
}

const Shared<Sprite>& Daire()
{
    static const Shared<Sprite> sprite = Uret(boyut, DairePiksel);
    return sprite;
}

const Shared<Sprite>& Halka()
{
    static const Shared<Sprite> sprite = Uret(boyut, HalkaPiksel);
    return sprite;
}

const Shared<Sprite>& Kanca()
{
    static const Shared<Sprite> sprite = Uret(boyut, KancaPiksel);
    return sprite;
}

}  // namespace ZincirIkon
