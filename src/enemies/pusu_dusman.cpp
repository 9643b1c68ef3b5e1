#include "enemies/pusu_dusman.h"

#include "enemies/enemy_ai.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/renderer.h"
#include "player/health_system.h"

namespace {

constexpr float quickestRise = 0.05f;

/// What has to be turned for the first renderer to turn: a skin follows only its bones.
Ref<Object> findBody(Ref<Object> root)
{
    const Ref<Renderer> renderer = root->getInChildren<Renderer>();
    if (!renderer)
        return root;
    Ref<Object> body = renderer->object();
    if (const auto skin = renderer.as<SkinnedRenderer>(); skin && !skin->bones.empty()) {
        while (body != root && !skin->bones.front()->isWithin(body))
            body = body->parent();
    }
    return body;
}

}  // namespace

void PusuDusman::onCreate()
{
    govde = findBody(object());
    ayakRot = govde->localRotation();
    ayakPoz = govde->localPosition();
    Pose(0);
    SetAwake(false);
}

void PusuDusman::onStart()
{
    oyuncu = findByTag("Player");
}

void PusuDusman::onUpdate()
{
    if (!oyuncu)
        return;
    if (const Ref<HealthSystem> health = get<HealthSystem>();
        health && health->currentHealth <= 0) {
        setEnabled(false);
        return;
    }
    if (!rising) {
        if (distance(position(), oyuncu->position()) > uyanmaMesafesi)
            return;
        rising = true;
        audio::playAt(uyanmaSesi, position(), sesSeviyesi);
    }

    t += clocks::delta();
    const float progress = t / std::max(kalkmaSuresi, quickestRise);
    Pose(ease::smooth(progress));
    if (progress >= 1) {
        SetAwake(true);
        setEnabled(false);
    }
}

/// From 0, lying, to 1, standing.
void PusuDusman::Pose(float upright)
{
    const float lying = 1 - upright;
    govde->setLocalPose(ayakPoz + axis::down * (yatisYukseklik * lying),
                        ayakRot * euler(yatisAcisi * lying, 0, 0));
}

void PusuDusman::SetAwake(bool awake)
{
    if (const Ref<NavAgent> ajan = get<NavAgent>())
        ajan->setEnabled(awake);
    if (const Ref<EnemyAI> ai = get<EnemyAI>()) {
        ai->setEnabled(awake);
        if (awake)
            ai->ZorlaAggro();
    }
}
