#include "platform/render/environment.h"

#include "platform/scene/scenes.h"

namespace {

struct SceneEnvironment : Environment {
    SceneEnvironment()
    {
        scenes::resetting.subscribe(+[] { environment() = {}; });
    }
};

}  // namespace

Environment& environment()
{
    return immortal<SceneEnvironment>();
}
