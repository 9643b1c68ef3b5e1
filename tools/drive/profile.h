/// What the game's frames cost while the bot plays.
#pragma once

#include "platform/storage/json.h"

#include <string>

class Driver;

/// The times leave out drawing and the bot. The draw counts are of one frame, drawn at the end.
Json profilePlay(Driver& driver, float seconds);
/// Plays as `autoplay` does, or only steps in a scene without a player, for at most `seconds` or
/// until the play ends, and prints the profile of each `every` seconds on a line of its own, with
/// the scene, its time, the player's place, the kills and the boss's health where it ended, and
/// the label, if one is given, that tells a stretch of the play from another.
void surveyPlay(Driver& driver, float seconds, float every, const std::string& label);
/// Steps that long, drawing every frame to a picture as a screen would show it, and tells how many
/// frames a second that makes.
Json drawnFrames(Driver& driver, float seconds);
