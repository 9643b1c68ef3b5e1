/*
 * Turns a hit into a damped rocking of up to three bones. Setup packs the bones it finds into the
 * first slots, a kick adds speed and switches the component on, and each late update advances the
 * spring and turns the bones on top of their current pose. The last turn is taken back before the
 * next, so turns don't pile up on a bone that the animation leaves alone.
 */
#include "enemies/dusman_sarsilma.h"

#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

#include <array>

namespace {

constexpr float YAY = 260;                         ///< Stiffness.
constexpr float SONUM = 22;                        ///< Damping.
constexpr float DARBE = 140;                       ///< A kick, in degrees a second.
constexpr float TAVAN = 14;                        ///< The largest angle.
constexpr std::array AGIRLIK{0.45f, 0.35f, 0.3f};  ///< Each bone's share of the angle.
constexpr float longestStep = 0.05f;               ///< Any longer, the spring would blow up.

/// Spine, chest and head; any of them may be empty.
using Torso = std::array<Ref<Object>, 3>;

Torso findTorsoByName(Object& model)
{
    Torso torso;
    auto& [spine, chest, head] = torso;
    for (const Ref<Object>& bone : model.tree()) {
        const std::string name = text::toLower(bone->name);
        if (text::contains(name, "spine")) {
            // The first match in tree order is the spine; a later "spine" bone counts as the chest
            // if it lies below that one.
            if (!spine)
                spine = bone;
            else if (!chest && bone->isWithin(spine))
                chest = bone;
        } else if (!head && text::contains(name, "head") &&
                   !text::containsAny(name, {"end", "top"})) {
            head = bone;
        }
    }
    return torso;
}

bool exists(const Ref<Object>& bone)
{
    return static_cast<bool>(bone);
}

Torso findTorso(const Animator& animator)
{
    const Torso mapped{animator.bone(HumanBone::Spine), animator.bone(HumanBone::Chest),
                       animator.bone(HumanBone::Head)};
    return std::ranges::any_of(mapped, exists) ? mapped : findTorsoByName(*animator.object());
}

}  // namespace

Ref<DusmanSarsilma> DusmanSarsilma::Kur(Ref<Animator> animator)
{
    if (!animator)
        return {};
    const Torso torso = findTorso(*animator);
    if (std::ranges::none_of(torso, exists))
        return {};

    const Ref<DusmanSarsilma> shake = animator->object()->getOrAdd<DusmanSarsilma>();
    // Must come before the count is cleared, since it walks the old bones by that count to put
    // them back.
    shake->Sifirla();
    shake->kemikSayisi = 0;
    for (const Ref<Object>& bone : torso) {
        // Slots close up over missing bones, and the share goes by slot: a lone head takes 0.45.
        if (bone)
            shake->bones[shake->kemikSayisi++] = {.kemik = bone};
    }
    shake->gorunum = animator->getInChildren<SkinnedRenderer>();
    return shake;
}

void DusmanSarsilma::Darbe()
{
    const Ref<Camera> camera = Camera::main();
    const Vec3 offset = camera ? flat(position() - camera->position()) : Vec3(0);
    const Vec3 away = lengthSquared(offset) < 1e-4f ? -forward() : offset;
    eksen = cross(axis::up, normalized(away));
    hiz += rng().range(0.8f, 1.2f) * DARBE;
    setEnabled(true);
}

void DusmanSarsilma::onLateUpdate()
{
    const float seconds = std::min(clocks::delta(), longestStep);
    if (seconds <= 0)
        return;
    // Speed first, then the angle from the new speed: at rest, a kick of 140 and a 0.02 s step
    // give 78.4 degrees a second and 1.57 degrees.
    hiz += seconds * (-YAY * aci - SONUM * hiz);
    aci = clamp(aci + seconds * hiz, -TAVAN, TAVAN);

    const bool visible = !gorunum || gorunum->isVisible();
    for (int slot = 0; slot < kemikSayisi; ++slot) {
        Bone& bone = bones[slot];
        // Comes before the visibility test, so a hidden figure loses its turn while its spring
        // runs on.
        bone.undoShake();
        if (!bone.kemik || !visible)
            continue;
        bone.taban = bone.kemik->localRotation();
        bone.kemik->rotateWorld(aroundAxis(aci * AGIRLIK[slot], eksen));
        bone.yazilan = bone.kemik->localRotation();
        bone.yazildi = true;
    }
    // Both must be small: speed also passes zero at the peak of a swing, and the angle at its
    // middle.
    if (std::abs(aci) < 0.05f && std::abs(hiz) < 0.5f)
        Sifirla();
}

void DusmanSarsilma::Sifirla()
{
    for (Bone& bone : Bones())
        bone.undoShake();
    aci = hiz = 0;
    setEnabled(false);
}

void DusmanSarsilma::Bone::undoShake()
{
    if (yazildi && kemik && yazilan == kemik->localRotation())
        kemik->setLocalRotation(taban);
    yazildi = false;
}
