/// Display settings: quality, brightness and frame cap, and the render settings that follow from
/// them. It lowers the quality once if frames are slow, unless the player has chosen it.
///
/// The settings can be read before the persistent component exists. A change applies at once and is
/// saved half a second later.
#pragma once

#include "platform/scene/component.h"

#include <string_view>

class GoruntuAyarlari : public Component {
public:
    static constexpr float VarsayilanParlaklik = 50;

    /// 0 is low, 1 medium and 2 high.
    static int Kalite();
    /// Also marks the quality as the player's own choice.
    static void KaliteAyarla(int deger);
    /// Brightness, in 0..100.
    static float Parlaklik();
    static void ParlaklikAyarla(float deger);
    /// 30 or 60.
    static int FPS();
    static void FPSAyarla(int deger);
    /// Applies the frame cap again.
    static void KareSiniriniUygula();
    /// Saves now.
    static void Kaydet();

    /// The share of their particles that effects emit at this quality.
    static float EfektCarpani();
    /// How many explosions, and how many effect lights, there may be at once.
    static int PatlamaSiniri();
    static int EfektIsikSiniri();

    /// The quality that suits this device.
    static int VarsayilanKalite();
    /// The quality that a graphics chip's name suggests, or -1 for an unknown one.
    static int GpuSinifi(std::string_view ad);
    /// The render scale of quality `k` on this screen.
    static float HedefOlcek(int k);

    /// Until the next load, the sun casts no shadows at low quality.
    static void SonsuzDusukAyarla(bool ac);
    /// Until the next load, adds `ev` stops to the exposure.
    static void SahnePozOfsetAyarla(float ev);

    /// Start-up hook, at registration.
    static void Sifirla();
    /// Start-up hook, before the first scene.
    static void Baslat();
};
