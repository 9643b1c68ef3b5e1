/// The cursed seal: a floating, turning charm before the temple. Reaching it announces itself,
/// opens the temple gate, wakes the ambush set round it, and the seal is gone.
#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

class TapinakKapisi;

class LanetMuhru : public Component {
public:
    Ref<TapinakKapisi> acilacakKapi;
    /// Each is shown if it was switched off, and the first enemy in it starts the chase.
    std::vector<Ref<Object>> uyandirilacakDusmanlar;
    std::string mesaj = "LANET MÜHRÜ ALINDI - Savaş alanının kapısı açıldı";
    float donmeHizi = 60;       ///< Degrees a second about the vertical.
    float sallanma = 0.25f;     ///< Height of the bob, metres.
    float toplamaMesafesi = 3;  ///< Reach of the pickup, its vertical part counted half.

    void Topla();
    bool Alindi() const { return alindi; }

    /// Whether a player `fark` from the seal reaches it: the height counts half.
    static bool Erisir(Vec3 fark, float mesafe);

private:
    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

    Vec3 basPoz{0};
    bool alindi = false;
    Ref<Object> oyuncu;
};
