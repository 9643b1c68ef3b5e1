/// Figures: what a creature looks like and how it moves, apart from how it fights.
#pragma once

#include "content/kit/kit.h"

namespace creatures {

/// The poses that all of an enemy's clips are made from. Each but `ready` is laid over `ready`.
struct Moves {
    kit::Pose ready{};
    kit::Pose breath{};
    kit::Pose windUp{};
    kit::Pose strike{};
    kit::Pose flinch{};
    kit::Gait gait{};
    bool leavesGround = false;  ///< The strike takes its feet with it.
};

struct Figure {
    /// Some names choose a way of dying: "spider…", "zombie…", "m_skeleton" and "skeleton".
    std::string meshName;
    kit::Rig rig;
    kit::Solid body;
    Moves moves;
    /// Where its shots start. Inside its collider, or its own body would block its line of fire.
    Vec3 muzzle{0};
    Color tint = colors::white;  ///< The material's colour, which debris takes too.
};

Figure huskling();
Figure huskBrute();
Figure emberWretch();

Figure emberRunner();
Figure boneLeaper();
Figure emberLeaper();
Figure ashHowler();

Figure voidPriest();
Figure incenseMonk();
Figure ashSpirit();

Figure zombie();
/// The zombie's body, at a sprint.
Figure runningZombie();
Figure skeletonKnight();
Figure armouredSkeleton();
Figure cursedPriest();

Figure marauder();
Figure sandRaider();
Figure marksman();
Figure ashGuard();

Figure cinderGiant();
Figure slagColossus();
Figure stoneGiant();

/// He only stands and walks.
Figure hero();

}  // namespace creatures
