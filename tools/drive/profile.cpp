#include "tools/drive/profile.h"

#include "platform/render/render.h"
#include "tools/drive/arguments.h"
#include "tools/drive/bot.h"
#include "tools/drive/driver.h"
#include "tools/drive/game_state.h"

#include <chrono>
#include <fstream>
#include <numeric>
#include <time.h>
#include <unistd.h>

namespace {

/// Null where the system does not tell.
Json residentMegabytes()
{
    long totalPages = 0;
    long residentPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> totalPages >> residentPages))
        return {};
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

/// The time that this thread has run, which leaves out the time that others took its core.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// Times the game's frames without the drive tool's watch of the bodies near the eye.
class Unwatched {
public:
    explicit Unwatched(Driver& driver) : driver_(driver) { driver_.watchesBodies = false; }
    ~Unwatched() { driver_.watchesBodies = true; }
    Unwatched(const Unwatched&) = delete;
    Unwatched& operator=(const Unwatched&) = delete;

private:
    Driver& driver_;
};

}  // namespace

Json profilePlay(Driver& driver, float seconds)
{
    using Clock = std::chrono::steady_clock;
    std::vector<float> frameMs;
    std::vector<double> ranMs;
    float enemyFrames = 0;
    const Unwatched unwatched{driver};
    driver.bot().play(seconds, [&] {
        const double ran = threadMs();
        const Clock::time_point began = Clock::now();
        driver.step();
        frameMs.push_back(std::chrono::duration<float, std::milli>(Clock::now() - began).count());
        ranMs.push_back(threadMs() - ran);
        enemyFrames += static_cast<float>(livingEnemies().size());
    });
    if (frameMs.empty())
        failCommand("there was nothing to play");

    const double runMs = std::accumulate(ranMs.begin(), ranMs.end(), 0.0);
    std::ranges::sort(frameMs);
    std::ranges::sort(ranMs);
    const auto frames = static_cast<float>(frameMs.size());
    const Json memory = residentMegabytes();
    render::screenshot();
    return Json::object({
        {"meanMs", std::reduce(frameMs.begin(), frameMs.end()) / frames},
        {"p99Ms", frameMs[frameMs.size() * 99 / 100]},
        {"maxMs", frameMs.back()},
        {"cpuMs", runMs / frames},
        {"cpuP99Ms", ranMs[ranMs.size() * 99 / 100]},
        {"enemies", enemyFrames / frames},
        {"rssMb", memory},
        {"drawCalls", render::lastCounts().drawCalls},
        {"triangles", render::lastCounts().triangles},
    });
}

Json drawnFrames(Driver& driver, float seconds)
{
    using Clock = std::chrono::steady_clock;
    const int frames = std::max(1, roundToInt(seconds * float(Driver::framesPerSecond())));
    std::vector<float> frameMs;
    const Unwatched unwatched{driver};
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point began = Clock::now();
        driver.step();
        // Reading the picture back waits for the drawing to finish.
        render::screenshot();
        frameMs.push_back(std::chrono::duration<float, std::milli>(Clock::now() - began).count());
    }
    const float total = std::chrono::duration<float>(Clock::now() - start).count();
    std::ranges::sort(frameMs);
    return Json::object({
        {"framesPerSecond", static_cast<float>(frames) / total},
        {"meanMs", 1000 * total / static_cast<float>(frames)},
        {"p99Ms", frameMs[frameMs.size() * 99 / 100]},
        {"drawCalls", render::lastCounts().drawCalls},
        {"triangles", render::lastCounts().triangles},
    });
}
