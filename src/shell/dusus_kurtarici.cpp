/*
 * Watches the player's height each frame and, below a threshold, moves him to the scene's
 * checkpoint or to where he was created, then applies damage, a sound and a flash. The threshold
 * is worked out once at the start, from the lowest point of the navigation mesh and the scene's
 * own value.
 */
#include "shell/dusus_kurtarici.h"

#include "feedback/sound/audio_manager.h"
#include "feedback/sound/procedural_sfx.h"
#include "hud/ui_manager.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/scenes.h"
#include "player/health_system.h"
#include "shell/kontrol_noktasi.h"

namespace {

constexpr float ZeminsizPay = 25;  ///< Below the start, in a scene with no navigation mesh.
constexpr float EnAzOtomatikPay = 3;
constexpr float EnAzSahnePayi = 1;  ///< A scene's threshold any nearer to the ground is overruled.

}  // namespace

float DususKurtarici::EsikBul() const
{
    const std::vector<Vec3> koseler = navigation::vertices();
    if (koseler.empty())
        return esikY.value_or(baslangicNoktasi.y - ZeminsizPay);

    const float enAlcak = std::ranges::min(koseler, {}, [](Vec3 kose) { return kose.y; }).y;
    // With the lowest ground at -2, a scene's -5 is kept, but -2.5 is too near and gives way to -2
    // - 9 = -11.
    if (esikY && *esikY <= enAlcak - EnAzSahnePayi)
        return *esikY;
    return enAlcak - std::max(otomatikPay, EnAzOtomatikPay);
}

void DususKurtarici::onUpdate()
{
    // An unset `esikY` compares as less than any height, so nobody is rescued before `onStart` has
    // set it.
    if (position().y < esikY && clocks::now() - sonKurtarmaZamani >= bekleme)
        Kurtar();
}

void DususKurtarici::Kurtar()
{
    // Restarts the waiting time, so a player still below the threshold is not hurt again on the
    // next frame.
    sonKurtarmaZamani = clocks::now();
    object()->setPosition(KontrolNoktasi::Al(scenes::currentName()).value_or(baslangicNoktasi));
    if (const Ref<HealthSystem> can = get<HealthSystem>())
        can->TakeDamage(cezaHasari);
    if (const Ref<AudioManager> ses = AudioManager::Instance())
        ses->Play(ProceduralSfx::Click(), 0.5f, 0.08f);
    if (UIManager::Instance)
        UIManager::Instance->FlashDamage();
}
