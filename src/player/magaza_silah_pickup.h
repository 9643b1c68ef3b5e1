/// Shop-weapon pickup: present only once the weapon has been bought. It needs a `SphereCollider`,
/// and builds its own model, light and floor ring.
#pragma once

#include "platform/scene/component.h"

#include <string>

class MagazaSilahPickup : public Component {
public:
    std::string silahAdi = "Tostoparlak";
    Ref<Object> modelTemplate;  ///< When empty, a glowing box.
    float modelOlcek = 1;
    float donusHizi = 55;         ///< Degrees a second.
    float salinimGenlik = 0.16f;  ///< Height of its bob.
    float salinimHiz = 1.6f;      ///< Radians a second.

    /// Takes the present position as the one to bob about.
    void KonumTazele();
    bool Alindi() const { return alindi; }
    /// Counts as taken, and goes.
    void AlinmisSay();

private:
    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

    void BuildModel(Color glow);
    void BuildGlow(Color glow);

    Ref<Object> modelKok;
    Vec3 bazPoz{0};
    bool alindi = false;
};
