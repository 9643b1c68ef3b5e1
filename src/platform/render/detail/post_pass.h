/// Turns the light of a scene into a picture: bloom, grading and tone mapping.
#pragma once

#include "platform/render/detail/gl.h"
#include "platform/render/post_volume.h"

#include <deque>

namespace gpu {

class PostPass {
public:
    PostPass();

    /// With no grading, the light is only clipped and encoded. The picture is left as the target.
    Target& develop(const Target& scene, const std::optional<Grading>& grading);
    /// Compiles the programs that `develop` will use with the grading, if they are not yet; which
    /// program is in use after it is not said.
    void prepare(const std::optional<Grading>& grading);

private:
    LazyProgram& finalProgram(const std::optional<Grading>& grading);
    void drawBloom(const Target& scene, const Grading& grading);

    LazyProgram brightPass_;
    LazyProgram down_;
    LazyProgram up_;
    LazyProgram plain_;
    LazyProgram graded_;
    LazyProgram gradedWithBloom_;
    std::deque<Target> levels_;
    Target picture_{Target::Kind::Display};
};

}  // namespace gpu
