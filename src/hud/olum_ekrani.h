/// Death screen: a timed offer to revive, then restart or the main menu.
#pragma once

#include "platform/scene/component.h"

class OlumEkrani : public Component {
public:
    static inline Ref<OlumEkrani> Instance;

    void Goster();
};
