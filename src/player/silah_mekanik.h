/// Weapon mechanics: moves the magazine, bolt, hammer and the like of a view model that has no
/// `WeaponPolishRig`. It finds them by their names.
#pragma once

#include "platform/scene/component.h"
#include "player/damped_spring.h"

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
    /// A part with the pose that it rests in.
    struct Part {
        Ref<Object> object;
        Vec3 position{0};
        Quat rotation{};
        Vec3 scale{1};

        static Part of(Ref<Object> object);
        /// Does nothing for a part that was not found.
        void shift(Vec3 offset) const;
        /// A direction of the world in the space that the part moves in.
        Vec3 inParent(Vec3 direction) const;
    };

    static constexpr float OMEGA = 46;
    static constexpr float ZETA = 0.55f;

    void onLateUpdate() override;
    void onDisable() override { Sifirla(); }

    void Kur();
    void BombaKur();
    void MekanikAdim(float h);
    void SarjorFaz(float k) const;
    void BombaFaz(float k);
    void EnerjiFaz(float k) const;
    void ScaleSpheres(float factor) const;
    Vec3 TowardsPlayer() const;

    Profil profil = Profil::Yok;
    bool kuruldu = false;
    bool reloadAktif = false;
    float ekRotX = 0;

    Part magazin, bolt, hammer, boru;
    std::vector<Part> kureler;
    Ref<Object> bomba;
    Vec3 boltYon{0};  ///< The bolt's whole travel.
    float hamVurus = 0;
    DampedSpring boltSpring{.frequency = OMEGA, .damping = ZETA};
    DampedSpring pipeSpring{.frequency = OMEGA, .damping = ZETA};
    DampedSpring nabiz{.frequency = 32.527f, .damping = 0.4455f};  ///< The spheres' pulse.
};
