#include "platform/scene/run_list.h"

#include "support/frames.h"

#include <algorithm>

namespace {

class Marcher : public Component {
    template <class>
    friend class ::RunList;

    Transient<bool> listed_;

public:
    std::function<void()> whenStepped;

private:
    void onEnable() override { RunList<Marcher>::add(*this); }
    void onDisable() override { RunList<Marcher>::leave(*this); }
};

/// The one-letter names of the members stepped, in order: other tests' members have longer ones.
std::string stepped()
{
    std::string names;
    RunList<Marcher>::forEach([&](Marcher& marcher) {
        if (marcher.object()->name.size() == 1)
            names += marcher.object()->name;
    });
    return names;
}

}  // namespace

TEST(ARunList, KeepsTheOrderOfWhatStopsAndRunsAgainAsIfItWereReadWholeEachTime)
{
    std::vector<Ref<Marcher>> marchers;
    for (const char* name : {"a", "b", "c", "d", "e"})
        marchers.push_back(Object::create(name)->add<Marcher>());
    EXPECT_EQ(stepped(), "abcde");

    // Stopped and running again before the next pass: it keeps its place.
    marchers[1]->setEnabled(false);
    marchers[1]->setEnabled(true);
    // Stopped over a pass: it leaves, and comes back at the end.
    marchers[2]->object()->setActive(false);
    destroyNow(marchers[3]->object());
    EXPECT_EQ(stepped(), "abe");
    marchers[2]->object()->setActive(true);
    EXPECT_EQ(stepped(), "abec");

    // Stopped twice and destroyed in between passes: it leaves once.
    marchers[0]->setEnabled(false);
    marchers[0]->setEnabled(true);
    marchers[0]->setEnabled(false);
    destroyNow(marchers[4]->object());
    EXPECT_EQ(stepped(), "bc");
    marchers[0]->setEnabled(true);
    EXPECT_EQ(stepped(), "bca");
}

TEST(ARunList, AsksAheadForEachMemberStageByStageAndNeverForOneThatDied)
{
    std::vector<Ref<Marcher>> marchers;
    for (int i = 0; i < 12; ++i)
        marchers.push_back(Object::create(fmt::format("m{}", i))->add<Marcher>());
    marchers[3]->whenStepped = [&] {
        destroyNow(marchers[8]->object());
        marchers[9]->setEnabled(false);
    };

    std::vector<std::string> log;
    RunList<Marcher>::forEach(
        [&](Marcher& marcher) {
            log.push_back("step " + marcher.object()->name);
            if (marcher.whenStepped)
                marcher.whenStepped();
        },
        [&](const Marcher& marcher, RunListAhead stage) {
            constexpr std::array names{"far", "middle", "near"};
            log.push_back(
                fmt::format("{} {}", names.at(static_cast<int>(stage)), marcher.object()->name));
        });

    const auto at = [&](std::string_view entry) {
        return std::ranges::find(log, entry) - log.begin();
    };
    const auto end = static_cast<std::ptrdiff_t>(log.size());
    for (int i = 0; i < 12; ++i) {
        const std::string name = fmt::format("m{}", i);
        EXPECT_EQ(at("step " + name) == end, i == 8 || i == 9) << name;
        // Those at the front were near already; the rest pass every stage in turn.
        if (i >= 6 && i != 8 && i != 9) {
            EXPECT_LT(at("far " + name), at("middle " + name)) << name;
            EXPECT_LT(at("middle " + name), at("near " + name)) << name;
            EXPECT_LT(at("near " + name), at("step " + name)) << name;
        }
    }
    const auto died = at("step m3");
    EXPECT_TRUE(std::none_of(log.begin() + died, log.end(),
                             [](const std::string& entry) { return entry.ends_with(" m8"); }));
}
