/// Random streams that start again as each scene is built.
#pragma once

#include "platform/core/random.h"
#include "platform/core/utility.h"
#include "platform/scene/scenes.h"

namespace scenes {

/// `Owner`'s own stream, drawn afresh from `seed` as each scene is built, so that what a scene
/// draws from it never depends on how much the scenes before it drew.
template <class Owner, int seed>
Random& random()
{
    struct Stream : Random {
        Stream() : Random(seed)
        {
            resetWithEachScene(+[] { random<Owner, seed>() = Random(seed); });
        }
    };
    return immortal<Stream>();
}

}  // namespace scenes
