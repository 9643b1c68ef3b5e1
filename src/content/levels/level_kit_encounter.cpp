/*
 * Fills an encounter's group with enemies and hands out checks on whether they are beaten. Enemies
 * go into the newest wave until ambush() is called, and into the ambush list after that. The
 * methods that give an enemy a trait act on the one added last, so the order of the chained calls
 * decides who gets what. The waves, the ambushers and the checks all share one group object.
 */
#include "content/levels/level_kit.h"

#include "content/levels/karsilasma.h"
#include "endless/enemies/sonsuz_hayalet_suzulme.h"
#include "enemies/asit_tukuren.h"
#include "enemies/ayak_yere_bas.h"
#include "enemies/dusman_ses.h"
#include "enemies/kalkan_tasiyici.h"
#include "enemies/pusu_dusman.h"
#include "enemies/sedye_zombi.h"
#include "enemies/tank_zombi.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"

namespace level {

namespace {

/// An agent stands at the height of the baked mesh, which is not quite the floor's, and a pose
/// lifts or lowers the feet: they are planted on the floor under the enemy. A floater keeps its
/// hover.
void plantFeet(Object& enemy)
{
    const Ref<Object> model = enemy.findChild("Model");
    const bool hovers =
        model && (model->localPosition().y > 0 || model->get<SonsuzHayaletSuzulme>());
    if (!hovers)
        enemy.add<AyakYereBas>();
}

}  // namespace

Encounter& Encounter::enemy(std::string_view kind, Vec3 feet, float yaw)
{
    const Ref<Object> enemy = clone(resources::loadTemplate(kind), feet, euler(0, yaw, 0));
    plantFeet(*enemy);
    if (inAmbush_) {
        enemy->setParent(group_->object());
        group_->pusu.push_back(enemy);
        return *this;
    }
    if (group_->dalgalar.empty())
        group_->dalgalar.emplace_back();
    // Only the first wave goes under the zone; later waves and ambushers hang from the group's own
    // object. A wave() call before the first enemy changes nothing here, as the list then still
    // holds one wave.
    enemy->setParent(group_->dalgalar.size() == 1 ? zone_ : group_->object());
    group_->dalgalar.back().push_back(enemy);
    return *this;
}

Encounter& Encounter::ring(std::string_view kind, Vec3 centre, float radius, int count)
{
    for (int i = 0; i < count; ++i) {
        // The half step keeps the ring off the axes: four enemies stand at 45, 135, 225 and 315
        // degrees. Each is turned to face the centre.
        const float angle = (i + 0.5f) * 2 * pi / count;
        const Vec3 feet = centre + onCircle(angle, radius);
        enemy(kind, feet, signedAngle(axis::forward, centre - feet, axis::up));
    }
    return *this;
}

// Just after wave() or ambush() the current list is empty, so a trait given there throws instead
// of reaching back to an earlier enemy.
Ref<Object> Encounter::lastEnemy() const
{
    const std::vector<Ref<Object>>& added =
        inAmbush_ ? group_->pusu
                  : (group_->dalgalar.empty() ? group_->pusu : group_->dalgalar.back());
    if (added.empty())
        throw std::logic_error("An encounter has no enemy yet to give that to");
    return added.back();
}

Encounter& Encounter::drops(Supply supply)
{
    if (const Ref<HealthSystem> health = lastEnemy()->get<HealthSystem>())
        health->dropOnDeath = resources::loadTemplate(supplyPath(supply));
    return *this;
}

Encounter& Encounter::shielded()
{
    lastEnemy()->add<KalkanTasiyici>();
    return *this;
}

Encounter& Encounter::charges()
{
    lastEnemy()->add<TankZombi>();
    return *this;
}

Encounter& Encounter::spitsAcid()
{
    lastEnemy()->add<AsitTukuren>();
    return *this;
}

Encounter& Encounter::lying()
{
    const Ref<Object> enemy = lastEnemy();
    // The voice may be absent or have no such cry; the enemy then still lies in wait, with no
    // waking sound set here.
    const Ref<DusmanSes> voice = enemy->get<DusmanSes>();
    const Ref<PusuDusman> ambusher = enemy->add<PusuDusman>([&](PusuDusman& it) {
        // It wakes with the cry that its kind gives on seeing the player.
        if (voice && !voice->fark.empty())
            it.uyanmaSesi = voice->fark.front();
    });
    // A dead man that is shot gets up, wherever the player shot from.
    if (const Ref<HealthSystem> health = enemy->get<HealthSystem>())
        health->OnDamaged.subscribe(ambusher.get(), &PusuDusman::VurulduUyan);
    return *this;
}

Encounter& Encounter::onStretcher()
{
    lastEnemy()->add<SedyeZombi>();
    return *this;
}

Encounter& Encounter::wave()
{
    group_->dalgalar.emplace_back();
    return *this;
}

Encounter& Encounter::ambush()
{
    inAmbush_ = true;
    return *this;
}

std::function<bool()> Encounter::cleared() const
{
    // The closure holds the group reference, not this builder, so it can be asked after the
    // builder is gone. A null group counts as cleared.
    return [group = group_] { return !group || group->Temizlendi(); };
}

std::function<bool()> Encounter::ambushCleared() const
{
    return [group = group_] { return !group || group->PusuTemizlendi(); };
}

// Ambushers are left out. An enemy without a HealthSystem still takes an entry, so test each one
// before use.
std::vector<Ref<HealthSystem>> Encounter::guards() const
{
    std::vector<Ref<HealthSystem>> guards;
    for (const std::vector<Ref<Object>>& wave : group_->dalgalar) {
        for (const Ref<Object>& enemy : wave)
            guards.push_back(enemy->get<HealthSystem>());
    }
    return guards;
}

std::vector<Ref<Object>> Encounter::ambushers() const
{
    return group_->pusu;
}

}  // namespace level
