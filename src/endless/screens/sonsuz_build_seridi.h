/// Build strip: the icons of what the player has taken in this run.
#pragma once

#include "platform/scene/component.h"

class SonsuzBuildSeridi : public Component {};
