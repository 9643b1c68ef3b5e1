/// Alarm beacon: a red lamp on the ceiling that stays dark until the alarm starts it, then turns
/// two beams round and round and pulses its glow for the rest of the scene.
#pragma once

#include "platform/scene/component.h"

#include <array>

class Light;

class AlarmLambasi : public Component {
public:
    Ref<Light> isik;       ///< The glow; when empty, the first light on the object or below it.
    Ref<Object> donen;     ///< What turns the beams; when empty, a child "DonenHuzme" is made.
    float koniAcisi = 66;  ///< Each beam's whole cone, in degrees.
    float menzil = 30;
    float huzmeSiddeti = 14;  ///< The beams' pulse swings about this.
    float donusHizi = 130;    ///< Degrees a second.
    float egim = 36;          ///< Degrees that each beam tips down.
    bool aktif = false;

    /// Starts the beacon unless it runs already.
    void Baslat();
    /// Builds the beams and lights the glow. The alarm sets `aktif` and calls it itself.
    void Kur();

    const std::array<Ref<Light>, 2>& Huzmeler() const { return huzmeler; }

    /// The beams' share of `huzmeSiddeti` at a moment of game time.
    static float HuzmeNabzi(float zaman);
    /// The glow's intensity at a moment of game time: 1.8 to 3.2 and back.
    static float ParlamaSiddeti(float zaman);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    std::array<Ref<Light>, 2> huzmeler;
};
