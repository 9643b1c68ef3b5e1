/// Screen shake and the kick of a shot, on the player's camera.
#pragma once

#include "platform/scene/component.h"
#include "player/damped_spring.h"

class CameraShake : public Component {
public:
    static inline Ref<CameraShake> Instance;

    /// Replaces the running shake unless that is still stronger. `mag` is the offset in metres.
    void Shake(float duration, float mag);
    /// Shakes the scene's camera, if it has the component.
    static void Request(float duration, float mag)
    {
        if (Instance)
            Instance->Shake(duration, mag);
    }

    /// Takes the camera's present place as its rest, after a script has moved it.
    void TabaniTazele();
    /// Tips the view up by about this many degrees, from where it springs back.
    void AtesKick(float derece);
    /// Where `cam` would look without the kick: where the player aims.
    Vec3 KicksizIleri(Ref<Object> cam) const;
    /// Vibrates to match a shake of this strength. Weak ones are not felt.
    static void HaptikEslestir(float mag);

    /// The part of the camera's local rotation that is kick. Whoever writes that rotation keeps it.
    Quat SonKick() const { return sonKick; }

private:
    void onCreate() override;
    void onLateUpdate() override;

    float RemainingStrength() const;
    void StepKick();
    void StepShake();

    Vec3 basePos{0};
    Ref<Object> bazParent;  ///< The parent within which `basePos` holds.
    float timer = 0;
    float magnitude = 0;
    float toplamSure = 0;
    static constexpr float KICK_OMEGA = 15;
    static constexpr float KICK_ZETA = 0.88f;
    DampedSpring kick{.frequency = KICK_OMEGA, .damping = KICK_ZETA};  ///< Degrees upwards.
    Quat sonKick{};
};
