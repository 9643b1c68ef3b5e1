/// How two-legged creatures fight and walk, and how any creature's moves become its clips.
#pragma once

#include "content/creatures/figure.h"

namespace creatures {

/// Seconds from the start of an attack to the blow, and to the shot.
inline constexpr float blowTime = 0.45f;
inline constexpr float shotTime = 0.6f;

/// A way to attack with the arms.
struct Stance {
    kit::Pose ready;
    kit::Pose windUp;
    kit::Pose strike;
};

namespace stances {
/// Both arms reach out, and rake down.
Stance claw();
/// A blade in the right hand; the left is held up, for a shield.
Stance slash();
/// A blade in each hand, cutting across each other.
Stance scissor();
/// An upright pole in the right hand, levelled for the blow.
Stance thrust();
/// Both fists come down from overhead.
Stance smash();
/// The arms are raised, then flung at the target.
Stance cast();
/// A gun at the hip.
Stance shoot();
}  // namespace stances

struct Stride {
    float speed = 3;      ///< Metres a second.
    float cycle = 0.72f;  ///< Seconds for two steps.
    float lean = 8;       ///< Degrees forward,
    float roll = 3;       ///< and from side to side.
    float armSwing = 18;
};

Moves bipedMoves(const kit::Rig& rig, const Stance& stance, Stride stride);

Shared<AnimationClip> idleClip(const Figure& figure);
Shared<AnimationClip> walkClip(const Figure& figure);
/// A two-legged figure lying dead on its face, for the ambusher.
Shared<AnimationClip> lyingClip(const Figure& figure);
/// With the states and parameters that `EnemyAnimator` drives. A shooter's attack has no hit frame.
Shared<AnimationGraph> enemyGraph(const Figure& figure, bool shoots);

}  // namespace creatures
