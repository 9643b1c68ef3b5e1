#include "platform/scene/clocks.h"

#include "platform/core/math.h"

namespace {

struct Clocks {
    double gameTime = 0;
    double realTime = 0;
    double sceneLoadTime = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    int frame = 0;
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

float sinceSceneLoad()
{
    return static_cast<float>(state.gameTime - state.sceneLoadTime);
}

float realNow()
{
    return static_cast<float>(state.realTime);
}

float realDelta()
{
    return state.realDelta;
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

double preciseNow()
{
    return state.gameTime;
}

double preciseRealNow()
{
    return state.realTime;
}

void advance(float realSeconds)
{
    state.realDelta = clamp(realSeconds, 0.0f, longestFrame);
    state.gameDelta = state.realDelta * state.scale;
    state.realTime += state.realDelta;
    state.gameTime += state.gameDelta;
    ++state.frame;
}

void markSceneLoad()
{
    state.sceneLoadTime = state.gameTime;
}

}  // namespace clocks
