/// The warnings on the ground that the bot keeps out of, read as a player reads them: from what
/// is drawn, never from the timers behind it.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Object;

namespace hazards {

/// Where a warning lies on the ground, as a player sees it.
struct Hazard {
    Vec3 centre;
    Quat facing;
    Vec2 half;  ///< Across and along; a round one has its radius in both.
    bool round;
    bool strike;
};

/// Every warning shown on the ground now, and the lanes of the enemies' aiming lasers. Outside an
/// endless run, only the burning eye's rings and beams and the acid on the floor.
std::vector<Hazard> visible(std::span<const Ref<Object>> enemies);

/// An arm of light that sweeps the ground round its root, low enough to jump over.
struct Arm {
    Vec3 root;
    Vec3 tip;
};

/// The arms of every sweep drawn now, in any scene.
std::vector<Arm> sweepArms();

/// The burning eye's orbs in flight, in any scene: glowing balls that fly straight at whom it aims
/// at, and burst on him.
std::vector<Ref<Object>> orbs();

/// Whether `point` lies on the hazard, or within `margin` of it.
bool covers(const Hazard& hazard, Vec3 point, float margin);

/// The shortest way out of a hazard, and how far it is to its edge.
std::pair<Vec3, float> wayOut(const Hazard& hazard, Vec3 point);

}  // namespace hazards
