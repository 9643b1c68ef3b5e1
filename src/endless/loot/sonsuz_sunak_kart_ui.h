/// Altar card screen: the choice of a completed altar's boon.
#pragma once

#include "platform/scene/component.h"

class SonsuzSunakKartUI : public Component {
public:
    /// Whether this run has had its second pick for an ad.
    static inline bool ReklamKullanildi = false;
};
