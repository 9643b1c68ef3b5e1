#include "content/levels/karsilasma.h"
#include "support/arena.h"

namespace {

class Encounter : public Arena {
protected:
    /// Blind, so that only the encounter wakes it.
    static Ref<EnemyAI> addSleeper(Vec3 feet)
    {
        return addEnemy(feet, [](Object&, EnemyAI& brain) {
            brain.sightRange = 0.5f;
            brain.hearRange = 0;
        });
    }

    Ref<Karsilasma> addGroup(Vec3 centre, std::vector<std::vector<Ref<EnemyAI>>> waves)
    {
        const Ref<Object> object = Object::create("Group");
        object->setPosition(centre);
        const Ref<Karsilasma> group = object->add<Karsilasma>();
        group->uyanmaYaricapi = 8;
        for (const std::vector<Ref<EnemyAI>>& wave : waves) {
            group->dalgalar.emplace_back();
            for (const Ref<EnemyAI>& enemy : wave)
                group->dalgalar.back().push_back(enemy->object());
        }
        return group;
    }

    static void kill(const Ref<EnemyAI>& enemy) { healthOf(enemy)->TakeDamage(100000); }
};

TEST_F(Encounter, ItsFirstWaveSleepsUntilThePlayerComesNearAndEachWaveFollowsTheFallOfTheLast)
{
    const Ref<EnemyAI> first = addSleeper({0, 0, 30});
    const Ref<EnemyAI> second = addSleeper({3, 0, 30});
    const Ref<EnemyAI> last = addSleeper({-3, 0, 30});
    const Ref<Karsilasma> group = addGroup({0, 0, 30}, {{first}, {second}, {last}});
    runSeconds(0.5f);
    EXPECT_FALSE(first->IsAggro());
    EXPECT_FALSE(second->object()->isActive());

    player->setPosition({0, 0, 23});
    runSeconds(0.2f);
    EXPECT_TRUE(first->IsAggro());
    EXPECT_FALSE(second->object()->isActive());

    kill(first);
    runSeconds(0.2f);
    EXPECT_TRUE(second->object()->isActive());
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

TEST_F(Encounter, AShotFromAfarWakesTheWholeWave)
{
    const Ref<EnemyAI> hit = addSleeper({0, 0, 40});
    const Ref<EnemyAI> beside = addSleeper({4, 0, 40});
    addGroup({0, 0, 40}, {{hit, beside}});
    runSeconds(0.3f);
    healthOf(hit)->TakeDamage(1);
    runSeconds(0.2f);
    EXPECT_TRUE(beside->IsAggro());
}

}  // namespace
