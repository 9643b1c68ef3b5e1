/*
 * Poses a mesh by shape keys and bones, for drawing, for measuring and for baking into a plain
 * mesh. Drawing and baking both start from `shapedMesh`, which applies the shape keys here;
 * `submit` then queues the bone matrices beside the mesh, while `bakePose` blends them into each
 * vertex itself. `bounds` joins a box for each bone, and `cullingBounds` makes a rougher estimate
 * from the first bone alone.
 */
#include "platform/render/detail/draw_queue.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace {

constexpr float fullShapeWeight = 100;
/// How much farther from its root bone than at rest a figure may reach.
constexpr float reachMargin = 1.5f;

void addShape(Mesh& mesh, const ShapeKey& key, float weight)
{
    // A weight of 50 adds half of each offset, and nothing limits it to 100. Vertices beyond the
    // key's offsets stay where they are.
    for (int i = 0; i < std::min(mesh.vertexCount(), countOf(key.offsets)); ++i)
        mesh.positions[i] += key.offsets[i] * (weight / fullShapeWeight);
}

void moveVertex(Mesh& mesh, int vertex, const Mat4& matrix)
{
    mesh.positions[vertex] = transformPoint(matrix, mesh.positions[vertex]);
    if (vertex < countOf(mesh.normals))
        mesh.normals[vertex] = normalized(transformVector(matrix, mesh.normals[vertex]));
}

}  // namespace

float SkinnedRenderer::shapeWeight(int key) const
{
    return key >= 0 && key < countOf(shapeWeights_) ? shapeWeights_[key] : 0;
}

void SkinnedRenderer::setShapeWeight(int key, float weight)
{
    // Keys in between that were never set start at 0. A negative key does not grow the list, and
    // `at` then throws.
    shapeWeights_.resize(std::max(countOf(shapeWeights_), key + 1));
    shapeWeights_.at(key) = weight;
}

Shared<Mesh> SkinnedRenderer::bakePose(BakedScale scale) const
{
    if (!mesh)
        return Mesh::create();
    auto baked = std::make_shared<Mesh>(shapedMesh());
    // At a world scale of 2, a point 1 from the origin of an unskinned mesh is shown 2 away. With
    // `LeftOut` the inverse divides that scale out again and bakes 1; otherwise it bakes 2.
    const Vec3 shownScale = scale == BakedScale::LeftOut ? object()->worldScale() : Vec3(1);
    const Mat4 fromWorld = inverse(placement(position(), rotation(), shownScale));
    for (int vertex = 0; vertex < baked->vertexCount(); ++vertex) {
        Mat4 toWorld = object()->worldMatrix();
        if (isSkinned()) {
            const BoneWeights& influence = mesh->skin.at(vertex);
            toWorld = Mat4(0);
            for (int i = 0; i < 4; ++i)
                toWorld += skinMatrix(influence.bones[i]) * influence.weights[i];
            // The corner element has summed up the weights, so dividing by it evens out influences
            // that add up to, say, 0.8 instead of 1.
            toWorld /= toWorld[3][3];
        }
        moveVertex(*baked, vertex, fromWorld * toWorld);
    }
    // The pose is in the vertices now; bones or shape keys left here could apply it twice, and
    // fixed bounds would describe the old shape.
    baked->skin.clear();
    baked->bindPoses.clear();
    baked->shapeKeys.clear();
    baked->fixedBounds.reset();
    baked->markChanged();
    return baked;
}

Bounds SkinnedRenderer::bounds() const
{
    if (fixedBounds || !isSkinned())
        return fixedBounds.value_or(mesh ? mesh->bounds() : Bounds())
            .transformed(object()->worldMatrix());

    // Starts out empty, because a default box would draw its own centre into the result.
    std::optional<Bounds> all;
    const auto boxes = mesh->boneBounds();
    for (int bone = 0; bone < countOf(boxes); ++bone) {
        if (!boxes[bone])
            continue;
        const Bounds box = boxes[bone]->transformed(boneMatrix(bone));
        if (all)
            all->include(box);
        else
            all = box;
    }
    return all.value_or(Bounds{.center = position()});
}

Bounds SkinnedRenderer::cullingBounds() const
{
    // The seen tests ask this of every figure in every frame, and most of a crowd is out of view.
    // Frozen bounds need the skin's own place, which is worked out here without being kept: kept,
    // the figure's next move would have to mark the skin stale again, reading it from memory.
    if (fixedBounds)
        return fixedBounds->transformed(object()->worldMatrixUnkept());
    if (!isSkinned())
        return bounds();
    const Mat4& root = boneMatrix(0);
    const Bounds atRest = mesh->bounds().transformed(mesh->bindPoses.front());
    const float scale =
        std::sqrt(std::max({lengthSquared(Vec3(root[0])), lengthSquared(Vec3(root[1])),
                            lengthSquared(Vec3(root[2]))}));
    // The length reaches from the root bone to the farthest corner at rest, so it holds however
    // the bone turns. A centre of (0, 1, 0) with extents (0.5, 1, 0.5) gives 2.12, and at scale 1
    // a half size of 3.18.
    return {Vec3(root[3]), Vec3(length(abs(atRest.center) + atRest.extents) * scale * reachMargin)};
}

void SkinnedRenderer::submit(DrawList& list)
{
    if (!mesh)
        return;
    if (!isSkinned())
        return submitMesh(list, shapedMesh(), object()->worldMatrix());

    // Taken before the bones are added, so that it is the index of this figure's first matrix in
    // the shared queue.
    const int firstBone = list.queue().boneCount();
    for (int bone = 0; bone < countOf(mesh->bindPoses); ++bone)
        list.queue().addBone(skinMatrix(bone));
    submitMesh(list, shapedMesh(), skinMatrix(0), firstBone);
}

bool SkinnedRenderer::isSkinned() const
{
    return mesh && !bones.empty() && !mesh->skin.empty() && !mesh->bindPoses.empty();
}

const Mat4& SkinnedRenderer::boneMatrix(int bone) const
{
    return (bone < countOf(bones) && bones[bone] ? bones[bone] : object())->worldMatrix();
}

const Mesh& SkinnedRenderer::shapedMesh() const
{
    if (std::ranges::all_of(shapeWeights_, [](float weight) { return weight == 0; }))
        return *mesh;
    if (!*morph_)
        *morph_ = std::make_shared<Morph>();

    Morph& morph = **morph_;
    if (morph.source != mesh || morph.weights != shapeWeights_) {
        morph.source = mesh;
        morph.weights = shapeWeights_;
        // Starts again from the unshaped mesh, or the offsets of earlier weights would add up.
        // This overwrites what an earlier call returned a reference to.
        morph.result = *mesh;
        for (int key = 0; key < countOf(mesh->shapeKeys); ++key)
            addShape(morph.result, mesh->shapeKeys[key], shapeWeight(key));
        morph.result.markChanged();
    }
    return morph.result;
}
