/*
 * Supplies a character's portrait and the blurred, dimmed version for the locked state. A portrait
 * is loaded from the resources or, failing that, painted by Portrait, whose constructor layers
 * background, figure and hat on one canvas in the character's colours. The locked look is computed
 * from whichever portrait was found. Both kinds are kept in maps by character id, so a sprite once
 * made is reused.
 */
#include "endless/loot/sonsuz_karakter.h"

#include "endless/arenas/icon_canvas.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

#include <map>

namespace SonsuzKarakter {
namespace {

constexpr int blurredSide = 48;
constexpr int blurPasses = 4;

std::map<std::string, Shared<Sprite>> portreler;
std::map<std::string, Shared<Sprite>> bulanik;

class Portrait {
public:
    // The order of the layers matters: later boxes cover earlier ones, and several hats paint over
    // the face that figure has drawn.
    explicit Portrait(const Karakter& k) : clothes_(k.giysiRengi), accent_(k.aksanRengi)
    {
        background(k.renk);
        figure(k.tenRengi);
        hat(k.sapkaTipi);
    }

    Shared<Sprite> sprite() const { return px_.sprite(IconCanvas::side); }

private:
    // Kutu takes the last column and row rather than a size, hence the - 1: x 19 with width 26
    // covers columns 19 to 44. Rows count upwards, with the clothes low and the hats high.
    void fill(int x, int y, int w, int h, Color c) { px_.Kutu(x, y, x + w - 1, y + h - 1, c); }

    /// A box and its mirror image on the other side of the face.
    void both(int x, int y, int w, int h, Color c)
    {
        fill(x, y, w, h, c);
        // On a canvas 64 wide, a box over columns 27 to 29 is mirrored onto 34 to 36.
        fill(IconCanvas::side - x - w, y, w, h, c);
    }

    void eyes(Color c) { both(27, 39, 3, 3, c); }

    void hood(int crown, int sideRow, int sideHeight)
    {
        // The crown starts at row 44 and the side strips reach up into it: with a sideRow of 36
        // and a height of 12 they end at row 47, so no gap shows between them.
        fill(21, 44, 22, crown, clothes_);
        both(21, sideRow, 3, sideHeight, clothes_);
    }

    void halo(int row, Vec2 radii, int stepDegrees)
    {
        // Plots single pixels round an ellipse. A step of 6 gives 60 points, and where the curve
        // is tight neighbours round to the same pixel.
        for (int degrees = 0; degrees < 360; degrees += stepDegrees) {
            const float angle = float(degrees) * degToRad;
            px_.N(32 + icon_art::nearest(radii.x * std::cos(angle)),
                  row + icon_art::nearest(radii.y * std::sin(angle)), accent_);
        }
    }

    void background(Color theme)
    {
        // The theme is multiplied by a dark ramp, from 0.1 in the bottom row to almost 0.23 in the
        // top one, with slightly more blue. The figure therefore stands out against a bright theme
        // too.
        for (int y = 0; y < IconCanvas::side; ++y) {
            const float t = float(y) / IconCanvas::side;
            fill(0, y, IconCanvas::side, 1,
                 theme.withAlpha(1) * Color{0.1f + 0.13f * t, 0.1f + 0.13f * t, 0.1f + 0.16f * t});
        }
    }

    void figure(Color skin)
    {
        fill(19, 4, 26, 26, clothes_);
        fill(19, 4, 26, 3, clothes_.scaledRgb(0.7f));
        fill(29, 24, 6, 6, accent_);
        // The neck covers rows 28 to 31, over the top of the clothes and the accent, and the face
        // then covers its last row.
        fill(28, 28, 8, 4, skin.scaledRgb(0.85f));
        fill(23, 31, 18, 18, skin);
        fill(23, 31, 18, 2, {0, 0, 0, 0.3f});
        eyes({0.08f, 0.07f, 0.09f});
    }

