#include "campaign/chapter1_2/boss_ai.h"
#include "endless/enemies/boss_telegraflari.h"
#include "platform/scene/clocks.h"
#include "platform/scene/object.h"
#include "player/health_system.h"
#include "player/projectile.h"
#include "support/driven_game.h"

namespace {

/// A warning laid on the ground in the bot's way: it either stands in it, or would walk into it.
struct Mark {
    const char* name;
    bool laidUnderfoot;
    /// Lays it by the feet of a player who walks that way, and returns a test of whether a point is
    /// under it.
    std::function<std::function<bool(Vec3)>(Vec3 feet, Vec3 way)> lay;
};

const Mark marks[] = {
    {"slam ring ahead", false,
     [](Vec3 feet, Vec3 way) -> std::function<bool(Vec3)> {
         constexpr float radius = 4.2f;
         const Vec3 centre = feet + way * 7.0f;
         BossCarpmaHalkasi::Olustur(centre, radius, 1.1f);
         return [=](Vec3 p) { return flatDistance(p, centre) <= radius; };
     }},
    {"sand strip along the way", true,
     [](Vec3 feet, Vec3 way) -> std::function<bool(Vec3)> {
         const Ref<KumSerit> strip = KumSerit::Olustur(feet, way, 26, 3, 1.25f);
         return [=](Vec3 p) { return strip && strip->Icinde(p); };
     }},
};

class TheBot : public DrivenGame {
public:
    using DrivenGame::run;
};

/// Plays until that much game time has passed, card screens and all.
void playFor(TheBot& game, float seconds, const std::function<void()>& check = [] {})
{
    const float until = clocks::now() + seconds;
    while (clocks::now() < until) {
        game.run("autoplay 0.1");
        check();
    }
}

/// Neither mark goes away on its own: the bot must be out of it before its attack would land, and
/// keep out of it.
TEST_F(TheBot, KeepsOutOfAWarningOnTheGroundInItsWay)
{
    constexpr float landsAfter = 1.1f;
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.name);
        run("load SonsuzMod\nautoplay 3");
        const Ref<Object> player = findByTag("Player");
        ASSERT_TRUE(player);
        const Vec3 from = player->position();
        playFor(*this, 0.3f);
        const Vec3 way = normalized(flat(player->position() - from));
        ASSERT_NE(way, Vec3(0));

        const std::function<bool(Vec3)> under = mark.lay(player->position(), way);
        ASSERT_EQ(under(player->position()), mark.laidUnderfoot);
        playFor(*this, landsAfter, [&] {
            if (!mark.laidUnderfoot)
                EXPECT_FALSE(under(player->position()));
        });
        EXPECT_FALSE(under(player->position()));
        playFor(*this, 2, [&] { EXPECT_FALSE(under(player->position())); });
    }
}

/// One of the burning eye's attacks that a player can get out of the way of.
struct EyeAttack {
    const char* name;
    std::function<Sequence(BossAI&)> attack;
    int mostForTheBot;       ///< Damage that the bot may still take from it,
    int leastStandingStill;  ///< and that a player who stands still surely does.
    /// How far from the eye's middle the player stands when it starts, on his side of it; none
    /// leaves him where he walked in.
    std::optional<float> nearTheEye = std::nullopt;
};

/// Volleys of three orbs, each aimed where the player is going. The orbs fly on their own and
/// hold nothing, so the eye's brain is put to rest meanwhile, or it would go on choosing attacks.
Sequence orbVolleys(BossAI& eye)
{
    eye.savasAktif = false;
    for (int volley = 0; volley < 4; ++volley) {
        eye.UcluTop();
        co_await seconds(1.5f);
    }
}

