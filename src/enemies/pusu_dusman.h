/// Ambusher: plays dead on the floor, then rises and gives chase when the player comes near.
///
/// While it lies, its limbs hold the clip of its animator's graph named `yatisKlibi` (when there
/// is one) with the animator off, and its hit box lies along the body: a shot at the body on the
/// floor hits it, and one over it misses. The rise brings both up into the standing pose; one
/// killed on the way up falls back to the floor as it lay.
#pragma once

#include "platform/animation/clip.h"
#include "platform/scene/component.h"

class AudioClip;
class Animator;
class Collider;

class PusuDusman : public Component {
public:
    /// The clip that its limbs hold while it lies.
    static constexpr std::string_view yatisKlibi = "Yatis";

    float uyanmaMesafesi = 6.5f;  ///< The distance that wakes it.
    float kalkmaSuresi = 0.7f;    ///< Seconds to get up.
    float yatisAcisi = 84;        ///< Degrees the lying body is tipped about the x axis.
    float yatisYukseklik = 0;     ///< How far the lying body is lowered.
    Shared<AudioClip> uyanmaSesi;
    float sesSeviyesi = 0.7f;

    /// Makes it rise without a sound.
    void VurulduUyan() { rising = true; }

    /// Its hit box while it lies and rises; empty once it stands, or when it has no hit box.
    Ref<Collider> yatanGovde() const { return yatanGovde_; }

    /// On the way up: neither on the floor nor standing.
    bool Kalkiyor() const { return upright > 0 && !kalkti; }
    /// Drops the body back into its lying pose, gathering speed as a fall does: a man shot as he
    /// gets up ends on the floor, not propped in the air. In real time, as the death that calls it.
    Sequence Yigil();

private:
    /// A bone's place when the figure stands, and when it lies.
    struct Limb {
        Ref<Object> bone;
        LocalPose ayakta;
        LocalPose yatik;
    };

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void Rise();
    void Pose(float up);
    void SetAwake(bool awake);
    void TakeLimbs(const Animator& animator);
    void TakeStandingPose();
    void MakeLyingHull();
    void PlaceLyingHull();
    void DropLyingHull(bool risen);

    Ref<Object> govde;
    Ref<Object> oyuncu;
    Quat ayakRot;  ///< The body's local pose when it stands.
    Vec3 ayakPoz{0};
    bool rising = false;
    bool kalkti = false;  ///< It has got all the way up, and the brain has taken over.
    float t = 0;          ///< Seconds into the rise.
    float upright = 0;    ///< How far up the body is posed, from 0 lying to 1 standing.

    std::vector<Limb> limbs;
    /// The body's standing pose in its root's own space, which the lying hit box turns from.
    Vec3 govdeKokte{0};
    Quat govdeKokteRot;
    Ref<Collider> ayaktaGovde;  ///< The hit box of the standing body, off while it lies.
    Ref<Collider> yatanGovde_;
};
