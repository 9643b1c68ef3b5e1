/// Casing system: a small ring of brass casings that fly from the gun, bounce and shrink away.
#pragma once

#include "platform/scene/component.h"

class KovanSistemi : public Component {
public:
    static inline Ref<KovanSistemi> Instance;

    /// The scene's one system, made on first use.
    static Ref<KovanSistemi> Al();
    /// Throws a casing from beside the muzzle `source`, reusing the oldest.
    void At(Ref<Object> source, float strength);
};
