/// An enemy that neither moves nor hurts, and a paused spawner that makes it only when asked.
#pragma once

#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"
#include "platform/navigation/nav_agent.h"
#include "player/health_system.h"

#include <string>

/// A template with health and a brain that stands still and deals no damage. `steered` gives it a
/// nav agent too, as the spawner's walkers have.
inline Ref<Object> harmlessWalker(std::string name, bool steered)
{
    const Ref<Object> walker = Object::createTemplate(std::move(name));
    walker->add<HealthSystem>();
    if (steered)
        walker->add<NavAgent>();
    walker->add<EnemyAI>([](EnemyAI& it) {
        it.attackDamage = it.touchDamage = 0;
        it.hareketKilidi = true;
    });
    return walker;
}

/// A disabled spawner whose one kind is `walker`.
inline Ref<SonsuzSpawner> pausedSpawner(const Ref<Object>& walker)
{
    const Ref<SonsuzSpawner> spawner = Object::create("Spawner")->add<SonsuzSpawner>();
    spawner->dusmanlar = {{.sablonObje = walker}};
    spawner->setEnabled(false);
    return spawner;
}
