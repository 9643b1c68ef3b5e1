/// Black-hole field: drags enemies to its middle, wears them down, and collapses with a blast.
#pragma once

#include "platform/scene/component.h"

class KaraDelikAlani : public Component {
public:
    float kalan = 0;
    float yaricap = 0;
    float cekim = 0;  ///< The speed of the pull.
    int tikHasar = 0;
    int patlamaHasari = 0;

private:
    void onStart() override;
    void onUpdate() override;
    void Patla();

    float tikSayac = 0;
    float swirl = 0;  ///< Degrees the disc has turned about its own axis.
    Ref<Object> cekirdek;
    Ref<Object> disk;
};
