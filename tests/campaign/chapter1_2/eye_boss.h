/// A burning eye that a test sets against the bare player, with no agent and a plain ball for a
/// model. Its brain sleeps unless the test wakes it, so that the test can start one attack alone.
#pragma once

#include "campaign/chapter1_2/boss_ai.h"
#include "campaign/chapter1_2/goz_boss_anim.h"
#include "support/arena.h"

class EyeBoss : public Arena {
protected:
    static constexpr int bossHealth = 1500;

    void SetUp() override
    {
        Arena::SetUp();
        boss = addBoss({0, 1, 12});
        runFrames();
    }

    static Ref<BossAI> addBoss(Vec3 at)
    {
        const Ref<Object> root = Object::create("IronMaw_Goz");
        root->setLayer(layers::enemy);
        root->setPosition(at);
        createShape(Shape::Sphere, "Model", root)->setLocalPosition(axis::up * 1.45f);
        root->add<SphereCollider>([](SphereCollider& it) {
            it.setRadius(1.2f);
            it.setCenter(axis::up * 1.45f);
        });
        root->add<HealthSystem>(
            [](HealthSystem& it) { it.maxHealth = it.currentHealth = bossHealth; });
        // As in the game, its common brain sleeps until the fight, and would otherwise walk it.
        root->add<EnemyAI>([](EnemyAI& it) { it.hasarAnimasyonla = true; })->setEnabled(false);
        root->add<GozBossAnim>();
        return root->add<BossAI>();
    }

    /// Plays one attack to its end, and gives the damage that it dealt.
    int play(Sequence attack, float limit = 9)
    {
        const int before = health->currentHealth;
        boss->start(std::move(attack));
        runUntil([&] { return !boss->OzelSaldirida(); }, limit);
        return before - health->currentHealth;
    }

    /// A wall across the line from the boss to the player.
    static void addWall() { addBlock({0, 1.5f, 6}, {8, 3, 0.4f}); }

    Ref<BossAI> boss;
};
