/// Hand-made motion for the body of a view model: the kick and slide of a shot, the jolts and
/// falling magazine of a reload, and a look at the gun when the player stands idle.
#pragma once

#include "platform/scene/component.h"

struct AnimationClip;
class PlayerController;

class WeaponPolishRig : public Component {
public:
    bool breakAction = false;          ///< A gun that breaks open only plays its reload clip.
    Shared<AnimationClip> reloadPose;  ///< Its first second spans the whole reload.
    Ref<Object> movingUpper;           ///< The slide, which moves along its parent's +x.
    Ref<Object> feedBlock;             ///< The magazine.
    Ref<Object> breechPivot;

    /// A shot has been fired.
    void Atis();
    /// One frame of a reload, with `phase` in 0..1.
    void ReloadFaz(float phase);
    /// Back to rest.
    void Sifirla();

    /// False for a gun that breaks open, which has none of the motion but its reload clip.
    bool CilaAcik() const { return !breakAction; }
    /// Poses the body as the idle inspection has it `t` seconds in, at full weight.
    void InceleOnizle(float t);

    /// How far the body is turned from rest.
    Quat OfsetRot() const;
    /// Carries a point of the view model's space from the rest pose to the present one.
    Vec3 NoktaUygula(Vec3 point) const;

private:
    enum class Inspection { Waiting, Running, Fading };

    /// From the rest pose; the turn is in Euler degrees.
    struct Offset {
        Vec3 position{0};
        Vec3 turn{0};
    };

    struct FallingMagazine {
        Ref<Object> object;
        Vec3 velocity{0};
        Vec3 spin{0};
        float life = 0;
    };

    void onCreate() override;
    void RecordRest();
    void onLateUpdate() override;
    void onDisable() override;
    void onDestroy() override { destroy(dusen.object); }

    void MoveSlide(float dt);
    void PlaceSlide(float travel) const;
    void CountIdleTime(float dt);
    void AddKick(Offset& offset, float dt);
    void AddImpact(Offset& offset, float dt);
    void AddInspection(Offset& offset, float dt);
    static Offset InspectionAt(float t, float weight);
    void Apply(const Offset& offset);
    void IncelemeyiBirak();
    void Darbe(float strength);
    void DropMagazine();
    void MoveFallingMagazine(float dt);

    Ref<PlayerController> oyuncu;
    bool restRecorded = false;
    Vec3 kokPoz{0}, upperRest{0}, feedRest{0};
    Quat kokRot, breechRest;
    Offset applied;
    /// Seconds since the slide, the kick and the impact began.
    float shotTime = 1, tepmeT = 1, darbeT = 1;
    float darbeGuc = 0;

    bool reloading = false;
    bool sarjorDustu = false;
    float oncekiFeedY = 0, oncekiSlideX = 0;
    FallingMagazine dusen;

    Inspection inspection = Inspection::Waiting;
    float bosta = 0;
    float inceleT = 0;
    float inceleAgirlik = 0;
};
