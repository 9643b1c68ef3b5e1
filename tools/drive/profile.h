/// What the game's frames cost while the bot plays.
#pragma once

#include "platform/storage/json.h"

class Driver;

/// The times leave out drawing and the bot. The draw counts are of one frame, drawn at the end.
Json profilePlay(Driver& driver, float seconds);
/// Steps that long, drawing every frame to a picture as a screen would show it, and tells how many
/// frames a second that makes.
Json drawnFrames(Driver& driver, float seconds);
