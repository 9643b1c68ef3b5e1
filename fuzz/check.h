/// What a fuzz target asserts about the game's answer to its input. A broken promise aborts, so
/// that the fuzzer keeps the input and a replay fails.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void check(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}
