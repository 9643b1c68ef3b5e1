/// Renderers: the components that show something in the world.
#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

#include <span>

class DrawList;
struct CameraView;
class StaticBatch;

class Renderer : public BuiltinComponent {
public:
    /// One for each sub-mesh, shared with whoever else holds them. An empty slot draws nothing.
    std::vector<Shared<Material>> materials;
    /// Values that beat the materials' and the global ones, for this renderer alone. Overriding the
    /// base or emission colour costs nothing.
    Properties overrides;
    bool castsShadows = true;
    bool receivesShadows = true;
    bool occludable = true;  ///< See `CameraSettings::occlusionCulling`.
    /// Among see-through things of one queue, higher is drawn later whatever the distance.
    int sortingOrder = 0;
    /// Metres added to its distance when see-through things are sorted: lower is in front.
    float sortBias = 0;

    /// The first of `materials`, or null.
    Shared<Material> material() const { return materials.empty() ? nullptr : materials.front(); }
    void setMaterial(Shared<Material> material);
    /// A slot's material, replaced on first use by a copy that only this renderer has.
    Shared<Material> ownMaterial(int slot = 0);
    /// Overrides for one slot, which beat `overrides`.
    Properties& slotOverrides(int slot);
    const Properties* findSlotOverrides(int slot) const;

    /// In world space. Valid at any time, also while inactive.
    virtual Bounds bounds() const = 0;
    /// Whether it is running and within the view of a running camera. Needs no drawing.
    bool isVisible() const;
    /// The same against views taken earlier, while no camera has moved since.
    bool isVisibleIn(std::span<const CameraView> views) const;
    /// The same for bounds already taken from `cullingBounds`, while it is running.
    bool isVisibleIn(std::span<const CameraView> views, const Bounds& box) const;

    /// A box that holds `bounds`, for renderers that can give a loose one more cheaply.
    virtual Bounds cullingBounds() const { return bounds(); }
    /// Adds what there is to draw; called for each camera that may see it. See `draw_list.h`.
    virtual void submit(DrawList& list) = 0;

protected:
    /// A subclass that overrides these calls them too.
    void onEnable() override;
    void onDisable() override;
    void submitMesh(DrawList& list, const Mesh& mesh, const Mat4& matrix, int firstBone = -1) const;

private:
    std::vector<Properties> slotOverrides_;
    Transient<std::vector<std::weak_ptr<Material>>> owned_;
    Transient<int> listIndex_;
};

class MeshRenderer : public Renderer {
public:
    Shared<Mesh> mesh;

    Bounds bounds() const override;
    void submit(DrawList& list) override;

private:
    friend class StaticBatch;

    Transient<Ref<StaticBatch>> batch_;
};

/// What a pose baked into a mesh leaves to the object that shows it.
enum class BakedScale {
    Included,  ///< Shown with a scale of 1.
    LeftOut,   ///< Shown with the world scale of the renderer's object.
};

/// Bends a mesh with bones. The bones alone place it: its own object's pose does not.
class SkinnedRenderer : public Renderer {
public:
    /// May be swapped for another on the same bones.
    Shared<Mesh> mesh;
    /// One for each of the mesh's bind poses, the root first.
    std::vector<Ref<Object>> bones;
    /// In its own object's space. Without them the bounds follow the pose, on screen or off.
    std::optional<Bounds> fixedBounds;

    /// From 0 to 100. A key that was never set weighs 0.
    float shapeWeight(int key) const;
    void setShapeWeight(int key, float weight);
    /// The present pose as a plain mesh, also while inactive. Shown at this object's position and
    /// rotation, it covers what this renderer shows.
    Shared<Mesh> bakePose(BakedScale scale = BakedScale::Included) const;

    Bounds bounds() const override;
    Bounds cullingBounds() const override;
    void submit(DrawList& list) override;

private:
    struct Morph {
        Shared<Mesh> source;
        std::vector<float> weights;
        Mesh result;
    };

    bool isSkinned() const;
    const Mat4& boneMatrix(int bone) const;
    Mat4 skinMatrix(int bone) const { return boneMatrix(bone) * mesh->bindPoses.at(bone); }
    const Mesh& shapedMesh() const;

    std::vector<float> shapeWeights_;
    mutable Transient<Shared<Morph>> morph_;
};

/// Marks a tree as held by the viewer: its meshes are drawn in front of the world, so that they
/// never poke into a wall, and as near as a centimetre to the eye. They cast no shadows. Put it on
/// the camera's object to cover all that the camera carries.
class ViewModel : public BuiltinComponent {
private:
    void onEnable() override;
    void onDisable() override;
};
