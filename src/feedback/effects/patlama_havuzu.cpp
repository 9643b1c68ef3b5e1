/*
 * Plays bomb explosions from a pool of slots, each with three particle emitters, a light and a
 * ring, built at first use and then used again. A request closes the oldest explosions until one
 * more fits under the quality limit, then starts a free slot. From there the pool's update moves
 * each active slot along by its elapsed time until the slot closes itself. Lights are borrowed
 * from the effect-light budget and given back when they go dark, when a slot closes or when the
 * pool is destroyed.
 */
#include "feedback/effects/patlama_havuzu.h"

#include "feedback/effects/bomba_halka_anim.h"
#include "feedback/effects/efekt_isik_butcesi.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "shell/goruntu_ayarlari.h"

namespace {

// Outlasts the longest particle here, the rubble at 1.5 seconds, because closing a slot clears
// whatever is still flying.
constexpr float slotLife = 2;
constexpr float lightLife = 0.35f;
constexpr float lightIntensity = 8;
constexpr float smallestRadius = 0.1f;

ParticleSettings fireball()
{
    return {
        .maxParticles = 60,
        .lifetime = 0.45f,
        .speed = {6, 14},
        .size = {0.4f, 1},
        .color = {1, 0.6f, 0.2f},
        .gravity = -0.3f,
        .shape = EmitterShape::sphere(0.3f),
        .colorOverLife = {
            .colorKeys = {{0, {1, 0.95f, 0.5f}}, {0.5f, {1, 0.4f, 0.1f}}, {1, {0.3f, 0.1f, 0.05f}}},
            .alphaKeys = {{0, 1}, {0.6f, 0.8f}, {1, 0}}}};
}

ParticleSettings smokePuff()
{
    return {.maxParticles = 40,
            .lifetime = 1.3f,
            .speed = {1, 3},
            .size = {0.6f, 1.4f},
            .color = {0.15f, 0.13f, 0.12f},
            .gravity = -0.15f,
            .shape = EmitterShape::sphere(0.4f),
            .colorOverLife = {.alphaKeys = {{0, 1}, {1, 0}}}};
}

ParticleSettings rubble()
{
    return {.maxParticles = 6,
            .lifetime = 1.5f,
            .speed = {4, 9},
            .size = {0.06f, 0.14f},
            .gravity = 1,
            .shape = EmitterShape::cone(65, 0.05f),
            .tumble = {-effects::debrisTumble, effects::debrisTumble}};
}

Ref<ParticleEmitter> Parcacik(Ref<Object> parent, std::string name, Shared<Material> material,
                              float height, ParticleSettings settings)
{
    // The slot emits its bursts by hand, so activating it must not start any by itself.
    settings.playsOnEnable = false;
    settings.worldSpace = true;
    const Ref<ParticleEmitter> emitter =
        createParticles(std::move(name), parent, std::move(material), std::move(settings));
    emitter->object()->setLocalPosition(axis::up * height);
    return emitter;
}

float groundBelow(Vec3 pos)
{
    // The ray starts one unit up and is 4 long, so it finds ground down to 3 below the blast.
    // Higher in the air the ring stays at the blast's own height.
    const auto hit =
        physics::raycast(pos + axis::up, axis::down, 4, layers::defaultRays, Triggers::Ignore);
    return hit ? hit->point.y : pos.y;
}

}  // namespace

void PatlamaHavuzu::Goster(Vec3 pos, float radius, const Materials& materials)
{
    if (!instance)
        instance = Object::create("PatlamaHavuzu")->add<PatlamaHavuzu>();
    instance->Oynat(pos, radius, materials);
}

int PatlamaHavuzu::AktifSayisi() const
{
    return int(std::ranges::count_if(slots, &Slot::active));
}

int PatlamaHavuzu::Olusturulan() const
{
    return int(std::ranges::count_if(slots, [](const Slot& slot) { return bool(slot.root); }));
}

void PatlamaHavuzu::onUpdate()
{
    // Repeated every frame, so a lowered setting also cuts explosions already running.
    Sinirla(GoruntuAyarlari::PatlamaSiniri());
    for (Slot& slot : slots) {
        if (slot.active)
            slot.Ilerle(clocks::delta());
    }
}

void PatlamaHavuzu::onDestroy()
{
    for (const Slot& slot : slots)
        EfektIsikButcesi::Birak(slot.light);
}

