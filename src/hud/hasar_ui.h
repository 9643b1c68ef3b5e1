/// Damage overlay: the vignette, heartbeat and direction arc of a wounded player. It fills its own
/// rectangle, and needs the player and the main camera to exist when it is created.
#pragma once

#include "platform/scene/component.h"

class AudioSource;
class HealthSystem;
class Image;

class HasarUI : public Component {
public:
    /// Points the arc at the enemy nearest to the player, if one is close.
    static void HasarBildir(Vec3 oyuncuPoz);

private:
    static inline Ref<HasarUI> ins;

    void onCreate() override;
    void onUpdate() override;
    void YonGoster(Vec3 kaynak);
    void YayiGuncelle();
    void VinyetiGuncelle(float canOrani);

    Ref<Image> yay;
    Ref<Image> vinyet;
    Ref<HealthSystem> oyuncuHp;
    Ref<Object> oyuncu;
    Ref<Object> kamera;
    float yayZaman = 0;      ///< Seconds that the arc has left.
    float sonKaynakAci = 0;  ///< From the view to the last attacker; right is positive.
    Ref<AudioSource> kalpSrc;
    float kalpT = 0;  ///< Seconds to the next heartbeat.
};
