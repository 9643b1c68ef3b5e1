/*
 * Paints each icon in its own function by laying flat shapes over one another on an IconCanvas,
 * and ends in a table that pairs each painter with a text id. In these coordinates y grows
 * upwards. Later shapes cover earlier ones, so the order of calls within a painter is part of the
 * picture. `crystal` is a helper that several painters share, not a painter itself, so it is not
 * in the table. `relics` is the way in from other files.
 */
#include "endless/arenas/icon_canvas.h"

namespace icon_art {
namespace {

void DevAvcisi(IconCanvas& px)
{
    px.Daire(32, 28, 19, TAS);
    px.Kutu(21, 4, 43, 16, TAS);
    px.Daire(32, 28, 9, BEYAZ);
    px.Daire(32, 28, 4, KAN);
    for (const int x : {26, 32, 38})
        px.Kutu(x, 4, x, 11, TAS_K);
    px.Cizgi(38, 38, 57, 57, 1, ALTIN_O);
    px.path({{50, 60}, {51, 51}, {60, 50}}, 1, KAN);
    px.Daire(38, 38, 3, KAN);
}

void PirincMusta(IconCanvas& px)
{
    px.path({{14, 32}, {19, 15}, {45, 15}, {50, 32}}, 3, ALTIN_O);
    px.Kutu(12, 28, 52, 35, ALTIN_O);
    // The rings are 17 across but stand 14 apart, so neighbours overlap into one row. Their lowest
    // point, 39 - 8.5 = 30.5, lies inside the bar, whose top is at 35, so no gap shows.
    for (const int x : {11, 25, 39, 53}) {
        px.Ucgen(x, 46, 5, ALTIN_A);
        px.Halka(float(x), 39, 8.5f, 4.5f, ALTIN_A);
    }
}

void KukurtIksiri(IconCanvas& px)
{
    px.wedge(32, 5, 38, 23, 6, CELIK);
    px.Kutu(26, 38, 38, 52, CELIK);
    px.wedge(32, 7, 28, 20, 9, rgb(232, 214, 48));
    px.Kutu(25, 52, 39, 58, DERI);
    px.Daire(26, 14, 3, ATES_O);
    px.Daire(37, 20, 2, ATES_O);
    px.Daire(32, 35, 2, ATES_O);
}

void ZehirliDis(IconCanvas& px)
{
    // A fang hanging from the gum, its tip soaked green and dripping.
    constexpr Color gum = rgb(150, 40, 56);
    // This larger box is the outline, left showing by one pixel round the gum. The fang's last
    // row, y = 46, paints over part of its lower edge, so the tooth joins the gum without a line
    // between.
    px.Kutu(6, 46, 58, 59, KONTUR);
    px.Kutu(7, 47, 57, 58, gum);
    px.Kutu(7, 47, 57, 48, rgb(96, 20, 34));
    px.Kutu(11, 55, 53, 56, rgb(196, 78, 96));
    // Drawn row by row, since both the centre and the width follow a curve. Row 16 has t = 0.0625,
    // so x = 36 and w = 3: outline 32..40, fill 33..39, light 34..35.
    for (int y = 14; y <= 46; ++y) {
        const float t = float(y - 14) / 32;  // 0 at the tip, 1 at the gum
        const int x = 30 + nearest(7 * square(1 - t));
        const int w = nearest(1 + 9 * std::sqrt(t));
        const bool soaked = y < 25;
        px.Kutu(x - w - 1, y, x + w + 1, y, KONTUR);
        px.Kutu(x - w, y, x + w, y, soaked ? YESIL_K : KEMIK);
        // Only the tip row, y = 14, fails this, with w = 1; there the light would run on to the
        // right-hand edge.
        if (w >= 3)
            px.Kutu(x - w + 1, y, x - w + 2, y, soaked ? YESIL : BEYAZ);
    }
    // The loop outlines only the sides, so the tip, 36..38 in row 14, is closed from below here.
    px.Kutu(36, 13, 38, 13, KONTUR);
    px.Damla(37, 5, 3.5f, 6, YESIL);
    px.N(36, 6, BEYAZ);
}

void crystal(IconCanvas& px, int x, int bottom, int top, float halfWidth, Color body, Color light)
{
    // Two thirds of the way up, in whole pixels: 9 to 55 gives 9 + 92 / 3 = 39. Both wedges have
    // their full width at this row, so they must share it to meet without a step.
    const int shoulder = bottom + 2 * (top - bottom) / 3;
    px.wedge(x, bottom, shoulder, 0, halfWidth, body);
    px.wedge(x, shoulder, top, halfWidth, 0, body);
    px.path({{x, bottom + 3}, {x - nearest(halfWidth / 2), shoulder}, {x, top - 3}}, 1, light);
}

void BuzKiymigi(IconCanvas& px)
{
    crystal(px, 13, 10, 40, 6, MAVI_O, MAVI_A);
    crystal(px, 51, 18, 48, 6, MAVI_O, MAVI_A);
    crystal(px, 32, 2, 62, 10, MAVI_A, BEYAZ);
}

void BarutKesesi(IconCanvas& px)
{
    px.Daire(28, 22, 19, DERI_K);
    px.Daire(27, 23, 16, DERI);
    px.wedge(28, 38, 49, 6, 12, DERI);
    px.Kutu(20, 39, 36, 41, KEMIK);
    px.ellipse(28, 50, 10, 3, TAS_K);
    px.Daire(27, 21, 8, KONTUR);
    px.path({{30, 52}, {40, 57}, {50, 51}}, 0, KEMIK);
    px.rays({52, 50}, 8, 0, 0, 7, 0, ATES_O);
    px.Daire(52, 50, 3, ATES_A);
}

void KiyametTokmagi(IconCanvas& px)
{
    px.Kutu(29, 4, 35, 38, DERI);
    px.Kutu(27, 3, 37, 8, ALTIN_O);
    px.Kutu(8, 34, 56, 58, CELIK_K);
    for (const int x : {6, 51})
        px.Kutu(x, 32, x + 7, 60, CELIK);
    px.path({{35, 57}, {27, 47}, {37, 45}, {30, 35}}, 1, ATES_O);
}

void KanKristali(IconCanvas& px)
{
    crystal(px, 32, 3, 60, 20, KAN, KAN_A);
    // This row must match the shoulder that `crystal` works out: 3 + 2 * 57 / 3 = 41. The dark
    // line below bends there too, at x = 42, mirroring the light's bend at x = 22.
    px.Kutu(13, 41, 51, 41, KAN_A);
    px.path({{32, 4}, {42, 41}, {32, 59}}, 0, rgb(150, 16, 26));
    px.Daire(24, 44, 2, BEYAZ);
}

void IblisKani(IconCanvas& px)
{
    px.path({{21, 31}, {11, 40}, {12, 54}}, 2, KEMIK);
    px.path({{43, 31}, {53, 40}, {52, 54}}, 2, KEMIK);
    px.Damla(32, 21, 17, 36, rgb(170, 18, 40));
    px.Cizgi(22, 26, 28, 21, 1, ATES_A);
    px.Cizgi(42, 26, 36, 21, 1, ATES_A);
}

void KisaDevre(IconCanvas& px)
{
    for (const int x : {2, 46})
        px.Kutu(x, 29, x + 15, 35, KAN);
    for (const int x : {13, 43})
        px.Kutu(x, 24, x + 7, 40, CELIK_K);
    px.rays({32, 32}, 4, pi / 4, 19, 27, 0, MAVI_A);
    px.path({{39, 58}, {26, 32}, {38, 32}, {25, 6}}, 2, ATES_A);
}

void HayaletPelerini(IconCanvas& px)
{
    constexpr Color cloth = rgb(186, 206, 232);
    px.wedge(32, 6, 44, 24, 12, cloth);
    px.Daire(32, 46, 13, cloth);
    for (const int x : {17, 32, 47})
        px.Ucgen(x, 6, 6, SEFFAF);
    px.ellipse(32, 44, 8, 9, KONTUR);
    for (const float x : {28.0f, 36.0f})
        px.Daire(x, 45, 2, MAVI_A);
    px.Cizgi(32, 15, 32, 31, 0, CELIK_K);
    px.Daire(32, 31, 3, ALTIN_O);
}

void ZamanBukucu(IconCanvas& px)
{
    px.wedge(32, 9, 32, 16, 2, MAVI_A);
    px.wedge(32, 32, 55, 2, 16, MAVI_A);
    px.wedge(32, 9, 20, 14, 1, MOR_O);
    px.wedge(32, 33, 45, 1, 8, MOR_O);
    px.Kutu(32, 20, 32, 33, MOR_O);
    for (const int y : {4, 55})
        px.Kutu(12, y, 52, y + 5, ALTIN_O);
    for (const int x : {12, 51})
        px.Kutu(x, 9, x + 1, 55, ALTIN_K);
}

void GezginCizmesi(IconCanvas& px)
{
    px.Kutu(23, 18, 41, 54, YESIL_K);
    px.Kutu(23, 10, 51, 24, YESIL_K);
    px.Daire(51, 17, 7, YESIL_K);
    px.Kutu(22, 6, 58, 10, DERI);
    px.Kutu(21, 50, 43, 57, DERI);
    px.Kutu(23, 27, 41, 30, ALTIN_O);
    for (int k = 0; k < 3; ++k)
        px.Cizgi(26, 36, 4 + 3 * k, 52 - 9 * k, 2, KEMIK);
}

void YankiParcasi(IconCanvas& px)
{
    for (const float r : {19.0f, 28.0f})
        px.Halka(32, 32, r + 2, r, MAVI_A);
    // The two wedges meet point to point at the centre and cover both rings above and below it,
    // leaving arcs at the sides. The crystal stands in the same area, so it must come after them.
    px.wedge(32, 0, 32, 24, 0, SEFFAF);
    px.wedge(32, 32, 63, 0, 24, SEFFAF);
    crystal(px, 32, 9, 55, 10, MOR_O, MOR_A);
}

void KumarbazFisi(IconCanvas& px)
{
    px.Daire(32, 32, 27, KAN);
    px.rays({32, 32}, 8, 0, 21, 23, 2, BEYAZ);
    px.Halka(32, 32, 16, 14, BEYAZ);
    px.wedge(32, 22, 32, 0, 7, ALTIN_A);
    px.wedge(32, 32, 42, 7, 0, ALTIN_A);
}

void KurbanMaskesi(IconCanvas& px)
{
    px.ellipse(32, 32, 21, 28, KEMIK);
    for (const int x : {23, 41}) {
        px.Kutu(x - 1, 20, x + 1, 36, KAN);
        // The eyes reach down to y = 34 and the streaks up to 36, so the eyes, drawn second, hide
        // the streaks' upper ends.
        px.ellipse(float(x), 38, 6, 4, KONTUR);
    }
    px.ellipse(32, 15, 5, 3, KONTUR);
    px.Damla(32, 49, 3, 7, KAN);
}

void SeytanLambasi(IconCanvas& px)
{
    px.Halka(11, 24, 9, 6, ALTIN_K);
    px.path({{40, 19}, {49, 23}, {54, 31}}, 2, ALTIN_O);
    px.wedge(29, 6, 14, 11, 3, ALTIN_K);
    px.ellipse(29, 21, 17, 9, ALTIN_O);
    px.ellipse(29, 30, 8, 3, ALTIN_A);
    px.Daire(29, 35, 2.5f, KAN);
    px.ellipse(24, 23, 6, 2, ALTIN_A);
    px.Alev(53, 35, 25, 6, MOR_O, KAN_A);
}

constexpr IconPainter painters[] = {
    {"e_dev_avcisi", DevAvcisi},
    {"e_pirinc_musta", PirincMusta},
    {"e_kukurt_iksiri", KukurtIksiri},
    {"e_zehirli_dis", ZehirliDis},
    {"e_buz_kiymigi", BuzKiymigi},
    {"e_barut_kesesi", BarutKesesi},
    {"e_kiyamet_tokmagi", KiyametTokmagi},
    {"e_kan_kristali", KanKristali},
    {"e_iblis_kani", IblisKani},
    {"e_kisa_devre", KisaDevre},
    {"e_hayalet_pelerini", HayaletPelerini},
    {"e_zaman_bukucu", ZamanBukucu},
    {"e_gezgin_cizmesi", GezginCizmesi},
    {"e_yanki_parcasi", YankiParcasi},
    {"e_kumarbaz_fisi", KumarbazFisi},
    {"e_kurban_maskesi", KurbanMaskesi},
    {"e_seytan_lambasi", SeytanLambasi},
};

}  // namespace

std::span<const IconPainter> relics()
{
    // The table has static storage, so the span stays valid for the whole run.
    return painters;
}

}  // namespace icon_art
