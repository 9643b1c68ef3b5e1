/*
 * Steps simulated scenes forward with runSeconds and runFrames, then reads the audio sources back:
 * volume, mute, filter cutoff and whether they play. Level music is covered first, then the boss
 * themes that silence it and must give it back, then the menu track, and last the songs whose
 * samples are made on demand. A wait has to outlast the fade or periodic check under test, or stop
 * at a known point inside it. The song makers count their calls in atomics, which show when a song
 * is made and how often.
 */
#include "feedback/sound/boss_muzik.h"
#include "feedback/sound/boss_muzik_forge.h"
#include "feedback/sound/boss_muzik_host.h"
#include "feedback/sound/menu_muzik.h"
#include "feedback/sound/music_forge.h"
#include "feedback/sound/music_manager.h"
#include "feedback/sound/muzik_hazirlayici.h"
#include "feedback/sound/muzik_sistemi.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/prefs.h"
#include "support/arena.h"
#include "support/listening.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

class Music : public Arena {
protected:
    // The object gets no AudioSource before the manager, so this is the case in which the manager
    // plays a pair of loops of its own.
    static Ref<MusicManager> addManager() { return Object::create("Music")->add<MusicManager>(); }
};

TEST_F(Music, TheLoopsHaveTheirLengthsAndPeaks)
{
    const std::tuple<Shared<AudioClip>, int, float> loops[] = {
        {MusicForge::Calm(), 352'800, 0.6f},
        {MusicForge::Combat(), 282'240, 0.85f},
        {BossMuzikForge::InfernalGoz(), 523'636, 0.82f},
        {BossMuzikForge::Mutant(), 480'000, 0.8f},
    };
    for (const auto& [clip, samples, peak] : loops) {
        SCOPED_TRACE(clip->name());
        EXPECT_EQ(clip->sampleCount(), samples);
        EXPECT_NEAR(clip->peak(), peak, 0.001f);
        // A loop that is silent but for one loud sample would pass the peak check; the RMS floor
        // rules that out.
        EXPECT_GT(clip->rms(), 0.05f);
    }
}

TEST_F(Music, ALevelWithNoTrackCrossFadesWhileAnEnemyHunts)
{
    // The order matters: index 0 is the loop heard in calm, at 0.18, and index 1 the one heard in
    // a fight, at 0.32.
    const auto loops = addManager()->object()->getAll<AudioSource>();
    const Ref<EnemyAI> enemy = addEnemy({0, 0, 12});
    runSeconds(1.5f);
    EXPECT_FLOAT_EQ(loops[0]->volume, 0);
    EXPECT_FLOAT_EQ(loops[1]->volume, 0.32f);
    destroy(enemy->object());
    // Going back to calm is given longer than the 1.5 s allowed for the fight to take over.
    runSeconds(5);
    EXPECT_FLOAT_EQ(loops[0]->volume, 0.18f);
    EXPECT_FLOAT_EQ(loops[1]->volume, 0);
}

/// What every level does: its own track, muffled and quiet out of a fight, open and louder in one.
TEST_F(Music, ALevelsTrackOpensUpWhileAnEnemyHuntsAndPausesWhileAnyReasonHoldsIt)
{
    const Ref<Object> holder = Object::create("Music");
    const Ref<AudioSource> track = holder->add<AudioSource>();
    // The source and its clip are in place before the manager is added, so the manager drives this
    // track and puts a low-pass filter beside it.
    track->clip = MusicForge::Calm();
    const Ref<MusicManager> manager = holder->add<MusicManager>();
    const Ref<AudioLowPass> filter = holder->get<AudioLowPass>();
    ASSERT_TRUE(filter);
    runSeconds(0.2f);
    EXPECT_TRUE(track->loop);
    EXPECT_FLOAT_EQ(track->volume, 0.28f);
    EXPECT_FLOAT_EQ(filter->cutoff, 5000);

    addEnemy({0, 0, 12});
    // Found hunting at the next check; the sweep to 22 kHz takes about 0.47 s of it.
    runSeconds(0.6f);
    EXPECT_GT(filter->cutoff, 5000);
    // Strictly between the two cutoffs, so a filter that jumped straight to its open value would
    // fail here.
    EXPECT_LT(filter->cutoff, 22000);
    runSeconds(1.5f);
    EXPECT_FLOAT_EQ(track->volume, 0.34f);
    EXPECT_NEAR(filter->cutoff, 22000, 1);

    // Holds are kept by reason, not as one flag: with "boss" and "torii" both held, letting go of
    // "boss" alone leaves the track paused.
    manager->Sustur("boss", true);
    manager->Sustur("torii", true);
    manager->Sustur("boss", false);
    EXPECT_FALSE(track->isPlaying());
    manager->Sustur("", true);
    manager->Sustur("torii", false);
    EXPECT_FALSE(track->isPlaying());
    manager->Sustur("genel", false);
    EXPECT_TRUE(track->isPlaying());
    // A hold pauses the track but leaves the manager enabled, whereas a boss theme disables it.
    EXPECT_TRUE(manager->isEnabled());
}

TEST_F(Music, TheStandInOpensTheScenesMusicUpInAFight)
{
    const Ref<AudioSource> track = Object::create("BackGroundMusic")->add<AudioSource>();
    track->clip = MusicForge::Calm();
    // The component sits on another object than the track, so it has to find the scene's source
    // for itself.
    Object::create("Driver")->add<MuzikSistemi>();
    runSeconds(0.2f);
    EXPECT_FLOAT_EQ(track->volume, 0.14f);
    addEnemy({0, 0, 15});
    runSeconds(2);
    EXPECT_FLOAT_EQ(track->volume, 0.75f);
}

TEST_F(Music, AThemeRestartedDuringItsFadeStillGivesTheLevelItsMusicBack)
{
    const Ref<MusicManager> manager = addManager();
    // The 1 s wait ends inside the first theme's fade, so the second start comes while the level
    // is still muted. The 3 s wait lets the last fade finish. A restart that took the muted state
    // for the level's normal one would leave it silent at the end.
    for (const float wait : {1.0f, 3.0f}) {
        BossMuzik::Baslat(BossMuzik::Tema::Mutant);
        EXPECT_FALSE(manager->isEnabled());
        EXPECT_TRUE(manager->get<AudioSource>()->mute);
        BossMuzik::Bitir();
        runSeconds(wait);
    }
    EXPECT_TRUE(manager->isEnabled());
    EXPECT_FALSE(manager->get<AudioSource>()->mute);
}

TEST_F(Music, TheBossThemeFollowsTheMusicSettingDuringTheFight)
{
    MuzikSistemi::SetMuzikVol(0.5f);
    BossMuzik::Baslat(BossMuzik::Tema::Mutant);
    const Ref<AudioSource> theme = findObject("BossMuzik")->get<AudioSource>();
    runSeconds(1);
    // The theme's full volume is 0.5 times the setting, here 0.5 × 0.5 = 0.25; after 1 s the fade
    // in is halfway, at 0.125.
    EXPECT_NEAR(theme->volume, 0.125f, 0.005f);
    runSeconds(1.5f);
    EXPECT_FLOAT_EQ(theme->volume, 0.25f);

    MuzikSistemi::SetMuzikVol(1);
    // With the fade over, a changed setting is heard within frames, without a new fade: 0.5 × 1 =
    // 0.5. The master volume multiplies it too, so 0 silences the theme.
    runFrames();
    EXPECT_FLOAT_EQ(theme->volume, 0.5f);
    prefs::setFloat("masterVolume", 0);
    runFrames();
    EXPECT_EQ(theme->volume, 0);
}

TEST_F(Music, TheLevelStaysSilentUntilTheLastHostHasGone)
{
    const Ref<AudioSource> level = addManager()->get<AudioSource>();
    const auto first = BossMuzikHost::Baslat("A", MusicForge::Calm(), 0.55f, 1);
    const auto second = BossMuzikHost::Baslat("B", MusicForge::Combat(), 0.55f, 1);
    // The second host silences the level's music but must leave the first host's source alone.
    EXPECT_FALSE(first->get<AudioSource>()->mute);
    first->Bitir(1);
    runSeconds(1.5f);
    // The reference turns false once the host has faded for its 1 s and destroyed itself.
    EXPECT_FALSE(first);
    EXPECT_FALSE(level->isPlaying());
    // Destroyed without Bitir, so the level's music has to come back on the host's destruction as
    // well as after a fade.
    destroyNow(second->object());
    EXPECT_TRUE(level->isPlaying());
}

TEST_F(Music, TheMenuTrackFadesInSmoothlyAndHearsItsSliderWithinAQuarterSecond)
{
    const Ref<MenuMuzik> menu = Object::create("Muzik")->add<MenuMuzik>();
    menu->parca = testTone(1);
    const Ref<AudioSource> track = menu->get<AudioSource>();
    // Within a frame of the curve 3p² − 2p³.
    runSeconds(0.625f);
    // The fade lasts 2.5 s, so p = 0.625 / 2.5 = 0.25 and the curve gives 3 × 0.0625 − 2 ×
    // 0.015625 = 0.15625. At 1.25 s, p = 0.5 gives 0.5.
    EXPECT_NEAR(track->volume, 0.14f * 0.15625f, 0.002f);
    runSeconds(0.625f);
    EXPECT_NEAR(track->volume, 0.14f * 0.5f, 0.002f);
    EXPECT_TRUE(track->isPlaying());
    runSeconds(1.5f);
    EXPECT_FLOAT_EQ(track->volume, 0.14f);

    prefs::setFloat("ZIVO_MenuMuzikVol", 0.5f);
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(track->volume, 0.07f);
}

TEST_F(Music, APlacesSongsAreMadeAheadOneAfterAnotherOnceThePlayerComesWithinReach)
{
    // The first song's making waits for the test's word, so that the second's cannot be missed.
    std::promise<void> word;
    const std::shared_future<void> spoken = word.get_future().share();
    // Declared before the clips whose makers capture them by reference, so they outlive those
    // local handles.
    std::atomic<int> firstBegun = 0;
    std::atomic<int> secondBegun = 0;
    const Shared<AudioClip> first = AudioClip::createCompactLater("Theme", 800, 8000, 1, [&] {
        ++firstBegun;
        // The time limit keeps a maker from waiting forever if the test stops before it gives the
        // word.
        spoken.wait_for(std::chrono::seconds(10));
        return std::vector<float>(800, 0.25f);
    });
    const Shared<AudioClip> second = AudioClip::createCompactLater("Faster", 800, 8000, 1, [&] {
        ++secondBegun;
        return std::vector<float>(800, -0.5f);
    });
    const Ref<Object> boss = Object::create("Boss");
    boss->setPosition({0, 0, 70});
    const Ref<MuzikHazirlayici> ahead = MuzikHazirlayici::Ekle(boss, {nullptr, first, second});
    // Three clips were passed; the null one is dropped.
    ASSERT_EQ(ahead->sarkilar.size(), 2u);
    runSeconds(0.5f);
    EXPECT_EQ(firstBegun + secondBegun, 0) << "begun 70 m off";

    player->setPosition({0, 0, 12});
    // The boss stands at z = 70 and the player now at 12, so 58 m apart: the reach lies between 58
    // and 70 m.
    runFrames(2);
    // Polls in real time for up to 5 s, since the maker starts on a thread that simulated frames
    // do not drive.
    for (int tries = 0; tries < 500 && firstBegun == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(firstBegun, 1) << "not begun 58 m off";
    // Turning back leaves what has begun to go on.
    player->setPosition({0, 0, -200});
    runFrames(5);
    EXPECT_EQ(secondBegun, 0) << "both made at once";
    word.set_value();
    // Frames must run here as well: the component moves on to the second song in its own updates,
    // and disables itself when both are made.
    for (int tries = 0; tries < 500 && ahead->isEnabled(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runFrames();
    }
    EXPECT_FALSE(ahead->isEnabled());
    EXPECT_EQ(firstBegun, 1);
    EXPECT_EQ(secondBegun, 1);
    // Compact samples are scaled to 32767: 0.25 gives 8191.75, stored as 8192.
    EXPECT_EQ(first->compactSamples()[799], roundToInt(0.25f * 32767));
    EXPECT_EQ(second->compactSamples()[0], roundToInt(-0.5f * 32767));
}

TEST_F(Music, ABossSongMadeInCodeIsLetGoAsItsHostLeavesAndMadeAgainIfWanted)
{
    std::atomic<int> makes = 0;
    const Shared<AudioClip> song = AudioClip::createCompactLater("Theme", 800, 8000, 1, [&] {
        ++makes;
        return std::vector<float>(800, 0.25f);
    });
    const Ref<BossMuzikHost> host = BossMuzikHost::Baslat("A", song, 0.55f, 1);
    EXPECT_EQ(song->compactSamples()[0], roundToInt(0.25f * 32767));
    runSeconds(1.5f);
    EXPECT_EQ(song->compactSamples().size(), 800u);
    // Reading the samples during play must not make them again, so the count stays at 1.
    EXPECT_EQ(makes, 1) << "let go while it played";
    host->Bitir(1);
    runSeconds(1.5f);
    EXPECT_FALSE(host);
    // This read comes after the host has let the samples go, so it calls the maker a second time;
    // the count of 2 below proves that they had really been released.
    EXPECT_EQ(song->compactSamples()[0], roundToInt(0.25f * 32767));
    EXPECT_EQ(makes, 2);
}
