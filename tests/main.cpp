#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/ui/font.h"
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
        scenes::unloaded.raise(scenes::currentName());
        scenes::resetting.raise();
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
