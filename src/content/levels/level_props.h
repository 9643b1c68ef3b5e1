/// The models of the level kit's props, lamps and beacons, as they stand before weathering.
#pragma once

#include "content/kit/solid.h"
#include "content/levels/level_kit.h"

namespace level::props {

/// A few of them vary with `seed`.
kit::Solid prop(Prop kind, int seed);
/// A three-legged iron bowl of embers whose rim is `height` above the floor.
kit::Solid brazier(float height);
/// A beacon on the floor: a low ring of stone with a glowing rune inside.
kit::Solid beaconRing(float radius, Color glow);

}  // namespace level::props
