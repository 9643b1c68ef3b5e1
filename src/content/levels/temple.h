/// The level kit's temple pieces, each with its behaviour: the temple gate with two sliding wings,
/// the cursed seal that opens it, the torii corridor whose wind stills the level, a round arena
/// and its breakable pillars. A yaw of 0 faces a piece's front to −z, the way one comes to it
/// going north.
#pragma once

#include "content/levels/level_kit.h"

#include <vector>

class KirilabilirSutun;
class LanetMuhru;
class TapinakKapisi;
class ToriiKoridoru;

namespace level {

/// A gatehouse on `base`: two lacquered posts under a tiled roof, with plastered walls either side
/// out to `wallSpan` from the middle, and two studded wings, shut, that slide 2.2 m apart into the
/// walls to leave a way 4.4 m wide. The wings are solid.
Ref<TapinakKapisi> templeGate(LevelKit& kit, Vec3 base, float yaw, float wallSpan = 7);

/// The cursed seal, floating and turning over a stone plinth at `base`: reaching it opens `gate`
/// and shows `ambush`.
Ref<LanetMuhru> cursedSeal(LevelKit& kit, Vec3 base, Ref<TapinakKapisi> gate,
                           std::vector<Ref<Object>> ambush);

/// A path of torii from `from` to `to` (on the ground), one every `spacing` metres, with stone
/// lanterns between them and a trigger along the whole way, `width` across: walking in stills the
/// level. The corridor's music, wind sound and blown leaves are its own.
Ref<ToriiKoridoru> toriiCorridor(LevelKit& kit, Vec3 from, Vec3 to, float spacing = 6,
                                 float width = 5);

/// A flat round floor of flagstones, its top at `centre.y`, `radius` across, ringed by a kerb
/// of dressed stone with a gap facing −z, and an ember-red ring inlaid at `markRadius`.
void roundArena(LevelKit& kit, Vec3 centre, float radius, float markRadius);

/// A stone pillar standing on `base`, `height` high, that heavy blows crack and break. Its model,
/// its own material (which glows through the cracks) and its collider are all on one object, apart
/// from the batched scenery.
Ref<KirilabilirSutun> breakablePillar(Vec3 base, float height = 4.5f);

}  // namespace level
