/// A bare player, and enemies with a brain and a two-bone body to set against him.
#pragma once

#include "enemies/enemy_ai.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/render/shapes.h"
#include "support/bare_player.h"

class Arena : public BarePlayer {
protected:
    using Setup = std::function<void(Object&, EnemyAI&)>;

    /// The player stays where a test puts him.
    void addControls() override {}

    /// Call it once the scenery stands. Without it, enemies steer directly.
    void bakeMesh()
    {
        floor->setLocalScale({60, 1, 60});
        floor->add<NavSurface>();
    }

    /// It faces −z and deals no contact damage. `setup` runs before any callback.
    static Ref<EnemyAI> addEnemy(Vec3 feet, const Setup& setup = {})
    {
        const Ref<Object> root = Object::createTemplate("Enemy");
        root->setLayer(layers::enemy);
        root->add<CapsuleCollider>()->setCenter(axis::up);
        root->add<NavAgent>();
        root->add<HealthSystem>();
        const Ref<EnemyAI> brain = root->add<EnemyAI>();
        brain->touchDamage = 0;

        const Ref<Object> model = Object::create("Model", root);
        model->add<Animator>();
        Object::create("Head", Object::create("Spine", model));
        createShape(Shape::Capsule, "Skin", model)->setLocalPosition(axis::up);
        if (setup)
            setup(*root, *brain);
        return clone(root, feet, euler(0, 180, 0))->get<EnemyAI>();
    }

    static Ref<HealthSystem> healthOf(Ref<EnemyAI> enemy) { return enemy->get<HealthSystem>(); }
    static Ref<Object> modelOf(Ref<EnemyAI> enemy) { return enemy->object()->findChild("Model"); }

    static bool glows(Ref<EnemyAI> enemy)
    {
        return enemy->getInChildren<Renderer>()->material()->emissive;
    }

    static int countNamed(Ref<EnemyAI> enemy, std::string_view name)
    {
        return static_cast<int>(std::ranges::count_if(
            enemy->object()->tree(), [&](const Ref<Object>& it) { return it->name == name; }));
    }
};
