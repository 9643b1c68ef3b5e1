/*
 * Turns what one camera sees, and what can shade it, into instanced batches for the shadow map,
 * the solid surfaces and the see-through ones. `gather` drops the last camera's state; `admit`
 * then sets the origin that the following `addMesh` and `addTriangles` calls copy into their
 * draws. Those calls fill unsorted lists, from which `sort` orders pointers to the draws and
 * `merge` copies instances and indices out again, so that draws with equal keys lie side by side
 * and share a call. Batches point into the order lists, and these into the list of draws, so a
 * batch lasts only until the next `gather`.
 */
#include "platform/render/detail/draw_queue.h"

#include "platform/render/detail/loose_draws.h"
#include "platform/render/detail/running.h"
#include "platform/render/static_batch.h"

#include <bit>
#include <stdexcept>
#include <tuple>

namespace gpu {
namespace {

/// Wide enough that two different draws never meet by chance.
class Hash {
public:
    std::size_t value() const { return value_; }

    template <class... Values>
    Hash& add(const Values&... values)
    {
        (addOne(values), ...);
        return *this;
    }

private:
    void mix(std::uint64_t bits)
    {
        // Multiplying by an odd number loses no bits but carries them only upwards; the shift
        // below brings the high ones back down. Each step builds on the last, so the order of the
        // values counts.
        value_ = (value_ ^ bits) * 0x9e3779b97f4a7c15;
        value_ ^= value_ >> 29;
    }

    template <class Value>
        requires std::is_integral_v<Value> || std::is_enum_v<Value>
    void addOne(Value number)
    {
        mix(static_cast<std::uint64_t>(number));
    }

    void addOne(const void* address) { mix(reinterpret_cast<std::uintptr_t>(address)); }
    // Hashes the bits, so 0.0 and -0.0 differ; such draws merely fail to merge.
    void addOne(float number) { mix(std::bit_cast<std::uint32_t>(number)); }
    void addOne(Vec4 vector) { add(vector.x, vector.y, vector.z, vector.w); }
    void addOne(Color color) { addOne(color.rgba()); }
    // Textures match only when they are the same object, whatever their pixels.
    void addOne(const Shared<Texture>& texture) { addOne(texture.get()); }

    void addOne(const Properties* properties)
    {
        // A missing layer adds nothing, and so hashes like an empty one.
        if (!properties)
            return;
        for (const auto& [property, value] : properties->entries()) {
            if (property == Property::baseColor || property == Property::emissionColor)
                continue;
            // The id goes in with the value, so that one number held by two different properties
            // gives two hashes.
            addOne(property.id());
            std::visit([this](const auto& held) { addOne(held); }, value);
        }
    }

