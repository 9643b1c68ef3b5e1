/*
 * Paints rings that share one body: each painter first calls `YuzukGovde` with two stone colours
 * and then marks the stone, whose discs would cover a mark drawn earlier. The marks are placed by
 * hand round the stone's centre, (32, 49), so moving the stone means moving them too. Some rings
 * have the same stone, such as `Dev` and `Cekim`, and differ only in the mark.
 */
#include "endless/arenas/icon_canvas.h"

namespace icon_art {
namespace {

void YuzukGovde(IconCanvas& px, Color tasA, Color tasO)
{
    // Wider by 1 on both edges than the gold ring over it, so an outline is left inside and out.
    px.Halka(32, 26, 20, 13, KONTUR);
    px.Halka(32, 26, 19, 14, ALTIN_O);
    px.Halka(31, 27, 18.5f, 16, ALTIN_A);
    px.Halka(33, 24, 19, 17, ALTIN_K);
    px.Kutu(24, 40, 39, 44, KONTUR);
    px.Kutu(25, 41, 38, 44, ALTIN_O);
    px.Daire(32, 49, 11, KONTUR);
    px.Daire(32, 49, 9.5f, tasO);
    // The highlight sits up and to the left. Its far edge is about 7.3 from the stone's centre,
    // inside the stone's radius of 9.5.
    px.Daire(30, 51, 4.5f, tasA);
}

void Gumus(IconCanvas& px)
{
    YuzukGovde(px, rgb(238, 244, 255), rgb(168, 180, 200));
    px.Halka(32, 49, 7, 5.5f, KONTUR);
    px.Cizgi(32, 45, 32, 53, 2, KONTUR);
}

void Diken(IconCanvas& px)
{
    YuzukGovde(px, CELIK, CELIK_K);
    px.rays({32, 49}, 8, 0, 4, 9, 1, KONTUR);
}

void Kiyamet(IconCanvas& px)
{
    YuzukGovde(px, ATES_A, rgb(214, 52, 30));
    px.Cizgi(27, 44, 37, 54, 2, KONTUR);
    px.Cizgi(37, 44, 27, 54, 2, KONTUR);
}

void Dev(IconCanvas& px)
{
    YuzukGovde(px, MOR_A, MOR_O);
    px.Halka(32, 49, 8, 7, KONTUR);
    px.Halka(32, 49, 5, 4, KONTUR);
}

void Tetik(IconCanvas& px)
{
    YuzukGovde(px, rgb(255, 224, 140), ATES_O);
    for (const int x : {27, 33})
        px.path({{x, 45}, {x + 6, 49}, {x, 53}}, 2, KONTUR);
}

void Ugur(IconCanvas& px)
{
    YuzukGovde(px, rgb(180, 255, 190), rgb(72, 200, 96));
    // Four discs of radius 3.2 stand 6 apart, so neighbours just overlap and read as one
    // four-lobed mark.
    for (const float x : {29.0f, 35.0f})
        for (const float y : {46.0f, 52.0f})
            px.Daire(x, y, 3.2f, KONTUR);
}

void Kan(IconCanvas& px)
{
    YuzukGovde(px, rgb(255, 120, 130), rgb(176, 26, 42));
    px.Daire(32, 47, 4, KONTUR);
    px.Cizgi(32, 47, 32, 55, 2, KONTUR);
}

void Keskinlik(IconCanvas& px)
{
    YuzukGovde(px, BEYAZ, CELIK);
    px.Halka(32, 49, 6.5f, 5, KONTUR);
    px.rays({32, 49}, 4, 0, 0, 7, 1, KONTUR);
}

void Cekim(IconCanvas& px)
{
    YuzukGovde(px, MOR_A, MOR_O);
    px.Halka(32, 47, 8, 5, KONTUR);
    for (const int x : {24, 36})
        px.Kutu(x, 43, x + 4, 48, SEFFAF);
}

void Lanetli(IconCanvas& px)
{
    YuzukGovde(px, rgb(150, 60, 200), rgb(48, 16, 66));
    px.path({{27, 43}, {33, 49}, {29, 53}, {37, 56}}, 2, ATES_O);
}

void Xp(IconCanvas& px)
{
    YuzukGovde(px, MAVI_A, MAVI_O);
    px.path({{34, 56}, {29, 49}, {34, 48}, {30, 42}}, 2, KONTUR);
}

void SurekliAtes(IconCanvas& px)
{
    YuzukGovde(px, YESIL, rgb(56, 168, 78));
    // The inner and outer reach are both 7, so the six rays have no length and leave only dots.
    px.rays({32, 49}, 6, 0, 7, 7, 1, KONTUR);
}

void Zirh(IconCanvas& px)
{
    YuzukGovde(px, MAVI_A, MAVI_O);
    px.Kutu(28, 46, 36, 52, KONTUR);
    px.path({{28, 46}, {32, 42}, {36, 46}}, 2, KONTUR);
}

void Kaos(IconCanvas& px)
{
    YuzukGovde(px, rgb(255, 230, 160), MOR_O);
    px.Daire(32, 49, 6, rgb(64, 200, 220));
    px.Daire(30, 51, 3, ATES_A);
    px.Daire(35, 47, 2.5f, YESIL);
}

constexpr IconPainter painters[] = {
    {"y_gumus", Gumus},     {"y_diken", Diken},
    {"y_kiyamet", Kiyamet}, {"y_dev", Dev},
    {"y_tetik", Tetik},     {"y_ugur", Ugur},
    {"y_kan", Kan},         {"y_keskinlik", Keskinlik},
    {"y_cekim", Cekim},     {"y_lanetli", Lanetli},
    {"y_xp", Xp},           {"y_surekli_ates", SurekliAtes},
    {"y_zirh", Zirh},       {"y_kaos", Kaos},
};

}  // namespace

std::span<const IconPainter> rings()
{
    return painters;
}

}  // namespace icon_art
