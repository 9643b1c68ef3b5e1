/// Camera feel: roll on a strafe, a dip on landing, and a wider view with speed lines on a dash.
/// `UltraHareket` adds it to the player. It yields the field of view to any other writer.
#pragma once

#include "platform/scene/component.h"
#include "player/damped_spring.h"
#include "player/fov_offset.h"
#include "player/hareket_izleyici.h"

class Camera;
class Image;

class KameraHissi : public Component {
public:
    /// After the camera has been shaken.
    static constexpr int executionOrder = 10;

    /// The player's setting; on at first.
    static bool Acik();
    /// Stores it, without saving the preferences.
    static void SetAcik(bool acik);
    /// Raises the speed lines to at least `deger`, in 0..1.
    static void HizCizgisi(float deger);

private:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;

    bool InsertPivot();
    bool IsActive() const;
    void ReactToMoves(bool active);
    void StepRollAndDip(bool active, float dt);
    void StepLens(bool active, float dt);
    void ResetToNeutral();
    void PosePivot();
    void ShowSpeedLines();

    static inline Ref<KameraHissi> ornek;

    Ref<PlayerController> pc;
    Ref<UltraHareket> uh;
    Ref<Camera> cam;
    Ref<Object> his;  ///< The pivot between the body and the camera.
    Ref<Image> cizgiImg;
    UltraIzleyici moves;
    InisIzleyici landings;
    FovOffset lens;
    float roll = 0;
    float rollAtilma = 0;
    static constexpr float INIS_W = 13;
    static constexpr float INIS_Z = 0.72f;
    DampedSpring cok{.frequency = INIS_W, .damping = INIS_Z};  ///< The dip, in metres upwards.
    float fov = 0;    ///< Degrees to add to the field of view.
    float cizgi = 0;  ///< Strength of the speed lines.
};