    std::uint64_t value_ = 1;
};

/// Leaves out the base and emission colours, which each instance carries.
Hash hashOf(const Look& look)
{
    const Material& material = *look.material;
    // Passed as properties, the material goes in by its values and not by its address, so two
    // materials with equal settings can share a call.
    return Hash()
        .add(material.shader().get(), material.blend, material.cull, material.depthTest,
             material.fogged)
        .add(static_cast<const Properties*>(&material), look.overrides, look.slotOverrides);
}

Color colorOf(const Look& look, Property property)
{
    // A property that is not set, or that holds something other than a colour, gives clear.
    const Color* color = std::get_if<Color>(look.find(property));
    return color ? *color : colors::clear;
}

Rows rowsOf(const Mat4& matrix)
{
    // glm stores columns, so transposing makes each row a column, and the conversion keeps the
    // first three. A move by (5, 6, 7) becomes (1, 0, 0, 5), (0, 1, 0, 6), (0, 0, 1, 7). The
    // fourth row is lost, so it must be (0, 0, 0, 1).
    return Rows(transpose(matrix));
}

bool isMirroring(const MeshInstance& instance)
{
    // A scale of (-1, 1, 1) gives -1 and mirrors; (-1, -1, 1) gives 1, being only a half turn.
    return determinant(glm::mat3(instance.matrix)) < 0;
}

/// Light adds up in any order, so additive draws go last and keep together.
auto backToFront(const Draw* draw)
{
    const bool additive = draw->look.material->blend == Blend::Additive;
    const int sortingOrder = draw->origin.renderer ? draw->origin.renderer->sortingOrder : 0;
    // Distances are negated so that 10 comes before 3. Additive draws compare by key first, which
    // brings equal ones together to be merged; the others put 0 there and go on to distance. Ties
    // fall to the address, which is the order of adding.
    return std::tuple(draw->queue, sortingOrder, additive, additive ? draw->key : 0,
                      -draw->distance, draw);
}

}  // namespace

const PropertyValue* Look::find(Property property) const
{
    // The slot's overrides win over the renderer's, and those over the material's own value.
    for (const Properties* layer : {slotOverrides, overrides}) {
        if (const PropertyValue* value = layer ? layer->find(property) : nullptr)
            return value;
    }
    return material->find(property);
}

bool Draw::receivesShadows() const
{
    return origin.renderer && origin.renderer->receivesShadows;
}

void DrawQueue::gather(const Camera& camera, const Frustum& view,
                       const std::optional<Frustum>& shadowMap)
{
    clear();
    eye_ = camera.position();
    mask_ = camera.cullingMask;
    view_ = view;
    shadowMap_ = shadowMap;
    for (const ViewModel* viewModel : running().viewModels)
        findViewModels(*viewModel->object());
    // `admit` looks renderers up by binary search, so this must be sorted before anything is
    // submitted.
    std::ranges::sort(viewModels_);

    DrawList list(camera, *this);
    for (StaticBatch* batch : running().batches)
        contain("A static batch", [&] { batch->submit(list); });
    for (Renderer* renderer : running().renderers) {
        contain(renderer->object()->name, [&] {
            // `admit` must come first: it sets the origin that the submitted draws take over.
            if (admit(*renderer, renderer->cullingBounds()))
                renderer->submit(list);
        });
    }
    // Forgets the last renderer. Loose draws thus count as in view, stay out of the shadow map and
    // have no overrides.
    origin_ = {};
    const LooseDraws& loose = looseDraws();
    for (const LooseDraws::Entry& draw : loose.draws) {
        if (!layers::contains(mask_, draw.layer))
            continue;
        // The copies of one draw may reach far and wide, as the links of a long chain do: each
        // is left out by its own bounds.
        const Bounds shape = draw.mesh->bounds();
        looseInView_.clear();
        for (const MeshInstance& copy :
             std::span(loose.instances).subspan(draw.firstInstance, draw.instanceCount)) {
            if (view_.overlaps(shape.transformed(copy.matrix)))
                looseInView_.push_back(copy);
        }
        // The copies are taken over at once, so the list can be reused for the next draw. An empty
        // list adds nothing.
        addMesh(*draw.mesh, draw.subMesh, *draw.material, looseInView_);
    }
    // Must wait until every draw is in, since it keeps pointers into `draws_`, which moves as it
    // grows.
    sort();
}

bool DrawQueue::admit(const Renderer& renderer, const Bounds& bounds, bool withOverrides)
{
    // This leaves `origin_` as the previous renderer set it, so a caller told false must add no
    // draws.
    if (!layers::contains(mask_, renderer.object()->layer()))
        return false;
    const bool viewModel = std::ranges::binary_search(viewModels_, &renderer);
    // A view model counts as in view wherever its bounds lie, and never goes into the shadow map.
    origin_ = {.renderer = &renderer,
               .bounds = bounds,
               .inView = viewModel || view_.overlaps(bounds),
               .inShadowMap = !viewModel && renderer.castsShadows && shadowMap_ &&
                              shadowMap_->overlaps(bounds),
               .viewModel = viewModel,
               .overrides = withOverrides};
    return origin_.inView || origin_.inShadowMap;
}

void DrawQueue::addMesh(const Mesh& mesh, int subMesh, const Material& material,
                        std::span<const MeshInstance> copies, int firstBone)
{
    if (subMesh < 0 || subMesh >= countOf(mesh.subMeshes) || mesh.subMeshes[subMesh].empty())
        return;
    Draw draw = startDraw(material, subMesh);
    draw.mesh = &mesh;
    draw.subMesh = subMesh;
    draw.skinned = firstBone >= 0;
    // Mirroring is left to the picture's key, so in the shadow map mirrored and plain copies share
    // a call.
    draw.shapeKey = Hash().add(&mesh, subMesh, draw.skinned).value();

    // Mirrored copies wind the other way, so each stretch of them is a draw of its own.
    while (!copies.empty()) {
        draw.mirrored = isMirroring(copies.front());
        // Finds the first copy that winds unlike the front one, so each round takes at least one.
        // Two plain, one mirrored and one plain copy make draws of 2, 1 and 1 instances.
        const auto end = std::ranges::find(copies, !draw.mirrored, isMirroring);
        finishDraw(draw, {copies.begin(), end}, firstBone);
        copies = {end, copies.end()};
    }
}

void DrawQueue::addTriangles(const Material& material, std::span<const DrawVertex> corners,
                             std::span<const int> triangles)
{
    if (triangles.empty() || !origin_.inView)
        return;
    Draw draw = startDraw(material, 0);
    draw.origin.inShadowMap = false;
    draw.firstIndex = countOf(unsortedIndices_);
    draw.indexCount = countOf(triangles);
    // Merged triangles are one instance, so they must agree on its colours.
    draw.shapeKey = Hash()
                        .add(colorOf(draw.look, Property::baseColor), material.emissive,
                             colorOf(draw.look, Property::emissionColor))
                        .value();
    for (const int index : triangles) {
        if (index < 0 || index >= countOf(corners))
            throw std::out_of_range("A triangle names a vertex that is not there");
        // Indices are rebased onto the shared vertex list: with 40 vertices queued, index 2
        // becomes 42. The corners must therefore be appended only after this loop.
        unsortedIndices_.push_back(countOf(vertices) + index);
    }
    for (const DrawVertex& corner : corners)
        vertices.push_back({corner.position, corner.normal, Vec3(corner.uv, 0), corner.color});
    const MeshInstance inPlace;
    finishDraw(draw, {&inPlace, 1}, 0);
}

void DrawQueue::addBone(const Mat4& matrix)
{
    // The new bone's index is what `boneCount` gave before the call.
    bones.push_back(rowsOf(matrix));
}

void DrawQueue::clear()
{
    const auto clearAll = [](auto&... lists) { (lists.clear(), ...); };
    clearAll(shadowBatches, solidBatches, clearBatches, instances, vertices, indices, bones);
    clearAll(viewModels_, draws_, unsortedInstances_, unsortedIndices_, looseInView_);
    clearAll(shadowOrder_, solidOrder_, clearOrder_);
}

void DrawQueue::findViewModels(const Object& object)
{
    for (const Component* component : object.componentsView()) {
        // Only these two kinds count; any other renderer under a view model is culled by its
        // bounds as usual.
        if (dynamic_cast<const MeshRenderer*>(component) ||
            dynamic_cast<const SkinnedRenderer*>(component))
            viewModels_.push_back(static_cast<const Renderer*>(component));
    }
    for (const Object* child : object.childrenView()) {
        if (child->isActiveSelf())
            findViewModels(*child);
    }
}

Draw DrawQueue::startDraw(const Material& material, int slot) const
{
    Draw draw{.origin = origin_, .look = {&material}};
    draw.queue = material.queue.value_or(material.isTransparent() ? Material::transparentQueue
                                                                  : Material::opaqueQueue);
    // Only narrows what `admit` found: a material that blends is kept out of the shadow map.
    draw.origin.inShadowMap &= material.blend == Blend::Opaque;
    if (const Renderer* renderer = origin_.renderer) {
        if (origin_.overrides)
            draw.look = {&material, &renderer->overrides, renderer->findSlotOverrides(slot)};
        draw.distance = distance(eye_, origin_.bounds.center) + renderer->sortBias;
    } else {
        // Without a renderer there is no distance to go by. Infinity puts such draws behind nearer
        // solid ones of their queue, and in front of the order when sorting from back to front.
        draw.distance = infinity;
    }
    return draw;
}

void DrawQueue::finishDraw(Draw draw, std::span<const MeshInstance> copies, int firstBone)
{
    // Holds whatever must be the same throughout one call of the picture. Colours and placements
    // are missing because they travel in the instances.
    draw.key = hashOf(draw.look)
                   .add(draw.shapeKey, draw.mirrored, draw.queue, draw.receivesShadows(),
                        draw.origin.viewModel)
                   .value();
    draw.firstInstance = countOf(unsortedInstances_);
    draw.instanceCount = countOf(copies);
    const Color color = colorOf(draw.look, Property::baseColor);
    const Color emission =
        draw.look.material->emissive ? colorOf(draw.look, Property::emissionColor) : colors::black;
    for (const MeshInstance& copy : copies)
        unsortedInstances_.push_back(
            {rowsOf(copy.matrix), color * copy.color, emission.rgb(), float(firstBone)});
    draws_.push_back(draw);
}

void DrawQueue::sort()
{
    for (const Draw& draw : draws_) {
        if (draw.origin.inShadowMap)
            shadowOrder_.push_back(&draw);
        // Queue 2500 is still solid and 2501 is not. A draw may be in the shadow order as well.
        if (draw.origin.inView)
            (draw.queue > lastSolidQueue ? clearOrder_ : solidOrder_).push_back(&draw);
    }
    std::ranges::sort(shadowOrder_, {}, &Draw::shapeKey);
    // Within a key the nearest comes first, which makes `first()` the nearest draw of its batch
    // below.
    std::ranges::sort(solidOrder_, {},
                      [](const Draw* it) { return std::tuple(it->key, it->distance, it); });
    std::ranges::sort(clearOrder_, {}, backToFront);
    merge(shadowOrder_, &Draw::shapeKey, shadowBatches);
    merge(solidOrder_, &Draw::key, solidBatches);
    // Only neighbours merge, so the order from back to front survives: keys A, B, A at distances
    // 10, 7 and 3 stay three batches.
    merge(clearOrder_, &Draw::key, clearBatches);

    // Small and near things first: what they hide is then never shaded.
    std::ranges::sort(solidBatches, {}, [](const Batch& batch) {
        const Draw& nearest = batch.first();
        // A thing at distance 5 with extents of length 1 scores 6, and goes before one at 3 with
        // extents of length 10, which scores 13.
        return std::tuple(nearest.queue, nearest.distance + length(nearest.origin.bounds.extents),
                          &nearest);
    });
}

void DrawQueue::merge(const Order& order, std::size_t Draw::* key, std::vector<Batch>& batches)
{
    for (auto begin = order.begin(); begin != order.end();) {
        const auto end = std::find_if(begin, order.end(),
                                      [&](const Draw* it) { return it->*key != (*begin)->*key; });
        Batch batch{.draws = {begin, end},
                    .firstInstance = countOf(instances),
                    .firstIndex = countOf(indices)};
        for (const Draw* draw : batch.draws) {
            // Each mesh draw brings its own instances, but merged triangles share the first one's.
            // Mesh draws of 2, 1 and 1 copies give 4 instances and no indices; triangle draws of 6
            // and 9 indices give 1 instance and 15 indices.
            if (draw->mesh || draw == *begin)
                instances.insert(instances.end(), &unsortedInstances_[draw->firstInstance],
                                 &unsortedInstances_[draw->firstInstance] + draw->instanceCount);
            const auto own =
                std::span(unsortedIndices_).subspan(draw->firstIndex, draw->indexCount);
            indices.insert(indices.end(), own.begin(), own.end());
        }
        batch.instanceCount = countOf(instances) - batch.firstInstance;
        batch.indexCount = countOf(indices) - batch.firstIndex;
        batches.push_back(batch);
        begin = end;
    }
}

}  // namespace gpu
