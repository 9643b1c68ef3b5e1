/// Turns a distance field into triangles.
#pragma once

#include "content/kit/detail/points.h"

#include <functional>

namespace kit::detail {

/// The surface where a signed distance is 0, sampled every `cell` metres over `region`, which must
/// hold it whole.
Points surfaceNet(const std::function<float(Vec3)>& distance, const Bounds& region, float cell);

}  // namespace kit::detail
