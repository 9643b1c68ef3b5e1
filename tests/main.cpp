#include "platform/ui/font.h"
#include "support/expected_errors.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // As the game does before its first scene; a test may register something else in their place.
    Font::registerResources();
    const LogListener failOnErrors([](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error && !ExpectedErrors::anyActive())
            ADD_FAILURE() << "An error was logged: " << message;
    });
    return RUN_ALL_TESTS();
}
