/*
 * Lets an enemy carry a plate that takes frontal hits in place of his health. Kur links the
 * carrier to a HealthSystem through its `kalkan` field, gives the plate its own health and builds
 * its object in front of the body. Suz then decides by angle how much of a hit goes through, and
 * wears the plate down. Kir ends it: the plate, the link and the component go together. An empty
 * `plaka` means there is no plate, and both Suz and Kir test it first.
 */
#include "enemies/kalkan_tasiyici.h"

#include "campaign/story/kalkan_ipucu.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/effects/hit_stop.h"
#include "feedback/effects/piksel_efekt.h"
#include "feedback/sound/audio_manager.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "player/gauntlet_ses.h"
#include "player/health_system.h"
#include "player/stil_sayaci.h"

namespace {

constexpr float ON_ACI = 65;    ///< The plate covers this many degrees to either side.
constexpr float SIZMA = 0.15f;  ///< The share of a blocked hit that gets through.
constexpr std::string_view ETIKET_KIRMA = "+ KALKAN KIRMA";
constexpr Palette KIRINTI{{{0.35f, 0.33f, 0.36f, 0.5f},
                           {0.72f, 0.52f, 0.28f, 0.3f},
                           {0.2f, 0.19f, 0.22f, 0.2f},
                           colors::clear}};

constexpr float weakestPlate = 40;
constexpr float plateHealthShare = 0.6f;
constexpr float breakStylePoints = 25;
constexpr float glowFadeRate = 6;
constexpr float tinkGap = 0.07f;  ///< Between the ricochets off any two plates.

Shared<Material> makeSteel(std::string name, Color color, Color emission)
{
    const Shared<Material> material = Material::lit(color);
    material->name = std::move(name);
    material->setFinish(0.8f, 0.45f);
    material->setEmission(emission);
    material->setTexture(resources::load<Texture>("Kalkan/KalkanPlaka"));
    material->set(Property::emissionMap, resources::load<Texture>("Kalkan/KalkanPlaka_E"));
    return material;
}

// Two materials are built on first use and shared by all plates. A plate glows by swapping one for
// the other, so no carrier may alter them for himself.
const Shared<Material>& plateMaterial(bool glowing)
{
    static const Shared<Material> mat =
        makeSteel("KalkanPlaka", {0.3f, 0.28f, 0.32f}, {0.22f, 0.128f, 0.04f});
    static const Shared<Material> matParla =
        makeSteel("KalkanPlakaParla", {0.62f, 0.56f, 0.56f}, {1.6f, 0.992f, 0.4f});
    return glowing ? matParla : mat;
}

void playTink()
{
    // One moment for all carriers, so a volley into several plates rings once per gap. It starts
    // at minus infinity to let the first ricochet sound, and runs on real time.
    static clocks::Moment sonTink{-infinity};
    if (clocks::realNow() - sonTink <= tinkGap)
        return;
    sonTink = clocks::realNow();
    GauntletSes::Cal(GauntletSes::Sekme(), 0.55f, 0.12f);
}

/// Horizontal; zero when there is no telling where the hit came from.
Vec3 towardsAttacker(Vec3 carrier, Vec3 impactDir)
{
    // The impact points the way the hit travels, so its reverse points back at the attacker. With
    // next to no direction, the player's place stands in for it.
    if (lengthSquared(impactDir) > 0.01f)
        return flat(-impactDir);
    const Ref<Object> player = findByTag("Player");
    return player ? flat(player->position() - carrier) : Vec3(0);
}

}  // namespace

void KalkanTasiyici::onStart()
{
    // Kur has been called already, and a second call would build a second plate.
    if (hs)
        return;
    const Ref<HealthSystem> health = get<HealthSystem>();
    if (health && !health->isPlayer && !health->IsDead())
        Kur(health);
    else
        destroy(this);
}

void KalkanTasiyici::Kur(Ref<HealthSystem> h)
{
    hs = h;
    hs->kalkan = this;
    // A body of 100 health gets a plate of 60; one of 50 would get 30 and is raised to 40.
    kalkanCan = std::max(weakestPlate, plateHealthShare * static_cast<float>(hs->maxHealth));
    BuildPlate();
}

Bounds KalkanTasiyici::BodyBounds() const
{
    // A solid collider is trusted only when taller than 0.3. Otherwise the renderers' boxes are
    // joined, without particles, whose spread would swell the plate. With neither, a unit box
    // above the feet serves.
    const Ref<Collider> collider = get<Collider>();
    if (collider && collider->isEnabled() && !collider->isTrigger() &&
        collider->bounds().size().y > 0.3f)
        return collider->bounds();

    std::optional<Bounds> all;
    for (const Ref<Renderer>& renderer : getAllInChildren<Renderer>()) {
        if (renderer.as<ParticleEmitter>())
            continue;
        if (all)
            all->include(renderer->bounds());
        else
            all = renderer->bounds();
    }
    return all.value_or(Bounds::ofSize(position() + axis::up, Vec3(1)));
}

