#include "platform/ui/detail/paint.h"

#include "platform/render/draw_list.h"
#include "platform/render/overlay.h"
#include "platform/scene/frame.h"

namespace ui::detail {
namespace {

constexpr float faintestAlpha = 0.5f / 255;
/// Of a pixel: what the floats leave of places that were laid out whole pixels apart.
constexpr float wholeSlop = 0.01f;

/// Glyphs that stand whole pixels apart move together onto the pixels, by the shift that puts the
/// first one there: rounding each on its own would now and then open one gap a pixel wider. Any
/// other rounds on its own.
void place(std::span<Quad> quads, const Placement& placement)
{
    for (Quad& quad : quads) {
        for (Vec2& corner : quad.corners)
            corner = placement.toScreen(corner);
    }
    const auto first = std::ranges::find(quads, true, &Quad::snapsToPixels);
    const bool upright = placement.matrix[0].y == 0;
    if (first == quads.end() || !upright)
        return;
    const Vec2 start = first->corners[0];
    const Vec2 together = floor(start + 0.5f) - start;
    for (Quad& quad : quads) {
        if (!quad.snapsToPixels)
            continue;
        const Vec2 apart = quad.corners[0] - start;
        const glm::bvec2 whole = lessThan(abs(apart - round(apart)), Vec2(wholeSlop));
        const Vec2 alone = floor(quad.corners[0] + 0.5f) - quad.corners[0];
        const Vec2 shift(whole.x ? together.x : alone.x, whole.y ? together.y : alone.y);
        for (Vec2& corner : quad.corners)
            corner += shift;
    }
}

/// In whole pixels, so that the copy is as sharp as the original, and never rounded away.
Vec2 edgeShift(Vec2 offset, const Placement& placement)
{
    const Vec2 pixels(placement.matrix * Vec3(offset, 0));
    return glm::sign(pixels) * glm::max(round(abs(pixels)), Vec2(1));
}

void appendCopy(std::span<const Quad> shape, Color color, Vec2 shift, std::vector<Quad>& quads)
{
    for (Quad copy : shape) {
        for (Vec2& corner : copy.corners)
            corner += shift;
        copy.color = color.withAlpha(color.a * copy.color.a);
        quads.push_back(std::move(copy));
    }
}

void appendEdges(const Graphic& graphic, const Placement& placement, std::span<const Quad> shape,
                 std::vector<Quad>& quads)
{
    if (const auto& shadow = graphic.shadow)
        appendCopy(shape, shadow->color, edgeShift(shadow->offset, placement), quads);
    // Straight out as well as along the diagonals: a stroke one pixel wide would otherwise show
    // its end bare between two diagonal copies.
    static constexpr Vec2 around[] = {{-1, -1}, {-1, 1}, {1, 1},  {1, -1},
                                      {-1, 0},  {1, 0},  {0, -1}, {0, 1}};
    if (const auto& outline = graphic.outline) {
        const std::size_t first = quads.size();
        for (const Vec2 toward : around) {
            appendCopy(shape, outline->color, edgeShift(outline->offset * toward, placement),
                       quads);
        }
        groupByTexture(std::span(quads).subspan(first));
    }
}

/// One material for each texture, so that all the world's texts can share a draw call.
struct WorldMaterials {
    std::vector<Shared<Material>> list;
};

void dropUnusedMaterials()
{
    std::erase_if(immortal<WorldMaterials>().list, [](const Shared<Material>& material) {
        const std::weak_ptr texture = material->texture();
        return texture.use_count() == 1;
    });
}

const Material& materialFor(const Shared<Texture>& texture)
{
    std::vector<Shared<Material>>& list = immortal<WorldMaterials>().list;
    if (const auto found = std::ranges::find(list, texture, &Material::texture);
        found != list.end())
        return **found;
    frame::addSystem(Stage::Layout, dropUnusedMaterials);
    Material& material = *list.emplace_back(Material::sprite());
    material.setTexture(texture);
    material.fogged = false;
    return material;
}

}  // namespace

void groupByTexture(std::span<Quad> quads)
{
    std::ranges::stable_sort(quads, {}, [](const Quad& quad) { return quad.texture.get(); });
}

void paint(const Graphic& graphic, const Surroundings& here, std::vector<Quad>& quads)
{
    const Color fade = graphic.tint.withAlpha(graphic.tint.a * here.alpha);
    const float pixelsPerUnit = here.placement.pixelsPerUnit();
    if (graphic.color.a * fade.a < faintestAlpha || !(pixelsPerUnit > 0))
        return;

    std::vector<Quad> shape;
    graphic.appendQuads(here.placement.area, pixelsPerUnit, shape);
    place(shape, here.placement);
    for (Quad& quad : shape) {
        quad.color = quad.color.withAlpha(clamp01(quad.color.a)) * fade;
    }
    groupByTexture(shape);
    appendEdges(graphic, here.placement, shape, quads);
    std::ranges::move(shape, std::back_inserter(quads));
}

void paintCanvases(OverlayBatch& batch)
{
    std::vector<Quad> quads;
    const GraphicVisitor draw = [&](const Graphic& graphic, const Surroundings& here) {
        quads.clear();
        paint(graphic, here, quads);
        batch.clip = here.clip;
        for (const Quad& quad : quads) {
            std::array<OverlayVertex, 4> corners;
            for (size_t i = 0; i < corners.size(); ++i)
                corners[i] = {quad.corners[i], quad.uvs[i], quad.color};
            batch.addQuads(quad.texture.get(), corners);
        }
    };
    for (const Ref<Canvas>& canvas : runningCanvases())
        forEachGraphic(*canvas, draw);
    batch.clip.reset();
}

void submitQuads(DrawList& list, const Mat4& toWorld, std::span<const Quad> quads)
{
    std::vector<DrawVertex> run;
    for (size_t index = 0; index < quads.size(); ++index) {
        const Quad& quad = quads[index];
        for (size_t i = 0; i < quad.corners.size(); ++i)
            run.push_back(
                {transformPoint(toWorld, Vec3(quad.corners[i], 0)), quad.uvs[i], quad.color});
        if (index + 1 == quads.size() || quads[index + 1].texture != quad.texture) {
            list.addQuads(materialFor(quad.texture ? quad.texture : Texture::white()), run);
            run.clear();
        }
    }
}

}  // namespace ui::detail
