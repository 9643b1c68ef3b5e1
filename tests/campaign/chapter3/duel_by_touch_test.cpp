#include "campaign/chapter3/kilic_duellosu.h"
#include "campaign/chapter3/ronin_boss.h"
#include "player/health_system.h"
#include "shell/game_manager.h"
#include "support/driven_game.h"

namespace {

using Durum = RoninBoss::Durum;

/// What the duel went through, seen frame by frame.
struct Seen {
    bool struck = false;  ///< The player's sword cost him health.
    bool blocked = false;
    bool parried = false;  ///< A guard left him open.
    bool perfect = false;  ///< A perfect parry offered the counter-strike.
    bool dodged = false;
    bool broken = false;  ///< His posture broke.
    bool knelt = false;
    bool secondPhase = false;
};

class DuelByTouch : public DrivenGame {};

}  // namespace

// Everything that the bot does here it does through the duel's four buttons and the finishing
// blow's, as a player's thumbs would: no command touches the fight.
// The script's thumbs hold the guard early against his first blow, a plain parry; then the bot
// plays on through the duel's four buttons and the finishing blow's, as a player's thumbs would.
// No command touches the fight.
TEST_F(DuelByTouch, TheDuelIsFoughtByTouchThroughEveryMoveToHisFallAndTheLevelsEnd)
{
    options.launch.seed = 3;
    run("load DuelloAlani\nkey w down\nwait 0.9\nkey w up\nwait 0.9");
    const Ref<RoninBoss> boss = findFirst<RoninBoss>();
    const Ref<KilicDuellosu> duel = findFirst<KilicDuellosu>();
    ASSERT_TRUE(boss && duel);
    const Ref<HealthSystem> his = boss->get<HealthSystem>();
    Seen seen;
    int health = his->currentHealth;
    const auto look = [&] {
        seen.struck |= his->currentHealth < health && boss->durum() != Durum::Olum;
        health = his->currentHealth;
        seen.blocked |= duel->BlokAktif();
        seen.parried |= duel->BlokAktif() && boss->durum() == Durum::Acik;
        seen.perfect |= duel->RiposteHazir();
        seen.dodged |= duel->KacinmaAktif();
        seen.broken |= boss->CokusAktif();
        seen.knelt |= boss->durum() == Durum::FinisherBekle;
        seen.secondPhase |= boss->Faz() == 2;
    };
    run("tap BtnSaldir\nwait 0.3\ntap BtnSaldir\nwait 0.3\ntap BtnSaldir\nwait 0.5");
    look();
    run("touch 1 down BtnBlok");
    for (int frame = 0; frame < 90; ++frame) {
        run("wait 0.0167");
        look();
    }
    run("touch 1 up BtnBlok\ntap BtnKacin");
    for (int frame = 0; frame < 150 * 60 && boss && !GameManager::Instance->Bitti(); ++frame) {
        run("autoplay 0.0167");
        if (boss)
            look();
    }
    EXPECT_TRUE(seen.struck);
    EXPECT_TRUE(seen.blocked);
    EXPECT_TRUE(seen.parried);
    EXPECT_TRUE(seen.perfect);
    EXPECT_TRUE(seen.dodged);
    EXPECT_TRUE(seen.broken);
    EXPECT_TRUE(seen.secondPhase);
    EXPECT_TRUE(seen.knelt);
    EXPECT_TRUE(boss && boss->Oldu());
    EXPECT_TRUE(GameManager::Instance->Bitti());
}
