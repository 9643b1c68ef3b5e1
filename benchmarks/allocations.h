/// Counts the calls of `operator new` in the benchmark program.
#pragma once

#include <cstddef>

std::size_t allocationCount();
