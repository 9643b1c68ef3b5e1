/// Trailer mode: a marker that a scene may carry while it is filmed for a trailer. Nothing reads
/// it.
#pragma once

#include "platform/scene/component.h"

class FragmanModu : public Component {};
