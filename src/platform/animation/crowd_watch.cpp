/*
 * Tests many boxes against several camera views in one pass, with each box's numbers spread over
 * parallel arrays that share one index. Boxes are added first and tested together; each then has
 * two bit masks, one bit per view, for overlapping that view and for lying wholly inside it.
 * Clearing or adding marks the results as out of date until the next test.
 */
#include "platform/animation/crowd_watch.h"

void CrowdWatch::clear()
{
    who_.clear();
    x_.clear();
    y_.clear();
    z_.clear();
    halfX_.clear();
    halfY_.clear();
    halfZ_.clear();
    tested_ = false;
}

std::size_t CrowdWatch::add(const void* who, const Bounds& around)
{
    who_.push_back(who);
    x_.push_back(around.center.x);
    y_.push_back(around.center.y);
    z_.push_back(around.center.z);
    halfX_.push_back(around.extents.x);
    halfY_.push_back(around.extents.y);
    halfZ_.push_back(around.extents.z);
    tested_ = false;
    return who_.size() - 1;
}

void CrowdWatch::test(std::span<const CameraView> views)
{
    tested_ = false;
    // Each view takes one bit of a byte, so with too many the masks are left as they were and
    // `tested_` stays false.
    if (views.size() > mostViews)
        return;
    views_.assign(views.begin(), views.end());
    const std::size_t count = size();
    overlapping_.assign(count, 0);
    holding_.assign(count, 0);
    for (std::size_t v = 0; v < views_.size(); ++v) {
        // Every box starts as passing, and planes can only clear its flag: failing one is enough.
        reaches_.assign(count, 1);
        within_.assign(count, 1);
        for (const Vec4& plane : views_[v].frustum.planes())
            testPlane(plane);
        for (std::size_t i = 0; i < count; ++i) {
            overlapping_[i] |= static_cast<std::uint8_t>(reaches_[i] << v);
            holding_[i] |= static_cast<std::uint8_t>(within_[i] << v);
        }
    }
    tested_ = true;
}

void CrowdWatch::testPlane(Vec4 plane)
{
    // As `Frustum::overlaps` and `Frustum::holds` sum it: the dot products left to right, the
    // plane's offset added to the first.
    const Vec3 inward(plane);
    const Vec3 across = abs(inward);
    const std::size_t count = size();
    const float* const x = x_.data();
    const float* const y = y_.data();
    const float* const z = z_.data();
    const float* const halfX = halfX_.data();
    const float* const halfY = halfY_.data();
    const float* const halfZ = halfZ_.data();
    std::uint8_t* const reaches = reaches_.data();
    std::uint8_t* const within = within_.data();
    for (std::size_t i = 0; i < count; ++i) {
        const float depth = inward.x * x[i] + inward.y * y[i] + inward.z * z[i] + plane.w;
        const float out = across.x * halfX[i] + across.y * halfY[i] + across.z * halfZ[i];
        const float outSpared = across.x * (halfX[i] + holdSpare) +
                                across.y * (halfY[i] + holdSpare) +
                                across.z * (halfZ[i] + holdSpare);
        // `out` is how far the box reaches along the plane's normal. For a plane facing +x with
        // offset 0, a box centred at x = -1 with half side 2 has depth -1 and out 2, so it still
        // overlaps.
        reaches[i] &= static_cast<std::uint8_t>(depth + out >= 0);
        within[i] &= static_cast<std::uint8_t>(depth - outSpared >= 0);
    }
}
