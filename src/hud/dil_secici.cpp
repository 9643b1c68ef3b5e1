/*
 * Paints three flags pixel by pixel and lays them out in a row on the main menu's panel as
 * language buttons. A flag's place in the array is its language code, which ties together the
 * drawing, the highlight and the click. Choosing another language sets the code, moves the
 * highlight and reloads the scene.
 */
#include "hud/dil_secici.h"

#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/main_menu_controller.h"

namespace {

/// The width and height of a flag, in pixels.
constexpr int G = 192;
constexpr int Y = 128;

constexpr float bayrakAraligi = 118;
constexpr Vec2 bayrakBoyu{102, 68};
constexpr float cerceveKalinligi = 3;
constexpr Color cerceveRengi{1, 0.82f, 0.25f};

// Folds the point's angle into one of five equal sectors, with `phi` at 0 on a tip and 36° either
// way at a notch, then compares the point's distance with the edge there. For a `disR` of 9.6 the
// edge runs from 9.6 at a tip to about 4.5 at a notch.
bool YildizIcinde(Vec2 point, Vec2 center, float disR)
{
    constexpr float halfSector = pi / 5;
    const Vec2 offset = point - center;
    const float r = length(offset);
    const float phi = repeat(std::atan2(offset.y, offset.x) + pi / 2, 2 * halfSector) - halfSector;
    const float edge = lerp(disR, 0.382f * disR, std::abs(phi) / halfSector) / std::cos(phi);
    return r <= std::min(edge, disR);
}

Color TurkBayragi(int x, int y)
{
    const Vec2 point(x, y);
    // A disc less a smaller one set 8 pixels along x: on row 64 this leaves x from 40 to 54.
    const bool crescent =
        distance(point, Vec2(72, 64)) <= 32 && distance(point, Vec2(80, 64)) > 25.6f;
    return crescent || YildizIcinde(point, {116.8f, 64}, 9.6f) ? colors::white
                                                               : Color{0.89f, 0.06f, 0.14f};
}

Color UnionJack(int x, int y)
{
    constexpr Color red{0.8f, 0.07f, 0.18f};
    constexpr float redHalfWidth = 11.52f;

    // The upright cross is settled first, so that it covers the diagonals.
    const auto fromCross = float(std::min(std::abs(y - Y / 2), std::abs(x - G / 2)));
    if (fromCross < 19.2f)
        return fromCross < redHalfWidth ? red : colors::white;

    const float u = float(x) / G;
    const float v = float(y) / Y;
    // Moves the red 0.045 × 128 = 5.76 pixels off the middle of its white band, and to the other
    // side past mid-height.
    const float shift = v <= 0.5f ? 0.045f : -0.045f;
    const float rising = v - u;
    const float falling = v - (1 - u);
    if (std::min(std::abs(rising + shift), std::abs(falling - shift)) * Y < redHalfWidth)
        return red;
    return std::min(std::abs(rising), std::abs(falling)) * Y < 25.6f ? colors::white
                                                                     : Color{0.04f, 0.14f, 0.42f};
}

Color IspanyaBayragi(int /*x*/, int y)
{
    return y >= Y / 4 && y < Y * 3 / 4 ? Color{0.95f, 0.75f, 0} : Color{0.67f, 0.08f, 0.11f};
}

Shared<Sprite> Uret(Color (*flag)(int, int))
{
    const Shared<Texture> texture = Texture::paint(G, Y, flag);
    // Keeps smoothing at one edge from mixing in the colours of the opposite one.
    texture->wrap = Wrap::Clamp;
    return Sprite::create(texture);
}

}  // namespace

void DilSecici::onStart()
{
    const Ref<MainMenuController> menu = findFirst<MainMenuController>();
    if (!menu || !menu->anaPanel)
        return;

    // Static, so that the reload after a choice does not paint them again.
    static const std::array flags{Uret(TurkBayragi), Uret(UnionJack), Uret(IspanyaBayragi)};
    const auto row = ui::node(menu->anaPanel, "DilSecici").box(24, 24, 348, 76);
    for (int kod = 0; kod < countOf(flags); ++kod) {
        const float x = bayrakAraligi * float(kod);
        // A plain gold band behind the flag: an outline drawn as copies of the flag itself would
        // take the flag's own colours, and read as no frame at all.
        cerceveler[kod] =
            ui::image(row, "Cerceve", cerceveRengi)
                .box(x - cerceveKalinligi, -cerceveKalinligi, bayrakBoyu.x + 2 * cerceveKalinligi,
                     bayrakBoyu.y + 2 * cerceveKalinligi)
                .untouchable();
        bayraklar[kod] = ui::image(row, "Bayrak", flags[kod])
                             .box(x, 0, bayrakBoyu.x, bayrakBoyu.y)
                             .keepAspect()
                             .onClick(this, [this, kod] { DiliDegistir(kod); });
    }
    Tazele();
}

void DilSecici::Tazele()
{
    for (int kod = 0; kod < countOf(bayraklar); ++kod) {
        const bool secili = kod == Dil::Kod();
        bayraklar[kod]->color = secili ? colors::white : Color::grey(0.55f, 0.75f);
        cerceveler[kod]->setEnabled(secili);
    }
}

void DilSecici::DiliDegistir(int kod)
{
    if (kod == Dil::Kod())
        return;
    // Set before the reload, so that texts built with the scene come out in the new language.
    Dil::SetKod(kod);
    Tazele();
    clocks::setScale(1);
    scenes::load(scenes::currentName());
}
