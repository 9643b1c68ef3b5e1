/*
 * Tries the temple's pieces one at a time, then the boss's arena as a whole. A test builds a piece
 * out of bare objects, puts the player where the piece should notice him, runs frames, and reads
 * the result from the piece and from the objects it acts on. The arena's fixture builds on the
 * first one and adds a game manager, a boss and two enemies, so that its tests can follow the
 * fight from the entry through the intro to the boss's fall and the end of the level.
 */
#include "campaign/chapter3/boss_arena_l3.h"
#include "campaign/chapter3/kapi_ardi.h"
#include "campaign/chapter3/kirilabilir_sutun.h"
#include "campaign/chapter3/lanet_muhru.h"
#include "campaign/chapter3/ronin_boss.h"
#include "campaign/chapter3/tapinak_kapisi.h"
#include "campaign/chapter3/torii_koridoru.h"
#include "feedback/sound/music_manager.h"
#include "hud/olum_ekrani.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/ui/builder.h"
#include "shell/game_manager.h"
#include "support/arena.h"

namespace {

/// A player with his controls, so that he has a speed to slow, and enemies beside him.
class TemplePieces : public Arena {
protected:
    void addControls() override { body = player->add<PlayerController>(); }

    /// A trigger box round the player's feet, that he walks into as he steps forward.
    template <class T>
    Ref<T> zoneAhead(Vec3 size = {4, 3, 4})
    {
        const Ref<Object> zone = Object::create("Zone");
        // At the default size the box reaches from z = 2 to z = 6 and from the floor to 3 m, so
        // the player starts outside it at the origin.
        zone->setPosition({0, 1.5f, 4});
        // The collider is there before the piece is added, so the piece can find it from the
        // start.
        zone->add<BoxCollider>()->setSize(size);
        return zone->add<T>();
    }

    void walkInto(float z)
    {
        // He is set down there at once, so a piece that slows him cannot change where he arrives.
        // The two frames give the trigger time to answer.
        player->setPosition({0, 0, z});
        runFrames(2);
    }

    /// A gate of two bare leaves, shut, half a gate's width either side of its middle.
    static Ref<TapinakKapisi> addGate(bool left = true, bool right = true)
    {
        const Ref<Object> gate = Object::create("Gate");
        gate->setPosition({0, 0, 30});
        Ref<Object> leaves[2];
        for (int i = 0; i < 2; ++i) {
            // A leaf left out stays a null Ref, and the gate gets that null as its wing.
            if (!(i == 0 ? left : right))
                continue;
            leaves[i] = Object::create(i == 0 ? "Left" : "Right", gate);
            leaves[i]->setLocalPosition({i == 0 ? -1.1f : 1.1f, 1.7f, 0});
        }
        return gate->add<TapinakKapisi>([&](TapinakKapisi& it) {
            it.solKanat = leaves[0];
            it.sagKanat = leaves[1];
        });
    }
};

}  // namespace

TEST_F(TemplePieces, TheCorridorFreezesTheLivingEnemiesOnceAndTheyStayFrozen)
{
    const Ref<EnemyAI> awake = addEnemy({5, 0, 20});
    const Ref<EnemyAI> dead = addEnemy({-5, 0, 20});
    const Ref<EnemyAI> off = addEnemy({0, 0, 25});
    runFrames();
    // Health is set to 0 directly instead of through damage, so that he counts as dead by his
    // health alone while his brain is still enabled.
    healthOf(dead)->currentHealth = 0;
    off->setEnabled(false);
    const Ref<ToriiKoridoru> corridor = zoneAhead<ToriiKoridoru>();
    runFrames();
    walkInto(4);
    ASSERT_TRUE(corridor->Tetiklendi());
    EXPECT_FALSE(awake->isEnabled());
    // Only the enemy that the corridor itself switched off is listed; the one without health and
    // the one already off are passed over.
    EXPECT_EQ(corridor->Donanlar(), std::vector<Ref<EnemyAI>>{awake});

    // Standing at −4 takes him out of the box, which makes the next step a true second entry.
    walkInto(-4);
    walkInto(4);
    EXPECT_EQ(corridor->Donanlar().size(), 1u) << "a second entry does nothing";
    corridor->Sustur(1.2f);
    runSeconds(3);
    EXPECT_FALSE(awake->isEnabled()) << "the mood ends, the enemies stay frozen";
    corridor->DusmanlariCoz();
    EXPECT_TRUE(awake->isEnabled());
}

