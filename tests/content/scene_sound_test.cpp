#include "campaign/chapter1_2/boss_fight.h"
#include "feedback/sound/adim_sesi.h"
#include "feedback/sound/ambiyans.h"
#include "feedback/sound/ayak_sesi.h"
#include "feedback/sound/boss_muzik.h"
#include "feedback/sound/cila_ses.h"
#include "feedback/sound/music_manager.h"
#include "platform/audio/audio_source.h"
#include "support/driven_game.h"

namespace {

class SceneSound : public DrivenGame {};

struct Place {
    std::string_view scene;
    Ambiyans::Tur bed;
    bool eyeFight;
    bool surfaceSteps = false;
    bool stillOnLoad = false;  ///< A set-up screen holds the game still.
};

/// Steps that change with the ground need a clip in each set that the ground can choose.
void expectStepSets(const AdimSesi& steps)
{
    for (const AdimSesi::Clips* set : {&steps.fayans, &steps.toprak, &steps.tas}) {
        ASSERT_GE(set->size(), 2u);
        for (const Shared<AudioClip>& clip : *set) {
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->sampleCount(), 0);
        }
    }
}

/// Each place that is played in is heard: steps on the player (the fort's change with the ground),
/// its background drone running whenever the game does, level music playing on an object the mixer
/// leaves to the music setting, and the burning eye's fight in the chapter that has it.
TEST_F(SceneSound, EveryPlayedSceneHasStepsAmbienceAndMusicOnceLoaded)
{
    constexpr Place places[] = {
        {"Tutorial", Ambiyans::Tur::Hastane, false},
        {"Level1_Vitrin", Ambiyans::Tur::Cehennem, true, true},
        {"SonsuzMod", Ambiyans::Tur::Cehennem, false, false, true},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.scene);
        run("load " + std::string(place.scene) + "\nwait 0.5");

        const Ref<Object> player = findByTag("Player");
        ASSERT_TRUE(player);
        EXPECT_NE(bool(player->get<AyakSesi>()), place.surfaceSteps);
        const Ref<AdimSesi> surfaceSteps = player->get<AdimSesi>();
        EXPECT_EQ(bool(surfaceSteps), place.surfaceSteps);
        if (surfaceSteps)
            expectStepSets(*surfaceSteps);

        const std::vector<Ref<Ambiyans>> beds = findAll<Ambiyans>();
        ASSERT_EQ(beds.size(), 1u);
        EXPECT_EQ(beds[0]->tur, place.bed);
        const auto own = beds[0]->object()->getAll<AudioSource>();
        const auto drone = std::ranges::find_if(own, [](const Ref<AudioSource>& source) {
            return source->loop && source->clip && source->clip->name() == "Drone";
        });
        ASSERT_NE(drone, own.end());
        EXPECT_EQ(clocks::scale() <= 0, place.stillOnLoad);
        EXPECT_EQ((*drone)->isPlaying(), !place.stillOnLoad);

        ASSERT_TRUE(MusicManager::Instance);
        const Ref<Object> music = MusicManager::Instance->object();
        EXPECT_NE(music->name.find("Music"), std::string::npos);
        const Ref<AudioSource> track = music->get<AudioSource>();
        ASSERT_TRUE(track);
        EXPECT_TRUE(track->isPlaying());

        EXPECT_EQ(bool(findFirst<BossFight>(Search::IncludeInactive)), place.eyeFight);
    }
}

/// The fort's ground is told by its material: its ash crunches and its sulphur rock clicks, where
/// its iron plate rings. Each set but one is left silent, so a step is heard only on its ground.
TEST_F(SceneSound, TheFortsAshAndRockAreHeardUnderfoot)
{
    struct Ground {
        const char* name;
        AdimSesi::Clips AdimSesi::* set;
        const char* spot;
    };
    const Ground grounds[] = {
        {"ash", &AdimSesi::toprak, "-50 0.1 40"},
        {"sulphur rock", &AdimSesi::tas, "-86 3.1 -2"},
    };
    // The chapter's intro holds the player until it is skipped.
    run("load Level1_Vitrin\nwait 1\ntap Atla\nwait 1.5");
    const Ref<AdimSesi> steps = findByTag("Player")->get<AdimSesi>();
    Ref<AudioSource> feet;
    for (const Ref<AudioSource>& source : steps->object()->getAll<AudioSource>()) {
        if (source->priority == 200)
            feet = source;
    }
    ASSERT_TRUE(feet);
    for (const Ground& ground : grounds) {
        SCOPED_TRACE(ground.name);
        steps->fayans = steps->toprak = steps->tas = {};
        (*steps).*ground.set = {CilaSes::Adim(0)};
        run(fmt::format("teleport {}\nwait 0.5", ground.spot));
        feet->stop();
        bool heard = false;
        run("key w down");
        for (int frame = 0; frame < 40; ++frame) {
            run("wait 0.017");
            heard |= feet->isPlaying();
        }
        run("key w up");
        EXPECT_TRUE(heard);
    }
}

/// The burning eye's theme costs the chapter's load nothing: it is started only once the player
/// comes near the arena, long before the fight, which then finds it made.
TEST_F(SceneSound, TheEyesThemeIsStartedOnlyOnceThePlayerNearsItsArena)
{
    run("load Level1_Vitrin\nwait 0.5");
    EXPECT_FALSE(findFirst<BossMuzik>(Search::IncludeInactive));
    run("teleport 0 0 70\nwait 0.2");
    EXPECT_TRUE(findFirst<BossMuzik>(Search::IncludeInactive));
}

}  // namespace
