/// What the game runs once per launch.
#pragma once

#include "platform/scene/scenes.h"

scenes::StartUpHooks startUpHooks();
