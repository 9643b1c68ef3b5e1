/// Display settings: quality, brightness and frame cap, and the render settings that follow from
/// them. It lowers the quality once if frames are slow, unless the player has chosen it.
///
/// The settings can be read before the persistent component exists. A change applies at once and is
/// saved half a second later.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class Light;
class PostVolume;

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

private:
    /// Frame times, gathered in windows once a scene has warmed up.
    struct Olcum {
        bool uygun = false;  ///< Only scenes of play are measured.
        float bas = 0;
        float toplam = 0;
        int kare = 0;
    };

    /// The service, made if need be.
    static GoruntuAyarlari& Hazirla();

    void onCreate() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { Kaydet(); }

    void SahneYuklendi(const std::string& sahne);
    void Uygula();
    void GunesiUygula();
    void GammaUygula();
    void TabanPozBul();
    void KayitPlanla();
    bool KareSayilir() const;
    void OtoKaliteOlc();
    void KaliteyiDusur(float ortalama);

    /// Forgets the scene's own settings at every load, whether or not the service exists yet.
    static void SahneAyarlariniUnut(const std::string& sahne);

    static inline Ref<GoruntuAyarlari> instance;
    /// The scene's own settings, kept even before the service exists, which takes them on when it
    /// is made.
    static inline float sahneOfset = 0;
    static inline bool sonsuzDusuk = false;

    Ref<PostVolume> profil;     ///< Gamma and bloom, above all other volumes.
    Ref<PostVolume> pozVolume;  ///< Exposure, above the scene's own but below effects.
    float tabanPoz = 0;         ///< The scene's own exposure, which `pozVolume` would hide.
    Ref<Light> gunes;
    bool gunesGolge = false;  ///< Whether the sun cast shadows when it was found.
    Olcum olcum;
    bool otoDusuldu = false;
    std::optional<float> kayitZamani;  ///< When the pending save is due.
    int sonKisa = 0;                   ///< The screen's short side that the render scale is for.
};
