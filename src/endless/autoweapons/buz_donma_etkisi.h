/// Freezing: slows an enemy, and then holds it in ice. Elites and bosses are only slowed.
#pragma once

#include "platform/scene/component.h"

class EnemyAI;
class Renderer;

class BuzDonmaEtkisi : public Component {
public:
    /// The factor on damage to the frozen.
    static constexpr float DONMUS_CARPAN = 2;
    /// Seconds after an effect in which the enemy takes no new one.
    static constexpr float BAGISIKLIK_SN = 2;

    /// Starts the effect on an enemy, or starts it over.
    static void Uygula(Ref<Object> hedef, float donmaGecikmesi, float sure);
    /// Whether the object or one of its parents is frozen solid.
    static bool Donmus(Ref<Object> g);

private:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

    void Dondur();
    void Coz();
    void Hold(bool held);
    void MaviTon(bool on) const;

    float kalanSure = 0;
    float donmaGecikmesi = 0;
    bool dondu = false;
    bool holding = false;  ///< It has locked the enemy's movement.
    bool yalnizYavas = false;
    Ref<EnemyAI> ai;
    Ref<Renderer> kristal;  ///< The ice shell.
};
