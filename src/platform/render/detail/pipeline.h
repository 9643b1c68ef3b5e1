/// The passes of a frame, in order: each camera's scene, post-processing, upscaling, overlay.
#pragma once

#include "platform/render/detail/overlay_pass.h"
#include "platform/render/detail/post_pass.h"
#include "platform/render/detail/scene_pass.h"

namespace gpu {

class Pipeline {
public:
    void drawToWindow(Int2 size) { drawFrame(nullptr, size); }
    Shared<Texture> drawToTexture(Int2 size);
    /// One camera alone, at the full size and without the overlay.
    Shared<Texture> photograph(const Camera& camera, Int2 size);

private:
    /// Into the window where `output` is null.
    void drawFrame(Target* output, Int2 size);
    void chooseCameras();
    Target& drawCameras(Int2 size);

    std::vector<const Camera*> cameras_;
    ScenePass scenePass_;
    PostPass postPass_;
    OverlayPass overlayPass_;
    Target scene_{Target::Kind::LightAndDepth};
    Target offscreen_{Target::Kind::Display};
};

/// Makes sure of a GL context first.
Pipeline& pipeline();

}  // namespace gpu
