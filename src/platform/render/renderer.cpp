/*
 * Keeps the running renderers and view models in shared lists, tests renderers against camera
 * views, and passes a mesh's sub-meshes to the draw queue by material slot. Each renderer
 * remembers its own index in the list, so it can leave without a search. Leaving moves another
 * renderer, so the list's order means nothing.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/detail/draw_queue.h"
#include "platform/render/detail/running.h"
#include "platform/render/draw_list.h"

void Renderer::setMaterial(Shared<Material> material)
{
    if (materials.empty())
        materials.emplace_back();
    materials.front() = std::move(material);
}

Shared<Material> Renderer::ownMaterial(int slot)
{
    // Asking for slot 2 of a single material makes three slots, and the one between stays empty.
    materials.resize(std::max(countOf(materials), slot + 1));
    owned_->resize(materials.size());
    Shared<Material>& material = materials.at(slot);
    // `owned_` remembers the copy made here. If the slot still holds it, it is returned as it is;
    // if another material was assigned since, that one is copied afresh. The pointer is weak, so
    // it does not keep a replaced copy alive.
    if (!material || (*owned_)[slot].lock() != material) {
        material = (material ? material : Material::standard())->copy();
        (*owned_)[slot] = material;
    }
    return material;
}

Properties& Renderer::slotOverrides(int slot)
{
    // Never shrinks. A reference handed out earlier holds until the list grows, and sizing it for
    // all materials at once makes that rarer.
    slotOverrides_.resize(std::max({countOf(slotOverrides_), countOf(materials), slot + 1}));
    return slotOverrides_.at(slot);
}

const Properties* Renderer::findSlotOverrides(int slot) const
{
    // A set that was made but holds no values counts as none.
    const bool has = slot < countOf(slotOverrides_) && !slotOverrides_[slot].isEmpty();
    return has ? &slotOverrides_[slot] : nullptr;
}

bool Renderer::isVisible() const
{
    if (!isRunning())
        return false;
    const Bounds box = cullingBounds();
    return std::ranges::any_of(gpu::running().cameras, [&](const Camera* camera) {
        return layers::contains(camera->cullingMask, object()->layer()) &&
               camera->frustum().overlaps(box);
    });
}

bool Renderer::isVisibleIn(std::span<const CameraView> views) const
{
    return isRunning() && isVisibleIn(views, cullingBounds());
}

bool Renderer::isVisibleIn(std::span<const CameraView> views, const Bounds& box) const
{
    // The frustum first: most of a crowd is out of view, and then its object is not read.
    return std::ranges::any_of(views, [&](const CameraView& view) {
        return view.frustum.overlaps(box) && layers::contains(view.cullingMask, object()->layer());
    });
}

void Renderer::onEnable()
{
    auto& renderers = gpu::running().renderers;
    *listIndex_ = countOf(renderers);
    renderers.push_back(this);
}

void Renderer::onDisable()
{
    // The last renderer takes the freed place, and must learn its new index first. With three in
    // the list and index 0 leaving, the third moves to 0. If this is the last one itself, it is
    // written onto itself and popped.
    auto& renderers = gpu::running().renderers;
    *renderers.back()->listIndex_ = *listIndex_;
    renderers[*listIndex_] = renderers.back();
    renderers.pop_back();
}

void Renderer::submitMesh(DrawList& list, const Mesh& mesh, const Mat4& matrix, int firstBone) const
{
    const MeshInstance instance{matrix};
    // The smaller count sets the limit: three sub-meshes with two materials draw the first two.
    for (int slot = 0; slot < std::min(countOf(materials), countOf(mesh.subMeshes)); ++slot) {
        if (materials[slot])
            list.queue().addMesh(mesh, slot, *materials[slot], {&instance, 1}, firstBone);
    }
}

Bounds MeshRenderer::bounds() const
{
    return (mesh ? mesh->bounds() : Bounds()).transformed(object()->worldMatrix());
}

void MeshRenderer::submit(DrawList& list)
{
    // A renderer that belongs to a batch submits nothing itself.
    if (mesh && !*batch_)
        submitMesh(list, *mesh, object()->worldMatrix());
}

void ViewModel::onEnable()
{
    gpu::running().viewModels.push_back(this);
}

void ViewModel::onDisable()
{
    std::erase(gpu::running().viewModels, this);
}
