/// Knock-back: slides an ordinary endless enemy away from a hit.
#pragma once

#include "platform/scene/component.h"

class CharacterController;
class NavAgent;

class SonsuzItme : public Component {
public:
    /// Adds `kuvvet` metres a second, along the ground, to the enemy that `hedef` is part of.
    /// Elites and bosses do not budge.
    static void Uygula(Ref<Object> hedef, Vec3 yon, float kuvvet);

private:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override { hiz = Vec3(0); }

    Vec3 hiz{0};
    Ref<NavAgent> agent;
    Ref<CharacterController> cc;
};