TEST_F(TemplePieces, TheCorridorSlowsThePlayerToASolemnWalkAndTheArenaGivesHisSpeedBack)
{
    body->moveSpeed = 8;
    const Ref<ToriiKoridoru> corridor = zoneAhead<ToriiKoridoru>();
    runFrames();
    walkInto(4);
    runSeconds(0.9f);
    // The walk is 0.62 of his speed: 8 × 0.62 = 4.96. After 0.9 s the easing is still under way; a
    // second later it has arrived exactly.
    EXPECT_GT(body->moveSpeed, 4.96f);
    EXPECT_LT(body->moveSpeed, 8);
    runSeconds(1);
    EXPECT_FLOAT_EQ(body->moveSpeed, 4.96f);
    corridor->Sustur(1.2f);
    runSeconds(1.9f);
    EXPECT_FLOAT_EQ(body->moveSpeed, 8);
}

TEST_F(TemplePieces, SilencingACorridorNeverEnteredEasesToTheSpeedOfThatMomentAndLetsTheMusicBack)
{
    const Ref<MusicManager> music = Object::create("Music")->add<MusicManager>();
    // The test mutes the music itself under the corridor's key, since nobody walks in here. Sustur
    // has to lift that mute without an entry before it.
    music->Sustur("torii", true);
    body->moveSpeed = 7;
    const Ref<ToriiKoridoru> corridor = zoneAhead<ToriiKoridoru>();
    runFrames();
    corridor->Sustur(1.2f);
    runSeconds(2);
    // No entry has stored a speed to return to, so the 7 he has at the call must stand.
    EXPECT_FLOAT_EQ(body->moveSpeed, 7);
    EXPECT_TRUE(music->isEnabled());
}

TEST_F(TemplePieces, TheCorridorsWindRisesToFiftyFiveLeavesASecond)
{
    // The rate climbs in a straight line over the second argument and then holds: 1 of 2 s gives
    // half of 55, and 5 of 2 s gives no more than 55.
    EXPECT_FLOAT_EQ(ToriiKoridoru::RuzgarOrani(0, 2), 0);
    EXPECT_FLOAT_EQ(ToriiKoridoru::RuzgarOrani(1, 2), 27.5f);
    EXPECT_FLOAT_EQ(ToriiKoridoru::RuzgarOrani(5, 2), 55);
}

TEST_F(TemplePieces, TheGateSlidesItsWingsApartAndReversesFromWhereItIsOverTheWholeTime)
{
    const Ref<TapinakKapisi> gate = addGate();
    runFrames();
    gate->Ac();
    runSeconds(1.65f);
    EXPECT_TRUE(gate->Acik());
    // Each wing slides 2.2 m outwards from its place at 1.1 m, which takes 1.6 s.
    EXPECT_NEAR(gate->solKanat->localPosition().x, -3.3f, 1e-4f);
    EXPECT_NEAR(gate->sagKanat->localPosition().x, 3.3f, 1e-4f);

    gate->Kapat();
    runSeconds(0.8f);
    // Closing is stopped about halfway. At an even pace the way back would take only the 0.8 s
    // already spent; since the full 1.6 s is spread over it, the gate is still short of open after
    // 0.8 s and open after 1.65 s.
    const float halfShut = gate->Durum();
    EXPECT_GT(halfShut, 0.3f);
    EXPECT_LT(halfShut, 0.7f);
    gate->Ac();
    runSeconds(0.8f);
    EXPECT_FALSE(gate->Acik()) << "turning back takes the full 1.6 s, not what is left";
    EXPECT_GT(gate->Durum(), halfShut);
    runSeconds(0.85f);
    EXPECT_TRUE(gate->Acik());
}

TEST_F(TemplePieces, AGateWithOneWingMovesTheOtherAndOneOpenAtTheStartStandsOpen)
{
    // The left wing is null here, so opening, closing and standing open all have to pass over it.
    const Ref<TapinakKapisi> gate = addGate(false, true);
    runFrames();
    gate->Ac();
    runSeconds(1.7f);
    EXPECT_NEAR(gate->sagKanat->localPosition().x, 3.3f, 1e-4f);
    gate->Kapat();
    runSeconds(1.7f);
    EXPECT_NEAR(gate->sagKanat->localPosition().x, 1.1f, 1e-4f);
    gate->AcikBasla();
    // No frame has run since the call, so the wing must be in place at once, without sliding.
    EXPECT_TRUE(gate->Acik());
    EXPECT_NEAR(gate->sagKanat->localPosition().x, 3.3f, 1e-4f);
}

TEST_F(TemplePieces, WhatWaitsBehindAGateWakesAsItBeginsToOpenOrStandsOpenAtTheStart)
{
    for (const bool startsOpen : {false, true}) {
        const Ref<TapinakKapisi> gate = addGate();
        const Ref<Object> behind = Object::create("Behind");
        behind->setActive(false);
        gate->object()->add<KapiArdi>([&](KapiArdi& it) {
            it.kapi = gate;
            it.bekleyenler = {behind};
        });
        // A whole second before the shut gate shows that time alone wakes nothing.
        runSeconds(1);
        EXPECT_FALSE(behind->isActiveSelf());
        if (startsOpen)
            gate->AcikBasla();
        else
            gate->Ac();
        // Two frames are far less than the 1.6 s of opening, so the start of the movement has to
        // be enough.
        runFrames(2);
        EXPECT_TRUE(behind->isActiveSelf()) << "starts open: " << startsOpen;
        // Both go at once, so that the second pass starts with a new gate and a new sleeper.
        destroyNow(gate->object());
        destroyNow(behind);
    }
}

