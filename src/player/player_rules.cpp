/*
 * Answers whether the player may act and whom a collider belongs to, and deals melee blows and
 * plays clips for the moves that share these rules.
 */
#include "player/player_rules.h"

#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "enemies/kalkan_tasiyici.h"
#include "feedback/sound/audio_manager.h"
#include "hud/hud_yerlesim_editor.h"
#include "platform/physics/collider.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/stil_sayaci.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"

namespace player_rules {

bool controlsSuspended()
{
    // Unlike `isPaused`, this also covers the open layout editor, but not a hold by
    // `ZamanYonetici`.
    return clocks::scale() <= 0 || HudYerlesimEditor::Acik();
}

bool isPaused()
{
    return clocks::scale() <= 0 || ZamanYonetici::Durgun();
}

bool canAct(Ref<PlayerController> body, Ref<HealthSystem> health)
{
    // A missing body forbids acting, while a missing health component does not.
    return !isPaused() && body && body->isRunning() && !(health && health->IsDead());
}

bool isPlayer(const Collider& collider)
{
    return collider.object()->tag == tag;
}

Ref<HealthSystem> livingEnemyOf(const Collider& collider)
{
    const Ref<HealthSystem> health = collider.getInParents<HealthSystem>();
    return health && !health->isPlayer && !health->IsDead() ? health : nullptr;
}

void strike(Ref<HealthSystem> target, const Blow& blow)
{
    const bool endless = SonsuzMod::Aktif();
    const float bonus = endless ? SonsuzYukseltmeler::HasarCarpan() : 1;
    // A blow of 22 with a bonus of 1.5 and a full share deals 33.
    const int damage = scaleDamage(blow.damage * bonus, blow.share);

    // The damage comes last because it may kill the target. By then the shield is broken and the
    // source and push are recorded.
    if (target->kalkan)
        target->kalkan->Kir(true);
    StilSayaci::Isaretle(target, blow.source);
    target->PrepareImpact(blow.push, blow.weight);
    if (endless)
        SonsuzIstatistik::Vur(SonsuzIstatistik::ElSilahi, Dil::T(blow.name), target, damage);
    else
        target->TakeDamage(damage);
}

void playClip(Shared<AudioClip> AudioManager::* clip, float volume)
{
    // A scene without an audio manager simply stays silent.
    if (const Ref<AudioManager> manager = AudioManager::Instance())
        AudioManager::PlaySound((*manager).*clip, volume);
}

}  // namespace player_rules
