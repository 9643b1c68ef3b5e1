/// The crowd's seen test by place: many figures' cubes tested against the views at once.
#pragma once

#include "platform/render/camera.h"

#include <cstdint>
#include <span>
#include <vector>

/// The boxes that hold many figures, side by side, each tested against every plane of every view
/// in a loop that the compiler makes wide. The answers are those of `Frustum::overlaps` and
/// `Frustum::holds` to the bit, since each sum is taken in their order.
class CrowdWatch {
public:
    /// The views that one figure's answer covers, a bit each.
    static constexpr std::size_t mostViews = 8;
    /// Added to each half side in the test of whether a view holds a box, so that no box within
    /// it can round to just outside.
    static constexpr float holdSpare = 0.01f;

    void clear();
    /// Its slot, from 0.
    std::size_t add(const void* who, const Bounds& around);
    std::size_t size() const { return who_.size(); }
    /// Tests every figure added against the views, if there are at most `mostViews`. Until the
    /// next `clear`, `add` or `test`, the answers hold for these views only.
    void test(std::span<const CameraView> views);
    bool isTested() const { return tested_; }
    /// Forgets the answers, as the views that they were tested against have changed.
    void untest() { tested_ = false; }
    std::span<const CameraView> views() const { return views_; }

    /// Whether `slot` holds this figure in this box, tested.
    bool knows(std::size_t slot, const void* who, const Bounds& around) const
    {
        return tested_ && slot < who_.size() && who_[slot] == who && x_[slot] == around.center.x &&
               y_[slot] == around.center.y && z_[slot] == around.center.z &&
               halfX_[slot] == around.extents.x && halfY_[slot] == around.extents.y &&
               halfZ_[slot] == around.extents.z;
    }
    bool isWho(std::size_t slot, const void* who) const { return who_[slot] == who; }
    /// Bit v: the box overlaps view v. None: no box within it overlaps any view.
    std::uint8_t overlapping(std::size_t slot) const { return overlapping_[slot]; }
    /// Bit v: view v holds the box and the spare, so every box within it overlaps that view.
    std::uint8_t holding(std::size_t slot) const { return holding_[slot]; }

private:
    void testPlane(Vec4 plane);

    std::vector<const void*> who_;
    std::vector<float> x_;
    std::vector<float> y_;
    std::vector<float> z_;
    std::vector<float> halfX_;
    std::vector<float> halfY_;
    std::vector<float> halfZ_;
    std::vector<std::uint8_t> overlapping_;
    std::vector<std::uint8_t> holding_;
    std::vector<std::uint8_t> reaches_;  ///< Of the view being tested, so far.
    std::vector<std::uint8_t> within_;
    std::vector<CameraView> views_;
    bool tested_ = false;
};
