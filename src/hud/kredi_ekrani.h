/// Credits screen: a column that rolls upwards for ever. A tap pauses it. It survives scene loads.
#pragma once

#include "platform/scene/component.h"

class Label;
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
    /// Fades the lines that come out of the close button's band.
    void Soldur();

    static inline Ref<KrediEkrani> _acik;
    Ref<UiRect> pencere;  ///< What the lines roll through: the screen above the close button.
    Ref<UiRect> yazi;     ///< Stands on the bottom edge of `pencere`.
    std::vector<std::pair<Ref<Label>, float>> satirlar;  ///< Each line with its own opacity.
    bool duraklat = false;
};

/// Credits button: what a scene wires its button to.
class KrediButonu : public Component {
public:
    void Ac() { KrediEkrani::Goster(); }
};
