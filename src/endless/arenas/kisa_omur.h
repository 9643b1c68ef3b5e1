/// Short life: a pooled spark or droplet that flies, falls, shrinks and is gone.
#pragma once

#include "platform/render/shapes.h"

class KisaOmur : public Component {
public:
    /// The most idle pieces kept of one shape and material.
    static constexpr int HAVUZ_TAVAN = 96;

    /// An active piece, which may have been used before: place, turn and size it, then call `Kur`.
    static Ref<KisaOmur> Al(Shape tip, const Shared<Material>& mat);
    /// Starts the flight, of at least 0.05 seconds.
    void Kur(float omur, Vec3 baslangicHizi);
    /// All of that in one call.
    static void Firlat(Shape tip, const Shared<Material>& mat, Vec3 konum, float boy, float omur,
                       Vec3 hiz, Quat donus = {});

    /// Start-up hook, after the first scene.
    static void HavuzKur();

private:
    void onUpdate() override;
    void Birak();

    float kalan = 0;
    Vec3 hiz{0};
    /// Where it waits between flights; a piece with nowhere to go is destroyed.
    std::weak_ptr<std::vector<Ref<KisaOmur>>> havuz;
};
