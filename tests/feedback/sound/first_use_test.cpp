#include "platform/audio/clip_census.h"
#include "support/driven_game.h"

namespace {

/// A clip this short costs well under a millisecond to compute, whatever its recipe.
constexpr int longestInPlay = 44'100;

struct Made {
    std::string name;
    int samples;
};

/// What was made since the test last cleared it.
std::vector<Made>& madeInPlay()
{
    static std::vector<Made> made;
    return made;
}

void note(const AudioClip& clip)
{
    if (clip.name() != "Recording")
        madeInPlay().push_back({clip.name(), clip.sampleCount() * clip.channels()});
}

class FirstUse : public DrivenGame {};

}  // namespace

TEST_F(FirstUse, AFightMakesOnlyShortClipsWhileItIsPlayed)
{
    audio::clipMade.subscribe(note);
    run("load SonsuzMod\nwait 0.5");
    // The music and the creatures' voices, at least, are made while the scene loads.
    EXPECT_GT(countOf(madeInPlay()), 10);
    madeInPlay().clear();
    run("invulnerable on\nautoplay 45\nexpect kills > 10");
    audio::clipMade.unsubscribe(note);

    for (const Made& clip : madeInPlay())
        EXPECT_LE(clip.samples, longestInPlay) << clip.name;
}
