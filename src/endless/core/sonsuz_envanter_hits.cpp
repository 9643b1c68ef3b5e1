/*
 * Changes a hit's damage before it lands and starts the on-hit effects after it. The first hook
 * multiplies the bonuses of the held items together, and the second may poison, freeze or set off
 * a blast. Both read ProcDerinlik: above zero, the hammer, the cloak and all the after-effects are
 * left out, so effects do not feed on each other. Poison, ice and hammer roll through the lamp's
 * chance, the powder does not.
 */
#include "endless/autoweapons/buz_donma_etkisi.h"
#include "endless/core/item_effects.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/enemies/sonsuz_flas.h"
#include "enemies/enemy_ai.h"
#include "player/camera_shake.h"
#include "player/health_system.h"

using namespace item_effects;

namespace {

constexpr float poisonDuration = 4;
constexpr float hammerFactor = 20;

bool hammerFalls(Vec3 target, bool byHand)
{
    if (!SonsuzEnvanter::Tutar(0.02f * level("kiyamet_tokmagi") * (byHand ? 1 : 0.5f)))
        return false;
    // The cooldown limits only the flash and the shake; the damage factor applies each time the
    // hammer falls.
    if (state.bonkFlasHazir.use(0.3f)) {
        SonsuzFlas::Patlama(target + axis::up);
        CameraShake::Request(0.08f, 0.18f);
    }
    return true;
}

void maybeFreeze(Ref<HealthSystem> target)
{
    // The cooldown is first only looked at, and spent once all the tests pass, so a failed roll
    // costs nothing.
    const bool freezes = state.buzHazir.isReady() && !SonsuzEnvanter::GucluMu(target) &&
                         SonsuzEnvanter::Tutar(0.05f * level("buz_kiymigi")) &&
                         !BuzDonmaEtkisi::Donmus(target->object()) && target->get<EnemyAI>();
    if (freezes && state.buzHazir.use(0.25f))
        BuzDonmaEtkisi::Uygula(target->object(), 0.1f,
                               SonsuzEnvanter::BuzSure(SonsuzEnvanter::Seviye("buz_kiymigi")));
}

void maybeBlowUp(Vec3 target, float criticalDamage)
{
    const float powder = level("barut_kesesi");
    if (powder <= 0 || !rng().chance(0.5f) || !state.barutHazir.use(0.35f))
        return;
    SonsuzIstatistik::KritikKapali = true;
    const ScopeGuard restore([] { SonsuzIstatistik::KritikKapali = false; });
    // The critical factor is divided out first: a critical of 200 at factor 2 and level 1 gives
    // 0.5 * 200 / 2 = 50.
    const int damage = roundToInt((0.25f + 0.25f * powder) * criticalDamage /
                                  std::max(1.0f, SonsuzStat::KritikHasar()));
    AlanHasari(target + axis::up * 0.8f, 3 + 0.6f * (powder - 1), std::max(1, damage),
               {"barut_kesesi", "BARUT KESESİ"}, 4);
}

}  // namespace

float SonsuzEnvanter::Zar(float p)
{
    if (p <= 0 || p >= 1)
        return clamp01(p);
    // One minus the chance that every roll fails: 0.2 with a level 1 lamp becomes 1 - 0.8 * 0.8 =
    // 0.36.
    return 1 - std::pow(1 - p, level("seytan_lambasi") + 1);
}

bool SonsuzEnvanter::Tutar(float p)
{
    return p > 0 && rng().chance(Zar(p));
}

int SonsuzEnvanter::VurusOncesi(std::string_view kaynakId, Ref<HealthSystem> hs, int hasar)
{
    if (state.seviyeler.empty())
        return hasar;

    float factor = GucluMu(hs) ? 1 + 0.15f * level("dev_avcisi") : 1;
    if (const int knuckles = Seviye("pirinc_musta"); knuckles > 0) {
        const Ref<HealthSystem> player = livingPlayer();
        if (player && distance(hs->position(), player->position()) <= MustaYaricap(knuckles))
            factor *= 1 + 0.25f * static_cast<float>(knuckles);
    }
    if (state.ProcDerinlik == 0) {
        const bool byHand = kaynakId == SonsuzIstatistik::ElSilahi;
        // Only a hand weapon's hit spends the cloak's factor; other sources leave it waiting.
        if (byHand)
            factor *= std::exchange(state.hayaletCarpan, 1.0f);
        if (hammerFalls(hs->position(), byHand))
            factor *= hammerFactor;
    }
    return factor > 1 ? roundToInt(factor * static_cast<float>(hasar)) : hasar;
}

void SonsuzEnvanter::VurusSonrasi(std::string_view /*kaynakId*/, Ref<HealthSystem> hs, int hamHasar,
                                  bool kritik)
{
    if (state.ProcDerinlik > 0 || hamHasar <= 0 || !hs || state.seviyeler.empty())
        return;
    // A dead target is neither poisoned nor frozen, yet a killing critical may still explode.
    if (!hs->IsDead()) {
        if (Tutar(0.15f * level("zehirli_dis")))
            ZehirUygula(hs, 0.25f * static_cast<float>(hamHasar), poisonDuration);
        maybeFreeze(hs);
    }
    if (kritik)
        maybeBlowUp(hs->position(), static_cast<float>(hamHasar));
}
