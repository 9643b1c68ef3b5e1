/// The seated pose of the kings, who wait for the player on their thrones: laid over the animation
/// in each frame, it bends the legs, spine, head and arms of a humanoid figure by fixed angles
/// scaled by a weight, with the head bowed in sleep. `Uyan` raises the head, `Kapat` fades the
/// whole pose out, after which the component switches itself off. It never seats him again: only a
/// new component starts seated.
#pragma once

#include "platform/animation/animator.h"

class KralOturmaPozu : public Component {
public:
    /// After the animator has laid its pose down.
    static constexpr int executionOrder = 20;

    float agirlik = 1;    ///< Of the whole pose, 0..1.
    float basKalkik = 0;  ///< How far the head has risen: 0 bowed, 1 up.
    float uylukEgim = -72;
    float baldirEgim = 57;
    float govdeEgim = -8;
    float basEgimUyku = 24;
    float basEgimUyanik = -2;
    float kolEgim = 18;
    float onKolEgim = -50;
    Ref<Animator> anim;
    float hedefAgirlik = 1;
    float agirlikHiz = 0;  ///< A second.
    float hedefBas = 0;
    float basHiz = 0.6f;  ///< A second.

    /// The head rises all the way over `sure` seconds.
    void Uyan(float sure);
    /// The pose fades out over `sure` seconds.
    void Kapat(float sure);
    /// Turns one bone of the rig in world space about the model's right, up and forward axes, by so
    /// many degrees; nothing for a bone that the rig lacks.
    void Buk(HumanBone kemik, float egim, float sapma, float yatis) const;

private:
    void onCreate() override;
    void onLateUpdate() override;
};

/// Marks a king's animated model as the one that receives its animation events. It handles none.
class KralAnimEventAlici : public Component {};
