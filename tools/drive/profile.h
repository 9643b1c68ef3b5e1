/// What the game's frames cost while the bot plays.
#pragma once

#include "platform/storage/json.h"

class Driver;

/// The times leave out drawing and the bot. The draw counts are of one frame, drawn at the end.
Json profilePlay(Driver& driver, float seconds);