void KalkanTasiyici::BuildPlate()
{
    const Bounds body = BodyBounds();
    const Vec3 size{clamp(body.size().x * 1.15f, 0.8f, 2.2f),
                    clamp(body.size().y * 0.7f, 0.9f, 2.6f), 0.12f};
    // The plate's model fills the unit cube, so the scale below sizes it as it would a plain slab.
    const EffectPlacement where{.name = "Kalkan", .parent = object()};
    const Shared<Mesh> model = resources::load<Mesh>("Kalkan/KalkanPlaka");
    plaka = model ? effectShape(model, plateMaterial(false), where)
                  : effectShape(Shape::Cube, plateMaterial(false), where);
    // The plate is a child and inherits the carrier's scale, so that is divided out: a width of
    // 1.2 on a carrier scaled by 2 needs 0.6 here. The floor of 0.01 prevents division by zero.
    plaka->setLocalScale(size / glm::max(object()->worldScale(), Vec3(0.01f)));
    plaka->setPose(withY(position(), body.center.y) + forward() * (body.extents.z + 0.25f),
                   rotation());
    pr = plaka->get<Renderer>();
}

int KalkanTasiyici::Suz(int miktar, Vec3 impactDir)
{
    if (!plaka)
        return miktar;
    const Vec3 toAttacker = towardsAttacker(position(), impactDir);
    // Both directions are flat, so height plays no part in the angle. A hit with no horizontal
    // direction passes whole, like one from the side or back.
    if (lengthSquared(toAttacker) < 0.001f || angleBetween(toAttacker, flat(forward())) > ON_ACI)
        return miktar;

    kalkanCan -= static_cast<float>(miktar);
    ShowBlock(normalized(toAttacker));
    // With 40 left, a hit of 10 leaves 30 and lets ceil(1.5) = 2 through; rounding up makes any
    // positive hit cost at least 1.
    if (kalkanCan > 0)
        return ceilToInt(static_cast<float>(miktar) * SIZMA);
    Kir(false);
    // What the plate could not absorb passes in full: a hit of 50 on 40 leaves -10, so 10 reaches
    // the body.
    return roundToInt(-kalkanCan);
}

void KalkanTasiyici::ShowBlock(Vec3 toAttacker)
{
    parla = 1;
    pr->setMaterial(plateMaterial(true));
    playTink();
    KalkanIpucu::Takildi();
    if (scenes::frame() % 3 != 0)
        return;
    const Vec3 spot = plaka->position() + withY(toAttacker * 0.1f, rng().range(-0.3f, 0.3f));
    PikselEfekt::Kivilcim(spot, toAttacker, 0.7f, {1, 0.8f, 0.4f}, 3, 3, 7, 0.08f, 0.16f);
}

void KalkanTasiyici::onUpdate()
{
    if (parla <= 0 || !pr)
        return;
    parla -= glowFadeRate * clocks::delta();
    if (parla <= 0)
        pr->setMaterial(plateMaterial(false));
}

void KalkanTasiyici::Kir(bool oyuncuEylemi)
{
    if (!plaka)
        return;
    const Vec3 at = plaka->position();
    PikselEfekt::Parca(at, (axis::up - forward()) * 0.5f, 0.9f, KIRINTI, 10, 0.4f, 2.5f, 6, 0.08f,
                       0.16f, 0.4f, 0.7f);
    PikselEfekt::Flas(at, {1, 0.85f, 0.5f}, 1.2f, 0.08f);
    if (const Ref<AudioManager> sound = AudioManager::Instance())
        sound->Play(sound->finisherHit, 0.6f, 0.08f);
    // Suz passes false, so a plate worn down by hits earns no style and no hit stop.
    if (oyuncuEylemi) {
        StilSayaci::Ekle(breakStylePoints, ETIKET_KIRMA);
        HitStop::Dur(0.06f, 0.1f);
        KalkanIpucu::Ogrendi();
    }
    // Emptied at once, so a repeated Kir does nothing and Suz lets hits through whole.
    destroy(std::exchange(plaka, {}));
    Detach();
    destroy(this);
}

void KalkanTasiyici::Detach()
{
    // Clears the link only while it still names this carrier, so one set up later keeps its own.
    // That also makes the second call, from onDestroy, harmless.
    if (hs && hs->kalkan.id() == id())
        hs->kalkan = {};
}
