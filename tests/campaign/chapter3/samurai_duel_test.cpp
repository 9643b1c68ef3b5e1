/*
 * Runs the sword duel in a small arena, with the real boss, the real player-side duel and the
 * frame clock between them. Strikes, guards and dodges go in through KilicDuellosu or straight
 * into RoninBoss, frames carry them out, and the tests read the boss's durum(), both healths,
 * posture and time scale. Most tests call startFight() first, since the boss waits invulnerable
 * until then. Timings matter throughout: many waits are chosen to fall just before or just after a
 * state should end.
 */
#include "campaign/chapter3/alev_cemberi.h"
#include "campaign/chapter3/duello_hud.h"
#include "campaign/chapter3/kilic_duellosu.h"
#include "campaign/chapter3/ronin_boss.h"
#include "campaign/chapter3/ronin_faz_gorsel.h"
#include "platform/ui/builder.h"
#include "shell/game_manager.h"
#include "support/arena.h"

namespace {

using Durum = RoninBoss::Durum;

/// The samurai 2.5 m in front of the bare player, who carries the duel. The boss has no model:
/// only his sword and helmet, as objects of their own.
class SamuraiDuel : public Arena {
protected:
    static constexpr int bossHealth = 2200;

    // Builds the boss facing the player, then gives the duel to the player. Both of the boss's
    // events are subscribed before the first frames run, so neither the kneel nor the fall can be
    // missed.
    void SetUp() override
    {
        Arena::SetUp();
        const Ref<Object> root = Object::create("Zefran");
        root->setLayer(layers::enemy);
        root->setPose({0, 0, 2.5f}, euler(0, 180, 0));
        root->add<CapsuleCollider>()->setCenter(axis::up);
        bossHealthSystem = root->add<HealthSystem>([](HealthSystem& it) {
            it.maxHealth = it.currentHealth = bossHealth;
            it.invulnerable = true;
        });
        sword = Object::create("KatanaPivot", root);
        sword->setLocalPosition({0.3f, 1.2f, 0.4f});
        helmet = Object::create("Kask", root);
        helmet->setLocalPosition({0, 2, 0});
        boss = root->add<RoninBoss>([&](RoninBoss& it) {
            it.katanaPivot = sword;
            it.kask = helmet;
        });
        katana = Object::create("Katana", eye);
        katana->setLocalPosition({0.3f, -0.3f, 0.5f});
        duel = player->add<KilicDuellosu>([&](KilicDuellosu& it) { it.katanaRoot = katana; });
        boss->OnFinisherHazir.subscribe(boss, [this] { ++kneels; });
        boss->OnOldu.subscribe(boss, [this] { fallenAt = clocks::now(); });
        runFrames();
    }

    // The duel is told its opponent before the boss starts to fight, so both sides are ready when
    // the frames run.
    void startFight()
    {
        duel->DuelloBaslat(boss);
        boss->DovusBaslat();
        runFrames();
    }

    // Writes the field directly, past TakeDamage and the boss's invulnerability. The boss sees the
    // new value only in a later frame, so callers run frames before checking his state.
    void setHealth(int health) { bossHealthSystem->currentHealth = health; }

    /// Until his strike lands or misses.
    bool runToStrike()
    {
        // Returns on the first frame of Vurus, with the blow still to land, so a guard raised next
        // is in time for a perfect parry.
        return runUntil([&] { return boss->durum() == Durum::Vurus; }, 5);
    }

    Ref<HealthSystem> bossHealthSystem;
    Ref<Object> sword;
    Ref<Object> helmet;
    Ref<Object> katana;
    Ref<RoninBoss> boss;
    Ref<KilicDuellosu> duel;
    // Counts the event instead of noting it, so that a second kneel would show.
    int kneels = 0;
    // Negative until the fall is announced, since a clock time cannot be.
    float fallenAt = -1;
};

}  // namespace

TEST_F(SamuraiDuel, TheFightStartsOnceAndEndsHisInvulnerability)
{
    EXPECT_EQ(boss->durum(), Durum::Bekle);
    startFight();
    EXPECT_EQ(boss->durum(), Durum::Yaklas);
    EXPECT_FALSE(bossHealthSystem->invulnerable);
    // A second start must not send him back to an earlier state.
    boss->DovusBaslat();
    EXPECT_EQ(boss->durum(), Durum::Yaklas);
}

