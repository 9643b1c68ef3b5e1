/*
 * Runs the eye's fight as a whole, from the player's approach to the boss's removal. BossFight
 * watches the distance and sets savasAktif on the boss; that flag starts the introduction, which
 * freezes nearby enemies and shields the player for a few seconds. Tests therefore let more than 3
 * s pass before they wound the boss. The later tests cut attacks short by death, execution or the
 * loss of either side, and check that nothing of them lingers.
 */
#include "campaign/chapter1_2/boss_fight.h"
#include "campaign/chapter1_2/eye_boss.h"
#include "campaign/story/boss_giris.h"
#include "enemies/finishers/execution.h"
#include "platform/ui/builder.h"
#include "shell/game_manager.h"

namespace {

class EyeFight : public EyeBoss {
protected:
    void SetUp() override
    {
        EyeBoss::SetUp();
        health->maxHealth = health->currentHealth = 10'000;
    }

    /// The arena's two gates, and the encounter on an object of its own.
    void addArena()
    {
        const Ref<Object> arena = Object::create("BossArena");
        // An inactive gate is an open one: the entrance starts open and is shut by the fight,
        // while the exit starts shut.
        entrance = Object::create("ArenaKapi_Giris", arena);
        entrance->setActive(false);
        exit = Object::create("ArenaKapi_Kuzey", arena);
        ui::overlay("Canvas", 0);
        // Comes last, since it runs frames with the encounter in place, and the gates and canvas
        // must exist by then.
        addFight();
    }

    void addFight()
    {
        fight = Object::create("BossFight")->add<BossFight>();
        fight->bossAI = boss;
        fight->bossHealth = bossHealthOf();
        runFrames();
    }

    Ref<HealthSystem> bossHealthOf() const { return boss->get<HealthSystem>(); }