    void hat(int style)
    {
        // The position in this table is the meaning of sapkaTipi: 1 is cowl and 13 is magnetCap.
        // Inserting an entry anywhere but at the end changes the hats of existing characters. Zero
        // and values outside the table leave the head bare.
        static constexpr std::array hats = {
            &Portrait::cowl,      &Portrait::brimmedHat, &Portrait::ironCap,
            &Portrait::helmet,    &Portrait::clockHalo,  &Portrait::skullMask,
            &Portrait::topHat,    &Portrait::horns,      &Portrait::assassinMask,
            &Portrait::emptyHood, &Portrait::saintHalo,  &Portrait::goggles,
            &Portrait::magnetCap};
        if (style >= 1 && style <= std::ssize(hats))
            (this->*hats[std::size_t(style - 1)])();
    }

    void cowl()
    {
        hood(8, 36, 12);
        fill(23, 42, 18, 4, {0, 0, 0, 0.55f});
        eyes(accent_);
    }

    void brimmedHat()
    {
        fill(17, 47, 30, 3, clothes_.scaledRgb(0.8f));
        fill(24, 50, 16, 8, clothes_);
        fill(24, 50, 16, 2, accent_);
    }

    void ironCap()
    {
        fill(22, 45, 20, 6, {0.42f, 0.42f, 0.46f});
        fill(26, 51, 12, 5, {0.52f, 0.52f, 0.56f});
        fill(22, 45, 20, 2, accent_);
    }

    void helmet()
    {
        fill(22, 45, 20, 8, {0.3f, 0.34f, 0.24f});
        both(19, 38, 4, 8, {0.24f, 0.28f, 0.2f});
        fill(22, 51, 20, 2, accent_);
    }

    void clockHalo()
    {
        fill(24, 45, 16, 4, {0.3f, 0.26f, 0.22f});
        halo(53, {13, 5}, 6);
        fill(31, 51, 2, 5, accent_);
        fill(31, 53, 5, 2, accent_);
    }

    void skullMask()
    {
        hood(8, 36, 12);
        fill(24, 33, 16, 14, {0.86f, 0.84f, 0.78f});
        // The mask has just covered the eyes that figure painted, so the sockets are drawn
        // afterwards.
        both(27, 39, 4, 4, {0.06f, 0.05f, 0.07f});
        fill(30, 34, 2, 3, {0.06f, 0.05f, 0.07f});
        fill(27, 33, 10, 1, {0.3f, 0.28f, 0.26f});
    }

    void topHat()
    {
        fill(20, 46, 24, 3, {0.1f, 0.09f, 0.12f});
        fill(25, 49, 14, 10, {0.14f, 0.12f, 0.16f});
        fill(25, 51, 14, 2, accent_);
    }

    void horns()
    {
        fill(24, 45, 16, 5, clothes_);
        both(20, 48, 4, 9, {0.78f, 0.72f, 0.6f});
        both(18, 55, 4, 4, {0.86f, 0.82f, 0.7f});
    }

    void assassinMask()
    {
        fill(22, 44, 20, 8, {0.11f, 0.11f, 0.14f});
        fill(23, 34, 18, 6, {0.11f, 0.11f, 0.14f});
        fill(23, 40, 18, 3, {0.86f, 0.24f, 0.28f});
        // The red band fills rows 40 to 42 and hides most of the eyes, which is why they are
        // painted again, now in the accent.
        eyes(accent_);
    }

    void emptyHood()
    {
        hood(9, 34, 14);
        fill(24, 33, 16, 13, {0.05f, 0.05f, 0.08f});
        fill(28, 40, 2, 2, accent_);
        fill(35, 40, 2, 2, accent_);
    }

    void saintHalo()
    {
        fill(24, 44, 16, 5, {0.6f, 0.56f, 0.44f});
        halo(56, {12, 4}, 5);
    }

