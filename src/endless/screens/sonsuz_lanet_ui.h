/// Curse screen: the set-up of a run, where curses are taken for richer rewards.
#pragma once

#include "platform/scene/component.h"

class SonsuzLanetUI : public Component {
public:
    /// What the accepted curses do to gold, experience and the protection after a modal screen.
    static inline float LanetAltinCarpani = 1;
    static inline float XPCarpan = 1;
    static inline bool ModalKorumaKapali = false;

    /// How many curses were accepted.
    static inline int AktifLanet = 0;

    static bool AcikMi();
};
