/// Enemy shake: a spring that rocks the spine, chest and head after a hit, on top of the animation.
/// It is switched off while at rest.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "platform/scene/component.h"

#include <array>
#include <span>

class Animator;
class SkinnedRenderer;

class alignas(cacheLineSize) DusmanSarsilma : public Component, public IHavuzSifirlanir {
    struct Bone {
        /// Takes back the last turn, unless the animation has overwritten it.
        void undoShake();

        Ref<Object> kemik;
        Quat taban{};          ///< Its local rotation before the last turn,
        Quat yazilan{};        ///< and after it,
        bool yazildi = false;  ///< if it has turned since it was last put back.
    };

    // What each frame of a shake reads, the spring and its bones, follows the component's first
    // line: a block of their own would lie elsewhere in memory, a read of its own.
    float aci = 0;             ///< Degrees,
    float hiz = 0;             ///< and degrees a second,
    Vec3 eksen = axis::right;  ///< about this axis.
    int kemikSayisi = 0;
    std::array<Bone, 3> bones;  ///< Spine, chest and head, those that it has.
    Ref<SkinnedRenderer> gorunum;

public:
    /// Finds or adds the shake of an animator's model. Empty when it has none of the bones.
    static Ref<DusmanSarsilma> Kur(Ref<Animator> animator);

    /// Kicks the spring, away from the camera.
    void Darbe();
    /// Stops it and puts the bones back.
    void Sifirla();
    void HavuzSifirla() override { Sifirla(); }

private:
    void onLateUpdate() override;
    std::span<Bone> Bones() { return std::span(bones).first(kemikSayisi); }
};
