/*
 * Overwrites a zombie's health, attack, agent speeds, scale and skin colour once, on creation;
 * each component it lacks is passed over.
 */
#include "enemies/kosucu_zombi.h"

#include "enemies/enemy_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/renderer.h"
#include "player/health_system.h"

void KosucuZombi::onCreate()
{
    // Both are set, so he starts at full health.
    if (const Ref<HealthSystem> health = get<HealthSystem>())
        health->maxHealth = health->currentHealth = can;
    if (const Ref<EnemyAI> ai = get<EnemyAI>()) {
        ai->enemyName = "Kosucu";
        ai->attackDamage = hasar;
        ai->attackCooldown = saldiriBekleme;
    }
    if (const Ref<NavAgent> agent = get<NavAgent>()) {
        agent->speed = hiz;
        agent->acceleration = 45;
        agent->angularSpeed = 420;
    }
    object()->setLocalScale(olcek);
    TintSkin();
}

void KosucuZombi::TintSkin() const
{
    // Inactive skins are included, so one shown later is tinted too.
    for (const auto& skin : getAllInChildren<SkinnedRenderer>(Search::IncludeInactive)) {
        for (int slot = 0; slot < countOf(skin->materials); ++slot) {
            if (!skin->materials[slot])
                continue;
            // The tint goes on the skin's own material, as a shared one would colour other
            // zombies.
            const Shared<Material> material = skin->ownMaterial(slot);
            material->setColor(material->color() * tenTonu);
        }
    }
}
