#pragma once

#include <memory>

namespace gpu {

/// An asset's counterpart on the graphics chip, made when the asset is first drawn. A copy of the
/// asset gets its own.
template <class Resource>
struct Copy {
    Copy() = default;
    Copy(const Copy&) {}

    Copy& operator=(const Copy&)
    {
        stale = true;
        return *this;
    }

    Resource& ensure()
    {
        if (!resource)
            resource = std::make_shared<Resource>();
        return *resource;
    }

    std::shared_ptr<Resource> resource;
    bool stale = true;
};

class MeshBuffers;
class Image;
class Programs;

}  // namespace gpu
