/// Timed effect: something that a special weapon leaves on an enemy. It removes itself when its
/// time is up, and when the enemy is switched off, so that none comes back out of the pool with it.
#pragma once

#include "platform/scene/component.h"

class SureliEtki : public Component {
protected:
    /// Lasts until `sure` seconds from now.
    void Uzat(float sure) { bitis = clocks::now() + sure; }

    Ref<Object> gorsel;  ///< What shows it; destroyed along with it.

private:
    /// One frame of the effect.
    virtual void Surdur() {}
    /// Undoes what it did to the enemy.
    virtual void Birak() {}

    void onUpdate() final
    {
        if (clocks::now() > bitis)
            destroyNow(this);
        else
            Surdur();
    }

    void onDisable() final
    {
        Birak();
        destroy(gorsel);
        destroy(this);
    }

    float bitis = 0;
};
