#include "feedback/sound/audio_manager.h"
#include "feedback/sound/menu_muzik.h"
#include "feedback/sound/music_manager.h"
#include "feedback/sound/ses_3d.h"
#include "feedback/sound/ses_karisimi.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "support/listening.h"

#include <gmock/gmock.h>

#include <bit>

namespace {

Ref<AudioSource> addPlaying(std::string name, float volume = 1)
{
    const Ref<AudioSource> source = Object::create(std::move(name))->add<AudioSource>();
    source->volume = volume;
    source->play(testTone(3));
    return source;
}

Ref<AudioSource> voiceNamed(std::string_view name)
{
    return findObject(name)->get<AudioSource>();
}

class HalfLevelChannel : public Component, public IAtisKanali {
    float KaynakSeviyesi(Ref<AudioSource>) const override { return 0.5f; }
};

TEST(AudioManager, TheNinthPlayTakesTheFirstVoiceAndASecondManagerRemovesItself)
{
    AudioManager::PlaySound(testTone(1));
    const Ref<AudioManager> first = Object::create("First")->add<AudioManager>();
    const Ref<AudioManager> second = Object::create("Second")->add<AudioManager>();
    runFrames();
    EXPECT_FALSE(second);

    for (int i = 0; i < 8; ++i)
        AudioManager::PlaySound(testTone(1), 0.5f);
    const Shared<AudioClip> ninth = testTone(1);
    first->Play(nullptr, 1, 0);
    first->Play(ninth, 2, 0);
    EXPECT_EQ(voiceNamed("SFX_0")->clip, ninth);
    EXPECT_EQ(voiceNamed("SFX_0")->volume, 1);
    EXPECT_FLOAT_EQ(voiceNamed("SFX_1")->volume, 0.4f);
}

TEST(Ses3D, FarSoundsAreDroppedAndIdleVoicesAreTakenBeforeAnyIsStolen)
{
    Object::create("Ears")->add<AudioListener>();
    Ses3D::Cal(testTone(1), {45.01f, 0, 0});
    EXPECT_FALSE(findObject("Ses3D_Havuz"));

    for (int i = 0; i < 12; ++i)
        Ses3D::Cal(testTone(i == 5 ? 0.05f : 1), {45, 0, 0});
    runSeconds(0.2f);
    Ses3D::Cal(testTone(1), {1, 0, 0});
    Ses3D::Cal(testTone(1), {2, 0, 0});
    EXPECT_EQ(voiceNamed("kaynak5")->position().x, 1);
    EXPECT_EQ(voiceNamed("kaynak6")->position().x, 2);
}

TEST(SesKarisimi, ACrowdDucksEffectsButNeitherShotsNorMusic)
{
    const Ref<AudioSource> music = addPlaying("BackGroundMusic", 0.3f);
    const Ref<AudioSource> shot = addPlaying("Gun");
    shot->object()->add<HalfLevelChannel>();
    const Ref<AudioSource> effect = addPlaying("Growl", 0.8f);
    for (int i = 0; i < 8; ++i)
        addPlaying("Crowd");
    // Held, it still has its sound, but it is not playing and does not count.
    addPlaying("Held")->pause();
    SesKarisimi::Kur();
    SesKarisimi::SetSfxVol(0.5f);
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(effect->volume, 0.4f);

    for (int i = 0; i < 16; ++i)
        addPlaying("Latecomer");
    runSeconds(1);
    EXPECT_FLOAT_EQ(effect->volume, 0.4f * 0.55f);
    EXPECT_EQ(shot->volume, 0.25f);
    EXPECT_EQ(music->volume, 0.3f);
}

TEST(SesKarisimi, APersistentSourceKeepsItsLevelThroughLoads)
{
    const Ref<AudioSource> source = addPlaying("Hum", 0.8f);
    source->object()->makePersistent();
    SesKarisimi::Kur();
    SesKarisimi::SetSfxVol(0.5f);
    audio::setListenerVolume(0);
    scenes::add("Next", [] {});
    for (int i = 0; i < 3; ++i) {
        scenes::load("Next");
        runFrames(2);
    }
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    EXPECT_EQ(audio::listenerVolume(), 1);
    SesKarisimi::SetSfxVol(-0.2f);
    EXPECT_EQ(listen()->peak(), 0);
}

TEST(SesKarisimi, TheMasterVolumeScalesEverySoundOnceAndWhatIsPlayingFollowsIt)
{
    const Ref<AudioManager> manager = Object::create("Sounds")->add<AudioManager>();
    const Ref<Object> level = Object::create("BackGroundMusic");
    level->add<AudioSource>()->clip = testTone(30);
    const Ref<AudioSource> track = level->add<MusicManager>()->get<AudioSource>();
    const Ref<MenuMuzik> menu = Object::create("Menu")->add<MenuMuzik>();
    menu->parca = testTone(30);
    menu->girisSuresi = 0;
    SesKarisimi::Kur();
    Ses3D::Cal(testTone(30), {3, 0, 0}, 0.6f);
    const Ref<AudioSource> cry = voiceNamed("kaynak0");

    // Each with its level at a master volume of 1.
    const std::pair<std::string_view, float> masters[] = {{"full", 1}, {"half", 0.5f}, {"off", 0}};
    int plays = 0;
    for (const auto& [name, master] : masters) {
        SCOPED_TRACE(name);
        manager->SetMasterVolume(master);
        manager->Play(testTone(30), 0.5f, 0);
        const Ref<AudioSource> voice = voiceNamed(fmt::format("SFX_{}", plays++));
        runSeconds(1);
        EXPECT_FLOAT_EQ(cry->volume, 0.6f * master);
        EXPECT_FLOAT_EQ(track->volume, 0.28f * master);
        EXPECT_FLOAT_EQ(voice->volume, 0.4f * master);
        EXPECT_FLOAT_EQ(menu->get<AudioSource>()->volume, 0.14f * master);
        EXPECT_EQ(listen()->peak() == 0, master == 0);
    }
}

TEST(SesKarisimi, ASoundMadeMidSceneIsMixedFromItsFirstSample)
{
    SesKarisimi::Kur();
    SesKarisimi::SetSfxVol(0.5f);
    runFrames(2);
    const Ref<AudioSource> growl = addPlaying("Growl", 0.8f);
    runFrames();
    EXPECT_FLOAT_EQ(growl->volume, 0.4f);

    prefs::setFloat("masterVolume", 0);
    audio::startRecording();
    addPlaying("Shot");
    runSeconds(0.2f);
    EXPECT_EQ(audio::stopRecording()->peak(), 0);
}

TEST(SesKarisimi, ASoundOfPlayHoldsWhileTheGameStandsStillAndGoesOnWhereItWas)
{
    SesKarisimi::Kur();
    const Ref<AudioSource> hum = addPlaying("Hum");
    hum->loop = true;
    SesKarisimi::OyunlaDurur(hum);
    const Ref<AudioSource> click = addPlaying("Click");
    runSeconds(0.5f);
    EXPECT_GT(listen()->peak(), 0);

    clocks::setScale(0);
    runFrames();
    const float held = hum->time();
    click->stop();
    EXPECT_FALSE(hum->isPlaying());
    EXPECT_EQ(listen(0.5f)->peak(), 0);
    EXPECT_EQ(hum->time(), held);
    // What is not a sound of play, such as a button's click, is heard while the game stands still.
    click->play();
    EXPECT_GT(listen()->peak(), 0);

    clocks::setScale(1);
    runSeconds(0.5f);
    EXPECT_TRUE(hum->isPlaying());
    EXPECT_NEAR(hum->time(), held + 0.5f, 0.05f);

    // One that its owner stops while the game stands still stays stopped.
    clocks::setScale(0);
    runFrames();
    hum->stop();
    clocks::setScale(1);
    runFrames(2);
    EXPECT_FALSE(hum->isPlaying());
}

TEST(SesKarisimi, EachSourceKeepsItsOwnLevelAsOthersAreDestroyedAndIsPutRightAsItSounds)
{
    SesKarisimi::Kur();
    SesKarisimi::SetSfxVol(0.5f);
    std::vector<Ref<AudioSource>> crowd;
    for (int i = 0; i < 300; ++i)
        crowd.push_back(Object::create(fmt::format("Voice{}", i))->add<AudioSource>());
    runSeconds(1.1f);
    for (int i = 0; i < 300; i += 3)
        destroy(crowd[i]->object());
    runSeconds(1.1f);

    // The records of the destroyed are gone, and every other source still finds its own.
    SesKarisimi::HavuzSeviyesiAyarla(crowd[200], 0.6f);
    SesKarisimi::HavuzSeviyesiAyarla(crowd[299], 0.2f);
    runFrames(2);
    EXPECT_FLOAT_EQ(crowd[200]->volume, 0.3f);
    EXPECT_FLOAT_EQ(crowd[299]->volume, 0.1f);
    // A silent source is not heard, and the mix leaves it unread: it keeps its own level...
    EXPECT_EQ(crowd[1]->volume, 1);

    // ... until it begins to sound, when it takes the mix's before its first sample, whenever in
    // the frame that is.
    crowd[1]->play(testTone(1));
    EXPECT_FLOAT_EQ(crowd[1]->volume, 0.5f);
    runFrames();
    EXPECT_FLOAT_EQ(crowd[1]->volume, 0.5f);
    EXPECT_FLOAT_EQ(crowd[200]->volume, 0.3f);

    // Given a level by its owner, a source sounds at it until the mix's next frame.
    SesKarisimi::HavuzSeviyesiAyarla(crowd[2], 0.8f);
    crowd[2]->play(testTone(1));
    EXPECT_FLOAT_EQ(crowd[2]->volume, 0.4f);
}

TEST(SesKarisimi, ASilentSourceSoundsAtTheLevelOfItsTwinThatSoundedAllAlong)
{
    // Each pair has one base level: the twin sounds throughout and is levelled in every frame,
    // the other is silent until, now and then, it sounds for a moment. Whatever moved meanwhile
    // (the master volume, the effects' volume, the ducking as a crowd comes and goes, a new base
    // level), a source that begins to sound takes the very level that its twin holds.
    SesKarisimi::Kur();
    // Not 1, so that a level put together in another order shows in its last bits.
    SesKarisimi::SetSfxVol(0.7f);
    Random dice(23);
    // A crowd that comes and goes moves the ducking, and as its destroyed are taken out at each
    // scan the records of those after them move up: the twins' come after the first crowd's.
    std::vector<Ref<AudioSource>> crowd;
    int made = 0;
    const auto newcomer = [&] {
        const Ref<AudioSource> one =
            Object::create(fmt::format("Crowd{}", made++))->add<AudioSource>();
        SesKarisimi::HavuzSeviyesiAyarla(one, dice.range(0.1f, 1));
        return one;
    };
    for (int i = 0; i < 24; ++i)
        crowd.push_back(newcomer());
    struct Pair {
        Ref<AudioSource> quiet;
        Ref<AudioSource> twin;
    };
    std::vector<Pair> pairs;
    const auto level = [&](const Pair& pair) {
        const float base = dice.range(0.1f, 1);
        SesKarisimi::HavuzSeviyesiAyarla(pair.quiet, base);
        SesKarisimi::HavuzSeviyesiAyarla(pair.twin, base);
    };
    for (int i = 0; i < 6; ++i) {
        pairs.push_back({Object::create(fmt::format("Quiet{}", i))->add<AudioSource>(),
                         addPlaying(fmt::format("Twin{}", i))});
        pairs.back().twin->loop = true;
        level(pairs.back());
    }
    const auto bits = [](const Ref<AudioSource>& source) {
        return std::bit_cast<std::uint32_t>(source->volume);
    };

    int heard = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        if (dice.value() < 0.01f)
            prefs::setFloat("masterVolume", dice.range(0.2f, 1));
        if (dice.value() < 0.01f)
            SesKarisimi::SetSfxVol(dice.range(0.3f, 1));
        if (dice.value() < 0.15f) {
            const Ref<AudioSource>& one = crowd[dice.rangeInt(0, countOf(crowd))];
            if (one->isPlaying())
                one->stop();
            else
                one->play(testTone(10));
        }
        if (dice.value() < 0.03f) {
            Ref<AudioSource>& one = crowd[dice.rangeInt(0, countOf(crowd))];
            destroy(one->object());
            one = newcomer();
        }
        const Pair& pair = pairs[dice.rangeInt(0, countOf(pairs))];
        if (dice.value() < 0.02f)
            level(pair);
        if (dice.value() < 0.05f && !pair.quiet->isPlaying()) {
            pair.quiet->play(testTone(0.05f));
            EXPECT_EQ(bits(pair.quiet), bits(pair.twin)) << "frame " << frame;
            ++heard;
        }
        runFrames();
    }
    EXPECT_GT(heard, 40);

    // With the whole crowd sounding the ducking stands at its deepest, and a level given between
    // frames waits, unread, until its source sounds.
    for (const Ref<AudioSource>& one : crowd) {
        if (!one->isPlaying())
            one->play(testTone(10));
    }
    runSeconds(1);
    for (int round = 0; round < 30; ++round) {
        const Pair& pair = pairs[round % countOf(pairs)];
        level(pair);
        runFrames(3);
        pair.quiet->play(testTone(0.05f));
        EXPECT_EQ(bits(pair.quiet), bits(pair.twin)) << "round " << round;
        runFrames(5);
    }
}

TEST(SesKarisimi, WithNoSoundManagerTheStoredMasterVolumeHolds)
{
    prefs::setFloat("masterVolume", 0.25f);
    const Ref<AudioSource> hum = addPlaying("Hum", 0.8f);
    SesKarisimi::Kur();
    runFrames();
    EXPECT_FLOAT_EQ(hum->volume, 0.2f);
}

}  // namespace
