#pragma once

#include "platform/core/utility.h"

#include <span>
#include <vector>

namespace gpu {

/// Two triangles for every four corners. Valid until the next call.
inline std::span<const int> quadIndices(int cornerCount)
{
    static std::vector<int> indices;
    const int quads = cornerCount / 4;
    for (int quad = countOf(indices) / 6; quad < quads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(quad * 4 + corner);
    }
    return std::span(indices).first(quads * 6);
}

}  // namespace gpu
