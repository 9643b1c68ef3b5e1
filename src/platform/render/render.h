/// Drawing a frame, and the settings that belong to no scene.
#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/layers.h"

namespace render {

struct Quality {
    /// The world is drawn at this share of the screen's size and scaled up with hard pixels.
    float renderScale = 1;
    int shadowResolution = 1024;
    float shadowDistance = 25;  ///< At 0 there are no shadows.
};

Quality& quality();

/// Values for the `globals` of all shaders.
Properties& globals();

/// Draws many copies of a mesh in this frame only, unshadowed. Only cameras that see `layer` draw
/// them, and each leaves out the copies whose own bounds lie outside its view.
void drawInstances(Shared<Mesh> mesh, Shared<Material> material, std::span<const Mat4> matrices,
                   int subMesh = 0, int layer = layers::world);

/// The same, each copy written where the frame keeps it as it is added, for copies made afresh in
/// every frame: a crowd's would otherwise be written twice. Adding none draws nothing.
class Instances {
public:
    Instances(Shared<Mesh> mesh, Shared<Material> material, int subMesh = 0,
              int layer = layers::world);

    void add(const Mat4& matrix);
    int count() const { return count_; }

private:
    Shared<Mesh> mesh_;
    Shared<Material> material_;
    int subMesh_;
    int layer_;
    int draw_ = -1;  ///< The frame's draw, made with the first copy.
    int count_ = 0;
};

/// All passes count: shadows, cameras, post-processing and overlay.
struct Counts {
    int drawCalls = 0;
    int triangles = 0;
    /// Of the meshes and textures that the chip holds after the frame, mipmaps aside. What no
    /// draw has used for some seconds is let go, and uploaded again when it is drawn.
    std::size_t heldBytes = 0;
};

/// Draws the running cameras and the overlay to the window, at the screen's size.
Counts drawFrame();
/// The same into a new texture, with no need of a window.
Shared<Texture> screenshot();
/// Of the last `drawFrame` or `screenshot`.
Counts lastCounts();

/// With drawing off the graphics driver is never started: frames draw nothing and pictures, from
/// `screenshot` or a camera, come back black at their size. It leaves the game's own memory to be
/// measured apart from the driver's.
void setDrawing(bool on);
bool isDrawing();

/// The picture that stands in for one drawn while drawing is off.
Shared<Texture> blankPicture(Int2 size);

}  // namespace render
