/*
 * Builds an enemy out of bare objects, starts its death effect and checks where the body comes to
 * rest. The bodies differ only in the number of leg bones the helper adds: with two the enemy
 * topples along the last hit, with six it flips onto its back.
 */
#include "feedback/effects/olum_efekti.h"

#include "feedback/ambient/yavas_don.h"
#include "platform/render/shapes.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/scenery.h"

namespace {

Ref<Object> standEnemy(int legs)
{
    addFloor();
    const Ref<Object> enemy = Object::create("Enemy");
    enemy->add<CapsuleCollider>()->setCenter(axis::up);
    enemy->add<YavasDon>();
    createShape(Shape::Capsule, "Body", enemy)->setLocalPosition(axis::up);
    for (int i = 0; i < legs; ++i) {
        for (const char* bone : {"Leg", "LegIK", "Leg_end"})
            Object::create(bone, enemy);
    }
    return enemy;
}

}  // namespace

TEST(OlumEfekti, AWalkerFallsAlongTheHitLiesOnTheGroundAndIsTakenAway)
{
    const Ref<Object> enemy = standEnemy(2);
    OlumEfekti::sonVurusYonu = {1, -0.5f, 0};
    enemy->add<OlumEfekti>()->Baslat();
    EXPECT_FALSE(enemy->get<Collider>()->isEnabled());
    EXPECT_FALSE(enemy->get<YavasDon>()->isEnabled());

    // The scale stays 0 to the end, so both the fall and the removal are shown to need no game
    // time.
    clocks::setScale(0);
    runSeconds(3);
    EXPECT_THAT(enemy->up(), isNear(aroundAxis(84, axis::back) * axis::up));
    EXPECT_GT(enemy->up().x, 0.9f);
    // The lift is limited, so the capsule stays partly in the floor.
    EXPECT_NEAR(enemy->position().y, 0.25f - 0.2f * std::sin(84 * degToRad), 0.01f);
    // Still there 10.3 s after the start, gone by 10.9 s.
    runSeconds(7.3f);
    EXPECT_TRUE(enemy);
    runSeconds(0.6f);
    EXPECT_FALSE(enemy);
}

TEST(OlumEfekti, ASpiderFlipsOntoItsBackAndSettles)
{
    const Ref<Object> enemy = standEnemy(6);
    enemy->add<OlumEfekti>()->Baslat();
    runSeconds(3);
    EXPECT_LT(enemy->up().y, -0.9f);
    EXPECT_NEAR(enemy->get<Collider>()->bounds().min().y, 0, 0.03f);
}
