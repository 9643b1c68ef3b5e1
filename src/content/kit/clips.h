/// Clips made from key poses, from formulas and from gaits.
#pragma once

#include "content/kit/pose.h"

namespace kit {

struct Key {
    float time = 0;  ///< Seconds.
    Pose pose{};
    /// How it is reached from the key before: `ease::out` for a wind-up, `ease::in` for a strike.
    float (*easing)(float) = ease::smooth;
};

struct ClipOptions {
    bool loops = false;  ///< End a loop on the pose that it starts with.
    std::vector<AnimationEvent> events{};
    /// Feet that stay where they stand at rest, however the body moves above them.
    std::vector<std::string> planted{};
};

/// It lasts until its last key.
///
///     clip(rig, "Saldiri",
///          {{0}, {0.4f, windUp, ease::out}, {0.52f, strike, ease::in}, {1}},
///          {.events = {{0.5f, "VurusAni"}}, .planted = {"Foot.L", "Foot.R"}});
Shared<AnimationClip> clip(const Rig& rig, std::string name, const std::vector<Key>& keys,
                           const ClipOptions& options = {});

/// A pose for each phase from 0 to 1.
using PoseCurve = std::function<Pose(float phase)>;

Shared<AnimationClip> clip(const Rig& rig, std::string name, float length, const PoseCurve& poseAt,
                           const ClipOptions& options = {});

/// A sine of one period from phase 0 to 1: `breath * wave(phase)`, `tail * wave(phase - 0.2f)`.
inline float wave(float phase)
{
    return std::sin(phase * tau);
}

/// A way of walking, on any number of legs of two bones each.
struct Gait {
    struct Step {
        std::string foot;
        float phase = 0;  ///< When in the cycle it comes down, at its furthest forward.
    };

    float speed = 2.6f;     ///< Metres a second, at which the feet do not slide.
    float length = 0.7f;    ///< Seconds a cycle. Shorten it if the figure crouches too low.
    float contact = 0.45f;  ///< The share of the cycle that a foot is down: less for a run.
    float lift = 0.15f;     ///< How high a foot is raised.
    float bob = 0.03f;      ///< How far the root bone rises and falls, twice a cycle.
    std::vector<Step> steps{{"Foot.R", 0}, {"Foot.L", 0.5f}};
    PoseCurve body{};  ///< All but the legs: lean, sway, swinging arms.
};

/// A loop on the spot. The root bone is lowered as far as the stride needs.
Shared<AnimationClip> walk(const Rig& rig, std::string name, const Gait& gait);

}  // namespace kit
