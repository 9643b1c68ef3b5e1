#include "feedback/sound/muzik_hazirlayici.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/resources.h"
#include "support/driven_game.h"

#include <fmt/format.h>

namespace {

class LateMusic : public DrivenGame, public testing::WithParamInterface<const char*> {};

}  // namespace

// A song that a chapter holds unmade, such as its boss's theme, would otherwise be made in the
// frame that first plays it.
TEST_P(LateMusic, EverySongThatAChapterHoldsUnmadeIsMadeAheadOfItsPlay)
{
    run(fmt::format("load {}", GetParam()));
    std::vector<Shared<AudioClip>> ahead;
    for (const Ref<MuzikHazirlayici>& preparer : findAll<MuzikHazirlayici>())
        std::ranges::copy(preparer->sarkilar, std::back_inserter(ahead));
    int unmade = 0;
    for (const std::string& path : resources::paths<AudioClip>("Muzik/")) {
        if (!resources::isMade<AudioClip>(path))
            continue;
        const Shared<AudioClip> song = resources::load<AudioClip>(path);
        if (song->isMade())
            continue;
        ++unmade;
        EXPECT_TRUE(std::ranges::count(ahead, song) > 0) << path << " is not made ahead";
    }
    EXPECT_GT(unmade, 0) << "every song made as the chapter loads";
}

INSTANTIATE_TEST_SUITE_P(Chapters, LateMusic,
                         testing::Values("Level3", "Level4", "Level5", "Level6"));
