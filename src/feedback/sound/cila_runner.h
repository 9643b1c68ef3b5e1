/// Polish runner: the component on which static services run their sequences.
#pragma once

#include "platform/scene/component.h"

class CilaRunner : public Component {
public:
    /// Made on demand. It goes with its scene, and so do its sequences.
    static Ref<CilaRunner> I();
};
