/*
 * Applies one trait in Kur and keeps its rim colour painted. Speed and armour take effect at once,
 * while splitting and blasting wait for the health system's OnDeath. The death handlers work from
 * what Kur stored: the template for the copies and the damage factor for the blast.
 */
#include "endless/enemies/mutant_varyant.h"

#include "endless/enemies/patlama_gecikme.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/piksel_efekt.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/ribbon.h"
#include "platform/scene/scenes.h"
#include "player/health_system.h"

namespace {

/// In the order of `Tur`.
constexpr Color RENK[] = {
    {1, 0.85f, 0.15f}, {0.45f, 0.72f, 1}, {0.35f, 1, 0.35f}, {1, 0.38f, 0.08f}};

constexpr float agileSpeed = 1.4f;
constexpr float armouredDamage = 0.5f;
constexpr float armouredSize = 1.12f;
constexpr float offspringHealth = 0.4f;
constexpr float offspringSize = 0.7f;
constexpr float offspringDistance = 1.2f;
constexpr float blastDamage = 18;
/// Other effects clear a renderer's overrides, so the rim is painted again this often.
constexpr int repaintFrames = 4;

// Indexes by the enumerator's value, so a new Tur needs its colour at the same place in RENK.
Color colorOf(MutantVaryant::Tur kind)
{
    return RENK[static_cast<int>(kind)];
}

}  // namespace

// Speed and scale are multiplied onto their present values, so a second call without a restore in
// between would compound them.
void MutantVaryant::Kur(Tur t, Ref<EnemyAI> ai, Ref<HealthSystem> h, Ref<Object> sablon, float hc)
{
    tur = t;
    hs = h;
    sablonObje = sablon;
    hasarCarp = hc;
    switch (tur) {
    case Tur::Cevik: ai->sonsuzHizBonusu *= agileSpeed; break;
    case Tur::Zirhli:
        hs->alinanHasarCarpani = armouredDamage;
        object()->setLocalScale(object()->localScale() * armouredSize);
        break;
    case Tur::Bolunen: hs->OnDeath.subscribe(this, &MutantVaryant::Bol); break;
    case Tur::Patlayan: hs->OnDeath.subscribe(this, &MutantVaryant::Patla); break;
    }

    rs = getAllInChildren<Renderer>(Search::IncludeInactive);
    // Particles and lines are left out, so the rim is never written to them.
    std::erase_if(
        rs, [](const Ref<Renderer>& it) { return it.as<ParticleEmitter>() || it.as<Line>(); });
    Boya(1);
}

void MutantVaryant::KancalariBirak()
{
    if (hs)
        hs->OnDeath.unsubscribe(this);
}

void MutantVaryant::onLateUpdate()
{
    if (!hs || hs->IsDead())
        return;
    // The strength swings between 0.7 and 1.2, about once every 0.45 seconds (pi / 7), so this
    // kind needs painting each frame.
    if (tur == Tur::Patlayan)
        Boya(0.7f + 0.5f * std::abs(std::sin(7 * clocks::now())));
    else if (scenes::frame() % repaintFrames == 0)
        Boya(1);
}

void MutantVaryant::Boya(float guc) const
{
    static const Property ID_RIM = "_ZivoRimRenk";
    for (const Ref<Renderer>& renderer : rs) {
        if (renderer)
            renderer->overrides.set(ID_RIM, colorOf(tur).withAlpha(guc));
    }
}

void MutantVaryant::Bol()
{
    // Shared by every mutant, and looked up again once the reference is empty.
    static Ref<SonsuzSpawner> spawner;
    if (!spawner)
        spawner = findFirst<SonsuzSpawner>();
    if (!spawner || !sablonObje)
        return;

    // A parent with 100 maximum health gives copies of 40; the floor of 1 keeps a very weak parent
    // from giving copies with none.
    const int health = std::max(1, roundToInt(offspringHealth * float(hs->maxHealth)));
    for (const float side : {0.0f, 180.0f}) {
        // Each side strays by up to 30 degrees, so the two directions stay at least 120 degrees
        // apart.
        const Vec3 away = aroundAxis(side + rng().range(-30, 30), axis::up) * axis::right;
        const Ref<Object> copy =
            spawner->KopyaUret(sablonObje, position() + away * offspringDistance, offspringSize);
        if (const Ref<HealthSystem> life = copy ? copy->getInChildren<HealthSystem>() : nullptr)
            life->maxHealth = life->currentHealth = health;
    }
    PikselEfekt::Flas(position() + axis::up, colorOf(tur), 1.4f, 0.08f);
}

// The blast gets an object of its own, so its fuse does not depend on the dead enemy. The position
// is set before Kur, which draws the ring there.
void MutantVaryant::Patla()
{
    const Ref<Object> blast = Object::create("MutantPatlamasi");
    blast->setPosition(position());
    blast->add<PatlamaGecikme>()->Kur(roundToInt(hasarCarp * blastDamage));
}
