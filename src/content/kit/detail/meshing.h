/// Turns a solid's loose faces into an indexed mesh.
#pragma once

#include "content/kit/solid.h"
#include "platform/render/mesh.h"

namespace kit::detail {

struct Meshed {
    Shared<Mesh> mesh;
    std::vector<int> bindings;  ///< For each vertex, that of the faces it belongs to.
};

Meshed weld(const Solid& solid, std::string name, float tile);

}  // namespace kit::detail
