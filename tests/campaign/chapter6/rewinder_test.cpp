/*
 * Exercises an enemy that once in its life warns, then runs its health back to a share of its
 * maximum, and that can blink to another spot when hit, leaving fading echoes. The fixture gives
 * it 100 health and dulls its senses, so that damage dealt by the tests is what sets it off. They
 * then let measured times pass and read its health, position, state flags and the echoes among the
 * root objects.
 */
#include "campaign/chapter6/bekci_anim.h"
#include "campaign/chapter6/geri_sarici.h"
#include "content/creatures/creatures.h"
#include "content/creatures/keeper.h"
#include "content/props/chain_resource.h"
#include "content/sounds/sounds.h"
#include "hud/ui_manager.h"
#include "platform/scene/resources.h"
#include "platform/ui/builder.h"
#include "player/zincir_kanca.h"
#include "shell/dil.h"
#include "support/arena.h"

namespace {

/// A rewinder of 100 health, 12 m ahead of the player, on a wide baked floor.
class Rewinder : public Arena {
protected:
    static void SetUpTestSuite()
    {
        registerSounds();
        registerCreatures();
    }

    void addControls() override
    {
        Dil::SetKod(0);
        const Ref<Object> canvas = ui::overlay("Canvas", 0);
        message = ui::label(canvas, "Mesaj");
        canvas->add<UIManager>([&](UIManager& hud) { hud.messageText = message; });
    }

    void SetUp() override
    {
        Arena::SetUp();
        bakeMesh();
        keeper = addKeeper(BekciTuru::GeriSarici, {0, 0, 12});
        const Ref<EnemyAI> brain = keeper->get<EnemyAI>();
        // With no sight, no hearing and no anger at damage, it does not set off after the player,
        // so a change of place can be put down to a blink or the hook.
        brain->sightRange = brain->hearRange = 0;
        brain->aggroOnDamage = false;
        health = keeper->get<HealthSystem>();
        health->maxHealth = health->currentHealth = 100;
        rewinder = keeper->get<GeriSarici>();
        runFrames(2);
    }

    /// Brings it to `to` health by a hit.
    void hitTo(int to) const { health->TakeDamage(health->currentHealth - to); }

    Ref<Object> keeper;
    Ref<HealthSystem> health;
    Ref<GeriSarici> rewinder;
    Ref<Label> message;
};

// Echoes are found among the root objects, not under the keeper, so they stay where they were left
// when it moves.
int echoes()
{
    return int(std::ranges::count_if(rootObjects(),
                                     [](const Ref<Object>& it) { return it->name == "Yanki"; }));
}

}  // namespace

TEST_F(Rewinder, ItsRewindTargetRoundsHalvesToEven)
{
    // 25 * 0.7 = 17.5 goes up to 18, while 35 * 0.7 = 24.5 goes down to 24; plain rounding up
    // would give 25.
    const std::pair<int, int> cases[] = {{100, 70}, {25, 18}, {35, 24}, {140, 98}};
    for (const auto& [most, target] : cases)
        EXPECT_EQ(GeriSarici::HedefCan(most, 0.7f), target) << most;
}

TEST_F(Rewinder, AHitToAThirdWarnsThenHealsToSeventyOnceInItsLife)
{
    hitTo(40);
    EXPECT_FALSE(rewinder->GeriSariyor());
    hitTo(35);
    EXPECT_TRUE(rewinder->GeriSariyor());
    const Ref<BekciAnim> rig = keeper->getInChildren<BekciAnim>();
    runSeconds(0.5f);
    EXPECT_GT(rig->KonusmaSeviyesi(), 0.9f) << "its hands spin through the warning";
    EXPECT_TRUE(keeper->get<EnemyAI>()->isEnabled()) << "the hook may still catch it";
    // The two waits bracket the end of the warning: 1.35 s after the hit the health is still 35,
    // and by 1.45 s it is 70.
    runSeconds(0.85f);
    EXPECT_EQ(health->currentHealth, 35);
    runSeconds(0.1f);
    EXPECT_EQ(health->currentHealth, 70);
    EXPECT_FALSE(rewinder->GeriSariyor());
    EXPECT_TRUE(rewinder->GeriSardi());
    EXPECT_EQ(message->text, "BEKÇİ ZAMANI GERİ SARDI");
    EXPECT_EQ(keeper->position().z, 12) << "it rewinds its health alone";

    // 30 is low enough to start a rewind, so staying there for 2 s shows that the first one used
    // up its only chance.
    hitTo(30);
    runSeconds(2);
    EXPECT_EQ(health->currentHealth, 30);
}

TEST_F(Rewinder, ItOnlyEverHealsAndNeverRewindsOnceDead)
{
    hitTo(30);
    // The heal lifts it to 80, above the target of 70. The rewind still ends and counts as spent,
    // but must not pull the health down.
    health->AddHealth(50);
    runSeconds(1.6f);
    EXPECT_EQ(health->currentHealth, 80);
    EXPECT_TRUE(rewinder->GeriSardi());

    const Ref<Object> second = addKeeper(BekciTuru::GeriSarici, {4, 0, 12});
    const Ref<HealthSystem> other = second->get<HealthSystem>();
    runFrames(1);
    // This keeper has its own maximum health, so the hit is worked out to leave a quarter of it,
    // low enough to start the warning. The next hit kills it before the warning ends.
    other->TakeDamage(other->currentHealth - other->maxHealth / 4);
    ASSERT_TRUE(second->get<GeriSarici>()->GeriSariyor());
    other->TakeDamage(1000);
    runSeconds(1.6f);
    EXPECT_TRUE(other->IsDead());
    EXPECT_FALSE(second->get<GeriSarici>()->GeriSariyor());
    EXPECT_FALSE(second->get<GeriSarici>()->GeriSardi());
}

