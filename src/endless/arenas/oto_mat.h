/// Two-sided unlit materials for effects. Each call makes a new one.
#pragma once

#include "platform/core/utility.h"

class Material;

namespace OtoMat {

/// Transparent, and additive. Both glow by `emisyon` when that is above 0.
Shared<Material> Saydam(float r, float g, float b, float alpha, float emisyon);
Shared<Material> Toplayici(float r, float g, float b, float alpha, float emisyon);

}  // namespace OtoMat
