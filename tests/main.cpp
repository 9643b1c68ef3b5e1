#include "endless/core/sonsuz_davranis.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/input/inject.h"
#include "platform/render/render.h"
#include "platform/scene/clocks.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "platform/ui/font.h"
#include "shell/kayit_uyarisi.h"
#include "shell/zaman_yonetici.h"
#include "support/expected_errors.h"

#include <gtest/gtest.h>

namespace {

/// Several tests run in one process each start in an empty world, as the game's next scene does:
/// what the last test's objects left behind is then what would outlive a scene in play too. The
/// first test of a process starts as it always has.
class EmptyWorldBetweenTests : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override
    {
        if (std::exchange(first, false))
            return;
        frame::quit();
        leaveForAnEmptyScene();
        // What the scene's handlers made for it goes too, and the next test makes its own list.
        frame::quit();
        scenes::clear();
        // A game that the last test started has reset what its scenes set as it heard that load,
        // as it would at any change of scene; its handlers go now, so that the next test hears
        // only what it subscribes itself, as in a process of its own.
        scenes::shutDown();
        startAsANewLaunch();
    }

    /// Runs all that a change of scene runs in play, the handlers of its events among them, and
    /// lifts the fingers still down.
    static void leaveForAnEmptyScene()
    {
        const std::string empty = "BetweenTests";
        if (!scenes::exists(empty))
            scenes::addUnlisted(empty, [] {});
        scenes::load(empty);
        inject::cancelAll();
        frame::step(0);
        frame::step(0);
    }

    /// What lasts for a launch on purpose, such as the stored settings, the machine and the time
    /// scale, is put back as a new process finds it.
    static void startAsANewLaunch()
    {
        prefs::close();
        // Files that the last test set aside are not this launch's to tell of.
        KayitUyarisi::Unut();
        services::reset();
        // The shared stream draws as in a new process, whatever the tests before drew from it.
        rng() = Random(1);
        // The heal limiter's second outlives a scene on purpose, but not a launch.
        SonsuzDavranis::SifirdanBaslat();
        for (const std::string& reason : ZamanYonetici::Sebepler())
            ZamanYonetici::Durdur(reason, false);
        clocks::setScale(1);
        audio::close();
        audio::setListenerVolume(1);
        audio::setListenerPaused(false);
        // Only the start of a launch listens to every frame, as the mix does.
        frame::beforeRender.clear();
        render::quality() = {};
        render::globals().clear();
        render::setDrawing(true);
        screen::resize(1280, 720);
        screen::setDisplay({1280, 720}, 96);
        device::facts() = {};
        device::wishes() = {};
        device::setDataFolder({});
        device::setWallClock({});
        device::setShareTarget({});
        device::setVibrationTarget({});
    }

    bool first = true;
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EmptyWorldBetweenTests);
    // As the game does before its first scene; a test may register something else in their place.
    Font::registerResources();
    const LogListener failOnErrors([](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error && !ExpectedErrors::anyActive())
            ADD_FAILURE() << "An error was logged: " << message;
    });
    return RUN_ALL_TESTS();
}
