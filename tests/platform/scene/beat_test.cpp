#include "platform/scene/beat.h"
#include "platform/scene/clocks.h"
#include "support/frames.h"

#include <map>

namespace {

/// The frames on which each work ran.
std::map<std::string, std::vector<int>> ran;

/// Keeps its own frame, every `period`-th.
class Fixed : public Component {
public:
    std::string name;
    int period = 4;

private:
    void onUpdate() override
    {
        if (clocks::frame() % period != 0)
            return;
        beat::claim();
        ran[name].push_back(clocks::frame());
    }
};

/// Falls due every `period` frames after it last ran, and waits for a frame that no other work
/// bears.
class Waiting : public Component {
public:
    std::string name;
    int period = 7;
    int dueFrame = 0;

private:
    void onLateUpdate() override
    {
        if (clocks::frame() < dueFrame || !beat::take())
            return;
        ran[name].push_back(clocks::frame());
        dueFrame = clocks::frame() + period;
    }
};

}  // namespace

TEST(Beat, WorksThatMayWaitNeverMeetEachOtherNorThoseThatKeepTheirFrames)
{
    const Ref<Object> works = Object::create("Works");
    works->add<Fixed>([](Fixed& it) {
        it.name = "every fourth";
        it.period = 4;
    });
    works->add<Fixed>([](Fixed& it) {
        it.name = "every fifth";
        it.period = 5;
    });
    works->add<Waiting>([](Waiting& it) {
        it.name = "every seventh";
        it.period = 7;
    });
    works->add<Waiting>([](Waiting& it) {
        it.name = "every eleventh";
        it.period = 11;
    });
    runFrames(400);

    std::map<int, std::vector<std::string>> byFrame;
    for (const auto& [name, frames] : ran) {
        for (const int at : frames)
            byFrame[at].push_back(name);
    }
    for (const auto& [at, names] : byFrame) {
        const bool fixedOnly = std::ranges::all_of(names, [](const std::string& name) {
            return name == "every fourth" || name == "every fifth";
        });
        EXPECT_TRUE(names.size() == 1 || fixedOnly) << "frame " << at << " bears " << names.size();
    }
    // Those that keep their frames are not moved, and those that wait lose at most a few.
    EXPECT_EQ(ran["every fourth"].size(), 100u);
    EXPECT_EQ(ran["every fifth"].size(), 80u);
    for (const auto& [name, period] : {std::pair{"every seventh", 7}, {"every eleventh", 11}}) {
        const std::vector<int>& frames = ran[name];
        ASSERT_GE(frames.size(), 2u) << name;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            EXPECT_GE(frames[i] - frames[i - 1], period) << name;
            EXPECT_LE(frames[i] - frames[i - 1], period + 3) << name;
        }
    }
}
