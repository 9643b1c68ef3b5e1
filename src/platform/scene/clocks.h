/// Time, in seconds. It stands still within a frame. The game's clocks start again at 0 with each
/// scene, so that what a scene does never depends on how long the launch has run before it.
#pragma once

namespace clocks {

/// A longer frame counts as this long.
inline constexpr float longestFrame = 1.0f / 3.0f;

/// Game time since the current scene was loaded, which slows and stops with the time scale.
float now();
/// This frame's length in game time: 0 while paused, when everything still runs.
float delta();

/// Real time since the current scene was loaded.
float realNow();
float realDelta();
/// This frame's real length as it was measured, not held to `longestFrame`: for judging how smooth
/// play is, never for moving anything.
float measuredDelta();
/// Real time since the launch: for what outlives a scene and measures across loads, such as the
/// spacing of saves and of ads.
float sinceLaunch();

/// The number of frames begun since the launch.
int frame();

float scale();
/// Takes effect with the next frame.
void setScale(float scale);

/// A time on the scene's clocks kept by something that outlives the scene, such as a static: in a
/// later scene it reads as its first value again, never as a time of the scene before.
class Moment {
public:
    constexpr explicit Moment(float initial) : initial_(initial), value_(initial) {}

    operator float() const;
    Moment& operator=(float time);

private:
    float initial_;
    float value_;
    int scene_ = -1;  ///< The restart of the clocks that `value_` belongs to.
};

/// For the runtime: the clocks in double precision, and the calls that move them.
double preciseNow();
double preciseRealNow();
double preciseSinceLaunch();
void advance(float realSeconds);

/// What `restart` took off the scene's clocks.
struct Restart {
    double game = 0;
    double real = 0;
};
/// Sets both of the scene's clocks to 0 for a newly loaded scene.
Restart restart();

}  // namespace clocks
