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
    /// The back key closes it, as the close button does.
    void onUpdate() override;
    void Kur();
    /// Rolls the column up from where it shows its top, and brings it in again from below once it
    /// has gone off the top.
    Sequence Kaydir();

    static inline Ref<KrediEkrani> _acik;
    Ref<UiRect> yazi;  ///< Stands on the screen's bottom edge.
    bool duraklat = false;
};

/// Credits button: what a scene wires its button to.
class KrediButonu : public Component {
public:
    void Ac() { KrediEkrani::Goster(); }
};