/// Chained in its warning, a rewinder is yanked to the player's feet like any light keeper; the
/// chain does not break its rewind, which still runs its health back.
TEST_F(Rewinder, AChainedRewinderIsCaughtInItsWarningAndRewindsAllTheSame)
{
    registerChainResource();
    ZincirKanca::Acik(true);
    const Ref<ZincirKanca> hook = player->add<ZincirKanca>();
    std::vector<Ref<EnemyAI>> pulled;
    hook->Cekildi.subscribe(hook, [&](Ref<EnemyAI> enemy) { pulled.push_back(enemy); });
    runFrames(2);

    hitTo(30);
    ASSERT_TRUE(rewinder->GeriSariyor());
    hook->Tetikle();
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    // A hook that never fired would also be idle at once, so the count proves that the pull took
    // place.
    ASSERT_EQ(pulled.size(), 1u);
    EXPECT_EQ(pulled.front(), keeper->get<EnemyAI>());
    EXPECT_NEAR(distance(flat(keeper->position()), flat(player->position())), hook->birakmaMesafesi,
                0.3f);
    // Only the hook's damage shows here, so the rewind was still pending when the pull ended.
    EXPECT_EQ(health->currentHealth, 30 - hook->hasar);

    ASSERT_TRUE(runUntil([&] { return rewinder->GeriSardi(); }, 2));
    // The rewind goes to a fixed level, 70 % of the maximum, so damage taken during the warning
    // does not lower the result.
    EXPECT_EQ(health->currentHealth, 70);
}

TEST_F(Rewinder, OfTwoHitsTwoSecondsApartOnlyTheFirstBlinksLeavingAnEchoAtEachEnd)
{
    runSeconds(6);
    const Vec3 before = keeper->position();
    health->TakeDamage(5);
    // Read with no frame in between: the blink happens inside the damage call itself.
    const Vec3 after = keeper->position();
    const float jump = distance(flat(before), flat(after));
    EXPECT_GE(jump, rewinder->sekmeMinMesafe - 0.5f);
    EXPECT_LE(jump, rewinder->sekmeYaricap + 2.1f);
    EXPECT_EQ(echoes(), 2);
    runSeconds(2);
    health->TakeDamage(5);
    // Exact equality is meant: the second hit comes too soon for another blink, and nothing else
    // may have moved it.
    EXPECT_EQ(keeper->position(), after);
    runSeconds(0.6f);
    EXPECT_EQ(echoes(), 0) << "echoes live half a second";
}

TEST_F(Rewinder, ItNeverBlinksNearThePlayerNorWhileStunned)
{
    runSeconds(6);
    // The player stands on it: every spot within reach lies within 3 m of him... not quite, so
    // shrink the reach to make it so.
    rewinder->sekmeMinMesafe = 1;
    rewinder->sekmeYaricap = 2;
    player->setPosition(keeper->position());
    const Vec3 before = keeper->position();
    EXPECT_FALSE(rewinder->Sek());
    EXPECT_EQ(keeper->position(), before);
    EXPECT_EQ(echoes(), 0);

    // The player is 12 m away again and the reach is wide enough, so the stun alone explains the
    // refusal; the last call, after it has worn off, succeeds.
    player->setPosition({0, 0, 0});
    rewinder->sekmeMinMesafe = 3.5f;
    rewinder->sekmeYaricap = 6;
    keeper->get<EnemyAI>()->Sersemlet(2);
    EXPECT_FALSE(rewinder->Sek());
    runSeconds(2.1f);
    EXPECT_TRUE(rewinder->Sek());
}

TEST_F(Rewinder, AnEchoIsAPaleCopyOfItsPoseThatGrowsAndFades)
{
    const Ref<Object> echo = rewinder->Iz(keeper->position());
    ASSERT_TRUE(echo);
    const Ref<MeshRenderer> look = echo->get<MeshRenderer>();
    EXPECT_EQ(look->material(), GeriSarici::YankiMat());
    EXPECT_EQ(look->material()->blend, Blend::Additive);
    EXPECT_FALSE(look->castsShadows);
    const Bounds skin = keeper->getInChildren<SkinnedRenderer>()->bounds();
    EXPECT_NEAR(look->bounds().size().y, skin.size().y, 0.05f) << "it covers the keeper";
    const Vec3 start = echo->localScale();
    runSeconds(0.25f);
    // Halfway through its half second, an echo has half of its starting 0.35 alpha, 0.175. The
    // fade is set as an override on the renderer, so the material shared by the echoes stays
    // unchanged.
    EXPECT_NEAR(look->overrides.getColor(Property::baseColor).a, 0.35f * 0.5f, 0.02f);
    EXPECT_GT(echo->localScale().x, start.x);
}
