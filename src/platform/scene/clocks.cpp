/*
 * Keeps one set of running sums that `advance` moves on and the getters only read, so time stands
 * still between two calls. `restart` zeroes the scene's two sums but leaves launch time and the
 * frame number running, and the count it raises tells a `Moment` whether its value is from this
 * scene.
 */
#include "platform/scene/clocks.h"

#include "platform/core/math.h"

#include <algorithm>

namespace {

struct Clocks {
    // Summed in double from 0 at each load: a scene's reads round the same way in every launch.
    double gameTime = 0;
    double realTime = 0;
    double launchTime = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float measuredDelta = 0;
    float scale = 1;
    int frame = 0;
    int restarts = 0;
};

constinit Clocks state;

}  // namespace

namespace clocks {

float now()
{
    return static_cast<float>(state.gameTime);
}

float delta()
{
    return state.gameDelta;
}

float realNow()
{
    return static_cast<float>(state.realTime);
}

float realDelta()
{
    return state.realDelta;
}

float measuredDelta()
{
    return state.measuredDelta;
}

float sinceLaunch()
{
    return static_cast<float>(state.launchTime);
}

int frame()
{
    return state.frame;
}

float scale()
{
    return state.scale;
}

void setScale(float scale)
{
    state.scale = std::max(0.0f, scale);
}

Moment::operator float() const
{
    // Comparing restart counts spares a reset on each load: a value written under count 2 reads as
    // the initial one once the count is 3.
    return scene_ == state.restarts ? value_ : initial_;
}

Moment& Moment::operator=(float time)
{
    value_ = time;
    scene_ = state.restarts;
    return *this;
}

double preciseNow()
{
    return state.gameTime;
}

double preciseRealNow()
{
    return state.realTime;
}

double preciseSinceLaunch()
{
    return state.launchTime;
}

void advance(float realSeconds)
{
    state.measuredDelta = std::max(realSeconds, 0.0f);
    // At scale 0.5, a measured 0.5 s moves real time by 1/3 s and game time by 1/6 s.
    state.realDelta = std::min(state.measuredDelta, longestFrame);
    state.gameDelta = state.realDelta * state.scale;
    state.realTime += state.realDelta;
    state.launchTime += state.realDelta;
    state.gameTime += state.gameDelta;
    ++state.frame;
}

Restart restart()
{
    const Restart taken{.game = state.gameTime, .real = state.realTime};
    state.gameTime = 0;
    state.realTime = 0;
    ++state.restarts;
    return taken;
}

}  // namespace clocks
