/*
 * Builds the quads of sprites and plain textures. Image::appendQuads settles the area, sprite and
 * fill amount, then hands a Cutter to the code for its mode. Shapes are described in fractions
 * from 0 to 1, and the Cutter maps them to the area and to the sprite alike, so a partly filled
 * image is uncovered rather than squeezed.
 */
#include "platform/ui/image.h"

#include "platform/render/texture.h"
#include "platform/ui/detail/quad.h"

using ui::detail::cornersOf;
using ui::detail::Quad;

namespace {

constexpr Rect whole{0, 0, 1, 1};

/// Cuts pieces out of an image. Points are fractions of its place and of its sprite.
struct Cutter {
    Rect area;
    const Sprite& sprite;
    Color color;
    std::vector<Quad>& quads;

    void add(const std::array<Vec2, 4>& ofArea, const std::array<Vec2, 4>& ofSprite) const
    {
        // A sprite's area is in texels, and dividing by the texture's size makes it fractions.
        // With no texture, 1 leaves it as it is.
        const Vec2 texels = sprite.texture ? Vec2(sprite.texture->size()) : Vec2(1);
        Quad quad{.corners = {}, .uvs = {}, .texture = sprite.texture, .color = color};
        for (size_t i = 0; i < quad.corners.size(); ++i) {
            quad.corners[i] = area.min() + area.size() * ofArea[i];
            quad.uvs[i] = (sprite.area.min() + sprite.area.size() * ofSprite[i]) / texels;
        }
        quads.push_back(std::move(quad));
    }

    void add(Rect ofArea, Rect ofSprite) const
    {
        // Drops the empty pieces left by a border of 0 or a fill of 0.
        if (ofArea.width > 0 && ofArea.height > 0)
            add(cornersOf(ofArea), cornersOf(ofSprite));
    }
};

/// The largest rectangle of this shape within `area`, drawn towards the pivot (the origin).
Rect fitted(Rect area, Vec2 shape)
{
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    // Keeps the pivot's relative place: an area from -100 to 100 fitted to a width of 100 starts
    // at -50.
    const Vec2 corner = area.min() / area.size() * size;
    return Rect::between(corner, corner + size);
}

void addSlices(const Cutter& cutter, float unitsPerTexel)
{
    const Vec4 border = cutter.sprite.border;
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    const Vec2 texels = cutter.sprite.area.size();
    // Opposite borders that would overlap share the room instead.
    const Vec2 share = unitsPerTexel / glm::max(cutter.area.size(), (low + high) * unitsPerTexel);
    // With borders of 10 at one unit to a texel, a width of 100 is cut at 0.1 and 0.9. A width of
    // 15 is cut at 0.5 twice, which leaves the middle no room.
    const Vec2 cuts[] = {Vec2(0), low * share, 1.0f - high * share, Vec2(1)};
    const Vec2 spriteCuts[] = {Vec2(0), low / texels, 1.0f - high / texels, Vec2(1)};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return Rect::between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            cutter.add(cell(cuts, x, y), cell(spriteCuts, x, y));
    }
}

/// A fan from the top, one triangle to an eighth of a turn so that none goes round a corner.
void addWedge(const Cutter& cutter, float turns, float direction)
{
    constexpr int slices = 8;
    const auto onEdge = [direction](float turn) {
        const Vec2 ray(std::sin(turn * tau) * direction, std::cos(turn * tau));
        // Dividing by the longer side pushes the ray out to the square's edge: no turn gives the
        // middle of the top, an eighth gives a corner.
        return ui::center + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // A fill of 0.3 takes three slices, the last from 0.25 to 0.3.
    for (int slice = 0; slice < ceilToInt(turns * slices); ++slice) {
        const float from = static_cast<float>(slice) / slices;
        const float to = std::min(from + 1.0f / slices, turns);
        const std::array triangle{ui::center, onEdge(from), onEdge(to), ui::center};
        cutter.add(triangle, triangle);
    }
}

}  // namespace

void Image::appendQuads(Rect area, float /*pixelsPerUnit*/, std::vector<Quad>& quads) const
{
    // Must come before fitted, which divides by the area's size.
    if (area.width <= 0 || area.height <= 0)
        return;
    if (keepAspect && sprite && mode != Mode::Sliced)
        area = fitted(area, sprite->area.size());
    const Cutter cutter{area, sprite ? *sprite : *Sprite::white(), color, quads};
    const float amount = clamp01(fillAmount);
    const float density = cutter.sprite.pixelsPerUnit * pixelsPerUnitMultiplier;
    switch (mode) {
    case Mode::Simple: cutter.add(whole, whole); break;
    // Twice the density makes the borders half as thick on the canvas.
    case Mode::Sliced: addSlices(cutter, Sprite::referencePixelsPerUnit / density); break;
    case Mode::FillHorizontal: cutter.add(Rect{0, 0, amount, 1}, Rect{0, 0, amount, 1}); break;
    case Mode::FillClockwise: addWedge(cutter, amount, 1); break;
    case Mode::FillAnticlockwise: addWedge(cutter, amount, -1); break;
    }
}

void TextureImage::appendQuads(Rect area, float /*pixelsPerUnit*/, std::vector<Quad>& quads) const
{
    // `uvRect` is in fractions of the texture already, so it goes in undivided.
    if (area.width > 0 && area.height > 0)
        quads.push_back({cornersOf(area), cornersOf(uvRect), texture, color});
}
