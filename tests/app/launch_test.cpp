#include "endless/core/sonsuz_tetik.h"
#include "endless/loot/sonsuz_kese.h"
#include "online/sonsuz_skor_online.h"
#include "platform/audio/clip_census.h"
#include "platform/render/overlay.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "player/health_system.h"
#include "player/savusturma.h"
#include "player/weapon_system.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "shell/kontrol_noktasi.h"
#include "tools/drive/driver.h"

#include <gmock/gmock.h>

#include <map>
#include <sstream>

namespace {

int heard = 0;

// A second launch in the same process hears only its own start-up hooks, and plays as the first
// did: what the first left listening to the scenes is not called.
TEST(Launch, ASecondLaunchInTheProcessHearsNothingThatTheFirstLeft)
{
    std::string states[2];
    for (std::string& state : states) {
        heard = 0;
        std::ostringstream output;
        Driver driver({}, output);
        driver.run("load SonsuzMod\ntap SELECTED - CLOSE\ntap BaslaBtn\nwait 1\nstate");
        state = output.str();
        EXPECT_EQ(heard, 0);
        scenes::loaded.subscribe(+[](const std::string&) { ++heard; });
        scenes::unloaded.subscribe(+[](const std::string&) { ++heard; });
        scenes::resetting.subscribe(+[] { ++heard; });
        frame::beforeRender.subscribe(+[] { ++heard; });
    }
    EXPECT_THAT(states[0], testing::HasSubstr(R"("scene":"SonsuzMod")"));
    EXPECT_EQ(states[0], states[1]);
}

/// Whether anything listens to each event that outlives a game.
std::map<std::string, bool> listeners()
{
    return {
        {"scenes::loaded", scenes::loaded.hasListeners()},
        {"scenes::unloaded", scenes::unloaded.hasListeners()},
        {"scenes::resetting", scenes::resetting.hasListeners()},
        {"frame::beforeRender", frame::beforeRender.hasListeners()},
        {"render::fillOverlay", render::fillOverlay.hasListeners()},
        {"prefs::replaced", prefs::replaced.hasListeners()},
        {"audio::clipMade", audio::clipMade.hasListeners()},
        {"SonsuzTetik::Oldurme", SonsuzTetik::Oldurme.hasListeners()},
        {"SonsuzTetik::KafaVurusu", SonsuzTetik::KafaVurusu.hasListeners()},
        {"SonsuzTetik::Atis", SonsuzTetik::Atis.hasListeners()},
        {"SonsuzTetik::Doldurma", SonsuzTetik::Doldurma.hasListeners()},
        {"SonsuzTetik::HasarAlindi", SonsuzTetik::HasarAlindi.hasListeners()},
        {"SonsuzTetik::HasarsizPencere", SonsuzTetik::HasarsizPencere.hasListeners()},
        {"SonsuzKese::Degisti", SonsuzKese::Degisti.hasListeners()},
        {"Altin::Degisti", Altin::Degisti.hasListeners()},
        {"Dil::Degisti", Dil::Degisti.hasListeners()},
        {"KontrolNoktasi::kaydedildi", KontrolNoktasi::kaydedildi.hasListeners()},
        {"SonsuzSkorOnline::DurumDegisti", SonsuzSkorOnline::DurumDegisti.hasListeners()},
        {"WeaponSystem::AteseTepki", WeaponSystem::AteseTepki.hasListeners()},
        {"Savusturma::Savusturuldu", Savusturma::Savusturuldu.hasListeners()},
        {"Savusturma::Yumruklandi", Savusturma::Yumruklandi.hasListeners()},
        {"HealthSystem::DusmanOldu", HealthSystem::DusmanOldu.hasListeners()},
    };
}

// A game that has stopped listens to nothing: whatever it subscribed, in its start-up hooks, its
// scenes or the caches that it filled as it played, goes with it, so that a later game in the
// process hears none of it. Only what holds a session with the services, which outlive a game,
// still hears when they are replaced.
TEST(Launch, AStoppedGameLeavesNoListenerBehind)
{
    std::map<std::string, bool> none = listeners();
    for (auto& [event, listening] : none)
        listening = false;
    {
        std::ostringstream output;
        Driver driver({}, output);
        driver.run("load SonsuzMod\ntap SELECTED - CLOSE\ntap BaslaBtn\nwait 2\n"
                   "load MainMenu\nwait 0.5");
        EXPECT_NE(listeners(), none) << "the game listened to nothing";
    }
    EXPECT_EQ(listeners(), none);
}

}  // namespace
