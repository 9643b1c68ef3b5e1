/// The overlay: flat triangles over the finished picture, at the screen's full resolution.
#pragma once

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"

#include <optional>
#include <span>
#include <vector>

class Texture;

struct OverlayVertex {
    Vec2 position{0};  ///< In pixels from the bottom left.
    Vec2 uv{0};
    Color color = colors::white;
};

/// Triangles are alpha-blended in the order they are added, whichever way they wind. Neighbours
/// with the same texture and clip share a draw call.
class OverlayBatch {
public:
    struct Run {
        const Texture* texture;
        std::optional<Rect> clip;
        int firstIndex;
        int indexCount;
    };

    /// Cuts whatever is added from now on; in pixels.
    std::optional<Rect> clip;

    /// A null texture is white. A texture must last until the frame is drawn, and may be edited
    /// until then.
    void addTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                      std::span<const int> indices);
    /// Four corners a quad, in order round it.
    void addQuads(const Texture* texture, std::span<const OverlayVertex> corners);
    void clear();

    std::span<const OverlayVertex> vertices() const { return vertices_; }
    std::span<const int> indices() const { return indices_; }
    std::span<const Run> runs() const { return runs_; }

private:
    std::vector<OverlayVertex> vertices_;
    std::vector<int> indices_;
    std::vector<Run> runs_;
};

namespace render {

/// Raised with an empty batch in each frame that is drawn.
inline Event<OverlayBatch&> fillOverlay;

}  // namespace render
