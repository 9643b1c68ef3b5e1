/// Draws what one camera sees: shadow map, solid things, sky, see-through things.
#pragma once

#include "platform/render/detail/assets.h"
#include "platform/render/detail/lighting.h"

namespace gpu {

class ScenePass {
public:
    ScenePass();

    /// In linear light.
    void draw(const Camera& camera, Target& target, Int2 size);

private:
    void compileMissing(const Camera& camera);
    void uploadQueue();
    void uploadBones();
    void uploadView(const Camera& camera);
    void drawShadowMap();
    void clear(const Camera& camera) const;
    void drawSky(const Camera& camera, float aspect) const;
    void drawShaded(const Batch& batch);
    void setLamps(const Program& program, const Batch& batch) const;
    void drawGeometry(const Batch& batch);
    void handOverPastBudget();

    DrawQueue queue_;
    Lamps lamps_;
    std::optional<ShadowVolume> shadows_;
    Mat4 worldProjection_;
    Mat4 viewModelProjection_;

    Target shadowMap_{Target::Kind::Shadow};
    LazyProgram rigidDepth_;
    LazyProgram skinnedDepth_;
    MeshBuffers triangles_;
    Buffer instances_;
    Buffer view_;
    Name bones_{glGenTextures, glDeleteTextures};
    int handedOverAt_ = 0;  ///< The frame's triangle count when the driver last took the draws.
};

}  // namespace gpu
