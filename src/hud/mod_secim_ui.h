/// Mode select: the story or the endless run.
#pragma once

#include "platform/scene/component.h"

class ModSecimUI : public Component {
public:
    void Goster();
};
