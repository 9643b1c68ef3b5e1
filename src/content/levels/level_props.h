/// The models of the level kit's props, lamps and beacons, as they stand before weathering.
#pragma once

#include "content/kit/solid.h"
#include "content/levels/level_kit.h"

#include <functional>
#include <string>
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

/// `model()` weathered, made the first time `key` is asked for and kept for the process: weathering
/// costs more than building, and a level repeats its lamps and props. The key names the model
/// alone, so one key is one model wherever in the kit it is placed.
const kit::Solid& weatheredOnce(const std::string& key, const std::function<kit::Solid()>& model);

}  // namespace level::props
