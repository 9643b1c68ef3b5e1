/// Trailer scene: a marker for a scene staged for a trailer. Nothing reads it.
#pragma once

#include "platform/scene/component.h"

class FragmanSahne : public Component {};
