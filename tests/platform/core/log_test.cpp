/*
 * Checks that a log listener gets messages of both levels used here, while standard error gets
 * only the warnings.
 */
#include "platform/core/log.h"

#include <gmock/gmock.h>

#include <vector>

TEST(Log, ListenersHearEveryLevelAndMayLogThemselvesWhilePrintingKeepsToWarnings)
{
    std::vector<std::string> heard;
    testing::internal::CaptureStderr();
    {
        const LogListener listener([&](LogLevel level, std::string_view message) {
            heard.push_back(fmt::format("{} {}", static_cast<int>(level), message));
            // Logging from inside the listener calls it again at once; "echoed" does not match, so
            // the nesting stops there.
            if (message == "echo")
                logInfo("echoed");
        });
        logInfo("quiet {}", 1);
        logWarning("loud {}", 2);
        logInfo("echo");
    }
    logWarning("unheard");
    EXPECT_THAT(heard, testing::ElementsAre("0 quiet 1", "1 loud 2", "0 echo", "0 echoed"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: loud 2\nwarning: unheard\n");
}
