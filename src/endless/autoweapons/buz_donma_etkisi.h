/// Freezing: slows an enemy, and then holds it in ice.
#pragma once

#include "platform/scene/component.h"

class BuzDonmaEtkisi : public Component {
public:
    static void Uygula(Ref<Object> hedef, float donmaGecikmesi, float sure);
    /// Whether the object or one of its parents is frozen solid.
    static bool Donmus(Ref<Object> g);
};
