/*
 * Paints the icons of the charm table, building several of them from shared parts: a heart, a
 * skull, a coin, a pouch and a figure. A part is drawn at the moment it is called, over whatever
 * the painter has already laid down, so rings, rays and horns go before a skull and small marks go
 * after it. Some colours are translucent; they replace pixels like the others and are not blended
 * with what is underneath. `charms` hands out the finished table.
 */
#include "endless/arenas/icon_canvas.h"

#include <cmath>

namespace icon_art {
namespace {

// `top` is the highest row of the heart, since the discs of radius 12 are centred 12 rows below
// it. The point lies 41 rows down: 45 gives rows 4 to 45. A `top` under 41 would have the point
// clipped.
void heart(IconCanvas& px, int top, Color color)
{
    for (const float x : {22.0f, 42.0f})
        px.Daire(x, float(top - 12), 12, color);
    px.wedge(32, top - 41, top - 17, 0, 21, color);
}

void KosanSiluet(IconCanvas& px, int cx, Color color)
{
    px.Daire(float(cx), 48, 7.5f, color);
    px.Kutu(cx - 6, 24, cx + 6, 42, color);
    px.Cizgi(cx, 24, cx - 9, 6, 1, color);
    px.Cizgi(cx, 24, cx + 10, 8, 1, color);
    px.Cizgi(cx, 40, cx + 11, 32, 1, color);
}

void skull(IconCanvas& px, Color eyes)
{
    px.Daire(32, 35, 15, KEMIK);
    px.Kutu(23, 14, 41, 26, KEMIK);
    for (const float x : {26.0f, 38.0f})
        px.Daire(x, 35, 4, eyes);
    px.Ucgen(32, 26, 3, KONTUR);
    for (const int x : {26, 30, 34, 38})
        px.Kutu(x, 14, x, 20, KONTUR);
}

// The two inner discs are sized from `radius`, which must stay above 2 for the middle one to
// exist. The highlight is moved a pixel up and to the left.
void coin(IconCanvas& px, float x, float y, float radius)
{
    px.Daire(x, y, radius, ALTIN_K);
    px.Daire(x, y, radius - 2, ALTIN_O);
    px.Daire(x - 1, y + 1, radius / 2, ALTIN_A);
}

// The body disc is smaller and two rows higher than the dark one, so the dark shows five rows
// thick at the bottom and one at the top. The gold is the same for all callers; the two colours
// tell the pouches apart.
void Kese(IconCanvas& px, Color body, Color dark)
{
    px.Daire(32, 24, 20, dark);
    px.Daire(32, 26, 17, body);
    px.Kutu(22, 40, 42, 47, dark);
    px.Kutu(19, 47, 45, 52, dark);
    px.Cizgi(19, 50, 12, 56, 1, dark);
    px.Cizgi(45, 50, 52, 56, 1, dark);
    px.Daire(32, 26, 8, ALTIN_A);
    px.Daire(26, 32, 4.5f, ALTIN_O);
    px.Daire(39, 20, 4, ALTIN_O);
}

void SicakKan(IconCanvas& px)
{
    heart(px, 45, KAN);
    px.Daire(19, 36, 4, KAN_A);
    // The wisps fill rows 48 to 61, above the heart's top at 45. The sway of up to two columns
    // depends on the row alone, so all three bend alike.
    for (const int x : {20, 32, 44})
        for (int y = 48; y <= 61; ++y)
            px.N(x + nearest(2 * std::sin(0.6f * float(y))), y, rgb(255, 190, 190, 190));
}

void Kacamak(IconCanvas& px)
{
    constexpr Color ghost = rgb(120, 224, 255, 105);
    // The translucent figure has to come first. The two share columns 27 to 31, and drawn second
    // it would replace solid pixels there with see-through ones.
    KosanSiluet(px, 19, ghost);
    KosanSiluet(px, 37, rgb(150, 236, 255));
    for (const int y : {22, 32, 42})
        px.Kutu(1, y, 10, y + 1, ghost);
}

void Sulukler(IconCanvas& px)
{
    constexpr Color mark = rgb(146, 92, 156);
    const auto spine = [](int k) { return Vec2{9 + k, 22 + 9 * std::sin(float(k) * 0.13f)}; };
    for (int k = 0; k < 52; ++k)
        px.Daire(spine(k).x, spine(k).y, lerp(8, 3, float(k) / 51), rgb(84, 54, 92));
    // A second pass, because the body discs of later steps would cover marks made in the first.
    // The marks fall at k = 9, 18, 27, 36 and 45, with half the body's radius at each.
    for (int k = 9; k < 52; k += 9)
        px.Daire(spine(k).x, spine(k).y, lerp(4, 1.5f, float(k) / 51), mark);
    px.Halka(8, 22, 5, 3, mark);
    px.Damla(40, 44, 6, 14, KAN);
}

void SonNefes(IconCanvas& px)
{
    px.path({{3, 28}, {16, 28}, {24, 50}, {33, 8}, {40, 28}, {60, 28}}, 1, YESIL);
    px.rays({50, 49}, 4, 0, 0, 7, 2, YESIL_K);
    px.Daire(24, 50, 3, BEYAZ);
}

void OlumsuzFerman(IconCanvas& px)
{
    px.Halka(32, 32, 30, 27, ALTIN_O);
    px.Halka(32, 32, 26, 24, ALTIN_A);
    skull(px, KONTUR);
    px.Kutu(23, 21, 41, 22, rgb(196, 190, 168));
}

void Sogukkanli(IconCanvas& px)
{
    px.wedge(32, 5, 46, 15, 2, MAVI_A);
    for (int k = 0; k < 3; ++k)
        px.Cizgi(18 + 3 * k, 18 + 10 * k, 46 - 3 * k, 10 + 11 * k, 1, rgb(58, 128, 190));
    px.Daire(32, 53, 7, MAVI_A);
    px.Daire(32, 53, 3, BEYAZ);
    // Has to stay last: it rings what is on the canvas at the time of the call, so shapes added
    // later would have no edge.
    px.outline(KONTUR);
}

void Kanvergisi(IconCanvas& px)
{
    coin(px, 32, 17, 15);
    px.Kutu(31, 9, 33, 24, ALTIN_K);
    px.Damla(32, 42, 11, 20, KAN);
    px.Daire(28, 42, 3, KAN_A);
}

void RuzgarAyak(IconCanvas& px)
{
    constexpr Color print = rgb(184, 220, 255);
    px.ellipse(41, 29, 10, 12, print);
    px.Daire(42, 14, 7, print);
    // The four dots step down to the right: x = 36 lands at (38, 48) and x = 54 at (56, 42).
    for (const float x : {36.0f, 42.0f, 48.0f, 54.0f})
        px.Daire(x + 2, 60 - x / 3, 2.5f, print);
    px.Daire(30, 46, 4.5f, print);
    // `y % 4` staggers the left ends: rows 13, 20, 27 and 34 start at columns 6, 4, 10 and 8.
    for (const int y : {13, 20, 27, 34})
        px.Kutu(4 + y % 4 * 2, y, 26, y + 1, rgb(96, 150, 205));
}

void UgurTilsimi(IconCanvas& px)
{
    constexpr Color dark = rgb(46, 148, 66);
    px.Cizgi(32, 36, 35, 2, 1, dark);
    for (const float x : {20.0f, 44.0f}) {
        for (const float y : {25.0f, 49.0f}) {
            px.Daire(x, y, 12, rgb(96, 214, 110));
            px.Daire(x, y, 4, dark);
        }
    }
    // The four discs just touch, leaving a gap in the middle that reaches about 12 × 1.414 - 12,
    // or 5 pixels, from the centre. This disc fills it.
    px.Daire(32, 37, 5, dark);
}

void TefeciKarti(IconCanvas& px)
{
    px.Kutu(10, 6, 46, 59, KONTUR);
    px.Kutu(12, 8, 44, 57, rgb(230, 224, 210));
    px.Kutu(17, 31, 39, 52, rgb(150, 60, 200));
    for (const int y : {15, 23})
        px.Kutu(17, y, 36, y + 2, rgb(172, 164, 148));
    coin(px, 47, 16, 12);
}

void Acgozluluk(IconCanvas& px)
{
    for (const int y : {16, 29, 42}) {
        // Higher bars are narrower: `w` is about 22.7, 18.3 and 14. A bar takes twelve rows of a
        // thirteen-row step, so one clear row parts it from the next.
        const float w = 28 - float(y) / 3;
        px.wedge(32, y, y + 11, w, w - 4, ALTIN_K);
        px.wedge(32, y + 2, y + 11, w - 3, w - 5, ALTIN_O);
        px.wedge(32, y + 9, y + 11, w - 5, w - 5, ALTIN_A);
    }
    coin(px, 52, 12, 9);
    coin(px, 11, 10, 7);
}

void KaraLeke(IconCanvas& px)
{
    constexpr Color blot = rgb(20, 12, 28);
    px.Halka(32, 32, 29, 25, MOR_O);
    px.Daire(32, 32, 15, blot);
    for (int k = 0; k < 7; ++k) {
        const Vec2 splash = polar({32, 32}, 16, float(k) * tau / 7);
        // The radii repeat as 4, 6.5 and 9. The largest reaches about 16 + 9 = 25 from the centre,
        // the inner edge of the ring, so bigger blots or a wider circle would run into it.
        px.Daire(splash.x, splash.y, 4 + 2.5f * float(k % 3), blot);
    }
    px.Daire(26, 38, 4, MOR_A);
    px.Daire(38, 26, 3, MOR_O);
}

void KorPatlama(IconCanvas& px)
{
    px.rays({32, 32}, 5, pi / 2, 0, 29, 1, ATES_K);
    // Starting half a turn away from the first set puts these shorter rays midway between the long
    // ones, because half a turn is two and a half steps of a fifth.
    px.rays({32, 32}, 5, -pi / 2, 0, 19, 1, ATES_K);
    px.Daire(32, 32, 14, ATES_O);
    px.Daire(32, 32, 9, ATES_A);
    px.Daire(32, 32, 4, BEYAZ);
}

void SokDalgasi(IconCanvas& px)
{
    px.Halka(32, 14, 31, 27, MAVI_O);
    px.Halka(32, 14, 22, 18, MAVI_A);
    px.Halka(32, 14, 13, 10, MAVI_O);
    // Erases the rings below row 13. The ground strip has to follow, as it lies on rows that this
    // clears.
    px.Kutu(0, 0, 63, 12, SEFFAF);
    px.Kutu(1, 8, 63, 12, TAS_K);
    px.Daire(32, 13, 5, BEYAZ);
}

void Berserk(IconCanvas& px)
{
    px.rays({32, 32}, 8, pi / 8, 23, 28, 1, ATES_K);
    px.path({{21, 43}, {11, 49}, {8, 59}}, 2, KEMIK);
    px.path({{43, 43}, {53, 49}, {56, 59}}, 2, KEMIK);
    skull(px, rgb(226, 40, 30));
}

void ZamanYirtigi(IconCanvas& px)
{
    px.Daire(32, 32, 28, MOR_O);
    px.Daire(32, 32, 24, rgb(26, 16, 40));
    for (int k = 0; k < 12; ++k) {
        const Int2 mark = polar({32, 32}, 20, float(k) * tau / 12);
        px.Kutu(mark.x, mark.y, mark.x + 1, mark.y + 1, MOR_A);
    }
    px.path({{32, 48}, {32, 32}, {21, 26}}, 1, MOR_A);
    px.Daire(32, 32, 3, MOR_A);
    px.path({{48, 61}, {39, 43}, {46, 31}, {35, 17}, {38, 2}}, 1, ATES_A);
}

void Altin(IconCanvas& px)
{
    px.Daire(32, 32, 26, ALTIN_K);
    px.Daire(32, 32, 23, ALTIN_O);
    px.Halka(32, 32, 20, 18, ALTIN_A);
    px.Daire(22, 43, 4, rgb(255, 246, 206));
    px.rays({32, 32}, 4, 0, 0, 10, 2, ALTIN_K);
}

void LbHasar(IconCanvas& px)
{
    Kese(px, TAS, TAS_K);
}

void LbTetik(IconCanvas& px)
{
    Kese(px, KEMIK, rgb(176, 168, 140));
}

void LbSurat(IconCanvas& px)
{
    Kese(px, ATES_O, ATES_K);
}

void LbCekim(IconCanvas& px)
{
    Kese(px, MOR_O, rgb(72, 30, 108));
}

void LbBunye(IconCanvas& px)
{
    heart(px, 53, YESIL);
    px.rays({32, 34}, 4, 0, 0, 7, 2, YESIL_K);
}

void EvKiyamet(IconCanvas& px)
{
    // Both radii are 21, so a spoke has no length and leaves a single 7 × 7 stamp of the brush.
    // The eight stamps are teeth, and the ring of radius 19 drawn next joins them.
    px.rays({32, 26}, 8, 0, 21, 21, 3, CELIK_K);
    px.Halka(32, 26, 19, 11, CELIK_K);
    px.Daire(32, 26, 11, rgb(28, 20, 24));
    px.Alev(32, 20, 28, 9, ATES_O, ATES_A);
}

void EvVampir(IconCanvas& px)
{
    px.Kutu(8, 40, 56, 52, KEMIK);
    px.Kutu(8, 49, 56, 52, rgb(196, 190, 168));
    for (const int x : {21, 43})
        px.wedge(x, 14, 40, 0, 6, KEMIK);
    px.Damla(32, 13, 6, 14, KAN);
    px.Daire(30, 13, 2, KAN_A);
}

void EvFirtina(IconCanvas& px)
{
    for (int k = 0; k < 80; ++k) {
        // Dividing by 79 makes `t` run from exactly 0 to 1 over the 80 steps. The radius grows
        // from 5 to 30 while the angle turns through 10.5 radians, about one and two thirds turns.
        const float t = float(k) / 79;
        px.path({polar({32, 32}, 5 + 25 * t, 10.5f * t)}, 1, rgb(150, 158, 190));
    }
    px.Daire(32, 34, 8, KEMIK);
    px.Kutu(28, 23, 36, 28, KEMIK);
    for (const float x : {29.0f, 35.0f})
        px.Daire(x, 34, 2, KONTUR);
}

void EvCellat(IconCanvas& px)
{
    constexpr Color hood = rgb(52, 48, 56);
    constexpr Color dark = rgb(28, 26, 32);
    px.wedge(32, 4, 15, 28, 20, dark);
    px.wedge(32, 12, 44, 21, 14, hood);
    px.Daire(32, 44, 14, hood);
    px.Kutu(19, 31, 45, 39, dark);
    for (const float x : {25.0f, 39.0f})
        px.Daire(x, 35, 3, ATES_O);
    px.path({{19, 42}, {32, 39}, {45, 42}}, 0, dark);
}

constexpr IconPainter painters[] = {
    {"e_sicak_kan", SicakKan},
    {"e_kacamak", Kacamak},
    {"e_sulukler", Sulukler},
    {"e_son_nefes", SonNefes},
    {"e_olumsuz_ferman", OlumsuzFerman},
    {"e_sogukkanli", Sogukkanli},
    {"e_kanvergisi", Kanvergisi},
    {"e_ruzgar_ayak", RuzgarAyak},
    {"e_ugur_tilsimi", UgurTilsimi},
    {"e_tefeci_karti", TefeciKarti},
    {"e_acgozluluk", Acgozluluk},
    {"e_kara_leke", KaraLeke},
    {"e_kor_patlama", KorPatlama},
    {"e_sok_dalgasi", SokDalgasi},
    {"e_berserk", Berserk},
    {"e_zaman_yirtigi", ZamanYirtigi},
    {"e_altin", Altin},
    {"p_lb_hasar", LbHasar},
    {"p_lb_tetik", LbTetik},
    {"p_lb_surat", LbSurat},
    {"p_lb_cekim", LbCekim},
    {"p_lb_bunye", LbBunye},
    {"p_ev_kiyamet", EvKiyamet},
    {"p_ev_vampir", EvVampir},
    {"p_ev_firtina", EvFirtina},
    {"p_ev_cellat", EvCellat},
};

}  // namespace

std::span<const IconPainter> charms()
{
    return painters;
}

}  // namespace icon_art
