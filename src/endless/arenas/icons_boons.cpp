/*
 * Paints the icons of the boon table, mostly from a few flat colours with a lighter or darker
 * accent laid on last. Curved outlines come from joining simple parts, such as a disc and a taper,
 * whose widths must agree where they meet. The unnamed namespace lets painter names and `painters`
 * recur in the other icon tables without clashing; `boons` is the way in from outside.
 */
#include "endless/arenas/icon_canvas.h"

#include <cmath>

namespace icon_art {
namespace {

void Surat(IconCanvas& px)
{
    constexpr Color wind = rgb(120, 224, 255);
    px.Cizgi(8, 46, 34, 46, 2, wind);
    px.Cizgi(14, 32, 40, 32, 2, wind);
    px.Cizgi(8, 18, 32, 18, 2, wind);
    // Column 36 + i is filled i pixels up and down from row 32, so the triangle has its point at
    // column 36 and its broad side, rows 13 to 51, at column 55. The white line follows its upper
    // edge exactly.
    for (int i = 0; i < 20; ++i)
        px.Kutu(36 + i, 32 - i, 36 + i, 32 + i, wind);
    px.Cizgi(36, 32, 55, 51, 0, BEYAZ);
}

void Kuvvet(IconCanvas& px)
{
    constexpr Color skin = rgb(255, 120, 78);
    constexpr Color shade = rgb(196, 74, 44);
    px.Kutu(10, 12, 24, 40, skin);
    px.Kutu(10, 34, 46, 48, skin);
    px.Daire(44, 41, 11, skin);
    px.Daire(26, 30, 13, skin);
    px.Daire(26, 30, 6, shade);
    px.Kutu(8, 8, 26, 16, shade);
}

void Tetik(IconCanvas& px)
{
    constexpr Color yellow = rgb(255, 206, 92);
    px.Kutu(10, 34, 46, 46, yellow);
    px.Kutu(30, 20, 40, 36, yellow);
    px.Halka(26, 30, 12, 8, rgb(196, 142, 40));
    px.Kutu(22, 28, 28, 38, yellow);
    px.Cizgi(48, 40, 60, 40, 2, yellow);
    px.Cizgi(48, 50, 58, 54, 1, yellow);
    px.Cizgi(48, 30, 58, 26, 1, yellow);
}

void Bunye(IconCanvas& px)
{
    constexpr Color green = rgb(120, 232, 130);
    px.Daire(24, 40, 11, green);
    px.Daire(40, 40, 11, green);
    px.wedge(32, 8, 42, 2, 21, green);
    px.Kutu(28, 24, 36, 44, YESIL_K);
    px.Kutu(20, 30, 44, 38, YESIL_K);
}

void Cekim(IconCanvas& px)
{
    constexpr Color grey = rgb(196, 202, 214);
    // The box keeps the upper half of the ring. At the centre row the band from 13 to 22 spans
    // columns 10 to 19 and 45 to 54, which are the columns of the two legs below, so changing
    // either radius means moving the legs.
    px.arc({32, 26}, 22, 13, {8, 25}, {56, 52}, grey);
    for (const int x : {10, 45}) {
        px.Kutu(x, 12, x + 9, 26, grey);
        px.Kutu(x, 8, x + 9, 14, rgb(226, 62, 52));
    }
}

void Onarim(IconCanvas& px)
{
    constexpr Color green = rgb(120, 232, 130);
    px.Kutu(26, 12, 38, 52, green);
    px.Kutu(12, 26, 52, 38, green);
    px.Kutu(30, 16, 34, 48, YESIL_K);
}

void Nisanci(IconCanvas& px)
{
    constexpr Color coral = rgb(255, 120, 120);
    px.Halka(32, 32, 24, 20, coral);
    px.rays({32, 32}, 4, 0, 12, 28, 0, coral);
    px.Daire(32, 32, 4, coral);
}

void Delici(IconCanvas& px)
{
    for (const float x : {22.0f, 40.0f})
        px.Halka(x, 32, 12, 9, rgb(120, 120, 138));
    px.Cizgi(6, 32, 44, 32, 2, MAVI_A);
    for (int i = 0; i < 16; ++i)
        px.Kutu(44 + i, 32 - i, 44 + i, 32 + i, CELIK);
}

void SonMermi(IconCanvas& px)
{
    px.Kutu(26, 12, 38, 38, rgb(232, 180, 72));
    px.Kutu(26, 14, 38, 17, rgb(176, 128, 40));
    px.Daire(32, 42, 6, rgb(255, 226, 140));
    for (int k = 0; k < 8; ++k) {
        // Steps of 0.785, about an eighth of a turn. `polar` would give a circle, while these rays
        // lie between two ellipses: k = 0 runs from (46, 42) to (51, 42), k = 2 from (32, 54) to
        // (32, 59).
        const float x = std::cos(float(k) * 0.785f);
        const float y = std::sin(float(k) * 0.785f);
        px.Cizgi(nearest(32 + 14 * x), nearest(42 + 12 * y), nearest(32 + 19 * x),
                 nearest(42 + 17 * y), 0, rgb(255, 240, 180));
    }
}

void Sogukkanli(IconCanvas& px)
{
    px.wedge(32, 12, 52, 10, 2, MAVI_A);
    for (int k = 0; k < 3; ++k)
        px.Cizgi(16 + 3 * k, 27 + 10 * k, 48 - 3 * k, 17 + 10 * k, 1, rgb(58, 128, 190));
    px.Daire(32, 16, 7, MAVI_A);
    px.Daire(32, 16, 3, BEYAZ);
}

// Centres are 12 columns and 12 rows apart, about 17 pixels, less than two radii, so neighbouring
// rings overlap and the later one lies on top.
void Zincir(IconCanvas& px)
{
    px.Halka(20, 20, 12, 8, CELIK);
    px.Halka(32, 32, 12, 8, rgb(150, 158, 172));
    px.Halka(44, 44, 12, 8, CELIK);
}

void KanVergisi(IconCanvas& px)
{
    constexpr Color red = rgb(226, 52, 52);
    px.Daire(32, 24, 15, red);
    // Starts 15 wide to each side on the disc's centre row, matching its radius, so the join has
    // no step. It is 11.5 halfway up and 1 at row 54.
    px.taper(32, 24, 54, [](float t) { return 15 - 14 * t * t; }, red);
    px.Daire(27, 22, 4, rgb(255, 140, 140));
}

void InfazBaltasi(IconCanvas& px)
{
    px.Cizgi(22, 6, 34, 54, 2, rgb(126, 84, 52));
    px.arc({32, 42}, 16, 8, {32, 26}, {48, 58}, CELIK);
    px.Kutu(26, 34, 34, 50, CELIK_K);
}

void GumusSikke(IconCanvas& px)
{
    constexpr Color light = rgb(226, 232, 244);
    px.Daire(32, 32, 25, KONTUR);
    px.Daire(32, 32, 23, rgb(112, 124, 146));
    px.Daire(32, 33, 21, rgb(176, 188, 208));
    // Follows the face disc, which is centred one row higher and reaches row 54, into the band
    // this rim takes from radius 20 to 23.
    px.Halka(32, 32, 23, 20, light);
    px.Daire(25, 40, 6, BEYAZ);
    px.Daire(32, 34, 9, KONTUR);
    px.Daire(32, 34, 7.5f, light);
    for (const float x : {29.0f, 35.0f})
        px.Daire(x, 35, 2.4f, KONTUR);
    px.Kutu(30, 26, 34, 30, KONTUR);
    for (const int x : {31, 33})
        px.Cizgi(x, 27, x, 29, 1, light);
}

// The ids are the lookup keys. `balta_pasif` differs from the `balta` of the weapon table, so a
// search through both tables can tell them apart.
constexpr IconPainter painters[] = {
    {"surat", Surat},
    {"kuvvet", Kuvvet},
    {"tetik", Tetik},
    {"bunye", Bunye},
    {"cekim", Cekim},
    {"onarim", Onarim},
    {"nisanci", Nisanci},
    {"delici", Delici},
    {"sonmermi", SonMermi},
    {"sogukkanli", Sogukkanli},
    {"zincir", Zincir},
    {"kanvergisi", KanVergisi},
    {"balta_pasif", InfazBaltasi},
    {"gumus", GumusSikke},
};

}  // namespace

std::span<const IconPainter> boons()
{
    return painters;
}

}  // namespace icon_art
