/*
 * Paints the icons of the gear table. Curved bodies are built row by row or with tapers from a
 * half-width about column 32, and the light falls on their left side, while straight parts are
 * plain boxes. Loops are tied to the formulas inside them, so a change to a row range usually
 * means changing the divisor as well. Several painters clear part of the canvas midway, and what
 * follows the clearing is meant to survive it. `gear` returns the table through which the painters
 * are reached.
 */
#include "endless/arenas/icon_canvas.h"

#include <cmath>

namespace icon_art {
namespace {

void KesinUc(IconCanvas& px)
{
    for (int y = 6; y <= 54; ++y) {
        // The half-width falls slowly, then fast: 13 at row 6, 10 at row 30 and 1 at row 54. The
        // 48 is the number of steps between the first and last row.
        const int w = std::max(1, nearest(13 - 12 * square(float(y - 6) / 48)));
        px.Kutu(32 - w, y, 32 + w, y, CELIK_K);
        // For w = 10 the light covers columns 22 to 29. The lower bound of 1 keeps it off the
        // middle column where w / 3 rounds down to 0.
        px.Kutu(32 - w, y, 32 - std::max(1, w / 3), y, CELIK);
    }
    px.Kutu(19, 2, 45, 8, DERI_K);
    px.Kutu(21, 8, 43, 10, DERI);
    px.Cizgi(32, 12, 32, 50, 0, BEYAZ);
}

void HizliTetik(IconCanvas& px)
{
    constexpr Color yellow = rgb(255, 206, 92);
    px.Halka(24, 28, 14, 10, rgb(196, 142, 40));
    px.Kutu(7, 38, 37, 49, yellow);
    px.Kutu(7, 45, 37, 47, ALTIN_A);
    px.path({{22, 38}, {22, 29}, {26, 24}}, 1, yellow);
    // Each chevron points five columns to the right. With the brush's extra pixel the last one
    // ends at column 62, so a wider step would push it off the canvas.
    for (const int x : {42, 49, 56})
        px.path({{x, 40}, {x + 5, 32}, {x, 24}}, 1, yellow);
}

void YagliYatak(IconCanvas& px)
{
    constexpr Color dark = rgb(122, 88, 26);
    constexpr Color brass = rgb(196, 150, 52);
    px.Kutu(8, 8, 38, 33, dark);
    px.Kutu(10, 10, 36, 31, brass);
    px.Kutu(8, 18, 38, 22, dark);
    px.Kutu(18, 34, 28, 41, dark);
    px.Cizgi(26, 40, 51, 53, 2, brass);
    px.Damla(53, 32, 5, 12, ATES_A);
    px.Daire(51, 32, 1.5f, BEYAZ);
    px.Kutu(6, 6, 40, 7, KONTUR);
}

void GenisSarjor(IconCanvas& px)
{
    px.Kutu(16, 4, 48, 44, KONTUR);
    px.Kutu(18, 6, 46, 42, CELIK_K);
    for (int k = 0; k < 5; ++k)
        px.Kutu(21, 9 + 7 * k, 43, 11 + 7 * k, CELIK);
    // The round tip goes down first and the case covers its lower part, leaving a dome above row
    // 54. The cases start on row 45, directly above the magazine.
    for (const int x : {22, 32, 42}) {
        px.Daire(float(x), 55, 3.5f, ALTIN_A);
        px.Kutu(x - 3, 45, x + 3, 54, ALTIN_O);
    }
}

void CelikCekirdek(IconCanvas& px)
{
    px.Kutu(20, 8, 44, 36, ALTIN_O);
    // Begins with half-width 12, the same as the box below, and narrows to 1. The core's wedge
    // closes at row 51, well inside this nose.
    px.taper(32, 36, 60, [](float t) { return 12 - 11 * t * t; }, ALTIN_O);
    px.Kutu(28, 14, 36, 36, CELIK);
    px.wedge(32, 36, 51, 4, 0, CELIK);
    px.Kutu(18, 4, 46, 9, ALTIN_K);
    px.Kutu(22, 12, 23, 38, ALTIN_A);
}

void NisanEgitimi(IconCanvas& px)
{
    constexpr Color red = rgb(255, 110, 110);
    px.Daire(21, 32, 9, CELIK_K);
    px.wedge(21, 5, 21, 17, 11, CELIK_K);
    px.Halka(40, 40, 15, 12, red);
    px.rays({40, 40}, 4, 0, 16, 21, 1, red);
    px.Daire(40, 40, 3, red);
}

void KeskinGoz(IconCanvas& px)
{
    px.ellipse(32, 32, 28, 15, KONTUR);
    px.ellipse(32, 32, 26, 13, rgb(238, 244, 255));
    px.Daire(32, 32, 11, MAVI_O);
    px.Daire(32, 32, 5.5f, KONTUR);
    px.Daire(28, 36, 2.5f, BEYAZ);
    px.path({{7, 47}, {21, 54}, {43, 54}, {57, 47}}, 1, CELIK_K);
}

void AgirKalibre(IconCanvas& px)
{
    px.Kutu(15, 4, 49, 32, ALTIN_K);
    px.Kutu(18, 7, 46, 32, ALTIN_O);
    px.Kutu(15, 11, 49, 13, ALTIN_K);
    // A broad pointed nose, lit from the left like the case.
    for (int y = 33; y <= 56; ++y) {
        // The half-width is 15 at row 33 and would be 0 at row 56, where the lower bound makes it
        // 2; with 0 the light's box would run backwards, from column 33 to 32. The divisor 23
        // brings the root to exactly 0 on the last row, and a longer loop would take the root of a
        // negative number.
        const int w = std::max(2, nearest(15 * std::sqrt(1 - float(y - 33) / 23)));
        px.Kutu(32 - w, y, 32 + w, y, CELIK_K);
        px.Kutu(32 - w + 1, y, 32 - w / 3, y, CELIK);
    }
    px.Daire(32, 56, 3, CELIK);
    px.Kutu(21, 15, 24, 31, ALTIN_A);
}

void ZincirVurus(IconCanvas& px)
{
    px.Halka(13, 13, 11, 6, CELIK_K);
    px.Halka(51, 51, 11, 6, CELIK_K);
    px.path({{16, 16}, {26, 38}, {38, 26}, {48, 48}}, 2, rgb(255, 236, 120));
    px.Cizgi(16, 16, 26, 38, 0, BEYAZ);
    px.Cizgi(38, 26, 48, 48, 0, BEYAZ);
}

void InfazEmri(IconCanvas& px)
{
    constexpr Color roll = rgb(168, 154, 118);
    px.Kutu(14, 10, 50, 54, rgb(232, 220, 186));
    for (const int y : {25, 32, 39, 46})
        px.Kutu(19, y, 45, y + 1, roll);
    for (const int y : {8, 56})
        px.Cizgi(12, y, 52, y, 3, roll);
    px.Daire(45, 18, 10, rgb(150, 16, 26));
    px.Daire(45, 18, 7, KAN);
    px.Daire(43, 20, 2.5f, KAN_A);
}

void DeriZirh(IconCanvas& px)
{
    // The half-width grows from 13 at row 6 to 20 at row 50, quickly at first because the power is
    // below 1.
    px.taper(32, 6, 50, [](float t) { return 13 + 7 * std::pow(t, 0.7f); }, DERI);
    for (const int x : {7, 41})
        px.Kutu(x, 44, x + 16, 55, DERI_K);
    px.Kutu(31, 6, 33, 48, DERI_K);
    for (const float x : {25.0f, 39.0f})
        for (const float y : {11.0f, 18.0f, 25.0f, 32.0f, 39.0f})
            px.Daire(x, y, 1.5f, CELIK);
    px.path({{24, 54}, {32, 46}, {40, 54}}, 1, rgb(52, 30, 18));
}

void EtYigini(IconCanvas& px)
{
    px.Cizgi(36, 36, 51, 51, 3, KEMIK);
    px.Daire(49, 56, 4.5f, KEMIK);
    px.Daire(56, 49, 4.5f, KEMIK);
    px.Daire(53, 53, 4, KEMIK);
    // Drawn after the bone so that it hides the lower end, which starts at (36, 36), about 16
    // pixels from the centre of this disc of radius 20.
    px.Daire(25, 25, 20, rgb(146, 34, 44));
    px.Daire(24, 26, 15, rgb(206, 72, 78));
    px.Daire(18, 31, 5, rgb(238, 132, 132));
}

void HafifBot(IconCanvas& px)
{
    px.Kutu(24, 20, 41, 52, DERI);
    px.Kutu(24, 12, 52, 26, DERI);
    px.Daire(52, 19, 7, DERI);
    px.Kutu(23, 8, 58, 12, DERI_K);
    px.Kutu(22, 49, 43, 55, DERI_K);
    for (const int y : {29, 35, 41})
        px.Kutu(33, y, 41, y + 1, DERI_K);
    for (const int y : {24, 33, 42})
        px.Kutu(4, y, 19, y + 1, MAVI_A);
    px.Daire(16, 12, 5, MAVI_A);
}

void GenisPence(IconCanvas& px)
{
    constexpr Color claw = rgb(196, 202, 214);
    px.path({{24, 14}, {10, 32}, {13, 49}}, 2, claw);
    px.path({{40, 14}, {54, 32}, {51, 49}}, 2, claw);
    px.Cizgi(32, 14, 32, 54, 2, claw);
    px.Daire(13, 50, 4, claw);
    px.Daire(51, 50, 4, claw);
    px.Daire(32, 56, 4, claw);
    // Comes after the three claws and hides their lower ends on row 14.
    px.ellipse(32, 12, 14, 9, CELIK_K);
    px.Daire(32, 34, 9, rgb(120, 240, 255));
    px.Daire(29, 37, 3, BEYAZ);
}

void DemirYumruk(IconCanvas& px)
{
    px.Kutu(10, 18, 45, 42, CELIK_K);
    for (const float x : {14.0f, 23.0f, 32.0f, 41.0f})
        px.Daire(x, 42, 5, CELIK);
    // Two columns each, midway between the discs above: 18 and 19 lie around 18.5, the middle of
    // 14 and 23. Moving the discs means moving these grooves.
    for (const int x : {18, 27, 36})
        px.Kutu(x, 28, x + 1, 43, KONTUR);
    px.Kutu(15, 4, 40, 18, CELIK);
    px.Kutu(15, 9, 40, 13, rgb(88, 96, 112));
    px.Cizgi(44, 53, 46, 60, 1, ATES_A);
    px.Cizgi(51, 49, 58, 56, 1, ATES_A);
    px.Cizgi(53, 42, 60, 43, 1, ATES_A);
}

void Anahtar(IconCanvas& px)
{
    px.Kutu(28, 4, 36, 38, ALTIN_K);
    px.Kutu(30, 5, 34, 38, ALTIN_O);
    for (const int y : {6, 17})
        px.Kutu(35, y, 47, y + 5, ALTIN_O);
    px.Daire(32, 46, 15, ALTIN_K);
    px.Daire(32, 46, 13, ALTIN_A);
    px.Daire(32, 46, 6, KONTUR);
}

void Delici(IconCanvas& px)
{
    for (const int x : {19, 33})
        px.Kutu(x, 10, x + 5, 54, CELIK_K);
    px.Cizgi(5, 32, 46, 32, 2, MAVI_A);
    // The tip is at column 61, and the height grows two rows for every three columns through
    // whole-number division: i = 1 gives 0, i = 2 gives 1, and i = 15 gives 10 at column 46, where
    // the shaft ends.
    for (int i = 0; i < 16; ++i)
        px.Kutu(61 - i, 32 - 2 * i / 3, 61 - i, 32 + 2 * i / 3, CELIK);
    px.path({{4, 40}, {11, 32}, {4, 24}}, 1, MAVI_O);
}

void Nisanci(IconCanvas& px)
{
    constexpr Color coral = rgb(255, 120, 120);
    px.Halka(32, 32, 27, 23, coral);
    px.rays({32, 32}, 4, 0, 0, 30, 0, coral);
    // Opens a gap where the lines cross. The centre dot is drawn after it, or it would be erased.
    px.Kutu(28, 28, 36, 36, SEFFAF);
    // Equal radii give spokes without length, so each call stamps a 3 × 3 block on all four arms,
    // at 9, 14 and 19 pixels from the centre.
    for (const float tick : {9.0f, 14.0f, 19.0f})
        px.rays({32, 32}, 4, 0, tick, tick, 1, coral);
    px.Daire(32, 32, 2, coral);
}

void Sonmermi(IconCanvas& px)
{
    px.Halka(32, 32, 30, 25, rgb(255, 240, 180, 70));
    px.Kutu(25, 12, 39, 36, ALTIN_O);
    px.Kutu(23, 10, 41, 14, ALTIN_K);
    px.taper(32, 37, 53, [](float t) { return 7 - 6 * t * t; }, CELIK);
    px.Daire(32, 52, 2, BEYAZ);
    px.Kutu(27, 16, 28, 35, ALTIN_A);
}

void Zincir(IconCanvas& px)
{
    px.Halka(18, 18, 14, 9, CELIK);
    px.Halka(32, 32, 14, 9, CELIK_K);
    px.Halka(46, 46, 14, 9, CELIK);
}

void Balta(IconCanvas& px)
{
    px.Cizgi(20, 7, 33, 56, 2, rgb(126, 84, 52));
    // The box starts at the ring's centre column and ends at its outer radius, 33 + 17 = 50, so
    // exactly the right half is kept.
    px.arc({33, 43}, 17, 8, {33, 26}, {50, 60}, CELIK);
    px.Kutu(26, 37, 42, 49, CELIK_K);
    px.Daire(20, 7, 4.5f, DERI_K);
}

void Sarapnel(IconCanvas& px)
{
    px.rays({32, 32}, 8, 0, 14, 22, 0, rgb(150, 150, 160, 150));
    for (int k = 0; k < 8; ++k) {
        // A shard rises from its base row, and centring the circle on row 30, two below the core,
        // makes up for part of that rise.
        const Int2 shard = polar({32, 30}, 25, float(k) * tau / 8);
        px.Ucgen(shard.x, shard.y, 5, CELIK);
    }
    px.Daire(32, 32, 12, CELIK_K);
    px.Daire(32, 32, 8, ATES_O);
    px.Daire(32, 32, 4, ATES_A);
}

void Tasderi(IconCanvas& px)
{
    // The blocks start on rows 7, 24 and 41 with half-widths 26, 21 and 16. Each is 16 rows high
    // in a step of 17, which leaves one clear row as the joint.
    for (int k = 0; k < 3; ++k) {
        const int y = 7 + 17 * k;
        const int w = 26 - 5 * k;
        px.Kutu(32 - w, y, 32 + w, y + 15, TAS_K);
        px.Kutu(34 - w, y + 2, 30 + w, y + 13, TAS);
        px.Kutu(34 - w, y + 11, 30 + w, y + 13, rgb(178, 174, 170));
    }
    px.path({{24, 38}, {28, 32}, {25, 26}}, 0, TAS_K);
    px.path({{43, 21}, {39, 15}, {44, 9}}, 0, TAS_K);
}

void Kabuk(IconCanvas& px)
{
    constexpr Color dark = rgb(50, 92, 56);
    px.ellipse(32, 18, 27, 32, rgb(104, 152, 96));
    px.rays({32, 31}, 6, 0, 9, 18, 0, dark);
    px.Halka(32, 31, 9, 7, dark);
    // The ellipse is centred on row 18, so clearing rows 0 to 17 leaves its upper half and trims
    // the spokes that reach lower. The rim below has to be drawn afterwards because it lies partly
    // in the cleared rows.
    px.Kutu(0, 0, 63, 17, SEFFAF);
    px.Kutu(3, 12, 61, 18, dark);
    px.Kutu(3, 10, 61, 11, KONTUR);
}

constexpr IconPainter painters[] = {
    {"e_kesin_uc", KesinUc},
    {"e_hizli_tetik", HizliTetik},
    {"e_yagli_yatak", YagliYatak},
    {"e_genis_sarjor", GenisSarjor},
    {"e_celik_cekirdek", CelikCekirdek},
    {"e_nisan_egitimi", NisanEgitimi},
    {"e_keskin_goz", KeskinGoz},
    {"e_agir_kalibre", AgirKalibre},
    {"e_zincir_vurus", ZincirVurus},
    {"e_infaz_emri", InfazEmri},
    {"e_deri_zirh", DeriZirh},
    {"e_et_yigini", EtYigini},
    {"e_hafif_bot", HafifBot},
    {"e_genis_pence", GenisPence},
    {"e_demir_yumruk", DemirYumruk},
    {"e_anahtar", Anahtar},
    {"e_delici", Delici},
    {"e_nisanci", Nisanci},
    {"e_sonmermi", Sonmermi},
    {"e_zincir", Zincir},
    {"e_balta", Balta},
    {"e_sarapnel", Sarapnel},
    {"e_tasderi", Tasderi},
    {"e_kabuk", Kabuk},
};

}  // namespace

std::span<const IconPainter> gear()
{
    return painters;
}

}  // namespace icon_art
