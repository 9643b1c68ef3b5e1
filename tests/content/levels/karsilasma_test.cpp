/*
 * Drives a group of enemies through its waves and its ambush in a bare arena. A test adds enemies,
 * hands them to a group, then alternates kills with short runs of game time, because the group
 * reacts only as time passes. Waves and ambush are reported cleared separately.
 */
#include "content/levels/karsilasma.h"
#include "support/arena.h"

namespace {

class Encounter : public Arena {
protected:
    Ref<Karsilasma> addGroup(std::vector<std::vector<Ref<EnemyAI>>> waves,
                             std::vector<Ref<EnemyAI>> ambush = {})
    {
        // The component is filled after it is added but before time runs, so the waves are in
        // place when the group first updates.
        const Ref<Karsilasma> group = Object::create("Group")->add<Karsilasma>();
        for (const std::vector<Ref<EnemyAI>>& wave : waves) {
            group->dalgalar.emplace_back();
            for (const Ref<EnemyAI>& enemy : wave)
                group->dalgalar.back().push_back(enemy->object());
        }
        for (const Ref<EnemyAI>& enemy : ambush)
            group->pusu.push_back(enemy->object());
        return group;
    }

    static void kill(const Ref<EnemyAI>& enemy) { healthOf(enemy)->TakeDamage(100000); }
};

TEST_F(Encounter, EachWaveComesForThePlayerWhenTheOneBeforeItHasFallen)
{
    const Ref<EnemyAI> first = addEnemy({0, 0, 30});
    const Ref<EnemyAI> second = addEnemy({3, 0, 30});
    const Ref<EnemyAI> last = addEnemy({-3, 0, 30});
    const Ref<Karsilasma> group = addGroup({{first}, {second}, {last}});
    // All three were added the same way; it is the group that keeps the later waves inactive.
    runSeconds(0.3f);
    EXPECT_TRUE(first->object()->isActive());
    EXPECT_FALSE(second->object()->isActive());

    kill(first);
    runSeconds(0.2f);
    EXPECT_TRUE(second->object()->isActive());
    // Being shown is not enough: the new wave must already be after the player, though it stands
    // 30 away.
    EXPECT_TRUE(second->IsAggro());
    EXPECT_FALSE(last->object()->isActive());
    EXPECT_FALSE(group->Temizlendi());

    kill(second);
    runSeconds(0.2f);
    EXPECT_TRUE(last->IsAggro());
    kill(last);
    runSeconds(0.2f);
    EXPECT_TRUE(group->Temizlendi());
}

TEST_F(Encounter, AnAmbushWaitsToBeShownThenAttacksAndIsClearedOnlyOnceItHasBeen)
{
    const Ref<EnemyAI> guard = addEnemy({0, 0, 30});
    const Ref<EnemyAI> lurker = addEnemy({4, 0, 30});
    const Ref<Karsilasma> group = addGroup({{guard}}, {lurker});
    runSeconds(0.2f);
    kill(guard);
    runSeconds(0.5f);
    // The waves count as cleared while the ambusher still waits.
    EXPECT_TRUE(group->Temizlendi());
    EXPECT_FALSE(lurker->object()->isActive());
    // An ambusher not yet shown must not be taken for a dead one, though both are out of the
    // fight.
    EXPECT_FALSE(group->PusuTemizlendi());

    // Activating the object is the only signal given; the group has to notice it and send the
    // lurker to attack.
    lurker->object()->setActive(true);
    runSeconds(0.2f);
    EXPECT_TRUE(lurker->IsAggro());
    EXPECT_FALSE(group->PusuTemizlendi());
    kill(lurker);
    runSeconds(0.2f);
    EXPECT_TRUE(group->PusuTemizlendi());
}

}  // namespace
