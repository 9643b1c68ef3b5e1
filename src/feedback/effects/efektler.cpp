/*
 * Places short effects at a point in the world, by three routes. Hits go to `PikselEfekt`, bombs
 * hand their materials to `PatlamaHavuzu`, and the other effects build an emitter through `spawn`,
 * which also schedules its removal. Particle numbers follow the effect setting through
 * `scaledCount` or `EfektCarpani`. Materials are made on first use and shared afterwards, so a
 * change to one shows in every effect that uses it.
 */
#include "feedback/effects/efektler.h"

#include "feedback/effects/effect_kit.h"
#include "feedback/effects/patlama_havuzu.h"
#include "feedback/effects/piksel_efekt.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/shapes.h"
#include "shell/goruntu_ayarlari.h"

using effects::scaledCount;

namespace {

/// Ichor: the blood of whatever has no palette.
constexpr Color IKOR{0.2f, 0.55f, 0.12f};
constexpr Color KIVILCIM_RENK{1, 0.86f, 0.55f};
constexpr Palette TAS_PALET{{{0.32f, 0.3f, 0.3f, 0.4f},
                             {0.45f, 0.42f, 0.4f, 0.4f},
                             {0.6f, 0.56f, 0.5f, 0.2f},
                             {0.6f, 0.56f, 0.5f, 0}}};

const Shared<Material>& griMat()
{
    static const Shared<Material> material =
        Material::create(Shader::litParticle(), {0.25f, 0.24f, 0.22f});
    return material;
}

const Shared<Material>& halkaMat()
{
    static const Shared<Material> material = [] {
        const Shared<Material> ring = Material::particle(Blend::Additive);
        ring->name = "BombaHalka";
        ring->cull = Cull::Back;
        ring->setColor(PatlamaHavuzu::HalkaRengi);
        return ring;
    }();
    return material;
}

Vec3 orUp(Vec3 normal)
{
    // A direction shorter than 0.01 can't orient anything, so it becomes straight up. The
    // threshold is on the squared length.
    return lengthSquared(normal) < 0.0001f ? axis::up : normal;
}

/// An emitter that points along `direction`, and removes itself after `lifetime` seconds.
Ref<ParticleEmitter> spawn(std::string name, Vec3 pos, Vec3 direction, float lifetime,
                           Shared<Material> material, ParticleSettings settings)
{
    const Ref<ParticleEmitter> emitter =
        createParticles(std::move(name), {}, std::move(material), std::move(settings));
    emitter->object()->setPose(pos, lookRotation(direction));
    // Removal is scheduled here, so callers needn't keep the emitter. `lifetime` has to cover the
    // emission and the longest particle, or the effect is cut short.
    destroy(emitter->object(), lifetime);
    return emitter;
}

}  // namespace

