/*
 * Paints a small landscape for each map from its three colours, so the map list needs no image
 * files. Manzara lays down ground and sky, then draws the silhouette chosen by the map's id over
 * them. Onizleme turns that into a sharp sprite; BulanikOnizleme reads the sharp sprite's pixels
 * back, then blurs and fades them. Both results are cached by id alone, so a change to a map's
 * colours after its first use does not show.
 */
#include "endless/arenas/sonsuz_harita_veri.h"
#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

#include <map>

namespace SonsuzHaritaVeri {
namespace {

// Row 0 is the bottom: the ground fills the rows below ufuk and the sky those from it upwards.
constexpr int boy = 64;
constexpr int ufuk = 33;

/// A square of colours that are not clamped until they become a sprite.
class Tuval {
public:
    // Outside coordinates read the nearest edge pixel, so the blur does not darken the borders.
    Color Al(int x, int y) const
    {
        return pikseller[clamp(x, 0, boy - 1) + boy * clamp(y, 0, boy - 1)];
    }

    // Pixels outside are dropped, so shapes may run over the edge.
    void Koy(int x, int y, Color renk)
    {
        if (x >= 0 && x < boy && y >= 0 && y < boy)
            pikseller[x + boy * y] = renk;
    }

    void Kutu(int x, int y, int en, int yukseklik, Color renk)
    {
        for (int i = 0; i < en * yukseklik; ++i)
            Koy(x + i % en, y + i / en, renk);
    }

    static Tuval Boya(auto renk)
    {
        Tuval tuval;
        for (int i = 0; i < boy * boy; ++i)
            tuval.pikseller[i] = renk(i % boy, i / boy);
        return tuval;
    }