void PatlamaHavuzu::Oynat(Vec3 pos, float radius, const Materials& materials)
{
    // Stops one short of the smaller of the setting and the number of slots. The search below
    // relies on this, as it dereferences its result unchecked.
    Sinirla(std::min(GoruntuAyarlari::PatlamaSiniri(), countOf(slots)) - 1);
    Slot& slot = *std::ranges::find(slots, false, &Slot::active);
    // The materials count only when a slot is built; one used again keeps those it was built with.
    if (!slot.root)
        slot = Olustur(materials);
    slot.Oynat(pos, radius, ++sequence);
}

PatlamaHavuzu::Slot PatlamaHavuzu::Olustur(const Materials& materials) const
{
    Slot slot;
    slot.root = Object::create("BombaFX", object());
    slot.root->setActive(false);
    slot.fire = Parcacik(slot.root, "Ates", materials.fire, 0.4f, fireball());
    slot.smoke = Parcacik(slot.root, "Duman", materials.smoke, 0.6f, smokePuff());
    slot.debris = Parcacik(slot.root, "Enkaz", materials.debris, 0.3f, rubble());
    slot.debris->mesh = shapeMesh(Shape::Cube);
    slot.debris->object()->setLocalRotation(euler(-90, 0, 0));

    slot.light = addPointLight(Object::create("BombaFlas", slot.root), {1, 0.7f, 0.3f}, 0, 0);
    slot.light->object()->setLocalPosition(axis::up * 0.5f);
    slot.light->setEnabled(false);
    slot.ring =
        effectShape(Shape::Cylinder, materials.ring, {.name = "BombaHalka", .parent = slot.root})
            ->get<Renderer>();
    return slot;
}

// `limit` must not be negative, as the loop ends only when the active count has come down to it.
void PatlamaHavuzu::Sinirla(int limit)
{
    const auto oldestFirst = [](const Slot& slot) {
        // False sorts before true, so active slots come first, and among them the lowest number.
        // Of active 7, active 5 and inactive 2, the one numbered 5 is closed.
        return std::pair(!slot.active, slot.sequence);
    };
    while (AktifSayisi() > limit)
        std::ranges::min_element(slots, {}, oldestFirst)->Kapat();
}

void PatlamaHavuzu::Slot::Oynat(Vec3 pos, float blastRadius, int number)
{
    active = true;
    elapsed = 0;
    // The floor keeps the ring's size and the light's range from being worked out from a zero or
    // negative radius.
    radius = std::max(blastRadius, smallestRadius);
    sequence = number;
    root->setPosition(pos);
    root->setActive(true);

    // However far the quality setting thins the effects, each emitter still gives at least one
    // particle.
    fire->emit(std::max(effects::scaledCount(22), 1));
    smoke->emit(std::max(effects::scaledCount(10), 1));
    debris->emit(std::max(effects::scaledCount(6), 1));

    light->intensity = lightIntensity;
    light->range = 3 * radius;
    EfektIsikButcesi::Al(light);

    ring->object()->setPosition(withY(pos, groundBelow(pos) + 0.05f));
    HalkayiCiz();
}

void PatlamaHavuzu::Slot::Ilerle(float dt)
{
    elapsed += dt;
    light->intensity = lightIntensity * clamp01(1 - elapsed / lightLife);
    // The light is dark after 0.35 of the slot's 2 seconds, so it is returned early for other
    // effects to use. One that is already off is not returned again here.
    if (elapsed >= lightLife && light->isEnabled())
        EfektIsikButcesi::Birak(light);
    HalkayiCiz();
    if (elapsed >= slotLife)
        Kapat();
}

void PatlamaHavuzu::Slot::HalkayiCiz() const
{
    const float progress = elapsed / BombaHalkaAnim::Sure;
    ring->object()->setActive(progress < 1);
    if (progress >= 1)
        return;
    ring->object()->setLocalScale(BombaHalkaAnim::Olcek(radius, progress));
    // Set on this renderer, not on the material that the slots may share, so each ring fades by
    // itself. Halfway through, the alpha is 0.65 * 0.25, about 0.16.
    ring->overrides.set(Property::baseColor, HalkaRengi.withAlpha(0.65f * square(1 - progress)));
}

void PatlamaHavuzu::Slot::Kapat()
{
    // Clearing this frees the slot for the next explosion; its objects are kept.
    active = false;
    EfektIsikButcesi::Birak(light);
    root->setActive(false);  // Which also clears its particles.
}
