/// For what happens once in a process, such as a library's first start or a cache's first fill.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

/// Runs `body` in a process started afresh for this test alone, however many tests ran before it
/// in this one. Its failures, written out there, fail the test here.
inline void inAFreshProcess(auto&& body)
{
    const auto runAndTell = [&body] {
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter intercepting(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            body();
        }
        bool failed = false;
        for (int i = 0; i < results.size(); ++i) {
            const testing::TestPartResult& result = results.GetTestPartResult(i);
            if (result.failed()) {
                failed = true;
                std::cerr << (result.file_name() ? result.file_name() : "?") << ':'
                          << result.line_number() << ": " << result.message() << '\n';
            }
        }
        std::_Exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runAndTell(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    GTEST_FLAG_SET(death_test_style, style);
}
