/// The level kit's necropolis pieces: graves and their headstones, crypts, mausoleums, wrought
/// iron fences with gates, dead trees and the curse's green lanterns. Any level uses them beside
/// `LevelKit`, in the same world coordinates; all stand on the floor at their base. A yaw of 0
/// faces a piece's front to +z.
#pragma once

#include "content/levels/level_kit.h"

namespace level {

/// The shapes of headstone; `seed` picks one when no shape is asked for.
enum class Headstone {
    Rounded,  ///< A slab with a rounded top.
    Cross,    ///< A stone cross on a stepped foot.
    Pointed,  ///< A slab with a gabled top.
    Slab,     ///< A broken slab leaning back.
};

/// A headstone on `base`, its face to `yaw`, about 1.1 m high. Solid.
void headstone(LevelKit& kit, Vec3 base, float yaw, Headstone shape);

/// A grave: a low mound of soil edged with a stone kerb, `base` at its middle, with its headstone
/// at the end behind it (towards −z before `yaw`). `seed` picks the headstone's shape and whether
/// the mound has sunk. The mound is walked over; the headstone is solid.
void grave(LevelKit& kit, Vec3 base, float yaw, int seed);

/// `count` graves side by side from `first`, `spacing` apart along `yaw`'s right hand, all facing
/// `yaw`.
void graveRow(LevelKit& kit, Vec3 first, float yaw, int count, float spacing, int seed);

/// A family crypt: a low house of mossy ashlar under a stone roof, `width` across its front and
/// `depth` back, a pediment over a shut iron door and a green lantern burning by it. Solid.
void crypt(LevelKit& kit, Vec3 base, float yaw, float width = 4, float depth = 5);

/// A mausoleum: a square hall of ashlar on a stepped plinth with columns at its corners, a stepped
/// roof under a dome and a green fire in a bowl on top; its bronze door shut, a lantern of the
/// curse before each front corner. `size` is its side. Solid to its walls; its plinth's steps can
/// be climbed.
void mausoleum(LevelKit& kit, Vec3 base, float yaw, float size = 7);

/// A wrought iron fence from `from` to `to` on stone footings: bars with spear tips between posts
/// with finials, two rails. Where an opening is, a gate stands open against the fence on each
/// side of it. Solid where it stands.
void ironFence(LevelKit& kit, Vec3 from, Vec3 to, float height = 2,
               std::vector<Opening> gates = {});

/// A dead tree, 5 to 8 m tall: a twisted trunk splitting into bare, crooked branches. `seed`
/// grows another. Solid round its trunk.
void deadTree(LevelKit& kit, Vec3 base, int seed, float height = 6);

/// A lantern of the curse on a stone post, 2.2 m high, burning green: the light that the
/// necropolis is walked by.
void curseLantern(LevelKit& kit, Vec3 base);

/// The curse's green glow at `at`, from no lamp: what the curse lights to mark a place, wavering a
/// little. It reaches `range` metres.
void curseGlow(LevelKit& kit, Vec3 at, float intensity, float range);

/// A tall obelisk on a stepped plinth with a green flame at its top, seen from afar. Solid.
void obelisk(LevelKit& kit, Vec3 base, float height = 9);

}  // namespace level
