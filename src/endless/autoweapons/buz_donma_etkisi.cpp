/*
 * Slows an enemy, freezes it after a delay, and then undoes both. Uygula attaches the component or
 * refreshes it, onEnable applies the slow, and onUpdate runs the two timers. Every ending goes
 * through onDisable, which gives back what the effect changed on the enemy. An effect that runs
 * its full time also leaves a short immunity, kept by enemy id outside the component.
 */
#include "endless/autoweapons/buz_donma_etkisi.h"

#include "endless/arenas/oto_mat.h"
#include "endless/core/sonsuz_envanter.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/render/camera.h"
#include "player/health_system.h"

#include <unordered_map>

namespace {

/// Multiplied in and divided out, so that overlapping slows unwind in any order.
constexpr float slowFactor = 0.42f;
constexpr float longestOnStrong = 2;
/// Any nearer the camera, the shell would fill the view.
constexpr float shellClearance = 3.5f;
constexpr int mostImmunities = 512;

/// Until when each enemy, by its id, takes no new effect.
std::unordered_map<int, float> bagisiklik;

bool isImmune(const Object& enemy)
{
    const auto found = bagisiklik.find(enemy.id());
    return found != bagisiklik.end() && clocks::now() < found->second;
}

}  // namespace

void BuzDonmaEtkisi::Uygula(Ref<Object> hedef, float donmaGecikmesi, float sure)
{
    if (!hedef || !hedef->isActive() || !hedef->get<EnemyAI>() || isImmune(*hedef))
        return;
    // Reusing a running effect keeps the slow from being multiplied in twice, since onEnable does
    // not run again.
    const Ref<BuzDonmaEtkisi> effect = hedef->getOrAdd<BuzDonmaEtkisi>();
    effect->yalnizYavas = SonsuzEnvanter::GucluMu(hedef->get<HealthSystem>());
    // On a strong enemy 5 s becomes 2 s, while 1.5 s stays as it is.
    effect->kalanSure = effect->yalnizYavas ? std::min(sure, longestOnStrong) : sure;
    effect->donmaGecikmesi = donmaGecikmesi;
    effect->Hold(false);
}

bool BuzDonmaEtkisi::Donmus(Ref<Object> g)
{
    // Looks upwards so that a child part of a frozen enemy counts too. A null object, or an enemy
    // that is only slowed, gives false.
    const Ref<BuzDonmaEtkisi> effect = g ? g->getInParents<BuzDonmaEtkisi>() : nullptr;
    return effect && effect->dondu;
}

void BuzDonmaEtkisi::onEnable()
{
    ai = get<EnemyAI>();
    ai->hizCarpani *= slowFactor;
}

void BuzDonmaEtkisi::onUpdate()
{
    kalanSure -= clocks::delta();
    if (kalanSure <= 0) {
        Coz();
        return;
    }
    donmaGecikmesi -= clocks::delta();
    // With a delay of 0.8 s and a duration of 3 s, the enemy is frozen for the last 2.2 s. A delay
    // as long as the duration never freezes it, because the check above ends the effect first.
    if (!dondu && !yalnizYavas && donmaGecikmesi <= 0)
        Dondur();
    if (const Ref<Camera> camera = kristal ? Camera::main() : nullptr)
        kristal->setEnabled(distance(camera->position(), kristal->position()) > shellClearance);
}

/// Also runs when the enemy goes back to its pool, which must not hand it out frozen.
void BuzDonmaEtkisi::onDisable()
{
    if (ai) {
        ai->hizCarpani /= slowFactor;
        Hold(false);
    }
    if (std::exchange(dondu, false))
        MaviTon(false);
    if (kristal)
        destroy(kristal->object());
    // Removing the component, not just disabling it, lets the next effect start from fresh fields
    // and run onEnable again.
    destroy(this);
}

void BuzDonmaEtkisi::Dondur()
{
    static const Shared<Material> buzMat = OtoMat::Toplayici({0.06f, 0.15f, 0.26f}, 0);
    dondu = true;
    Hold(true);
    // Tinting comes before the shell is made, so the shell keeps its own colour.
    MaviTon(true);
    SonsuzSes::Donma();
    const Ref<Object> shell = effectShape(Shape::Cube, buzMat,
                                          {.name = "BuzKabugu",
                                           .parent = object(),
                                           .position = {0, 0.9f, 0},
                                           .rotation = euler(12, 35, 8),
                                           .scale = {0.85f, 1.7f, 0.85f}});
    kristal = shell->get<Renderer>();
}

void BuzDonmaEtkisi::Coz()
{
    // Bounds the map, as entries are not removed when they expire. Clearing also forgets
    // immunities that are still running.
    if (countOf(bagisiklik) > mostImmunities)
        bagisiklik.clear();
    bagisiklik[object().id()] = clocks::now() + BAGISIKLIK_SN;
    // Triggers onDisable, which does the actual undoing.
    setEnabled(false);
}

void BuzDonmaEtkisi::Hold(bool held)
{
    // Writes only on a change, so an effect that never locked the enemy does not clear the flag.
    if (std::exchange(holding, held) != held)
        ai->buzdaTutulu = held;
}

void BuzDonmaEtkisi::MaviTon(bool on) const
{
    // Inactive children are included so that a part hidden since the freeze does not keep its
    // tint.
    for (const Ref<Renderer>& renderer : getAllInChildren<Renderer>(Search::IncludeInactive)) {
        if (on)
            renderer->overrides.set(Property::baseColor, Color{0.45f, 0.68f, 1});
        else
            renderer->overrides.remove(Property::baseColor);
    }
}
