/// A creature and a gun that between them use the whole kit.
#pragma once

#include "content/kit/kit.h"

namespace samples {

kit::Rig ghoulRig();
kit::Solid ghoulBody(const kit::Rig& rig);
Shared<AnimationGraph> ghoulGraph(const kit::Rig& rig);
kit::Solid revolver();

}  // namespace samples
