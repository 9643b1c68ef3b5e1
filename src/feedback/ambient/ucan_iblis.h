/// A winged demon of the background that circles high above the level on a slightly flattened
/// ellipse, rising and falling, turning along its way and beating both wings. Copies fly out of
/// step, each from a phase of its own.
#pragma once

#include "platform/scene/component.h"

class UcanIblis : public Component {
public:
    Ref<Object> solKanat;
    Ref<Object> sagKanat;
    Vec3 merkez{0, 0, 16};
    float yaricap = 55;  ///< Along x; along z it is 0.85 of this.
    float yukseklik = 26;
    float hiz = 0.16f;  ///< Radians a second.
    float kanatHizi = 5.5f;
    float kanatAcisi = 42;
    float faz = 0;  ///< Set at start.

    /// Where it flies at path angle `aci`.
    Vec3 Konum(float aci) const;

private:
    void onStart() override;
    void onUpdate() override;
};
