/*
 * Puts a zone's enemies to sleep at start and wakes them one by one later. Distance, damage and
 * scripts all go through ZorlaUyandir, whose flag lets a single wake sequence start. Until then
 * onUpdate repeats the sleep pass for the opening seconds and tests the player's distance.
 */
#include "campaign/story/bolge_uyandirici.h"

#include "enemies/enemy_ai.h"
#include "enemies/pusu_dusman.h"
#include "enemies/sedye_zombi.h"
#include "platform/navigation/nav_agent.h"
#include "player/health_system.h"

namespace {

constexpr float UyutmaSuresi = 3;
constexpr float UyutmaAraligi = 0.5f;

/// Stretcher zombies and lying ambushers wake themselves, and must be neither woken before they
/// rise nor put back to sleep behind their backs.
bool KendiUyanir(const EnemyAI& dusman)
{
    return dusman.get<SedyeZombi>() || dusman.get<PusuDusman>();
}

/// An agent that is switched off or off the mesh is not the zone's to halt.
void AjaniDurdur(const EnemyAI& dusman, bool dur)
{
    const Ref<NavAgent> ajan = dusman.get<NavAgent>();
    if (ajan && ajan->isEnabled() && ajan->isOnMesh())
        ajan->isStopped = dur;
}

}  // namespace

void BolgeUyandirici::onStart()
{
    // The list is taken once, inactive children included, so enemies added under the zone later
    // are not part of it.
    zombiler = getAllInChildren<EnemyAI>(Search::IncludeInactive);
    if (hasarlaUyan) {
        for (const Ref<HealthSystem>& can : getAllInChildren<HealthSystem>(Search::IncludeInactive))
            can->OnDamaged.subscribe(this, &BolgeUyandirici::ZorlaUyandir);
    }
    Uyut();
    player = findByTag("Player");
}

void BolgeUyandirici::Uyut()
{
    for (const Ref<EnemyAI>& dusman : zombiler) {
        if (!dusman || KendiUyanir(*dusman))
            continue;
        dusman->setEnabled(false);
        AjaniDurdur(*dusman, true);
    }
}

void BolgeUyandirici::onUpdate()
{
    // Must come first: once the zone is awake, the pass below would switch woken enemies off
    // again.
    if (uyandi)
        return;
    UyumayaZorla();
    if (player && yaricap > olayEsigi && OyuncuYakinda())
        ZorlaUyandir();
}

// Both timers add up frame time. A pass needs more than 0.5 s since the last one and must fall
// before 3 s, so at most five run.
void BolgeUyandirici::UyumayaZorla()
{
    acilisSayaci += clocks::delta();
    if (acilisSayaci >= UyutmaSuresi)
        return;
    kontrolSayaci += clocks::delta();
    if (kontrolSayaci <= UyutmaAraligi)
        return;
    kontrolSayaci = 0;
    for (const Ref<EnemyAI>& dusman : zombiler) {
        if (dusman && dusman->isEnabled() && !KendiUyanir(*dusman))
            dusman->setEnabled(false);
    }
}

bool BolgeUyandirici::OyuncuYakinda() const
{
    const Vec3 oyuncu = player->position();
    return std::ranges::any_of(zombiler, [&](const Ref<EnemyAI>& dusman) {
        // Height is tested apart from flat distance: with the default radius, a player 2 m away
        // but 4 m higher wakes nobody, while one 9 m away and 3 m higher does.
        return dusman && std::abs(oyuncu.y - dusman->position().y) <= YukseklikPayi &&
               flatDistance(oyuncu, dusman->position()) <= yaricap;
    });
}

void BolgeUyandirici::ZorlaUyandir()
{
    if (std::exchange(uyandi, true))
        return;
    start(SiraliUyandir());
}

Sequence BolgeUyandirici::SiraliUyandir()
{
    for (const Ref<EnemyAI> dusman : zombiler) {
        if (dusman && !KendiUyanir(*dusman)) {
            dusman->setEnabled(true);
            AjaniDurdur(*dusman, false);
        }
        // The wait also follows skipped entries: at 0.2 s, the fifth entry's turn comes about 0.8
        // s after the first's, whoever stands between.
        co_await seconds(uyanmaGecikmesi);
    }
}
