/*
 * Paints two small icons pixel by pixel and hands them out as shared sprites. Each is painted on
 * the first request and then held in a function-local static, so later callers get the same
 * picture.
 */
#include "endless/arenas/sonsuz_ikonlar.h"

#include "endless/arenas/icon_canvas.h"
#include "platform/ui/builder.h"

namespace SonsuzIkonlar {
namespace {

using icon_art::rgb;

constexpr int badgeHeight = 44;

Shared<Sprite> paintSkull()
{
    constexpr Color bone = rgb(238, 236, 224);
    constexpr Color dark = rgb(12, 10, 10);
    IconCanvas px;
    px.ellipse(32, 38, 20, 19, bone);
    px.Kutu(24, 12, 40, 22, bone);
    px.Daire(24, 40, 5.5f, dark);
    px.Daire(40, 40, 5.5f, dark);
    px.Ucgen(32, 28, 6, dark);
    for (const int x : {26, 30, 34, 38})
        px.Kutu(x, 12, x, 21, dark);
    return px.sprite();
}

Shared<Sprite> paintBadge()
{
    IconCanvas px(badgeHeight);
    const auto plate = [&px](float radius, Color color) {
        px.fillWhere(
            [=](int x, int y) {
                // A pixel is filled when it lies within the radius of the rectangle 9..54 by
                // 9..34, which rounds the corners. Radius 9 reaches x 0..63 and y 0..43; 6.5
                // leaves a darker rim.
                return lengthSquared(Vec2(x - clamp(x, 9, 54), y - clamp(y, 9, 34))) <=
                       square(radius);
            },
            color);
    };
    plate(9, rgb(120, 70, 8));
    plate(6.5f, rgb(255, 196, 54));
    for (int y = 10; y <= 33; ++y) {
        // Rows widen towards the middle, so the triangle points right: 0 extra pixels at y = 10,
        // 19 at y = 21 and 22, 0 at y = 33.
        const int width = icon_art::nearest(20 * (1 - std::abs(float(y) - 21.5f) / 11.5f));
        px.Kutu(24, y, 24 + width, y, rgb(38, 22, 6));
    }
    return px.sprite();
}

}  // namespace

Shared<Sprite> KuruKafa()
{
    static const Shared<Sprite> skull = paintSkull();
    return skull;
}

Shared<Sprite> Reklam()
{
    static const Shared<Sprite> badge = paintBadge();
    return badge;
}

Ref<Object> ReklamIkonuEkle(Ref<Object> buton, float boy)
{
    const auto badge = ui::image(buton, "ReklamIkon", Reklam())
                           .pin(ui::left)
                           .at(16, 0)
                           .size(boy * IconCanvas::side / badgeHeight, boy)
                           .keepAspect()
                           .untouchable();
    return badge.object();
}

}  // namespace SonsuzIkonlar