TEST_F(SamuraiDuel, AtFourteenPercentHeKneelsDropsHisSwordAndCannotBeHurt)
{
    startFight();
    // Exactly 14 per cent of 2200, so the limit itself already brings him down.
    setHealth(308);
    runFrames(2);
    EXPECT_EQ(boss->durum(), Durum::FinisherBekle);
    EXPECT_EQ(kneels, 1);
    EXPECT_TRUE(bossHealthSystem->invulnerable);
    // The sword is let go as a free object, and within 0.6 s lies near the ground 1.3 m from him.
    EXPECT_FALSE(sword->parent());
    runSeconds(0.6f);
    EXPECT_NEAR(sword->position().y, 0.12f, 1e-4f);
    EXPECT_NEAR(flatDistance(sword->position(), boss->position()), 1.3f, 0.05f);
    boss->OyuncuVurdu(60, true);
    EXPECT_EQ(bossHealthSystem->currentHealth, 308);
}

TEST_F(SamuraiDuel, NeitherAnOpeningNorAStaggerUnderWayStandsHimUpFromHisKneel)
{
    startFight();
    // Above the kneel's 308. The counter-strike takes at least 140 and the three hits 50 each,
    // doubled by his opening, which leaves at most 210.
    setHealth(500);
    // The counter-strike opens him; three hits in the opening stagger him and bring him down.
    boss->RiposteVuruldu(140);
    ASSERT_EQ(boss->durum(), Durum::Acik);
    for (int hit = 0; hit < 3; ++hit)
        boss->OyuncuVurdu(25, false);
    // His health is already under the limit here, but the kneel is entered only when frames run,
    // so the stagger is still seen.
    ASSERT_EQ(boss->durum(), Durum::Stagger);
    runFrames(2);
    ASSERT_EQ(boss->durum(), Durum::FinisherBekle);
    // Long enough for the opening and the stagger to run out. Whatever they had planned for their
    // end must not pull him out of the kneel.
    runSeconds(3);
    EXPECT_EQ(boss->durum(), Durum::FinisherBekle);
    boss->FinisherUygula();
    EXPECT_EQ(boss->durum(), Durum::Olum);
}

TEST_F(SamuraiDuel, AFullPostureBarWhileHeKneelsBreaksNothing)
{
    startFight();
    setHealth(300);
    runFrames(2);
    ASSERT_EQ(boss->durum(), Durum::FinisherBekle);
    // Heavy hits cost a kneeling boss no health but still fill his posture, which stops at 100.
    // Normally that would break him, and the end of the break would stand him up again.
    for (int hit = 0; hit < 12; ++hit)
        boss->OyuncuVurdu(60, true);
    EXPECT_FLOAT_EQ(boss->Posture(), 100);
    EXPECT_FALSE(boss->CokusAktif());
    runSeconds(4);
    EXPECT_EQ(boss->durum(), Durum::FinisherBekle);
    EXPECT_EQ(kneels, 1);
}

TEST_F(SamuraiDuel, TheFinishingBlowKnocksOffTheHelmetAndGivesTheViewBackWhereItWas)
{
    startFight();
    setHealth(300);
    runFrames(2);
    // Taken before the blow, which changes the view while it plays, so there is a value to compare
    // with afterwards.
    const float fieldOfView = camera->fieldOfView;
    boss->FinisherUygula();
    runFrames();
    EXPECT_FALSE(shake->isEnabled()) << "the camera's shake is put to sleep";
    EXPECT_LT(clocks::scale(), 0.5f);
    ASSERT_TRUE(runUntil([&] { return boss->Oldu(); }, 3));
    EXPECT_FALSE(helmet->parent());
    // The view, the shake and the time scale must all be given back by the time he counts as dead,
    // or the player would go on with a displaced camera or in slow motion.
    EXPECT_EQ(eye->localPosition(), Vec3(0, eyeHeight, 0));
    EXPECT_TRUE(shake->isEnabled());
    EXPECT_FLOAT_EQ(clocks::scale(), 1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, fieldOfView);
    EXPECT_TRUE(bossHealthSystem->IsDead());
    const float killedAt = clocks::now();
    ASSERT_TRUE(runUntil([&] { return fallenAt >= 0; }, 2));
    // He is dead first and the fall is announced about 0.9 s later, so listeners to OnOldu must
    // not expect the two together.
    EXPECT_NEAR(fallenAt - killedAt, 0.9f, 0.05f);
    // A repeated finishing blow finds him dead and changes nothing.
    boss->FinisherUygula();
    EXPECT_EQ(boss->durum(), Durum::Olum);
}

