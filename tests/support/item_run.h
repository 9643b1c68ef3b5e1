/// A bare run in which only items and rings hurt anybody: no automatic fire, no criticals.
#pragma once

#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_oto_ates.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_tetik.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "enemies/enemy_ai.h"
#include "support/bare_run.h"

class ItemRun : public BareRun {
protected:
    void SetUp() override
    {
        BareRun::SetUp();
        player->get<SonsuzOtoAtes>()->setEnabled(false);
        SonsuzIstatistik::KritikKapali = true;
        dropEverything();
    }

    /// Also drops what the character began with.
    static void dropEverything()
    {
        SonsuzStat::Sifirla();
        SonsuzDavranis::Sifirla();
        SonsuzEnvanter::Sifirla();
    }

    /// An item or a ring.
    static void give(std::string_view id, int levels = 1)
    {
        ASSERT_TRUE(SonsuzEsyaVeri::Bul(id) || SonsuzYuzuk::Bul(id)) << id;
        for (int i = 0; i < levels; ++i) {
            SonsuzEnvanter::SeviyeVer(SonsuzEsyaVeri::Bul(id));
            SonsuzYuzuk::SeviyeVer(SonsuzYuzuk::Bul(id));
        }
    }

    /// An enemy that stands still.
    static Ref<HealthSystem> addEnemy(Vec3 feet, int hitPoints = 100'000)
    {
        const Ref<HealthSystem> enemy = addDummy(feet, hitPoints);
        enemy->object()->add<EnemyAI>([](EnemyAI& brain) { brain.setEnabled(false); });
        return enemy;
    }

    /// Returns the health that the target lost.
    static int hit(Ref<HealthSystem> target, int damage = 100,
                   std::string_view source = SonsuzIstatistik::ElSilahi)
    {
        const int before = target->currentHealth;
        SonsuzIstatistik::Vur(source, "TEST", target, damage);
        return before - target->currentHealth;
    }

    static void kill(int count = 1, Vec3 where = {0, 0, 3}, bool headshot = false)
    {
        SonsuzTetik::SonVurusKafa = headshot;
        for (int i = 0; i < count; ++i)
            hit(addEnemy(where, 1));
    }

    static void hurtPlayer(int damage)
    {
        SonsuzEnvanter::Instance->get<HealthSystem>()->TakeDamage(damage);
    }
};
