/// Chest placer: spreads the run's paid and free chests over the arena.
#pragma once

#include "platform/scene/component.h"

class SonsuzKasaDagitici : public Component {};
