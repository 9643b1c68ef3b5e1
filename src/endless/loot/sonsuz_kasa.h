/// Paid chest: opened with silver, for an item.
#pragma once

#include "endless/loot/sonsuz_nadirlik_veri.h"
#include "platform/scene/component.h"

class SonsuzKasa : public Component {
public:
    /// Every enabled chest, in the order they were enabled.
    static inline std::vector<Ref<SonsuzKasa>> Aktifler;

    Nadirlik Nadirligi() const;
    /// Whether it costs nothing.
    bool Bedava() const;
};
