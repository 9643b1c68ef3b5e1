/// Which lights a view uses, and where its shadow map lies. It knows nothing of GL.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace gpu {

/// The point and spot lights that reach into a view, those that matter most first.
class Lamps {
public:
    /// One bit for each lamp, the lowest for the first.
    using Set = std::uint64_t;

    void choose(Vec3 eye, const Frustum& view);
    Set touching(const Bounds& bounds) const;
    const Light& operator[](int index) const { return *lamps_[index].light; }

private:
    struct Lamp {
        const Light* light;
        Vec3 position;
        float range;
        float weight;
    };

    std::vector<Lamp> lamps_;
};

/// The box that the sun's shadow map covers: round the ground just ahead of a camera.
struct ShadowVolume {
    /// None when there is nothing to cast them, or the quality settings want no shadows.
    static std::optional<ShadowVolume> fit(const Camera& camera);

    Mat4 viewProjection;
    int resolution;
    float texelSize;  ///< In metres.
};

}  // namespace gpu
