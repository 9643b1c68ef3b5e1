#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "tools/drive/driver.h"

#include <gmock/gmock.h>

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

}  // namespace
