/// Card screen: pauses the run and offers up to three upgrades for each level gained.
#pragma once

#include "platform/scene/component.h"

class SonsuzKartUI : public Component {
public:
    static inline Ref<SonsuzKartUI> Instance;

    bool Acik() const { return acik; }
    /// Spends a pending card and opens the screen, when it may.
    void Ac();
    void Kapat();

private:
    bool acik = false;
};