    void wakeAndKill()
    {
        boss->savasAktif = true;
        // Sits out the introduction, so that the blow falls in the fight proper.
        runSeconds(3.4f);
        bossHealthOf()->TakeDamage(99'999);
    }

    Ref<Object> entrance;
    Ref<Object> exit;
    Ref<BossFight> fight;
};

}  // namespace

TEST_F(EyeFight, StartsWhenThePlayerIsWithinElevenMetres)
{
    addArena();
    // 11.01 m from the boss at z = 12, just too far; z = 1 below is exactly 11 m, which already
    // counts as within.
    player->setPosition({0, 1, 12 - 11.01f});
    runFrames();
    EXPECT_FALSE(fight->Basladi());
    player->setPosition({0, 1, 1});
    runFrames();
    EXPECT_TRUE(fight->Basladi());
    EXPECT_TRUE(boss->savasAktif);
    EXPECT_TRUE(entrance->isActiveSelf());
    EXPECT_TRUE(findObject("BossBar"));
}

TEST_F(EyeFight, TheIntroductionHoldsEveryoneStillAndShieldsThePlayer)
{
    // This enemy and the sleeping one are about 21.5 m from the boss, and the far one is 58 m
    // away, so the reach of the freeze must lie between. The sleeper was disabled beforehand and
    // must not be woken with the rest.
    const Ref<EnemyAI> near = addEnemy({20, 0, 20});
    const Ref<EnemyAI> asleep = addEnemy({-20, 0, 20});
    asleep->setEnabled(false);
    const Ref<EnemyAI> far = addEnemy({0, 0, 70});
    boss->savasAktif = true;
    runSeconds(1);
    EXPECT_TRUE(BossGiris::Oynatildi());
    EXPECT_FALSE(near->isEnabled());
    EXPECT_TRUE(far->isEnabled());
    EXPECT_TRUE(health->invulnerable);
    runSeconds(2.5f);
    EXPECT_TRUE(near->isEnabled());
    EXPECT_FALSE(asleep->isEnabled());
    EXPECT_TRUE(boss->get<EnemyAI>()->isEnabled());
    EXPECT_FALSE(health->invulnerable);
}

TEST_F(EyeFight, HalfHealthBringsTheSecondPhaseWithAHealAndAShorterTemper)
{
    boss->savasAktif = true;
    runSeconds(3.4f);
    const Ref<HealthSystem> eye = bossHealthOf();
    eye->currentHealth = bossHealth / 2;
    runFrames();
    EXPECT_TRUE(boss->Faz2());
    runSeconds(2.4f);
    // 750 + 225 = 975: the heal is 15% of the full 1500, not of what is left.
    EXPECT_EQ(eye->currentHealth, bossHealth / 2 + 225);
    EXPECT_EQ(boss->misillemeEsigi, 58);
    EXPECT_FLOAT_EQ(boss->get<EnemyAI>()->staggerHealthFraction, 0.12f);
}

TEST_F(EyeFight, HeavyDamageIsAnsweredWithALeapAtOnce)
{
    boss->savasAktif = true;
    runSeconds(3.3f);
    const float resting = boss->position().y;
    // Damage equal to the threshold is enough; it need not be exceeded.
    bossHealthOf()->TakeDamage(boss->misillemeEsigi);
    runSeconds(0.3f);
    EXPECT_TRUE(boss->OzelSaldirida());
    EXPECT_GT(boss->position().y, resting + 5);
}

TEST_F(EyeFight, TheBossFallsTheBarDrainsAndBothGatesOpen)
{
    addArena();
    Object::create("GameManager")->add<GameManager>();
    player->setPosition({0, 1, 2});
    runFrames();
    ASSERT_TRUE(fight->Basladi());
    wakeAndKill();
    EXPECT_FALSE(boss->isEnabled());
    // The encounter must outlive the boss's brain, because the bar, the gates and the end of the
    // game are still to come.
    EXPECT_TRUE(fight->isEnabled());
    const Ref<Image> fill = findObject("BossBar/BG/Fill")->get<Image>();
    runSeconds(0.3f);
    EXPECT_GT(fill->fillAmount, 0);
    EXPECT_LT(fill->fillAmount, 1);
    runSeconds(1);
    EXPECT_FALSE(entrance->isActiveSelf());
    EXPECT_FALSE(exit->isActiveSelf());
    EXPECT_FALSE(findObject("BossBar"));
    // 1.3 s after the death the bar is gone and the gates are open, but the game must not end yet;
    // by 3.9 s it has, and by 4.4 s the boss object itself is gone.
    EXPECT_FALSE(GameManager::Instance->Bitti());
    runSeconds(2.6f);
    EXPECT_TRUE(GameManager::Instance->Bitti());
    runSeconds(0.5f);
    EXPECT_FALSE(boss);
}

TEST_F(EyeFight, ASceneWithoutArenaOrCanvasStillHasItsFight)
{
    addFight();
    player->setPosition({0, 1, 2});
    runFrames();
    ASSERT_TRUE(fight->Basladi());
    wakeAndKill();
    EXPECT_TRUE(runUntil([&] { return fight->Bitti(); }, 1));
}

TEST_F(EyeFight, ASecondDeathCallStartsNoSecondDeath)
{
    const Ref<GozBossAnim> anim = boss->get<GozBossAnim>();
    anim->OlumSekansi();
    anim->OlumSekansi();
    runSeconds(3.9f);
    EXPECT_FALSE(anim);
    // Neither call may leave an extra camera behind.
    EXPECT_EQ(countOf(findAll<Camera>()), 1);
}

TEST_F(EyeFight, AttacksEndCleanlyWhenTheBossOrThePlayerGoesMidway)
{
    // What each attack has up 0.6 s in; the charge leaves only dust behind.
    const std::pair<Sequence (BossAI::*)(), const char*> attacks[] = {
        {&BossAI::FocusLazer, "BossFocusLazer"},
        {&BossAI::ChargeIsin, "BossNisanCizgisi"},
        {&BossAI::SuperLeap, "LeapHalka"},
        {&BossAI::BossCharge, nullptr},
    };
    for (const auto& [attack, piece] : attacks) {
        SCOPED_TRACE(piece ? piece : "the charge");
        // The loop destroys its boss each time, so every attack gets a new one. The boss from
        // SetUp stays in the scene, asleep.
        boss = addBoss({0, 1, 12});
        runFrames();
        boss->start((*boss.get().*attack)());
        runSeconds(0.6f);
        if (piece)
            ASSERT_TRUE(findObject(piece)) << "the attack is under way";
        destroy(boss->object());
        runSeconds(3);
        EXPECT_FALSE(findObject("BossFocusLazer"));
        EXPECT_FALSE(findObject("LeapHalka"));
        if (piece)
            EXPECT_FALSE(findObject(piece));
    }
    // Now the player goes instead. The boss lives on, so its attacks must end by themselves and
    // clear the attacking flag.
    boss = addBoss({0, 1, 12});
    runFrames();
    boss->start(boss->SuperLeap());
    boss->start(boss->KayaYagmuru());
    runSeconds(0.6f);
    destroy(player);
    runSeconds(3);
    EXPECT_FALSE(boss->OzelSaldirida());
    EXPECT_FALSE(findObject("KayaHalka"));
}

TEST_F(EyeFight, AnExecutionSilencesTheBossBrainAndHaltsItsChargeWhereItIs)
{
    boss->start(boss->BossCharge());
    runSeconds(1.1f);
    execution::freeze(*boss->get<EnemyAI>());
    EXPECT_FALSE(boss->isEnabled());
    EXPECT_FALSE(boss->OzelSaldirida());
    const Vec3 at = boss->position();
    runSeconds(0.5f);
    // Compared exactly, with no tolerance: a single further step of the charge would fail.
    EXPECT_EQ(boss->position(), at);
}

TEST_F(EyeFight, AnEyeThatFallsMidAttackDiesOnTheGroundAndHurtsNoMore)
{
    struct Case {
        const char* name;
        Sequence (BossAI::*attack)();
        float killAt;
        bool aloft;
    };
    // Rising into the leap, coming down from it onto the player, running in the charge, and
    // between the waves of radial beams. Killed aloft, it bursts on the ground below.
    for (const Case& it : {Case{"rising", &BossAI::SuperLeap, 0.2f, true},
                           Case{"landing", &BossAI::SuperLeap, 2.88f, true},
                           Case{"BossCharge", &BossAI::BossCharge, 1.1f, false},
                           Case{"RadyalIsin", &BossAI::RadyalIsin, 1.25f, false}}) {
        health->currentHealth = health->maxHealth;
        boss = addBoss({0, 1, 12});
        runFrames();
        // An orb already in flight when the eye dies must not count as damage from the attack.
        boss->mermiHasari = 0;
        boss->start((*boss.get().*it.attack)());
        runSeconds(it.killAt);
        // Clears any invulnerability set during the attack, so that the killing blow is sure to
        // land.
        bossHealthOf()->invulnerable = false;
        bossHealthOf()->TakeDamage(99'999);
        const Vec3 at = boss->position();
        if (it.aloft)
            ASSERT_GT(at.y, 5) << it.name;
        // An eye killed aloft must lie straight below that point at height 0, so a death at (0, 8,
        // 5) would end at (0, 0, 5). One killed on the ground stays where it was, at its own
        // height.
        const Vec3 liesAt = it.aloft ? withY(at, 0) : at;
        // Taken after the kill, so any later loss comes from an attack that outlived its boss.
        const int before = health->currentHealth;
        runSeconds(1.2f);
        // The body must still exist here and 3 s after the kill, and be gone by 4 s.
        ASSERT_TRUE(boss) << it.name;
        EXPECT_LT(length(boss->position() - liesAt), 0.01f) << it.name << " before its burst";
        runSeconds(1.8f);
        ASSERT_TRUE(boss) << it.name;
        EXPECT_LT(length(boss->position() - liesAt), 0.01f) << it.name;
        EXPECT_FALSE(boss->OzelSaldirida()) << it.name;
        EXPECT_FALSE(findObject("LeapHalka")) << it.name;
        EXPECT_FALSE(findObject("SokDalgasi")) << it.name;
        EXPECT_FALSE(findObject("RadyalTelegraph")) << it.name;
        EXPECT_EQ(health->currentHealth, before) << it.name;
        runSeconds(1);
        EXPECT_FALSE(boss) << it.name;
    }
}
