/// The hospital's mutant set against the bare player on a baked floor: a body of bare bones with a
/// capsule for a model, the twin on its flank, and a plain enemy for its minions. It stands 8 m
/// ahead of the player, facing him, asleep until the test wakes it.
#pragma once

#include "campaign/chapter1_2/zombi_boss_ai.h"
#include "support/arena.h"

class MutantBoss : public Arena {
protected:
    static constexpr int bossHealth = 2000;
    static constexpr Vec3 bossAt{0, 0, 8};

    void SetUp() override
    {
        Arena::SetUp();
        ZombiBossAI::oluPozlar.clear();
        bakeMesh();
        minion = minionModel();
        boss = addBoss(bossAt);
        runFrames();
    }

    void TearDown() override { destroy(minion); }

    static Ref<Object> minionModel()
    {
        const Ref<Object> root = Object::createTemplate("Zombie");
        root->setLayer(layers::enemy);
        root->add<CapsuleCollider>()->setCenter(axis::up);
        root->add<NavAgent>();
        root->add<HealthSystem>([](HealthSystem& it) { it.maxHealth = it.currentHealth = 45; });
        root->add<EnemyAI>()->touchDamage = 0;
        const Ref<Object> model = Object::create("Model", root);
        model->add<Animator>();
        createShape(Shape::Capsule, "Skin", model)->setLocalPosition(axis::up);
        return root;
    }

    Ref<ZombiBossAI> addBoss(Vec3 at)
    {
        const Ref<Object> root = Object::create("Mutant");
        root->setLayer(layers::enemy);
        root->setPose(at, euler(0, 180, 0));
        const Ref<Object> model = Object::create("Model", root);
        model->add<Animator>();
        const Ref<Object> spine = Object::create("Spine_03", model);
        Object::create("Shoulder_R", spine);
        createShape(Shape::Capsule, "Skin", model)->setLocalPosition(axis::up * 1.4f);
        const Ref<Object> twin = Object::create("zombie_ikiz", root);
        twin->setLocalPosition({0.6f, 0.3f, 0});
        twin->setLocalScale(0.85f);
        for (const char* limb : {"Shoulder_L", "Shoulder_R", "UpperLeg_L", "UpperLeg_R"})
            Object::create(limb, twin);
        root->add<CapsuleCollider>([](CapsuleCollider& it) {
            it.setRadius(0.8f);
            it.setHeight(2.6f);
            it.setCenter(axis::up * 1.3f);
        });
        root->add<NavAgent>([](NavAgent& it) { it.turnsItself = false; });
        root->add<HealthSystem>(
            [](HealthSystem& it) { it.maxHealth = it.currentHealth = bossHealth; });
        const Ref<Object> model0 = minion;
        // Asleep however near the player stands, so that a test can play one attack alone.
        return root->add<ZombiBossAI>([model0](ZombiBossAI& it) {
            it.minyonModeli = model0;
            it.uyanmaMesafesi = 0;
        });
    }

    Ref<HealthSystem> bossHp() const { return boss->get<HealthSystem>(); }

    /// Gives the player his movement, which the scream slows, and a boss that has seen it.
    void withController()
    {
        body = player->add<PlayerController>();
        const float wake = boss->uyanmaMesafesi;
        destroyNow(boss->object());
        boss = addBoss(bossAt);
        boss->uyanmaMesafesi = wake;
        runFrames();
    }

    /// Plays an attack alone to its end, and gives the damage that it dealt.
    int play(Sequence attack, float limit = 6)
    {
        const int before = health->currentHealth;
        boss->start(std::move(attack));
        runUntil([&] { return !boss->Saldiriyor(); }, limit);
        return before - health->currentHealth;
    }

    static int countNamed(std::string_view name)
    {
        int count = 0;
        for (const Ref<Object>& root : rootObjects())
            count += static_cast<int>(std::ranges::count_if(
                root->tree(), [&](const Ref<Object>& it) { return it->name == name; }));
        return count;
    }

    Ref<Object> minion;
    Ref<ZombiBossAI> boss;
};
