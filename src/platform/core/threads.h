/// Work shared among threads, for loads that make many independent things at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <future>
#include <vector>

/// Calls `work(i)` for every `i` below `count`, on the calling thread and `threads - 1` more, each
/// taking the next index until none is left. Which thread takes which index is left to chance, so
/// each call writes only what belongs to its own index; then the result does not depend on it.
template <class Work>
void onThreads(std::size_t count, int threads, const Work& work)
{
    std::atomic<std::size_t> next = 0;
    const auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::future<void>> others;
    for (int k = 1; k < threads; ++k)
        others.push_back(std::async(std::launch::async, take));
    take();
    for (std::future<void>& other : others)
        other.get();
}