TEST_F(TemplePieces, TheSealIsReachedWithItsHeightCountedHalf)
{
    struct Case {
        Vec3 offset;
        bool reached;
    };
    // Against a reach of 3, a drop of 5.8 counts as 2.9 and is within it, while 6.2 counts as 3.1
    // and is not. Sideways nothing is halved, so 3.1 is already too far.
    const Case cases[] = {
        {{2.5f, -1, 0}, true},
        {{3.1f, 0, 0}, false},
        {{0, -5.8f, 0}, true},
        {{0, -6.2f, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanetMuhru::Erisir(c.offset, 3), c.reached) << c.offset.x << " " << c.offset.y;
}

TEST_F(TemplePieces, TakingTheSealOpensTheGateWakesItsAmbushAndTheSealIsGone)
{
    const Ref<TapinakKapisi> gate = addGate();
    const Ref<EnemyAI> hidden = addEnemy({6, 0, 12});
    hidden->object()->setActive(false);
    const Ref<Object> sealObject = Object::create("Seal");
    sealObject->setPosition({0, 1.9f, 12});
    sealObject->add<SphereCollider>()->setRadius(0.9f);
    const Ref<LanetMuhru> seal = sealObject->add<LanetMuhru>([&](LanetMuhru& it) {
        it.acilacakKapi = gate;
        it.uyandirilacakDusmanlar = {hidden->object()};
    });
    runSeconds(0.5f);
    EXPECT_FALSE(seal->Alindi());
    // From z = 10 he is 2 m short of the seal and 1.9 m below it. With the height halved that
    // makes about 2.2 m, though the sphere itself ends at z = 11.1.
    walkInto(10);
    ASSERT_TRUE(seal->Alindi());
    EXPECT_TRUE(hidden->object()->isActive());
    EXPECT_TRUE(hidden->IsAggro());
    runSeconds(1.7f);
    EXPECT_TRUE(gate->Acik());
    // A Ref turns false once its object is destroyed, so this holds only if the seal is really
    // gone and not merely hidden.
    EXPECT_FALSE(sealObject);
}

TEST_F(TemplePieces, APillarCracksAndGlowsAtTheFirstBlowBreaksAtTheSecondAndThenTakesNoMore)
{
    const Ref<Object> stone = createShape(Shape::Cube, "Pillar");
    stone->setPosition({3, 0, 6});
    // The shape may bring a collider of its own; one is added only if it does not, as the break is
    // checked on it below.
    if (!stone->get<Collider>())
        stone->add<BoxCollider>();
    const Ref<KirilabilirSutun> pillar = stone->add<KirilabilirSutun>();
    runFrames();
    // Taken before the first blow, because the blow changes the colour that the check compares
    // with.
    const Color before = stone->get<Renderer>()->material()->color();
    pillar->Darbe();
    EXPECT_FALSE(pillar->Kirildi());
    const Shared<Material> cracked = stone->get<Renderer>()->material();
    EXPECT_TRUE(cracked->emissive);
    // Green moves 0.6 of the way to 0.12: from 1 it would come to 1 − 0.6 × 0.88 = 0.472.
    EXPECT_NEAR(cracked->color().g, lerp(before.g, 0.12f, 0.6f), 1e-4f);
    runSeconds(0.1f);
    EXPECT_NE(stone->position(), Vec3(3, 0, 6)) << "it shakes";
    runSeconds(0.3f);
    // The shake has to end on the exact starting place, or every blow would leave the pillar a
    // little further off.
    EXPECT_EQ(stone->position(), Vec3(3, 0, 6));

    pillar->Darbe();
    ASSERT_TRUE(pillar->Kirildi());
    // The way is free as soon as it breaks, while the stone is still to sink.
    EXPECT_FALSE(stone->get<Collider>()->isEnabled());
    pillar->Darbe();
    EXPECT_EQ(pillar->AlinanHasar(), 2);
    runSeconds(0.4f);
    EXPECT_LT(stone->position().y, 0) << "it sinks";
    runSeconds(0.5f);
    EXPECT_FALSE(stone->isActive());
}

TEST_F(TemplePieces, TheArenaSealRemovesEnemiesNearHimOrOnTheCourtyardsSide)
{
    const Vec3 centre{0, 0, 170};
    struct Case {
        Vec3 at;
        bool removed;
    };
    const Case cases[] = {
        {{0, 0, 145}, true},   // 25 m south of him
        {{30, 0, 160}, true},  // 31.6 m off, but north of the gate
        {{0, 0, 140}, false},  // 30 m south, short of the courtyard
    };
    // Either rule is enough: within 26 m of the centre, or beyond z = 153. The first case passes
    // by distance alone, the second by its z alone, and the third fails both.
    for (const Case& c : cases)
        EXPECT_EQ(BossArenaL3::MuhurdeTemizlenir(c.at, centre, 26, 153), c.removed) << c.at.z;
    EXPECT_FLOAT_EQ(BossArenaL3::BarAdimi(1, 0.3f, 0.1f), 0.3f);
}

namespace {

/// The arena round a samurai with no model, with the player standing in its volume's way.
class TempleArena : public TemplePieces {
protected:
    void SetUp() override
    {
        TemplePieces::SetUp();
        ui::overlay("Canvas", 0).touchable();
        manager = Object::create("GameManager")->add<GameManager>();
        const Ref<Object> root = Object::create("Zefran");
        root->setPose({0, 0, 20}, euler(0, 180, 0));
        // He starts invulnerable, so a test can tell that the fight has begun by this being
        // lifted.
        bossHealth = root->add<HealthSystem>([](HealthSystem& it) {
            it.maxHealth = it.currentHealth = 2200;
            it.invulnerable = true;
        });
        boss = root->add<RoninBoss>();
        // This one stands about 6.4 m from the boss and falls to the seal; the other is 40 m away
        // and has to live.
        near = addEnemy({4, 0, 15});
        far = addEnemy({0, 0, -20});
        arena = zoneAhead<BossArenaL3>();
        arena->boss = boss;
        runFrames();
    }

    void revive()
    {
        const Ref<OlumEkrani> screen = findFirst<OlumEkrani>();
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        ASSERT_TRUE(screen);
        screen->Dirilt();
        runFrames();
    }

    Ref<GameManager> manager;
    Ref<HealthSystem> bossHealth;
    Ref<RoninBoss> boss;
    Ref<EnemyAI> near;
    Ref<EnemyAI> far;
    Ref<BossArenaL3> arena;
};

}  // namespace

TEST_F(TempleArena, WalkingInSealsTheArenaAndHandsThePlayerToTheFightAfterTheIntro)
{
    walkInto(4);
    ASSERT_TRUE(arena->Basladi());
    EXPECT_TRUE(healthOf(near)->IsDead());
    EXPECT_FALSE(healthOf(far)->IsDead());
    // Leaving Bekle marks the end of the intro. The tests that kill him wait for it too, since
    // damage counts only after that.
    ASSERT_TRUE(runUntil([&] { return boss->durum() != RoninBoss::Durum::Bekle; }, 15));
    EXPECT_FALSE(bossHealth->invulnerable);
    EXPECT_EQ(camera->object()->localPosition(), Vec3(0, eyeHeight, 0))
        << "the camera comes home to the eye";
}

TEST_F(TempleArena, HisFallCountsOneKillAndCompletesTheLevelThreeSecondsLaterEvenWhilePaused)
{
    walkInto(4);
    ASSERT_TRUE(runUntil([&] { return boss->durum() != RoninBoss::Durum::Bekle; }, 15));
    // Counted after the seal has killed the enemy near him, so that only the boss's own fall can
    // raise it.
    const int before = manager->enemiesKilled;
    bossHealth->TakeDamage(99'999);
    ASSERT_TRUE(runUntil([&] { return manager->enemiesKilled > before; }, 3));
    // At scale 0 game time stands still, so a wait that still ends between 2.9 and 3.1 s must run
    // on unscaled time.
    clocks::setScale(0);
    runSeconds(2.9f);
    EXPECT_FALSE(manager->Bitti());
    runSeconds(0.2f);
    EXPECT_TRUE(manager->Bitti());
    EXPECT_EQ(manager->enemiesKilled, before + 1);
}

TEST_F(TempleArena, ACompletionThatFallsDueWhileThePlayerLiesDeadRunsOnHisRevival)
{
    walkInto(4);
    ASSERT_TRUE(runUntil([&] { return boss->durum() != RoninBoss::Durum::Bekle; }, 15));
    bossHealth->TakeDamage(99'999);
    // The player dies 1.2 s after the fatal blow, and 3 s more bring it to 4.2 s, so the
    // completion falls due while he is dead.
    runSeconds(1.2f);
    health->TakeDamage(99'999);
    runSeconds(3);
    ASSERT_TRUE(manager->Bitti());
    revive();
    // Bitti was true before the revival already; what matters here is that getting up does not
    // undo it.
    EXPECT_TRUE(manager->Bitti());
}
