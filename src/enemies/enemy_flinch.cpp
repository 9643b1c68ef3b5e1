/*
 * Turns each reported hit into a short tilt of the model and a glow on its renderers, then
 * switches itself off. Reagir weighs the hit, restarts the clock and enables the component. From
 * then on onUpdate takes the last tilt off and onLateUpdate puts the next one on, so that what
 * poses the model in between starts from an untilted pose. The glow ends before the tilt does, and
 * onDisable undoes whatever is left of both.
 */
#include "enemies/enemy_flinch.h"

#include "enemies/enemy_ai.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "player/boss_roles.h"
#include "player/health_system.h"

namespace {

constexpr int lightEnemyHealth = 180;  ///< Up to this an enemy feels a hit in full.
constexpr float mergeWindow = 0.065f;  ///< Hits this close together make one flinch.
constexpr float flashDuration = 0.055f;
constexpr float longestStep = 0.05f;
constexpr float tiltDegrees = 6;
constexpr Color flashColor{0.16f, 0.18f, 0.2f};

/// Snaps up to 1 and eases back to 0.
float tiltCurve(float t)
{
    // The rise takes the first 18 percent of the time. The fall is squared, so at 0.59, halfway
    // down, a quarter is left.
    constexpr float peak = 0.18f;
    return t < peak ? std::sin(t / peak * pi / 2) : square(1 - (t - peak) / (1 - peak));
}

bool canTilt(Ref<Object> model, Ref<Object> root)
{
    // Tilting the root or a model with a collider would turn the shape that hits are tested
    // against.
    return model && model != root && !model->getInChildren<Collider>(Search::IncludeInactive);
}

}  // namespace

float flinchStrength(int damage, float weight, int maxHealth)
{
    // A hit of 35 at weight 1 has a force of 1. An enemy with 720 health feels half of it, and
    // from 2000 up the share stays at 0.3. A health of 0, passed when there is none, counts as
    // 180.
    const auto bulk = static_cast<float>(std::max(maxHealth, lightEnemyHealth));
    const float lightness = std::max(std::sqrt(lightEnemyHealth / bulk), 0.3f);
    const float force = std::sqrt(static_cast<float>(std::max(damage, 1)) / 35);
    return clamp(std::max(weight, 0.2f) * force, 0.25f, 1.3f) * lightness;
}

void EnemyFlinch::onCreate()
{
    ai = get<EnemyAI>();
    health = get<HealthSystem>();
    boss = get<IFlinchControl>();

    // The animator's model is preferred, and a boss's own choice is the fallback. If neither may
    // be tilted, a hit can still flash.
    const Ref<Animator> animator = getInChildren<Animator>(Search::IncludeInactive);
    if (animator && canTilt(animator->object(), object()))
        visual = animator->object();
    else if (boss && canTilt(boss->FlinchModel(), object()))
        visual = boss->FlinchModel();

    // A boss that controls its flinch also lights itself.
    if (!boss) {
        rens = getAllInChildren<Renderer>(Search::IncludeInactive);
        std::erase_if(rens, [](const Ref<Renderer>& it) {
            return !it->isEnabled() || it.as<ParticleEmitter>();
        });
    }
    setEnabled(false);
}

bool EnemyFlinch::MayFlinch() const
{
    if (health && (health->IsDead() || health->currentHealth <= 0))
        return false;
    return !(ai && ai->IsStaggered()) && (!boss || boss->DarbeTepkisiUygun());
}

Vec3 EnemyFlinch::HitDirection(Vec3 incoming) const
{
    // A hit with no direction is taken to push away from the camera. One that is purely vertical
    // falls back on the enemy's forward.
    if (const Ref<Camera> camera = Camera::main(); camera && lengthSquared(incoming) < 1e-4f)
        incoming = position() - camera->position();
    return lengthSquared(flat(incoming)) > 1e-4f ? normalized(flat(incoming)) : forward();
}

void EnemyFlinch::Reagir(Vec3 incoming, int damage, float weight)
{
    if (!object()->isActive() || !MayFlinch())
        return;
    const float strength = flinchStrength(damage, weight, health ? health->maxHealth : 0);
    // Within the window a weaker hit is dropped, while a stronger one changes the power and
    // direction of the running flinch without restarting it. The window counts from the first hit,
    // as a merged one does not move `lastHit`.
    const bool merges = clocks::realNow() - lastHit < mergeWindow;
    if (merges && strength <= power)
        return;
    power = strength;
    direction = HitDirection(incoming);
    if (merges)
        return;

    RestorePose();
    age = 0;
    // Between 0.16 and 0.26 seconds, by strength.
    duration = 0.16f + 0.1f * clamp01(strength);
    lastHit = clocks::realNow();
    setEnabled(true);
    if (!health || health->flashOnHit)
        Flash();
}

/// The emission is noted anew for each flash, since others may have changed it since the last.
void EnemyFlinch::Flash()
{
    // A glow still showing must be taken off first, or it would be saved as the material's own
    // emission and stay.
    NormalEmisyon();
    const Color glow = flashColor * (0.6f + 0.4f * clamp01(power));
    for (const Ref<Renderer>& renderer : rens) {
        if (!renderer || !renderer->material())
            continue;
        const SavedEmission& own = flashed.emplace_back(SavedEmission::of(renderer->ownMaterial()));
        own.material->setEmission((own.emissive ? own.color : colors::black) + glow);
    }
}

void EnemyFlinch::NormalEmisyon()
{
    // The stagger's glow has taken the emission over, and will put it back itself.
    if (!(ai && ai->IsStaggered())) {
        for (const SavedEmission& saved : flashed)
            saved.restore();
    }
    flashed.clear();
}

void EnemyFlinch::onUpdate()
{
    // While time stands still the tilt is left on, because onLateUpdate would not put it back.
    if (clocks::scale() > 0)
        RestorePose();
}

void EnemyFlinch::onLateUpdate()
{
    if (!MayFlinch()) {
        setEnabled(false);
        return;
    }
    if (clocks::scale() <= 0)
        return;

    // The cap is shorter than the flash, so even a very long frame does not skip it.
    age += std::min(clocks::realDelta(), longestStep);
    if (age >= flashDuration)
        NormalEmisyon();
    if (age >= duration)
        setEnabled(false);
    else if (visual)
        Tilt();
}

void EnemyFlinch::Tilt()
{
    RestorePose();
    // In the enemy's own axes a push forward becomes pitch and a push sideways becomes roll. At
    // full power the tilt peaks at 7.8 degrees.
    const Vec3 lean =
        object()->toLocalDirection(direction) * (tiltCurve(age / duration) * tiltDegrees * power);
    savedRotation = visual->localRotation();
    visual->setLocalRotation(euler(lean.z, 0, -lean.x) * savedRotation);
    poseApplied = true;
}

void EnemyFlinch::RestorePose()
{
    // The flag makes a second call do nothing, so a rotation saved long ago is not written over a
    // newer pose.
    if (std::exchange(poseApplied, false) && visual)
        visual->setLocalRotation(savedRotation);
}

void EnemyFlinch::onDisable()
{
    RestorePose();
    NormalEmisyon();
    // Lets the next hit start a flinch of its own; merged into one that has ended, it would not
    // enable the component.
    lastHit = -infinity;
}
