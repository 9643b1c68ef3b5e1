/*
 * Runs the items' timed boosts and cooldowns, their area strikes and the poison they put on
 * targets, all on one shared state. Blasts and lightning go through one helper that finds, filters
 * and damages enemies, and differ only in their limit and in what they do with each one hit.
 * Poison is written into parallel arrays and paid out by a tick, which needs the time passed since
 * the last one. Strikes and tick both raise the shared depth counter while they deal damage.
 */
#include "endless/core/item_effects.h"

#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/sonsuz_flas.h"
#include "endless/enemies/sonsuz_itme.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/physics.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace item_effects {

namespace {

constexpr float lightningRadius = 11;

/// Hits up to `most` living enemies round a point, and calls `afterHit` with each one's object.
void strikeAround(Vec3 centre, float radius, int most, int damage, Source source, auto afterHit)
{
    // A kill may start another strike, so each has a buffer of its own.
    std::array<Ref<Collider>, 24> buffer;
    ++state.ProcDerinlik;
    // Lowers the counter on the early return below too; a count left raised would outlast the
    // strike.
    const ScopeGuard leave([] { --state.ProcDerinlik; });
    const std::string name = Dil::T(source.name);
    for (const Ref<Collider>& collider : physics::overlapSphere(
             centre, radius * SonsuzStat::Alan(), buffer, layers::all, Triggers::Ignore)) {
        const Ref<EnemyAI> enemy = collider ? collider->getInParents<EnemyAI>() : nullptr;
        const Ref<HealthSystem> health = enemy ? enemy->get<HealthSystem>() : nullptr;
        if (!health || health->IsDead())
            continue;
        SonsuzIstatistik::Vur(source.id, name, health, damage);
        afterHit(enemy->object());
        // Counted only after a hit, so the dead and colliders without an enemy use up none of the
        // limit.
        if (--most == 0)
            return;
    }
}

}  // namespace

void Boost::start(float factor, float duration)
{
    SonsuzStat::Ayarla(channel, name, factor);
    // Starting again while it runs counts the duration from now; it does not add to the time left.
    end = clocks::now() + duration;
}

void Boost::expireIfDue()
{
    if (isRunning() && clocks::now() >= end) {
        // Zero marks it as stopped, so the factor is removed once and not at each later call.
        end = 0;
        SonsuzStat::Kaldir(channel, name);
    }
}

bool Cooldown::use(float duration)
{
    if (!isReady())
        return false;
    // Reached only when ready, so a refused try does not lengthen the wait.
    readyAt = clocks::now() + duration;
    return true;
}

float level(std::string_view id)
{
    return static_cast<float>(SonsuzEnvanter::Seviye(id));
}

Ref<HealthSystem> livingPlayer()
{
    // No run, no player, no health component and a dead player all end in null, so callers need a
    // single check.
    const Ref<Object> player = SonsuzMod::Instance ? SonsuzMod::Instance->Oyuncu() : nullptr;
    const Ref<HealthSystem> health = player ? player->get<HealthSystem>() : nullptr;
    return health && !health->IsDead() ? health : nullptr;
}

int itemDamage(float base)
{
    return roundToInt(base * SonsuzEnvanter::EsyaCarpani());
}

void AlanHasari(Vec3 merkez, float yaricap, int hasar, Source source, float itme)
{
    // The limit is out of reach here, which leaves the helper's buffer of 24 colliders as the
    // bound. The push points from the centre outwards.
    strikeAround(
        merkez, yaricap, std::numeric_limits<int>::max(), hasar, source,
        [&](Ref<Object> enemy) { SonsuzItme::Uygula(enemy, enemy->position() - merkez, itme); });
    SonsuzFlas::Patlama(merkez);
}

void YildirimDusur(Vec3 merkez, int adet, int hasar, Source source, bool simsek)
{
    strikeAround(merkez, lightningRadius, adet, hasar, source, [&](Ref<Object> enemy) {
        if (simsek)
            SonsuzFlas::Yildirim(enemy->position());
        else
            SonsuzFlas::Patlama(enemy->position() + axis::up);
    });
}

void ZehirUygula(Ref<HealthSystem> hs, float dps, float sure)
{
    const float end = clocks::now() + sure;
    const auto live = std::span(state.zHedef).first(state.zSayi);
    if (const auto held = std::ranges::find(live, hs); held != live.end()) {
        const auto i = held - live.begin();
        // A rate of 6 renewed with 4 stays 6, while the end is taken from the new call. The
        // fraction saved up so far is kept.
        state.zDps[i] = std::max(state.zDps[i], dps);
        state.zBitis[i] = end;
        return;
    }
    int slot = state.zSayi;
    if (slot < ZEHIR_MAKS)
        ++state.zSayi;
    else  // The poison that would run out first makes room.
        slot = static_cast<int>(std::ranges::min_element(state.zBitis) - state.zBitis.begin());
    state.zHedef[slot] = hs;
    state.zDps[slot] = dps;
    state.zBitis[slot] = end;
    // The slot may have belonged to another target, whose saved fraction must not pass to this
    // one.
    state.zBirikim[slot] = 0;
}

void ZehirTik(float dt)
{
    if (state.zSayi == 0)
        return;
    const std::string name = Dil::T("ZEHİRLİ DİŞ");
    ++state.ProcDerinlik;
    HealthSystem::SessizVurus = true;
    const ScopeGuard leave([] {
        --state.ProcDerinlik;
        HealthSystem::SessizVurus = false;
    });
    // Walking down lets a slot be freed in place: the last live one moves into it, and has been
    // seen already. A run reset from within a hit empties the table, so the index is checked.
    for (int i = state.zSayi - 1; i >= 0; --i) {
        if (i >= state.zSayi)
            continue;
        const Ref<HealthSystem> target = state.zHedef[i];
        if (!target || target->IsDead() || clocks::now() > state.zBitis[i]) {
            ZehirSil(i);
            continue;
        }
        // Hits are whole numbers, so small amounts are saved up: at 5 a second and 0.016 seconds a
        // frame, 0.08 is added each time, and the 13th frame reaches 1.04, deals 1 and keeps 0.04.
        state.zBirikim[i] += state.zDps[i] * dt;
        const float damage = std::floor(state.zBirikim[i]);
        if (damage > 0) {
            // Taken out before the hit, because after it slot `i` may no longer belong to this
            // target.
            state.zBirikim[i] -= damage;
            SonsuzIstatistik::Vur("zehirli_dis", name, target, static_cast<int>(damage));
        }
    }
}

void ZehirSil(int i)
{
    // Needs a live slot. The four arrays share an index and must move together. When `i` is the
    // last slot, it is copied onto itself and then cleared.
    const int last = --state.zSayi;
    state.zHedef[i] = state.zHedef[last];
    state.zDps[i] = state.zDps[last];
    state.zBitis[i] = state.zBitis[last];
    state.zBirikim[i] = state.zBirikim[last];
    state.zHedef[last] = nullptr;
}

}  // namespace item_effects
