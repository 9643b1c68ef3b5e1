/// Turns a distance field into triangles.
#pragma once

#include "content/kit/solid.h"

#include <functional>

namespace kit::detail {

/// The surface where a signed distance is 0, sampled every `cell` metres over `region`, which must
/// hold it whole. The corners have positions only.
Solid surfaceNet(const std::function<float(Vec3)>& distance, const Bounds& region, float cell);

}  // namespace kit::detail
