/// Damage direction indicator: markers round the crosshair that point at what hurt the player.
#pragma once

#include "platform/scene/component.h"

#include <array>

class Image;

class HasarYonGostergesi : public Component {
public:
    /// Makes the indicator on first use. Nothing happens without a player.
    static void Goster(Vec3 kaynak);

private:
    static constexpr float SURE = 1.15f;
    static constexpr int HAVUZ = 6;
    static inline Ref<HasarYonGostergesi> _ornek;

    struct Isaret {
        Ref<Image> img;
        Vec3 kaynak{0};
        float kalan = 0;  ///< Seconds left; it is free when there are none.
    };

    void onLateUpdate() override;
    void Kur();
    void Ekle(Vec3 kaynak);
    Isaret& IsaretSec(Vec3 kaynak);

    std::array<Isaret, HAVUZ> isaretler;
    Ref<Object> oyuncu;
};