TEST_F(SamuraiDuel, OneBlowThatKillsHimOutrightStillEndsInHisFallAndLeavesNoCorpse)
{
    const Ref<GameManager> game = Object::create("GameManager")->add<GameManager>();
    startFight();
    // Goes from full health to dead past the limit of 308, so no kneel is announced, but the fall
    // still has to be.
    bossHealthSystem->TakeDamage(99'999);
    EXPECT_TRUE(boss->Oldu());
    EXPECT_EQ(kneels, 0);
    ASSERT_TRUE(runUntil([&] { return fallenAt >= 0; }, 2));
    EXPECT_EQ(game->enemiesKilled, 0) << "his encounter counts him, once";
    duel->SaldirHafif();
    // Checked on each frame, because a hit-stop is short and could be over before a single check
    // at the end.
    for (int frame = 0; frame < 12; ++frame) {
        runFrames();
        ASSERT_FLOAT_EQ(clocks::scale(), 1) << "no hit-stop on his body, frame " << frame;
    }
    runSeconds(12);
    EXPECT_TRUE(boss) << "nothing removes him";
}

TEST_F(SamuraiDuel, AGuardRaisedJustBeforeTheBlowIsAPerfectParryAndOpensTheCounterStrike)
{
    startFight();
    ASSERT_TRUE(runToStrike());
    duel->BlokDegistir(true);
    ASSERT_TRUE(runUntil([&] { return boss->durum() != Durum::Vurus; }, 1));
    EXPECT_EQ(boss->durum(), Durum::Stagger);
    // A perfect parry costs him 38 posture and staggers him, against 20 and a mere opening for the
    // plain block below.
    EXPECT_FLOAT_EQ(boss->Posture(), 38);
    EXPECT_TRUE(duel->RiposteHazir());
    EXPECT_EQ(health->currentHealth, 100);

    // The guard has to come down first, because no strike starts while it is up.
    duel->BlokDegistir(false);
    runSeconds(0.3f);
    const float stamina = duel->Stamina();
    // With the counter-strike ready, the heavy attack becomes one: 140 doubled is 280, where a
    // plain heavy of 60 would give 120. It costs no stamina and uses up the offer.
    duel->SaldirAgir();
    runSeconds(0.6f);
    EXPECT_EQ(bossHealthSystem->currentHealth, bossHealth - 280) << "double, in his stagger";
    EXPECT_GE(duel->Stamina(), stamina);
    EXPECT_FALSE(duel->RiposteHazir());
}

TEST_F(SamuraiDuel, AGuardRaisedEarlyIsAPlainBlockThatLeavesHimOpen)
{
    startFight();
    ASSERT_TRUE(runUntil([&] { return boss->durum() == Durum::Telegraph; }, 3));
    // Raised during the warning and held, so by the time the blow lands the guard is older than
    // the quarter second of a perfect parry.
    duel->BlokDegistir(true);
    // Both states have to be waited out, since the warning leads into the strike and only what
    // follows shows how the guard did.
    ASSERT_TRUE(runUntil(
        [&] { return boss->durum() != Durum::Telegraph && boss->durum() != Durum::Vurus; }, 2));
    EXPECT_EQ(boss->durum(), Durum::Acik);
    EXPECT_FLOAT_EQ(boss->Posture(), 20);
    EXPECT_FALSE(duel->RiposteHazir());
    EXPECT_EQ(health->currentHealth, 100);
    duel->SaldirHafif();
    EXPECT_FALSE(duel->SaldiriMesgul()) << "no strike while the guard is up";
}

TEST_F(SamuraiDuel, WithNoGuardHisHorizontalStrikeHitsForSixteen)
{
    startFight();
    ASSERT_TRUE(runToStrike());
    // The first slot of the pattern is the horizontal strike, so the 16 does not depend on chance.
    ASSERT_TRUE(runUntil([&] { return boss->durum() != Durum::Vurus; }, 1));
    EXPECT_EQ(health->currentHealth, 100 - 16);
    EXPECT_EQ(boss->durum(), Durum::Toparlan);
}

TEST_F(SamuraiDuel, ADodgeCannotComeAgainWithinItsCooldown)
{
    startFight();
    // Measures how far one dodge carries the player back along z. Its own 0.4 s counts towards the
    // cooldown, which is why the next wait of 0.6 s makes 1.0 s.
    const auto dodgeFrom = [&] {
        const float z = player->position().z;
        duel->Kacin();
        runSeconds(0.4f);
        return z - player->position().z;
    };
    EXPECT_NEAR(dodgeFrom(), 4.5f, 0.2f) << "straight back from the view";
    runSeconds(0.6f);
    EXPECT_NEAR(dodgeFrom(), 0, 0.01f) << "1.0 s after the last";
    runSeconds(0.7f);
    EXPECT_NEAR(dodgeFrom(), 4.5f, 0.2f) << "1.1 s after the last";
}

TEST_F(SamuraiDuel, TheDuelTakesTheShootersControlsAwayAndGivesThemBack)
{
    const Ref<Object> canvas = ui::overlay("Canvas", 0).object();
    const Ref<Object> fire = ui::image(canvas, "FireButton").object();
    const Ref<Object> reload = ui::image(canvas, "ReloadButton").object();
    // Hidden before the duel begins, to show that its end restores each control to its earlier
    // state rather than switching everything on.
    reload->setActive(false);
    const Ref<Object> hud = Object::create("DuelloHUD");
    const Ref<DuelloHUD> duelHud = hud->add<DuelloHUD>();
    runFrames();
    // The sword and the duel's HUD stay hidden until the duel starts, although both objects
    // already exist.
    EXPECT_FALSE(katana->isActiveSelf());
    EXPECT_FALSE(duelHud->Gorunur());
    duel->DuelloBaslat(boss);
    runFrames();
    EXPECT_FALSE(fire->isActiveSelf());
    EXPECT_TRUE(katana->isActiveSelf());
    EXPECT_TRUE(duel->Aktif());
    EXPECT_TRUE(duelHud->Gorunur());
    duel->DuelloBitir();
    runFrames();
    EXPECT_TRUE(fire->isActiveSelf());
    EXPECT_FALSE(reload->isActiveSelf()) << "what was hidden before stays hidden";
    EXPECT_FALSE(katana->isActiveSelf());
    EXPECT_FALSE(duelHud->Gorunur());
}

TEST_F(SamuraiDuel, TheHudWarnsOnlyOfAStrikeThatCannotBeBlocked)
{
    const Ref<DuelloHUD> duelHud = Object::create("DuelloHUD")->add<DuelloHUD>();
    startFight();
    runFrames();
    // The flag says whether the strike can be blocked. The events are raised by hand, so the
    // boss's own attacks need not be waited for, and 0.3 s gives the warning time to fade in or
    // out.
    boss->OnTelegraph.raise(true);
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(duelHud->UyariAlfa(), 0);
    boss->OnTelegraph.raise(false);
    runSeconds(0.3f);
    EXPECT_GT(duelHud->UyariAlfa(), 0.5f);
    boss->OnTelegraphBitti.raise();
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(duelHud->UyariAlfa(), 0);
}

TEST_F(SamuraiDuel, TheFinishingBlowPutsOutHisRingOfFire)
{
    const Ref<AlevCemberi> ring = AlevCemberi::Olustur(boss->position(), 8.5f, 14);
    startFight();
    runSeconds(1.5f);
    ASSERT_TRUE(ring->Yakiyor());
    setHealth(300);
    runFrames(2);
    boss->FinisherUygula();
    runFrames(2);
    // It stops burning at once, but the object stays while the flames die down, so the reference
    // turns false only later.
    EXPECT_FALSE(ring->Yakiyor());
    runSeconds(8);
    EXPECT_FALSE(ring) << "it died down and went";
}

TEST_F(SamuraiDuel, TheRingOfFireBurnsOnlyOutsideItsCircleAndOnlyWhileItBurns)
{
    const Vec3 centre = player->position();
    // Centred on the player, who is then moved outwards, so the distances below are measured from
    // the ring's middle.
    ASSERT_TRUE(AlevCemberi::Olustur(centre, 8.5f, 14));
    player->setPosition(centre + Vec3(9.2f, 0, 0));
    runSeconds(0.9f);
    EXPECT_EQ(health->currentHealth, 100) << "not while it opens";
    // 2.2 s after the ring was made: two ticks of 0.6 s at 9 a second have fallen, each costing 5.
    runSeconds(1.3f);
    const int afterTwoTicks = health->currentHealth;
    EXPECT_EQ(afterTwoTicks, 100 - 2 * 5);
    // The radius is 8.5, yet 9.0 m out does not burn while 9.2 m did, so the edge leaves some room
    // in the player's favour.
    player->setPosition(centre + Vec3(9.0f, 0, 0));
    runSeconds(2);
    EXPECT_EQ(health->currentHealth, afterTwoTicks);
}

TEST_F(SamuraiDuel, HisSecondPhaseSetsHisBodyAlightAndDarkensIt)
{
    const Ref<Object> body = Object::create("Beden", boss->object());
    const Ref<SkinnedRenderer> skin = body->add<SkinnedRenderer>();
    skin->setMaterial(Material::lit({0.8f, 0.2f, 0.2f}));
    const Ref<RoninFazGorsel> look = boss->object()->add<RoninFazGorsel>();
    runFrames();
    // Fetched after the first frames and then kept, so both changes of phase are read from the
    // same material.
    const Shared<Material> own = skin->material();
    EXPECT_EQ(own->emission(), look->faz1);
    look->FazDegisti(2);
    runSeconds(1.2f);
    // The second phase ends on the colour called faz3. The body's own colour is halved, from 0.8
    // and 0.2 to 0.4 and 0.1, with alpha left at 1.
    EXPECT_EQ(own->emission(), look->faz3);
    EXPECT_EQ(own->color(), Color(0.4f, 0.1f, 0.1f, 1));
    // Going back must restore the first colours exactly, so the darkening works from the original
    // colour and does not build up.
    look->FazDegisti(1);
    runSeconds(1.2f);
    EXPECT_EQ(own->emission(), look->faz1);
    EXPECT_EQ(own->color(), Color(0.8f, 0.2f, 0.2f, 1));
}

TEST_F(SamuraiDuel, APostureBreakTakesOverFromAnOpeningOrAStaggerUntilItEnds)
{
    startFight();
    // Broken in the middle of an opening: the opening ends there.
    boss->postureMax = 40;
    boss->RiposteVuruldu(40);
    ASSERT_EQ(boss->durum(), Durum::Acik);
    boss->OyuncuVurdu(10, true);
    ASSERT_TRUE(boss->CokusAktif());
    // By now the opening would have ended and sent him back to Yaklas, had the break not taken
    // over.
    runSeconds(1.6f);
    EXPECT_EQ(boss->durum(), Durum::Stagger) << "past the opening's end, still broken";
    ASSERT_TRUE(runUntil([&] { return !boss->CokusAktif(); }, 3));
    EXPECT_EQ(boss->durum(), Durum::Yaklas);

    // Broken in a stagger: the stagger's end does not stand him up inside the break.
    boss->postureMax = 100;
    runUntil([&] { return boss->durum() == Durum::Yaklas; }, 5);
    boss->RiposteVuruldu(10);
    ASSERT_EQ(boss->durum(), Durum::Acik);
    for (int hit = 0; hit < 3; ++hit)
        boss->OyuncuVurdu(1, false);
    ASSERT_EQ(boss->durum(), Durum::Stagger);
    // Each heavy hit adds posture, so the loop ends with the break. A damage of 1 keeps his health
    // far above the kneel, which would prevent it.
    while (!boss->CokusAktif())
        boss->OyuncuVurdu(1, true);
    // Outlasts the stagger but not the break, the only span in which a leftover end of the stagger
    // could wrongly stand him up.
    runSeconds(2.5f);
    EXPECT_TRUE(boss->CokusAktif());
    EXPECT_EQ(boss->durum(), Durum::Stagger) << "the stagger ended inside the break";
    ASSERT_TRUE(runUntil([&] { return !boss->CokusAktif(); }, 2));
    EXPECT_EQ(boss->durum(), Durum::Yaklas);
}
