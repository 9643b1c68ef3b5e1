/// Two-sided unlit materials for effects. Each call makes a new one, so keep what is used often.
#pragma once

#include "platform/core/color.h"
#include "platform/core/utility.h"

class Material;

namespace OtoMat {

/// Transparent. It also glows in its colour times `emisyon`, when that is above 0.
Shared<Material> Saydam(Color renk, float emisyon);
/// The same, but additive: it brightens what is behind it, and never darkens it.
Shared<Material> Toplayici(Color renk, float guc);

inline Shared<Material> Saydam(float r, float g, float b, float alpha, float emisyon)
{
    return Saydam({r, g, b, alpha}, emisyon);
}

inline Shared<Material> Toplayici(float r, float g, float b, float alpha, float guc)
{
    return Toplayici({r, g, b, alpha}, guc);
}

}  // namespace OtoMat
