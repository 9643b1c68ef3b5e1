#include "tools/drive/profile.h"

#include "platform/core/heap.h"
#include "platform/render/render.h"
#include "platform/scene/scenes.h"
#include "player/mobile_look_controller.h"
#include "player/virtual_joystick.h"
#include "tools/drive/arguments.h"
#include "tools/drive/bot.h"
#include "tools/drive/driver.h"
#include "tools/drive/game_state.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <time.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

/// How many heaps the C library keeps, each of which holds what its threads freed. Null where it
/// does not tell.
Json heapArenas()
{
#ifdef __GLIBC__
    char* text = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (out == nullptr)
        return {};
    malloc_info(0, out);
    std::fclose(out);
    int arenas = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at)
        ++arenas;
    std::free(text);
    return arenas;
#else
    return {};
#endif
}

/// The process's threads, the graphics driver's among them.
Json threadCount()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:"))
            return std::stoi(line.substr(std::strlen("Threads:")));
    }
    return {};
}

/// What of the resident memory is the heap's: the blocks in use, what it keeps free, in how many
/// heaps, and the threads that share them.
Json heapParts()
{
    const heap::Figures figures = heap::figures();
    constexpr std::size_t megabyte = 1 << 20;
    return Json::object({
        {"inUseMb", figures.inUse / megabyte},
        {"freeMb", figures.free / megabyte},
        {"arenas", heapArenas()},
        {"threads", threadCount()},
    });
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

namespace {

/// The cost of a run of frames: each frame's wall time and the time that its thread ran.
class FrameTimes {
public:
    /// Times one step.
    void time(Driver& driver)
    {
        using Clock = std::chrono::steady_clock;
        const double ran = threadMs();
        const Clock::time_point began = Clock::now();
        driver.step();
        frameMs_.push_back(std::chrono::duration<float, std::milli>(Clock::now() - began).count());
        ranMs_.push_back(threadMs() - ran);
        lastAlive_ = static_cast<float>(livingEnemies().size());
        enemyFrames_ += lastAlive_;
        mostEnemies_ = std::max(mostEnemies_, lastAlive_);
    }

    bool empty() const { return frameMs_.empty(); }

    /// Forgets the last step, as one that loaded a scene times the load rather than a frame.
    void forgetLast()
    {
        frameMs_.pop_back();
        ranMs_.pop_back();
        enemyFrames_ -= lastAlive_;
    }

    /// The figures, with the draw counts of one frame drawn now.
    Json figures()
    {
        const double runMs = std::accumulate(ranMs_.begin(), ranMs_.end(), 0.0);
        std::ranges::sort(frameMs_);
        std::ranges::sort(ranMs_);
        const auto frames = static_cast<float>(frameMs_.size());
        const Json memory = residentMegabytes();
        const Json heapNow = heapParts();
        render::screenshot();
        return Json::object({
            {"meanMs", std::reduce(frameMs_.begin(), frameMs_.end()) / frames},
            {"p99Ms", frameMs_[frameMs_.size() * 99 / 100]},
            {"maxMs", frameMs_.back()},
            {"cpuMs", runMs / frames},
            {"cpuP99Ms", ranMs_[ranMs_.size() * 99 / 100]},
            {"enemies", enemyFrames_ / frames},
            {"mostEnemies", mostEnemies_},
            {"rssMb", memory},
            {"heap", heapNow},
            {"drawCalls", render::lastCounts().drawCalls},
            {"triangles", render::lastCounts().triangles},
        });
    }

private:
    std::vector<float> frameMs_;
    std::vector<double> ranMs_;
    float enemyFrames_ = 0;
    float mostEnemies_ = 0;
    float lastAlive_ = 0;
};

/// Where a stretch of a survey ended, from the fields that `state` prints. Of a stretch that
/// ended as its scene was left, only the scene is known: the frame drawn was the next scene's.
void addWhere(Json& figures, const std::string& scene)
{
    const bool left = scenes::currentName() != scene;
    const Json state = gameState();
    for (const char* field : {"sceneSeconds", "position", "kills", "bossHealth"})
        figures.set(field, left ? Json() : state[field]);
    if (left) {
        figures.set("drawCalls", Json());
        figures.set("triangles", Json());
    }
    figures.set("scene", scene);
}

}  // namespace

Json profilePlay(Driver& driver, float seconds)
{
    FrameTimes times;
    const Unwatched unwatched{driver};
    driver.bot().play(seconds, [&] { times.time(driver); });
    if (times.empty())
        failCommand("there was nothing to play");
    return times.figures();
}

void surveyPlay(Driver& driver, float seconds, float every, const std::string& label)
{
    const std::string scene = scenes::currentName();
    const bool hasPlayer = playerPart<MobileLookController>() && VirtualJoystick::Instance;
    const int stretchFrames = std::max(1, roundToInt(every * float(Driver::framesPerSecond())));
    const Unwatched unwatched{driver};
    bool goesOn = true;
    for (float played = 0; goesOn && played < seconds; played += every) {
        FrameTimes times;
        const auto time = [&] {
            times.time(driver);
            if (scenes::currentName() != scene)
                times.forgetLast();
        };
        if (hasPlayer) {
            goesOn = driver.bot().play(every, time);
        } else {
            for (int frame = 0; frame < stretchFrames && goesOn; ++frame) {
                time();
                goesOn = scenes::currentName() == scene;
            }
        }
        if (times.empty())
            break;
        Json figures = times.figures();
        addWhere(figures, scene);
        if (!label.empty())
            figures.set("label", label);
        driver.print(figures.dump());
    }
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