namespace Efektler {

void KanSicramasi(Vec3 pos, Vec3 normal, Ref<Object> hedef)
{
    // When the pixel effects can't be made ready, the hit shows nothing.
    if (!PikselEfekt::Hazirla())
        return;
    normal = orUp(normal);
    // At least one piece and one spark remain, however low the setting scales the count.
    const int n = std::max(scaledCount(4), 1);
    PikselEfekt::Parca(pos, normal, 0.85f, PikselEfekt::Palet(hedef, IKOR), n, 0.04f, 1.4f, 3.4f,
                       0.035f, 0.07f, 0.32f, 0.5f);
    PikselEfekt::Kivilcim(pos, normal, 0.7f, KIVILCIM_RENK, n, 3.5f, 7.5f, 0.08f, 0.15f);
    // Lifted along the normal, so that the flash doesn't sit in the surface that was hit.
    PikselEfekt::Flas(pos + normal * 0.05f, {1, 0.95f, 0.85f}, 0.42f, 0.05f);
}

void IsabetKivilcimi(Vec3 pos, Vec3 normal)
{
    normal = orUp(normal);
    // The two counts scale separately, each with its own minimum: two sparks and one chip.
    const int sparks = std::max(scaledCount(8), 2);
    const int chips = std::max(scaledCount(3), 1);
    PikselEfekt::Kivilcim(pos, normal, 0.8f, KIVILCIM_RENK, sparks, 4, 9, 0.1f, 0.2f);
    PikselEfekt::Parca(pos, normal, 0.7f, TAS_PALET, chips, 0.03f, 1.2f, 2.6f, 0.03f, 0.06f, 0.3f,
                       0.45f);
    PikselEfekt::Flas(pos + normal * 0.04f, {1, 0.9f, 0.7f}, 0.5f, 0.06f);
}

void EnerjiPatlamasi(Vec3 pos, Color renk, float guc)
{
    // Limits both the emitter's capacity and the burst. At `guc` 3 the request is 90 before
    // scaling; whatever exceeds 60 is cut.
    constexpr int most = 60;
    // Particles live 0.6 * `guc` seconds and the object 1.5, so they have their full life up to a
    // `guc` of 2.5.
    const Ref<ParticleEmitter> burst =
        spawn("EnerjiFX", pos, axis::forward, 1.5f, YumusakMat(true),
              {.loops = false,
               .maxParticles = most,
               .lifetime = guc * 0.6f,
               .speed = {guc * 3, guc * 8},
               .size = {0.1f, 0.3f},
               .color = renk,
               .gravity = 0.2f,
               .shape = EmitterShape::sphere(0.2f),
               .colorOverLife = Gradient::between(renk.withAlpha(1), (renk * 0.5f).withAlpha(0))});
    burst->emit(clamp(scaledCount(30 * guc), 1, most));
}

void BombaPatlamasi(Vec3 pos, float yaricap)
{
    PatlamaHavuzu::Goster(pos, yaricap,
                          {.fire = YumusakMat(true),
                           .smoke = YumusakMat(false),
                           .debris = griMat(),
                           .ring = halkaMat()});
}

void CehennemAtesi(Vec3 pos, Ref<Object> parent, float sure)
{
    // Cools from yellow through orange to dark red, and the alpha reaches 0 at the end so that no
    // flame pops out.
    const Gradient cooling{.colorKeys = {{0, {1, 0.85f, 0.35f}},
                                         {0.45f, {1, 0.38f, 0.06f}},
                                         {1, {0.55f, 0.05f, 0.02f}}},
                           .alphaKeys = {{0, 0.9f}, {0.5f, 0.75f}, {1, 0}}};
    // The object stays 1.2 seconds beyond `sure`, ample for the last flames, which live 0.4 at
    // most. At 46 a second and a multiplier of 1, about 18 are alive at once, within the 30
    // allowed. Negative gravity makes them rise.
    const Ref<ParticleEmitter> column =
        spawn("CehennemAtesFX", pos, axis::up, sure + 1.2f, YumusakMat(true),
              {.duration = std::max(sure, 0.1f),
               .loops = false,
               .maxParticles = 30,
               .lifetime = {0.22f, 0.4f},
               .speed = {0.7f, 1.6f},
               .size = {0.05f, 0.13f},
               .gravity = -0.35f,
               .rate = 46 * GoruntuAyarlari::EfektCarpani(),
               .shape = EmitterShape::cone(16, 0.05f),
               .colorOverLife = cooling,
               .sizeOverLife = {{0, 1}, {1, 0.15f}}});
    // Parented after posing and with the world pose kept, so the fire stays at `pos` when it joins
    // the parent.
    if (parent)
        column->object()->setParent(parent, Keep::WorldPose);
}

void TasParcalari(Vec3 pos, Vec3 yon, int adet)
{
    constexpr int most = 16;
    // Doesn't play on its own: the chips come from the single `emit` below. The 1.4 seconds
    // outlast the longest chip life of 0.85.
    const Ref<ParticleEmitter> chips =
        spawn("TasParcaFX", pos, lengthSquared(yon) > 0.001f ? yon : axis::up, 1.4f, griMat(),
              {.playsOnEnable = false,
               .maxParticles = most,
               .lifetime = {0.45f, 0.85f},
               .speed = {1.6f, 3.8f},
               .size = {0.02f, 0.055f},
               .randomRotation = true,
               .gravity = 2.6f,
               .shape = EmitterShape::cone(34, 0.02f),
               .tumble = {-effects::debrisTumble, effects::debrisTumble}});
    chips->mesh = shapeMesh(Shape::Cube);
    // A request of zero or less still throws one chip, and none throws more than 16.
    chips->emit(clamp(scaledCount(float(adet)), 1, most));
}

Shared<Material> YumusakMat(bool additive)
{
    // Both materials are created at the first call, whichever is asked for, and returned to all
    // callers. Recolouring one would recolour the other effects too, so colour belongs in the
    // particle settings.
    static const Shared<Material> adding = Material::particle(Blend::Additive, effects::softDot());
    static const Shared<Material> covering = Material::particle(Blend::Alpha, effects::softDot());
    return additive ? adding : covering;
}

}  // namespace Efektler
