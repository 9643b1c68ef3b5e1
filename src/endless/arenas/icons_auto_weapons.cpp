/*
 * Draws one icon per function by laying flat shapes on a 64 × 64 canvas, and offers the functions
 * as a table keyed by id. A shape replaces what lies under it, so the order of calls in a painter
 * is part of the picture: later shapes cover earlier ones, and a clear shape erases them. The
 * painters keep no state of their own and change nothing but the canvas they are given. `find`
 * picks a row of the table by id, and that row's `paint` does the drawing.
 */
#include "endless/arenas/icon_canvas.h"

#include <cmath>

namespace icon_art {
namespace {

void Taret(IconCanvas& px)
{
    px.Daire(28, 34, 14, CELIK_K);
    px.Daire(26, 36, 8, CELIK);
    px.Kutu(40, 30, 56, 38, CELIK_K);
    px.Kutu(54, 31, 57, 37, ATES_O);
    px.Daire(28, 34, 4, rgb(255, 92, 60));
}

// The four orbs sit a quarter turn apart, turned by 0.4 radians, at radius 21, the middle of the
// ring's band from 20 to 22. `polar` gives whole pixels.
void Cark(IconCanvas& px)
{
    px.Halka(32, 32, 22, 20, CELIK_K);
    px.Daire(32, 32, 6, MAVI_A);
    for (int k = 0; k < 4; ++k) {
        const Vec2 orb = polar({32, 32}, 21, 0.4f + float(k) * pi / 2);
        px.Daire(orb.x, orb.y, 5, MAVI_O);
        px.Daire(orb.x, orb.y, 2.5f, MAVI_A);
    }
}

void Yildirim(IconCanvas& px)
{
    px.path({{38, 58}, {24, 36}, {34, 34}, {22, 8}}, 2, rgb(255, 236, 120));
    px.Cizgi(38, 58, 24, 36, 0, BEYAZ);
    px.Cizgi(34, 34, 22, 8, 0, BEYAZ);
}

void Bomba(IconCanvas& px)
{
    px.Daire(30, 26, 17, rgb(46, 44, 52));
    px.Daire(25, 31, 6, rgb(92, 90, 104));
    px.Kutu(28, 42, 33, 48, rgb(78, 60, 40));
    px.Cizgi(33, 46, 43, 54, 1, rgb(150, 120, 70));
    px.Daire(43, 54, 4, ATES_A);
    px.Daire(43, 54, 2, BEYAZ);
}

void AtesTopu(IconCanvas& px)
{
    px.Alev(32, 34, 26, 11, ATES_K, ATES_O);
    px.Daire(32, 28, 15, ATES_K);
    px.Daire(32, 27, 11, ATES_O);
    px.Daire(31, 26, 6.5f, ATES_A);
    px.Daire(30, 25, 3, BEYAZ);
}

void Firewalker(IconCanvas& px)
{
    constexpr Color leather = rgb(92, 58, 42);
    constexpr Color dark = rgb(58, 34, 24);
    px.Alev(20, 30, 26, 6.5f, ATES_K, ATES_O);
    px.Alev(33, 33, 30, 7.5f, ATES_O, ATES_A);
    px.Alev(45, 31, 24, 6, ATES_K, ATES_O);
    px.Kutu(22, 22, 34, 40, leather);
    px.Kutu(22, 14, 47, 23, leather);
    px.Daire(45, 19, 4.5f, leather);
    px.Kutu(22, 10, 30, 15, dark);
    px.Kutu(21, 9, 48, 13, dark);
    px.Kutu(22, 36, 34, 38, dark);
    for (const int y : {25, 29, 33})
        px.Kutu(24, y, 32, y, dark);
    px.Kutu(21, 8, 48, 8, KONTUR);
    for (int k = 0; k < 10; ++k)
        px.N(20 + 3 * k, 7, ATES_O);
    for (int k = 0; k < 6; ++k)
        px.N(22 + 5 * k, 6, ATES_K);
}

void Kalkan(IconCanvas& px)
{
    // Half the width of a row, from 3 at row 8 to 21 at row 52; row 30 gives 3 + 18 × 0.68, or 15.
    // A row below 8 would raise a negative number to a fractional power, which has no real result.
    const auto halfWidth = [](int y) {
        return nearest(3 + 18 * std::pow(float(y - 8) / 44, 0.55f));
    };
    for (int y = 8; y <= 52; ++y)
        px.Kutu(32 - halfWidth(y), y, 32 + halfWidth(y), y, MAVI_O);
    px.Kutu(11, 48, 53, 52, MAVI_O);
    for (int y = 20; y <= 48; ++y) {
        // Lights a band left of the middle: on row 48 the half-width is 20, so `lit` is 11 and the
        // band runs from column 21 to 30.
        const float lit = 0.55f * float(halfWidth(y));
        px.Kutu(32 - nearest(lit), y, 32 - nearest(0.15f * lit), y, MAVI_A);
    }
    px.Kutu(30, 12, 34, 50, CELIK);
    px.Kutu(14, 34, 50, 38, CELIK);
    for (int y = 8; y <= 52; ++y) {
        px.N(32 - halfWidth(y), y, KONTUR);
        px.N(32 + halfWidth(y), y, KONTUR);
    }
    px.Kutu(11, 52, 53, 53, KONTUR);
}

void Ok(IconCanvas& px)
{
    px.Cizgi(12, 12, 44, 44, 2, CELIK_K);
    px.Cizgi(12, 12, 44, 44, 1, CELIK);
    // Parallel diagonals make the head: k = 0 is the single pixel (55, 55), and k = 16 runs from
    // (23, 55) to (55, 23).
    for (int k = 0; k < 17; ++k)
        px.Cizgi(55 - 2 * k, 55, 55, 55 - 2 * k, 0, CELIK);
    px.Cizgi(12, 12, 26, 9, 1, YESIL);
    px.Cizgi(12, 12, 9, 26, 1, YESIL);
    px.Cizgi(18, 18, 31, 14, 1, YESIL);
    px.Cizgi(18, 18, 14, 31, 1, YESIL);
}

void Aura(IconCanvas& px)
{
    px.Halka(32, 32, 29, 25, MOR_O);
    px.Halka(32, 32, 21, 17.5f, MOR_A);
    px.Halka(32, 32, 13.5f, 11, MOR_O);
    // Clear bars erase five columns and five rows, which cuts the rings into quarters. The centre
    // discs come later, or they would be cut too.
    px.Kutu(30, 0, 34, 63, SEFFAF);
    px.Kutu(0, 30, 63, 34, SEFFAF);
    px.Daire(32, 32, 7, MOR_A);
    px.Daire(32, 32, 3.5f, BEYAZ);
}

void Buz(IconCanvas& px)
{
    constexpr Color ice = rgb(96, 172, 232);
    px.rays({32, 32}, 6, 0, 0, 27, 1, ice);
    for (int k = 0; k < 6; ++k) {
        // The same angles as the six spokes above, so each fork starts on a spoke. Its twigs leave
        // at 1.05 radians, about 60 degrees, to either side.
        const float angle = float(k) * tau / 6;
        const Int2 fork = polar({32, 32}, 16, angle);
        for (const float branch : {-1.05f, 1.05f}) {
            const Int2 end = polar(fork, 8, angle + branch);
            px.Cizgi(fork.x, fork.y, end.x, end.y, 0, ice);
        }
    }
    px.Daire(32, 32, 6, rgb(196, 236, 255));
    px.Daire(32, 32, 2.5f, BEYAZ);
}

// `yon` has to be 1 or -1: it scales the offsets and its sign picks the box. With 1 at (20, 16)
// the head is at (26, 28) and the ring is kept from column 25 to 37, its right side; -1 keeps the
// left side.
void BaltaCiz(IconCanvas& px, int cx, int cy, int yon)
{
    px.Cizgi(cx - 10 * yon, cy - 12, cx + 8 * yon, cy + 14, 2, rgb(150, 102, 62));
    const Int2 head{cx + 6 * yon, cy + 12};
    px.arc(head, 11, 4, head - Int2{yon > 0 ? 1 : 11, 11}, head + Int2{yon > 0 ? 11 : 1, 11},
           CELIK);
    px.Daire(float(head.x), float(head.y), 3.5f, CELIK_K);
}

void Balta(IconCanvas& px)
{
    BaltaCiz(px, 20, 16, 1);
    BaltaCiz(px, 44, 34, -1);
}

void KaraDelik(IconCanvas& px)
{
    px.Halka(32, 32, 27, 22, rgb(74, 26, 112));
    px.Halka(32, 32, 21, 16, MOR_O);
    px.Halka(32, 32, 15, 12, MOR_A);
    px.Daire(32, 32, 11, rgb(12, 4, 20));
    for (int k = 0; k < 5; ++k) {
        // 1.256 is close to a fifth of a turn, so the five streaks spread evenly. They run from
        // radius 30 in to 22, across the outer ring.
        const float angle = 0.4f + 1.256f * float(k);
        const Int2 from = polar({32, 32}, 30, angle);
        const Int2 to = polar({32, 32}, 22, angle);
        px.Cizgi(from.x, from.y, to.x, to.y, 0, MOR_A);
    }
}

void KilicIkon(IconCanvas& px)
{
    px.Halka(20, 32, 30, 24, KONTUR);
    px.Halka(20, 32, 29, 25, rgb(238, 245, 255));
    // Wipes the left part of both rings, so that an arc bulging to the right remains.
    px.Kutu(0, 0, 18, 63, SEFFAF);
    px.Cizgi(40, 18, 52, 34, 5, KONTUR);
    px.Cizgi(40, 18, 52, 34, 3, CELIK);
    px.Kutu(48, 12, 58, 20, KONTUR);
    px.Kutu(49, 13, 57, 19, ALTIN_O);
}

void ZehirIkon(IconCanvas& px)
{
    constexpr Color dark = rgb(46, 140, 40);
    constexpr Color light = rgb(90, 220, 72);
    px.Daire(32, 20, 17, KONTUR);
    px.Daire(32, 20, 15, dark);
    px.Daire(26, 22, 7, light);
    px.Daire(39, 19, 5, light);
    px.Kutu(27, 38, 37, 54, KONTUR);
    px.Kutu(28, 39, 36, 53, light);
    px.Kutu(28, 44, 36, 47, dark);
    px.Kutu(30, 54, 34, 60, KONTUR);
}

void MayinIkon(IconCanvas& px)
{
    constexpr Color orange = rgb(255, 128, 44);
    px.Halka(32, 30, 26, 23, orange);
    px.Halka(32, 30, 19, 16, ATES_O);
    px.Daire(32, 30, 12, KONTUR);
    px.Daire(32, 30, 10, orange);
    px.Daire(32, 30, 5, rgb(255, 232, 160));
    px.rays({32, 30}, 4, pi / 4, 11, 17, 3, KONTUR);
}

void HortumIkon(IconCanvas& px)
{
    for (int k = 0; k < 6; ++k) {
        // The half-widths come out as 6, 10, 13, 17, 20 and 24. A band fills six rows of its
        // eight-row step, which leaves two clear rows between bands.
        const int w = nearest(6 + 18 * float(k) / 5);
        const int y = 12 + 8 * k;
        px.Kutu(32 - w, y, 32 + w, y + 5, KONTUR);
        px.Kutu(33 - w, y + 1, 31 + w, y + 4, k % 2 == 0 ? rgb(184, 220, 255) : rgb(96, 150, 205));
    }
}

void ZarIkon(IconCanvas& px)
{
    px.Kutu(14, 14, 50, 50, KONTUR);
    px.Kutu(16, 16, 48, 48, rgb(244, 240, 230));
    for (const float x : {23.0f, 41.0f})
        for (const float y : {21.0f, 32.0f, 43.0f})
            px.Daire(x, y, 3.4f, KONTUR);
    px.Cizgi(50, 50, 58, 58, 4, ALTIN_A);
}

void KanBuyusuIkon(IconCanvas& px)
{
    px.Daire(32, 26, 16, KONTUR);
    px.Daire(32, 26, 14, KAN);
    px.Daire(27, 30, 5, KAN_A);
    px.Cizgi(32, 40, 32, 56, 7, KONTUR);
    px.Cizgi(32, 40, 32, 54, 4, KAN);
    // Both dark strokes precede both bright ones; otherwise the outline of the second bar would
    // cut through the fill of the first.
    px.Cizgi(44, 46, 56, 46, 4, KONTUR);
    px.Cizgi(50, 40, 50, 52, 4, KONTUR);
    px.Cizgi(45, 46, 55, 46, 2, KAN_A);
    px.Cizgi(50, 41, 50, 51, 2, KAN_A);
}

// The shaft's fill waits for the knobs because their outlines cover its ends. Knob centres are
// more than 19 pixels apart, beyond 9 + 6.6, so no knob's outline bites into an earlier knob's
// fill.
void KemikIkon(IconCanvas& px)
{
    px.Cizgi(22, 22, 42, 42, 4, KONTUR);
    for (const Vec2 knob : {Vec2{15, 29}, Vec2{29, 15}, Vec2{35, 49}, Vec2{49, 35}}) {
        px.Daire(knob.x, knob.y, 9, KONTUR);
        px.Daire(knob.x, knob.y, 6.6f, KEMIK);
    }
    px.Cizgi(22, 22, 42, 42, 2, KEMIK);
    px.Daire(16, 26, 2.6f, rgb(196, 188, 160));
    px.Daire(50, 32, 2.6f, rgb(196, 188, 160));
}

constexpr IconPainter painters[] = {
    {"taret", Taret},       {"cark", Cark},
    {"yildirim", Yildirim}, {"bomba", Bomba},
    {"atestopu", AtesTopu}, {"firewalker", Firewalker},
    {"kalkan", Kalkan},     {"ok", Ok},
    {"aura", Aura},         {"buz", Buz},
    {"balta", Balta},       {"karadelik", KaraDelik},
    {"kilic", KilicIkon},   {"zehir", ZehirIkon},
    {"mayin", MayinIkon},   {"hortum", HortumIkon},
    {"zar", ZarIkon},       {"kanbuyusu", KanBuyusuIkon},
    {"kemik", KemikIkon},
};

}  // namespace

// A view of a constant array that lives for the whole run, so the caller may keep it.
std::span<const IconPainter> autoWeapons()
{
    return painters;
}

}  // namespace icon_art
