/// Touch look: a drag turns the body and pitches the camera. Sticky aim slows the turn while an
/// enemy is near the centre of the view. Drags count in pixels of a screen 1080 high.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class MobileLookController : public Component {
public:
    /// Set while automatic fire runs: the fire zone then ignores touches.
    static inline bool ManuelAtesKapali = false;

    float sensitivity = 0.18f;  ///< Degrees a pixel.
    float pitchClamp = 80;
    float lookZoneStartX = 0.45f;  ///< A look starts right of this share of the screen's width.
    Ref<Object> cameraPivot;       ///< When empty, the first camera among the children.

    bool stickyAim = true;
    float stickyAci = 7;            ///< Half-angle of the cone.
    float stickyYavaslama = 0.55f;  ///< Turn factor with a target dead centre.
    float stickyMenzil = 60;
    float kosarkenStickyCarpani = 1.5f;  ///< Widens the cone at a run.
    float stickyFlickBas = 1200;         ///< Pixels a second at which a flick starts to break free.
    float stickyFlickTam = 3000;         ///< And at which it is wholly free.
    float stickyGecisHizi = 6;           ///< How fast the turn factor follows its target.

    /// The player's sensitivity multiplier.
    static float SensCarpani();
    /// Clamps to 0.1..4 and stores it, without saving the preferences.
    static void SetSensCarpani(float carpan);
    /// Turns screen pixels into reference pixels.
    static float CozunurlukOlcegi();

    /// A look drag made on another control, in screen pixels.
    void HariciBakis(float dx, float dy);

private:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

    void FollowTouches();
    void Look(Vec2 screenDelta);
    void UpdateStickyAim();
    float ScanForTargets() const;

    float tabanHassasiyet = -1;  ///< `sensitivity` as it was at creation.
    float pitch = 0;
    float stickyCarpan = 1;  ///< The turn factor, which follows `stickyHedef`.
    float stickyHedef = 1;
    float stickySonHesap = 0;
    std::optional<int> lookFingerId;
};
