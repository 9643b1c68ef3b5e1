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
};

}  // namespace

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
