/// Ultra moves: the dash, the ground pound, and the bounce of a jump straight after a pound.
/// No scene places it: `Kur` sees that every player gets one.
#pragma once

#include "platform/scene/component.h"

class CharacterController;
class HealthSystem;
class PlayerController;
class UltraButon;

class UltraHareket : public Component {
public:
    /// After the player has moved.
    static constexpr int executionOrder = 10;
    static constexpr float ATILMA_SURE = 0.16f;   ///< Length of a dash.
    static constexpr float SEKME_PENCERE = 0.3f;  ///< A jump this soon after a pound is a bounce.

    static inline Ref<UltraHareket> Ornek;

    /// Start-up hook: after each load, adds the moves, the parry and the camera feel to the player
    /// and prepares the style meter.
    static void Kur();

    /// Dashes where the stick points, or else ahead.
    void Atil();
    void Atil(Vec3 yon);
    /// Starts a ground pound, in the air only.
    void Cakil();

    /// False while the game is paused, or the player is dead or held by a script.
    bool Oynanabilir() const;
    /// Dash charges, fractional while one refills.
    float Sarj() const { return sarj; }
    /// How many charges there are in this mode, and the seconds that one takes to refill.
    static int AtilmaSarjMax();
    static float AtilmaDolum();
    /// Whether a pound is under way.
    bool Cakiliyor() const { return cakilma; }
    /// The game time at which the last dash began; negative before the first.
    float SonAtilma() const { return atilmaBitis - ATILMA_SURE; }
    Vec3 SonAtilmaYonu() const { return atilmaYon; }
    /// The game time at which the last pound landed; negative before the first.
    float SonCakilmaInisi() const { return sonInis; }

private:
    static void Yuklendi(const std::string& scene);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    Sequence CreateButtons();
    void StepDash();
    void CakilmaIndi();
    int StrikeAround();
    void Bounce();
    void ShowCharges();

    Ref<PlayerController> pc;
    Ref<CharacterController> cc;
    Ref<HealthSystem> hs;
    Ref<UltraButon> btnAtil;
    Ref<UltraButon> btnCakil;
    float sarj = 3;
    bool cakilma = false;
    float sonInis = -9;
    Vec3 atilmaYon{0};
    float atilmaBitis = -1;
    float atilmaSon = -1;  ///< The game time up to which the dash has moved the body.
    int sonSarj = -1;      ///< The number on the dash button.
};
