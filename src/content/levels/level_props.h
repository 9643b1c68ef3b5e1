/// The models of the level kit's props, lamps and beacons, as they stand before weathering.
#pragma once

#include "content/kit/solid.h"
#include "content/levels/level_kit.h"

#include <vector>

namespace level::props {

/// One part of a prop, made of one surface.
struct PropPart {
    Surface surface;
    kit::Solid solid;
};

/// Its parts, each to be drawn with its surface's material. A few of them vary with `seed`.
std::vector<PropPart> prop(Prop kind, int seed);
/// A three-legged iron bowl of embers whose rim is `height` above the floor.
kit::Solid brazier(float height);
/// A beacon on the floor: a low ring of stone with a glowing rune inside.
kit::Solid beaconRing(float radius, Color glow);

}  // namespace level::props
