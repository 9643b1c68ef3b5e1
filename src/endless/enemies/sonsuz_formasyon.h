/// Formations: waves of enemies that arrive in a shape.
#pragma once

#include "platform/scene/component.h"

class SonsuzFormasyon : public Component {};
