/*
 * Reads curves and gradients at a given time. Both look up the neighbouring keys by binary search,
 * so keys must be in order of time, and each blends the pair in its own way. The search needs at
 * least one key, so callers test for an empty list first.
 */
#include "platform/core/curve.h"

namespace {

/// Calls `blend(earlier, later, t)` with the keys on either side of `time`.
template <class Key, class Blend>
auto sample(const std::vector<Key>& keys, float time, Blend blend)
{
    // Finds the first key after `time`. Of several keys at exactly `time`, the last becomes the
    // earlier one, which makes a clean step.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Outside the keys both sides are the same end key, so `t` is 0 and the value stays level.
    const Key& earlier = next == keys.begin() ? *next : *(next - 1);
    const Key& later = next == keys.end() ? earlier : *next;
    return blend(earlier, later, inverseLerp(earlier.time, later.time, time));
}

}  // namespace

Curve Curve::linear(std::initializer_list<Vec2> points)
{
    Curve curve;
    for (const Vec2 point : points) {
        Key key{.time = point.x, .value = point.y};
        if (!curve.keys.empty() && point.x > curve.keys.back().time) {
            Key& previous = curve.keys.back();
            key.inSlope = (key.value - previous.value) / (key.time - previous.time);
            previous.outSlope = key.inSlope;
        }
        curve.keys.push_back(key);
    }
    return curve;
}

float Curve::at(float time) const
{
    if (keys.empty())
        return 0;
    return sample(keys, time, [](const Key& from, const Key& to, float t) {
        // This turns the easing into a cubic that leaves and arrives at the given slopes. From 0
        // to 1 in one second with both slopes 1, t = 0.25 eases to 0.156 and bends by 0.094: 0.25,
        // a straight line.
        const float bend = t * (1 - t) * (from.outSlope * (1 - t) - to.inSlope * t);
        return smoothLerp(from.value, to.value, t) + bend * (to.time - from.time);
    });
}

Color Gradient::at(float time) const
{
    Color color = colors::white;
    if (!colorKeys.empty()) {
        color = sample(colorKeys, time, [](const ColorKey& from, const ColorKey& to, float t) {
            return lerp(from.color, to.color, t);
        });
    }
    if (!alphaKeys.empty()) {
        color.a = sample(alphaKeys, time, [](const AlphaKey& from, const AlphaKey& to, float t) {
            return lerp(from.alpha, to.alpha, t);
        });
    }
    return color;
}
