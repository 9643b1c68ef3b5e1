/// Weapon mechanics: moves the magazine, bolt, hammer and the like of a view model that has no
/// `WeaponPolishRig`. It finds them by their names.
#pragma once

#include "platform/scene/component.h"

class SilahMekanik : public Component {
public:
    /// What was found: nothing, or the parts of a magazine gun, a bomb launcher or an energy gun.
    enum class Profil { Yok, Sarjor, Bomba, Enerji };

    float magDusme = 0.075f;  ///< How far the magazine drops.

    /// The view model's mechanics, added on first use. Empty for an empty handle.
    static Ref<SilahMekanik> Al(Ref<Object> viewModel);

    bool ParcaVar() const { return profil != Profil::Yok; }
    /// A shot has been fired.
    void AtesCycle();
    /// One frame of a reload, with `k` in 0..1.
    void ReloadFaz(float k);
    /// Degrees of pitch that the reload adds to the whole view model.
    float EkRotX() const { return ekRotX; }
    /// Back to rest.
    void Sifirla();

private:
    Profil profil = Profil::Yok;
    float ekRotX = 0;
};
