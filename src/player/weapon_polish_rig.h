/// Hand-made motion for the body of a view model: the kick and slide of a shot, the jolts and
/// falling magazine of a reload, and a look at the gun when the player stands idle.
#pragma once

#include "platform/scene/component.h"

struct AnimationClip;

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

    /// How far the body is turned from rest.
    Quat OfsetRot() const;
    /// Carries a point of the view model's space from the rest pose to the present one.
    Vec3 NoktaUygula(Vec3 point) const;
};
