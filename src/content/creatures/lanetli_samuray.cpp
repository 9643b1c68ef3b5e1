/*
 * Gives a figure its cursed look once, in `onCreate`, and from then on only changes the strength
 * of two lights. Darkening comes first, over the renderers the figure already has, so the glowing
 * eyes added after it keep their full colour. The eyes need a humanoid head bone; without one the
 * rest of the look still stands. The update works from the light references that the setup leaves
 * behind.
 */
#include "content/creatures/lanetli_samuray.h"

#include "content/kit/shapes.h"
#include "feedback/effects/effect_kit.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"

namespace {

constexpr float eyeLightRange = 1.6f;
constexpr float smoothness = 0.08f;

/// An eye is a few pixels across at most: a round ball of 24 triangles looks as a finer one does,
/// where a whole village of the cursed stands in view.
const Shared<Mesh>& eyeMesh()
{
    static const Shared<Mesh> mesh = kit::ball(0.5f, 6).painted(colors::white).mesh("LanetGoz");
    return mesh;
}

}  // namespace

// Pulls the colour toward a bluish grey of its own brightness, then multiplies by `karartma`,
// where 1 darkens nothing and 0 gives black. White with 0.55 and 0.45 comes out near (0.51, 0.53,
// 0.57). Alpha passes through.
Color LanetliSamuray::Lanetle(Color renk, float karartma, float sogukKayma)
{
    const float lum = 0.3f * renk.r + 0.59f * renk.g + 0.11f * renk.b;
    const float s = clamp01(sogukKayma);
    return {(renk.r + (0.85f * lum - renk.r) * s) * karartma,
            (renk.g + (0.9f * lum - renk.g) * s) * karartma,
            (renk.b + (1.08f * lum - renk.b) * s) * karartma, renk.a};
}

void LanetliSamuray::onCreate()
{
    Karart();
    GozleriYak();
    govdeIsik = addPointLight(Object::create("LanetIcIsik", object()), lanetIsik, govdeIsikSiddet,
                              govdeIsikMenzil);
    govdeIsik->object()->setLocalPosition(axis::up);
    if (kozAurasi)
        AuraKur();
}

// Run it once only: a second run would darken what the first left, to 0.55 * 0.55, about 0.3.
void LanetliSamuray::Karart()
{
    for (const Ref<Renderer>& renderer : getAllInChildren<Renderer>(Search::IncludeInactive)) {
        if (renderer.as<ParticleEmitter>())
            continue;
        for (int slot = 0; slot < countOf(renderer->materials); ++slot) {
            const Shared<Material> own = renderer->ownMaterial(slot);
            if (!own)
                continue;
            if (own->has(Property::baseColor))
                own->setColor(Lanetle(own->color(), karartma, sogukKayma));
            own->emissive = false;
            own->set(Property::emissionColor, colors::black);
            if (own->has(Property::smoothness))
                own->set(Property::smoothness, smoothness);
        }
    }
}

void LanetliSamuray::GozleriYak()
{
    const Ref<Animator> animator = getInChildren<Animator>(Search::IncludeInactive);
    const Ref<Object> head =
        animator && animator->isHumanoid() ? animator->bone(HumanBone::Head) : Ref<Object>();
    if (!head)
        return;
    // The eye offsets are world metres, but children of the head inherit its scale, so they are
    // divided by it: at scale 2 the 0.038 to the side becomes 0.019. Only x is read, so the scale
    // must be uniform. Near zero, 1 stands in to keep the division finite.
    float f = head->worldScale().x;
    if (f < 0.0001f)
        f = 1;
    const Shared<Material> glow = Material::unlit(gozRenk);
    for (int eye = 0; eye < 2; ++eye) {
        const Ref<Object> ball =
            createModel(eyeMesh(), fmt::format("LanetGoz_{}", eye), head, glow);
        ball->getOrAdd<MeshRenderer>()->castsShadows = false;
        const float side = eye == 0 ? -gozAralik : gozAralik;
        ball->setLocalPosition(Vec3(side, gozYukseklik, gozIleri) / f);
        ball->setLocalScale(Vec3(gozBoyut, 0.7f * gozBoyut, 0.55f * gozBoyut) / f);
    }
    // One light serves both eyes, centred between them and 4 cm further ahead.
    gozIsik = addPointLight(Object::create("GozIsik", head), gozRenk, gozIsikSiddet, eyeLightRange);
    gozIsik->object()->setLocalPosition(Vec3(0, gozYukseklik, gozIleri + 0.04f) / f);
}

void LanetliSamuray::AuraKur()
{
    // A soft dot, not a bare square: the sparks glow rather than read as flecks of paint.
    const Shared<Material> sparks = Material::particle(Blend::Premultiplied, effects::softDot());
    sparks->queue = 3100;
    // Six sparks a second, each living a second at most, stay under the cap of 10. Negative
    // gravity makes them rise.
    const Ref<ParticleEmitter> aura =
        createParticles("LanetAura", object(), sparks,
                        {.loops = true,
                         .playsOnEnable = true,
                         .worldSpace = true,
                         .maxParticles = 10,
                         .lifetime = {0.45f, 1},
                         .speed = {0.12f, 0.5f},
                         .size = {0.022f, 0.055f},
                         .color = {1, 0.22f, 0.08f, 0.7f},
                         .gravity = -0.16f,
                         .rate = 6,
                         .shape = EmitterShape::box({0.42f, 1.3f, 0.3f})});
    aura->object()->setLocalPosition({0, 0.85f, 0});
}

void LanetliSamuray::onUpdate()
{
    // Runs from 0.75 to 1.25 and back, so the eyes swing between 1.65 and 2.75, while the body's
    // light moves only from 1.025 to 1.175 of its strength.
    const float p = 0.75f + pingPong(clocks::now() * nabizHiz, 0.5f);
    // Null when no head bone was found.
    if (gozIsik)
        gozIsik->intensity = p * gozIsikSiddet;
    if (govdeIsik)
        govdeIsik->intensity = (0.8f + 0.3f * p) * govdeIsikSiddet;
}
