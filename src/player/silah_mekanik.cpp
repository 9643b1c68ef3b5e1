/*
 * Animates the parts of a view model in two ways that take turns. A shot kicks springs, which
 * `onLateUpdate` advances and turns into poses. A reload instead sets the poses straight from its
 * progress, and the springs stand still from the first `ReloadFaz` until `Sifirla`. Poses are
 * worked out from the rest pose recorded in `Kur`, never from the current one, so errors do not
 * add up.
 */
#include "player/silah_mekanik.h"

#include "feedback/effects/effect_shape.h"
#include "platform/core/text.h"
#include "player/weapon_polish_rig.h"

namespace {

constexpr Vec3 BOMBA_OLCEK{0.06f, 0.05f, 0.06f};
// The bomb appears here, relative to the view model, and the reload slides it to `BOMBA_IC`.
constexpr Vec3 BOMBA_DIS{0.05f, -0.11f, -0.44f};
constexpr Vec3 BOMBA_IC{0, 0.01f, -0.2f};
constexpr float springStepsPerSecond = 240;

/// Eases from 0 to 1 while `k` goes from `from` to `to`.
float easeOver(float k, float from, float to)
{
    // Stays at 0 before `from` and at 1 after `to`. One call minus a later one therefore gives a
    // rise, a hold and a fall.
    return ease::smooth(inverseLerp(from, to, k));
}

void stepWithin(DampedSpring& spring, float h, float low, float high)
{
    // Only the value is limited. The velocity is kept, so a hard kick can hold the part at its
    // stop for a moment.
    spring.Step(h);
    spring.value = clamp(spring.value, low, high);
}

}  // namespace

// Must be called while the object is at rest, since this pose is what later motion starts from.
SilahMekanik::Part SilahMekanik::Part::of(Ref<Object> object)
{
    return {object, object->localPosition(), object->localRotation(), object->localScale()};
}

void SilahMekanik::Part::shift(Vec3 offset) const
{
    if (object)
        object->setLocalPosition(position + offset);
}

Vec3 SilahMekanik::Part::inParent(Vec3 direction) const
{
    // The parent is there because `Kur` skips the root. A missing part gives zero, which makes its
    // travel zero too.
    return object ? object->parent()->toLocalDirection(direction) : Vec3(0);
}

Ref<SilahMekanik> SilahMekanik::Al(Ref<Object> viewModel)
{
    if (!viewModel)
        return {};
    const Ref<SilahMekanik> mechanics = viewModel->getOrAdd<SilahMekanik>();
    // The flag is set even if a `WeaponPolishRig` is found, so the search runs once. Such a model
    // keeps `Profil::Yok` and is left alone.
    if (!std::exchange(mechanics->kuruldu, true) &&
        !viewModel->getInChildren<WeaponPolishRig>(Search::IncludeInactive))
        mechanics->Kur();
    return mechanics;
}

void SilahMekanik::Kur()
{
    const bool isOrbGun = text::contains(object()->name, "Tostoparlak");
    bool launcher = false;
    for (const Ref<Object>& node : object()->tree()) {
        if (node == object())
            continue;
        const std::string name = text::toLower(node->name);
        // The first match is kept for each single part. A further node with the same word falls
        // through to the tests below.
        if (!magazin.object && text::containsAny(name, {"magaz", "clip"}))
            magazin = Part::of(node);
        else if (!bolt.object && text::containsAny(name, {"bolt", "slide"}))
            bolt = Part::of(node);
        else if (!hammer.object && text::contains(name, "hammer"))
            hammer = Part::of(node);
        else if (text::containsAny(name, {"fuse", "w72"}))
            launcher = true;
        else if (text::contains(name, "psphere") || (isOrbGun && name == "polysurface4"))
            kureler.push_back(Part::of(node));
        else if (!boru.object && text::contains(name, "ppipe"))
            boru = Part::of(node);
    }

    // Order decides for mixed models: one magazine part outranks a launcher's name, and that
    // outranks spheres and pipe.
    if (magazin.object || bolt.object || hammer.object) {
        profil = Profil::Sarjor;
        // Stored in the space of the bolt's parent, so it stays right when the view model turns.
        boltYon = bolt.inParent(TowardsPlayer()) * 0.03f;
    } else if (launcher) {
        profil = Profil::Bomba;
        BombaKur();
    } else if (!kureler.empty() || boru.object) {
        profil = Profil::Enerji;
    }
}

void SilahMekanik::BombaKur()
{
    static const Shared<Material> bombaMat = Material::lit({0.25f, 0.35f, 0.2f});
    bomba = effectShape(Shape::Capsule, bombaMat,
                        {.name = "BombaMermi",
                         .parent = object(),
                         .position = BOMBA_DIS,
                         .rotation = euler(90, 0, 0),
                         .scale = BOMBA_OLCEK});
    bomba->setLayer(object()->layer());
    bomba->setActive(false);
}

// Prefers the holder's axes to the model's own, which may be turned within it.
Vec3 SilahMekanik::TowardsPlayer() const
{
    const Ref<Object> holder = object()->parent();
    return -(holder ? holder : object())->forward();
}