    void goggles()
    {
        hood(8, 37, 11);
        both(24, 38, 7, 6, {0.1f, 0.12f, 0.12f});
        both(25, 39, 5, 4, accent_);
        // The bridge fills the two columns, 31 and 32, that the mirrored lenses leave free on a
        // canvas 64 wide.
        fill(31, 40, 2, 2, Color::grey(0.3f));
    }

    void magnetCap()
    {
        fill(22, 45, 20, 6, clothes_);
        fill(18, 45, 6, 2, clothes_.scaledRgb(0.7f));
        fill(27, 56, 11, 3, accent_);
        // The two poles hang under the bar at rows 56 to 58 and line up with its ends, columns 27
        // and 37.
        for (const int x : {27, 34}) {
            fill(x, 51, 4, 7, accent_);
            fill(x, 51, 4, 2, {0.9f, 0.25f, 0.25f});
        }
    }

    IconCanvas px_;
    Color clothes_;
    Color accent_;
};

// Averages the 5 by 5 pixels round each point. Coordinates past the border are clamped to it, so
// there are 25 samples even in a corner and the fixed weight of 1/25 holds. The source must be
// blurredSide pixels square, as the clamping assumes.
Shared<Texture> boxBlurred(const Texture& source)
{
    return Texture::paint(blurredSide, blurredSide, [&source](int x, int y) {
        Color sum = colors::clear;
        for (int j = y - 2; j <= y + 2; ++j)
            for (int i = x - 2; i <= x + 2; ++i)
                sum =
                    sum + source.pixel(clamp(i, 0, blurredSide - 1), clamp(j, 0, blurredSide - 1));
        return sum * (1.0f / 25);
    });
}

// Moves the colour 32% towards its own grey, then keeps 66% of that over a dark blue tint. White
// ends near 0.69 with blue at 0.70, and black near 0.03, so contrast shrinks but shapes remain.
Color dimmed(Color c)
{
    const Color greyed = lerp(c, Color::grey(0.3f * c.r + 0.59f * c.g + 0.11f * c.b), 0.32f);
    return lerp(Color{0.1f, 0.1f, 0.13f}, greyed, 0.66f).withAlpha(1);
}

Shared<Sprite> lockedLook(const Texture& portrait)
{
    Shared<Texture> texture = portrait.resized(blurredSide, blurredSide);
    // Every pass reads the previous texture and paints a new one, so blurred pixels do not leak
    // into their own pass. Four passes of radius 2 spread a pixel over up to 8 on each side.
    for (int pass = 0; pass < blurPasses; ++pass)
        texture = boxBlurred(*texture);
    // By now the texture is one that boxBlurred painted, so editing it in place leaves the cached
    // portrait untouched.
    for (Pixel& pixel : texture->editPixels())
        pixel = Pixel::from(dimmed(pixel.color()));
    // Clamping keeps filtering at an edge from mixing in the opposite edge.
    texture->wrap = Wrap::Clamp;
    texture->mipmaps = false;
    return Sprite::create(texture, blurredSide);
}

}  // namespace

Shared<Sprite> Portre(const Karakter* k)
{
    if (!k)
        return nullptr;
    // The lookup inserts an empty entry for a new id, and since this is a reference, the
    // assignments below fill the cache itself.
    Shared<Sprite>& sprite = portreler[k->id];
    if (!sprite)
        sprite = resources::load<Sprite>(std::string("KarakterPortre/") + k->id);
    if (!sprite)
        sprite = Portrait(*k).sprite();
    return sprite;
}

Shared<Sprite> BulanikPortre(const Karakter* k)
{
    if (!k)
        return nullptr;
    Shared<Sprite>& sprite = bulanik[k->id];
    // Portre writes to the other map, so the reference held here stays valid during the call.
    if (!sprite)
        sprite = lockedLook(*Portre(k)->texture);
    return sprite;
}

}  // namespace SonsuzKarakter
