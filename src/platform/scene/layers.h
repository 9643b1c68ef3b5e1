/// Layers sort objects for casts and cameras. A mask has one bit for each.
#pragma once

using LayerMask = int;

namespace layers {

inline constexpr int world = 0;
inline constexpr int ignoreRays = 2;
inline constexpr int player = 3;
inline constexpr int ui = 5;
inline constexpr int enemy = 6;

constexpr LayerMask only(auto... layer)
{
    return static_cast<LayerMask>(((1u << layer) | ...));
}

constexpr LayerMask allBut(auto... layer)
{
    return ~only(layer...);
}

constexpr bool contains(LayerMask mask, int layer)
{
    return (mask & only(layer)) != 0;
}

inline constexpr LayerMask all = ~0;
/// What a cast hits unless it is given a mask.
inline constexpr LayerMask defaultRays = allBut(ignoreRays);

}  // namespace layers