void SilahMekanik::AtesCycle()
{
    if (profil == Profil::Sarjor) {
        // The bolt jumps at least 65 % back at once, then the added speed carries it on. The cap
        // matters in rapid fire: 100 + 50.6 is cut to 130.
        boltSpring.value = std::max(boltSpring.value, 0.65f);
        boltSpring.velocity = std::min(boltSpring.velocity + 50.6f, 130.0f);
        hamVurus = hammer.object ? 1 : 0;
    } else if (profil == Profil::Enerji) {
        nabiz.velocity += 14;
        pipeSpring.velocity = std::min(pipeSpring.velocity + 73.6f, 90.0f);
    }
}

void SilahMekanik::onLateUpdate()
{
    // During a reload the parts belong to `ReloadFaz`, and writing here would undo its poses.
    if (reloadAktif || !ParcaVar())
        return;
    const float dt = std::min(clocks::delta(), DampedSpring::longestStep);
    // Short steps keep the stiff springs steady: 0.01 s gives 2.4, so three steps. At least one is
    // taken, as a delta of zero would otherwise divide zero by zero.
    const int steps = std::max(1, ceilToInt(springStepsPerSecond * dt));
    for (int i = 0; i < steps; ++i)
        MekanikAdim(dt / static_cast<float>(steps));

    bolt.shift(boltYon * boltSpring.value);
    if (hammer.object)
        hammer.object->setLocalRotation(hammer.rotation * euler(-24 * hamVurus, 0, 0));
    if (profil == Profil::Enerji) {
        ScaleSpheres(1 + nabiz.value);
        boru.shift(boru.inParent(-forward()) * 0.02f * pipeSpring.value);
    }
}

void SilahMekanik::MekanikAdim(float h)
{
    stepWithin(boltSpring, h, 0, 1);
    stepWithin(pipeSpring, h, 0, 1);
    // Lets the spheres shrink by 5 % and swell by 22 %.
    stepWithin(nabiz, h, -0.05f, 0.22f);
    // The hammer needs about 0.11 s to fall back from 1.
    hamVurus = moveTowards(hamVurus, 0, 9 * h);
}

void SilahMekanik::ReloadFaz(float k)
{
    // Stays set after the last phase, so a reload that ends or is broken off has to be followed by
    // `Sifirla`.
    reloadAktif = true;
    switch (profil) {
    case Profil::Sarjor: SarjorFaz(clamp01(k)); break;
    case Profil::Bomba: BombaFaz(clamp01(k)); break;
    case Profil::Enerji: EnerjiFaz(clamp01(k)); break;
    case Profil::Yok: break;
    }
}

void SilahMekanik::SarjorFaz(float k) const
{
    constexpr float gone = 0.22f;
    constexpr float back = 0.52f;
    constexpr float seated = 0.74f;
    // The magazine is hidden between the two phases, at the bottom of its drop, so the old one
    // seems to be swapped for a new one.
    if (magazin.object)
        magazin.object->setActive(k < gone || k >= back);
    // Falls ever faster: at `k` = 0.11, half the time has passed but only a quarter of the drop.
    // The bolt is worked once the magazine is seated.
    magazin.shift(axis::down * magDusme *
                  (k < gone ? square(k / gone) : 1 - easeOver(k, back, seated)));
    bolt.shift(boltYon * (easeOver(k, seated, 0.84f) - easeOver(k, 0.88f, 0.96f)));
}

void SilahMekanik::BombaFaz(float k)
{
    ekRotX = -16 * (easeOver(k, 0, 0.3f) - easeOver(k, 0.72f, 1));
    // Grows into view, then vanishes at 0.86. By then it has been inside since 0.72.
    const float size = k < 0.86f ? inverseLerp(0.1f, 0.25f, k) : 0;
    bomba->setActive(size > 0.01f);
    // Starts slowly: at `k` = 0.51 it has covered a quarter of the way.
    bomba->setLocalPosition(lerp(BOMBA_DIS, BOMBA_IC, square(inverseLerp(0.3f, 0.72f, k))));
    bomba->setLocalScale(BOMBA_OLCEK * size);
}

void SilahMekanik::EnerjiFaz(float k) const
{
    // Fully drained from 0.2 to 0.7, with the spheres at 82 % of their size.
    const float drained = easeOver(k, 0, 0.2f) - easeOver(k, 0.7f, 1);
    ScaleSpheres(1 - 0.18f * drained);
    boru.shift(boru.inParent(TowardsPlayer()) * 0.025f * drained);
}

void SilahMekanik::ScaleSpheres(float factor) const
{
    for (const Part& sphere : kureler)
        sphere.object->setLocalScale(sphere.scale * factor);
}

// Also runs when the component is disabled, perhaps before any part was found, so each handle is
// tested first.
void SilahMekanik::Sifirla()
{
    reloadAktif = false;
    ekRotX = hamVurus = 0;
    for (DampedSpring* spring : {&boltSpring, &pipeSpring, &nabiz})
        spring->Reset();
    for (const Part* part : {&magazin, &bolt, &hammer, &boru}) {
        if (part->object)
            part->object->setLocalPose(part->position, part->rotation);
    }
    if (magazin.object)
        magazin.object->setActive(true);
    if (bomba) {
        bomba->setActive(false);
        bomba->setLocalPose(BOMBA_DIS, bomba->localRotation(), BOMBA_OLCEK);
    }
    ScaleSpheres(1);
}
