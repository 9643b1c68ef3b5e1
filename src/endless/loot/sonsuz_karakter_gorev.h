/// Character goals: watches a run for the feats that unlock characters.
#pragma once

#include "platform/scene/component.h"

class SonsuzKarakterGorev : public Component {
public:
    /// Counts a finished run.
    static void KosuBitti();
    static int ToplamKosu();
    /// Unlocks a character, and announces it unless it was open already.
    static void Duyur(std::string_view id);

private:
    void onUpdate() override;

    float sonKontrol = 0;  ///< In real time.
};
