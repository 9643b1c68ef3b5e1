/// Draws the overlay over whatever the bound framebuffer holds.
#pragma once

#include "platform/render/detail/gl.h"
#include "platform/render/overlay.h"

namespace gpu {

class OverlayPass {
public:
    OverlayPass();

    void draw(Int2 size);

private:
    OverlayBatch batch_;
    Program program_;
    Name layout_{glGenVertexArrays, glDeleteVertexArrays};
    Buffer vertices_;
    Buffer indices_;
};

}  // namespace gpu
