/// Invulnerability overlay: a pulsing gold vignette, which removes itself when the protection ends.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;
class Image;
class Label;

class DokunulmazlikGostergesi : public Component {
public:
    /// Shows the temporary invulnerability of `hs`, which the caller grants. There is one overlay
    /// at most: a second call gives it a new target.
    static void Goster(Ref<HealthSystem> hs);

    /// The overlay's canvas order: above the run's screens, while it tells of the world below them.
    static constexpr int Katman = 3900;

private:
    static inline Ref<DokunulmazlikGostergesi> aktif;

    void onUpdate() override;
    void Kur();
    void Ciz();

    Ref<HealthSystem> hedef;
    Ref<Image> vinyet;
    Ref<Label> etiket;
    float sonme = 1;  ///< Visibility, in 0..1.
};
