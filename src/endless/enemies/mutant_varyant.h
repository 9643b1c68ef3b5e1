/// Mutant variant: one special trait, shown by the colour of a glowing rim.
#pragma once

#include "platform/scene/component.h"

class EnemyAI;
class HealthSystem;
class Renderer;

class MutantVaryant : public Component {
public:
    enum class Tur {
        Cevik,     ///< Faster.
        Zirhli,    ///< Bigger, and takes half damage.
        Bolunen,   ///< Splits in two when it dies.
        Patlayan,  ///< Leaves a delayed blast.
    };

    /// `hc` is the factor on its blast's damage.
    void Kur(Tur t, Ref<EnemyAI> ai, Ref<HealthSystem> h, Ref<Object> sablon, float hc);
    /// Stops listening for its death.
    void KancalariBirak();

private:
    void onLateUpdate() override;

    void Boya(float guc) const;
    void Bol();
    void Patla();

    Tur tur = Tur::Cevik;
    Ref<HealthSystem> hs;
    Ref<Object> sablonObje;
    float hasarCarp = 1;
    std::vector<Ref<Renderer>> rs;
};
