#include "content/weapons/gun_icon.h"

#include "content/weapons/gunsmith.h"

namespace weapons {
namespace {

using kit::Solid;

constexpr float margin = 2;

/// In pixels, with z leading away from the viewer.
Solid framed(const Gun& gun, Vec2 size)
{
    Solid whole = gun.body;
    for (const GunPart& part : gun.parts)
        whole += part.solid;
    whole = whole.turned(0, 90, 0).turned(-14, 0, 0).turned(0, 0, 6);
    const Bounds bounds = whole.bounds();
    const Vec2 fit = (size / 2.0f - margin) / Vec2(bounds.extents);
    return whole.at(-bounds.center).scaled(std::min(fit.x, fit.y)).at(Vec3(size / 2.0f, 0));
}

Color shade(const Solid::Corner& corner)
{
    const float light = dot(corner.normal, normalized(Vec3(-0.3f, 0.8f, -0.5f)));
    const float lit = 0.95f + 0.7f * light + 0.25f * corner.exposure;
    return corner.paint.color.scaledRgb(corner.paint.glow > 0 ? 1.25f : lit);
}

float signedArea(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void drawFace(const Solid::Face& face, Texture& picture, std::vector<float>& depths)
{
    const auto& [first, second, third] = face.corners;
    const Vec3 a = first.position, b = second.position, c = third.position;
    const float area = signedArea(a, b, c);
    if (area >= 0)
        return;
    const Int2 low = glm::max(Int2(glm::min(a, glm::min(b, c))), Int2(0));
    const Int2 high = glm::min(Int2(glm::max(a, glm::max(b, c))), picture.size() - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 p = Vec2(x, y) + 0.5f;
            const Vec3 share =
                Vec3(signedArea(p, b, c), signedArea(a, p, c), signedArea(a, b, p)) / area;
            const float depth = dot(share, Vec3(a.z, b.z, c.z));
            float& nearest = depths[y * picture.width() + x];
            if (std::min({share.x, share.y, share.z}) < 0 || depth >= nearest)
                continue;
            nearest = depth;
            const Color color =
                shade(first) * share.x + shade(second) * share.y + shade(third) * share.z;
            picture.setPixel(x, y, color.withAlpha(1));
        }
    }
}

}  // namespace

Shared<Texture> paintIcon(const Gun& gun, Int2 size)
{
    Texture picture(size.x, size.y);
    std::vector<float> depths(size.x * size.y, infinity);
    const Solid model = framed(gun, size);
    for (const Solid::Face& face : model.faces)
        drawFace(face, picture, depths);

    const auto covered = [&](int x, int y) { return picture.pixel(x, y).a > 0; };
    const Shared<Texture> icon = Texture::paint(size.x, size.y, [&](int x, int y) {
        const bool beside =
            covered(x - 1, y) || covered(x + 1, y) || covered(x, y - 1) || covered(x, y + 1);
        return beside && !covered(x, y) ? black : picture.pixel(x, y);
    });
    icon->filter = Filter::Point;
    icon->wrap = Wrap::Clamp;
    return icon;
}

}  // namespace weapons