    Shared<Sprite> SpriteYap(Filter filtre, float birimPiksel) const
    {
        const Shared<Texture> doku =
            Texture::paint(boy, boy, [&](int x, int y) { return Al(x, y); });
        doku->filter = filtre;
        doku->wrap = Wrap::Clamp;
        doku->mipmaps = false;
        return Sprite::create(doku, birimPiksel);
    }

private:
    std::vector<Color> pikseller = std::vector<Color>(std::size_t{boy} * boy);
};

void YananSehir(Tuval& tuval, const Harita& h)
{
    constexpr int gunes = 12;
    for (int y = -gunes; y <= gunes; ++y) {
        for (int x = -gunes; x <= gunes; ++x) {
            if (x * x + y * y <= gunes * gunes)
                tuval.Koy(46 + x, ufuk + 13 + y, h.gokRengi * 0.42f);
        }
    }
    // Left column, width and height. The buildings start two rows under the horizon and are drawn
    // after the sun, so they stand in front of it.
    constexpr int binalar[][3] = {{4, 5, 9},   {12, 4, 15}, {19, 6, 6}, {28, 3, 19},
                                  {37, 5, 11}, {50, 4, 7},  {57, 6, 13}};
    for (int k = 0; k < countOf(binalar); ++k) {
        const auto [sol, en, yukseklik] = binalar[k];
        tuval.Kutu(sol, ufuk - 2, en, yukseklik, h.zeminRengi * 0.22f);
        // Embers sit on every second column just above the roof. The first building lights columns
        // 4, 6 and 8; the second starts one further in, at 13 and 15.
        for (int x = sol + (sol + k) % 2; x < sol + en; x += 2)
            tuval.Koy(x, ufuk - 2 + yukseklik, h.vurgu * 0.75f);
    }
    tuval.Kutu(0, ufuk, boy, 1, h.vurgu * 0.5f);
}

void Kumullar(Tuval& tuval, const Harita& h)
{
    const Color kum = h.zeminRengi;
    for (int x = 0; x < boy; ++x) {
        // The two waves add up to at most 6, so the crest stays within rows 27 to 39 and the
        // division by `tepe` below is never by zero.
        const int tepe = ufuk + roundToInt(4 * std::sin(0.13f * float(x)) +
                                           2 * std::sin(0.31f * float(x) + 1.2f));
        for (int y = 0; y < tepe; ++y)
            tuval.Koy(x, y, lerp(kum * 0.55f, kum * 1.08f, float(y) / float(tepe)));
        tuval.Koy(x, tepe, kum * 1.25f);
    }
    // Each step is 4 narrower and starts 2 further right, which keeps the pyramid centred: 18 wide
    // at the bottom, 2 at the top.
    for (int k = 0; k < 5; ++k)
        tuval.Kutu(34 + 2 * k, ufuk + 1 + 3 * k, 18 - 4 * k, 3, kum * 0.4f);
    tuval.Kutu(12, ufuk + 1, 2, 11, kum * 0.4f);
    tuval.Kutu(23, ufuk + 2, 2, 7, kum * 0.4f);
    for (const Int2 isik : {Int2(13, 12), Int2(24, 9), Int2(40, 15), Int2(43, 15)})
        tuval.Koy(isik.x, ufuk + isik.y, h.vurgu);
}

void Yanardag(Tuval& tuval, const Harita& h)
{
    for (int kat = 0; kat <= 21; ++kat) {
        const int yarim = roundToInt(lerp(20, 4, float(kat) / 21));
        tuval.Kutu(40 - yarim, ufuk - 1 + kat, 2 * yarim + 1, 1, h.zeminRengi * 0.22f);
    }
    // Covers the cone's top row exactly: at kat = 21 the half width is 4, so it spans columns 36
    // to 44.
    tuval.Kutu(36, ufuk + 20, 9, 1, h.vurgu);
    for (int i = 0; i <= 20; ++i) {
        const int x = 40 + roundToInt(3 * std::sin(0.35f * float(i)));
        tuval.Koy(x, ufuk + 20 - i, h.vurgu * 0.9f);
        if (i % 3 == 0)
            tuval.Koy(x + 5, ufuk + 20 - i, h.vurgu * 0.55f);
    }
    for (int x = 0; x < boy; ++x) {
        const int y = 6 + roundToInt(3 * std::sin(0.18f * float(x)));
        tuval.Koy(x, y, h.vurgu * 0.8f);
        tuval.Koy(x, y - 1, h.vurgu * 0.35f);
    }
    for (int k = 0; k < 3; ++k) {
        tuval.Kutu(8 + 2 * k, ufuk + 1 + 4 * k, 16 - 4 * k, 2, h.zeminRengi * 0.4f);
        tuval.Kutu(15, ufuk + 3 + 4 * k, 2, 2, h.zeminRengi * 0.4f);
    }
}

void Koridor(Tuval& tuval, const Harita& h)
{
    // Nested square frames, from 3..60 down to 23..40, shift from the ground's colour to the sky's
    // and so suggest depth.
    for (int k = 0; k < 5; ++k) {
        const int alt = 3 + 5 * k;
        const int ust = 60 - 5 * k;
        const Color renk = lerp(h.zeminRengi * 0.7f, h.gokRengi * 0.5f, float(k) / 4);
        for (const int kenar : {alt, ust}) {
            tuval.Kutu(alt, kenar, ust - alt + 1, 1, renk);
            tuval.Kutu(kenar, alt, 1, ust - alt + 1, renk);
        }
    }
    tuval.Kutu(31, 26, 1, 12, h.vurgu * 0.7f);
}

// Also the fallback for an id that has no silhouette of its own.
void SisliAgaclar(Tuval& tuval, const Harita& h)
{
    for (const Int2 govde : {Int2(14, 16), Int2(30, 22), Int2(47, 13)})
        tuval.Kutu(govde.x, ufuk - 1, 2, govde.y, h.zeminRengi * 0.4f);
    for (int k = 0; k < 6; ++k) {
        const int y = ufuk - 6 + 4 * k;
        // Mixes 18% of the accent into what is already there, so the trunks show through. The
        // trunks have to be drawn first.
        for (int x = 0; x < boy; ++x)
            tuval.Koy(x, y, lerp(tuval.Al(x, y), h.vurgu, 0.18f));
    }
}

Tuval Manzara(const Harita& h)
{
    static const std::map<std::string, void (*)(Tuval&, const Harita&)> siluetler{
        {"cehennem", YananSehir}, {"col", Kumullar}, {"volkan", Yanardag}, {"bunker", Koridor}};

    Tuval tuval = Tuval::Boya([&](int, int y) {
        return y < ufuk
                   ? lerp(h.zeminRengi * 0.5f, h.zeminRengi * 1.05f, float(y) / ufuk)
                   : lerp(h.gokRengi * 1.55f, h.gokRengi * 0.65f, float(y - ufuk) / (boy - ufuk));
    });
    const auto siluet = siluetler.find(h.id);
    (siluet != siluetler.end() ? siluet->second : SisliAgaclar)(tuval, h);
    return tuval;
}

// Averages the 7 by 7 pixels around each one. The result goes to a new canvas, so pixels already
// blurred are not read again.
Tuval Bulandir(const Tuval& kaynak)
{
    constexpr int blok = 7;
    return Tuval::Boya([&](int x, int y) {
        Color toplam = colors::clear;
        for (int i = 0; i < blok * blok; ++i)
            toplam = toplam + kaynak.Al(x + i % blok - blok / 2, y + i / blok - blok / 2);
        return toplam * (1.0f / (blok * blok));
    });
}

// Moves the colour 45% towards its own grey, then darkens it. Pure red has a grey of 0.3, so its
// red becomes 0.685 * 0.62 = 0.42 and its green and blue 0.08.
Color Soldur(Color renk)
{
    const float gri = 0.3f * renk.r + 0.59f * renk.g + 0.11f * renk.b;
    return lerp(renk, Color::grey(gri, renk.a), 0.45f).scaledRgb(0.62f);
}

struct Onbellek {
    std::map<std::string, Shared<Sprite>> onizleme;
    std::map<std::string, Shared<Sprite>> bulanik;
};

}  // namespace

Shared<Sprite> Onizleme(const Harita& harita)
{
    Shared<Sprite>& sprite = immortal<Onbellek>().onizleme[harita.id];
    // An empty slot means the map has not been painted yet. With `boy` pixels to a unit the sprite
    // is one unit wide.
    if (!sprite)
        sprite = Manzara(harita).SpriteYap(Filter::Point, boy);
    return sprite;
}

Shared<Sprite> BulanikOnizleme(const Harita& harita)
{
    Shared<Sprite>& sprite = immortal<Onbellek>().bulanik[harita.id];
    if (sprite)
        return sprite;
    const Shared<Texture> keskin = Onizleme(harita)->texture;
    Tuval tuval = Tuval::Boya([&](int x, int y) { return keskin->pixel(x, y); });
    // Each pass reaches 3 pixels, so three spread a colour up to 9 and soften the box shape. That
    // is some 600,000 pixel reads, which is why the result is kept.
    for (int gecis = 0; gecis < 3; ++gecis)
        tuval = Bulandir(tuval);
    tuval = Tuval::Boya([&](int x, int y) { return Soldur(tuval.Al(x, y)); });
    sprite = tuval.SpriteYap(Filter::Bilinear, Sprite::referencePixelsPerUnit);
    return sprite;
}

}  // namespace SonsuzHaritaVeri
