/// Knock-back: slides an ordinary endless enemy away from a hit.
#pragma once

#include "platform/scene/component.h"

class SonsuzItme : public Component {
public:
    static void Uygula(Ref<Object> hedef, Vec3 yon, float kuvvet);
};
