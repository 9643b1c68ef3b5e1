/// Time, in seconds. It stands still within a frame, and no scene load restarts it.
#pragma once

namespace clocks {

/// A longer frame counts as this long.
inline constexpr float longestFrame = 1.0f / 3.0f;

/// Game time, which slows and stops with the time scale.
float now();
/// This frame's length in game time: 0 while paused, when everything still runs.
float delta();
/// Game time since the current scene was loaded.
float sinceSceneLoad();

/// Real time since the game began.
float realNow();
float realDelta();

/// The number of frames begun.
int frame();

float scale();
/// Takes effect with the next frame.
void setScale(float scale);

/// For the runtime: the clocks in double precision, and the calls that move them.
double preciseNow();
double preciseRealNow();
void advance(float realSeconds);
void markSceneLoad();

}  // namespace clocks
