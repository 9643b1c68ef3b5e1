#pragma once

#include "platform/core/utility.h"

#include <vector>

class Camera;
class Light;
class PostVolume;
class Renderer;
class StaticBatch;
class ViewModel;

namespace gpu {

/// The components that are between `onEnable` and `onDisable`. All but the renderers are in the
/// order in which they were enabled.
struct Running {
    std::vector<Renderer*> renderers;
    std::vector<StaticBatch*> batches;
    std::vector<ViewModel*> viewModels;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<PostVolume*> volumes;
};

inline Running& running()
{
    return immortal<Running>();
}

}  // namespace gpu
