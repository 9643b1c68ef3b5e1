/*
 * Hands out one environment, whose constructor registers the callback that assigns it a default
 * one.
 */
#include "platform/render/environment.h"

#include "platform/scene/scenes.h"

namespace {

struct SceneEnvironment : Environment {
    SceneEnvironment()
    {
        scenes::resetWithEachScene(+[] { environment() = {}; });
    }
};

}  // namespace

Environment& environment()
{
    return immortal<SceneEnvironment>();
}
