/*
 * Keeps one shared store of instanced draws, where each entry names its run in `instances` by
 * first index and count, so both lists must be cleared together.
 */
#pragma once

#include "platform/render/draw_list.h"

namespace gpu {

/// What `render::drawInstances` was given in this frame.
struct LooseDraws {
    struct Entry {
        Shared<Mesh> mesh;
        Shared<Material> material;
        int subMesh;
        int firstInstance;
        int instanceCount;
        int layer;
    };

    std::vector<Entry> draws;
    std::vector<MeshInstance> instances;

    void clear()
    {
        draws.clear();
        instances.clear();
    }
};

inline LooseDraws& looseDraws()
{
    return immortal<LooseDraws>();
}

}  // namespace gpu
