/// Credits screen: a column that rolls upwards for ever. A tap pauses it. It survives scene loads.
#pragma once

#include "platform/scene/component.h"

class UiRect;

class KrediEkrani : public Component {
public:
    float hiz = 42;  ///< Canvas units a second of real time.

    static void Goster();
    static void Kapat();

private:
    void onUpdate() override;
    void Kur();

    static inline Ref<KrediEkrani> _acik;
    Ref<UiRect> yazi;  ///< Hangs from the screen's top edge.
    bool duraklat = false;
};

/// Credits button: what a scene wires its button to.
class KrediButonu : public Component {
public:
    void Ac() { KrediEkrani::Goster(); }
};
