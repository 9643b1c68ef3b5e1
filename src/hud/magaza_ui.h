/// Shop: sells hand weapons for gold.
#pragma once

#include "platform/scene/component.h"

class MagazaUI : public Component {
public:
    void MagazaAc();
};