// The sweep's arms pass every 2.1 s at 16 a hit; the leap lands 24, a rock 14, both on rings; each
// volley's middle orb 8, on whom stands still.
const EyeAttack eyeAttacks[] = {
    {"sweep", [](BossAI& eye) { return eye.DonenSupurge(); }, 16, 48},
    {"sweep begun beside the eye", [](BossAI& eye) { return eye.DonenSupurge(); }, 0, 48, 1.6f},
    {"leap", [](BossAI& eye) { return eye.SuperLeap(); }, 0, 24},
    {"rock rain", [](BossAI& eye) { return eye.KayaYagmuru(); }, 0, 14},
    {"orbs", orbVolleys, 8, 32},
};

/// Starts the attack in the eye's arena with nothing else about, and returns the damage that the
/// player takes from it, played by the bot or standing still.
int takenFrom(TheBot& game, const EyeAttack& attack, bool byTheBot)
{
    game.run("load GozArenasi\ninvulnerable on\nkey w down\nwait 2.1\nkey w up\nwait 3.5");
    const Ref<BossAI> boss = findFirst<BossAI>();
    const Ref<Object> player = findByTag("Player");
    const Ref<HealthSystem> health = player->get<HealthSystem>();
    for (int i = 0; i < 100 && boss->OzelSaldirida(); ++i)
        game.run("wait 0.1");
    boss->stopAllSequences();
    for (const Ref<Projectile>& shot : findAll<Projectile>())
        destroy(shot->object());
    for (const Ref<Object>& minion : findAll<Object>())
        if (minion->name == "Huskling_BossMinyon")
            destroy(minion);
    if (attack.nearTheEye) {
        const Vec3 side = normalized(flat(player->position() - boss->position()));
        const Vec3 spot = flat(boss->position()) + side * *attack.nearTheEye;
        game.run(fmt::format("teleport {} {} {}", spot.x, player->position().y, spot.z));
    }
    game.run("invulnerable off");
    health->maxHealth = health->currentHealth = 10'000;
    const SequenceHandle running = boss->start(attack.attack(*boss));
    for (int i = 0; i < 100 && (boss->OzelSaldirida() || running.isRunning()); ++i)
        game.run(byTheBot ? "autoplay 0.1" : "wait 0.1");
    // Rocks fall after the attack has let the eye choose again.
    game.run(byTheBot ? "autoplay 0.5" : "wait 0.5");
    return 10'000 - health->currentHealth;
}

}  // namespace

/// Read from what the eye draws: it runs off the rings, steps out of the orbs' line, and jumps the
/// arms as they come, from further out than they pass slowly.
TEST_F(TheBot, GetsOutOfTheWayOfTheBurningEyesBlowsThatAPlayerCanDodge)
{
    for (const EyeAttack& attack : eyeAttacks) {
        SCOPED_TRACE(attack.name);
        EXPECT_GE(takenFrom(*this, attack, false), attack.leastStandingStill);
        EXPECT_LE(takenFrom(*this, attack, true), attack.mostForTheBot);
    }
}

/// A script may hand the bot a frame at a time, at any frame rate: its fingers stay down from one
/// `autoplay` to the next, so that it still walks its route and turns to look.
class TheBotFrameByFrame : public DrivenGame, public testing::WithParamInterface<int> {};

TEST_P(TheBotFrameByFrame, WalksItsRouteAndTurns)
{
    options.framesPerSecond = GetParam();
    run("load Level1_Vitrin\nwait 2.5\ntap Atla\nwait 1");
    const Ref<Object> player = findByTag("Player");
    ASSERT_TRUE(player);
    const Vec3 start = player->position();
    const Vec3 facing = player->forward();
    const std::string oneFrame = fmt::format("autoplay {}", 1.0f / float(GetParam()));
    for (int frame = 0; frame < 6 * GetParam(); ++frame)
        run(oneFrame);
    EXPECT_GT(flatDistance(player->position(), start), 8);
    EXPECT_LT(dot(player->forward(), facing), 0.98f);
}

INSTANTIATE_TEST_SUITE_P(AtAnyRate, TheBotFrameByFrame, testing::Values(30, 60, 120));
