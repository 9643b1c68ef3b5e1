/*
 * Checks the combat effects without an arena: bursts, explosions, tracers, muzzle flashes, hit
 * stops, screen marks and the tick of a kill. Tests call the effects' static functions, run frames
 * and then find what appeared by object path, component type or particle count. Pools, the light
 * budget, the quality and the clock scale are shared state, so a test that depends on one sets or
 * resets it first. Setting the clock scale to 0 tells effects that run on game time from those
 * that run on real time.
 */
#include "content/textures/effect_materials.h"
#include "endless/core/sonsuz_mod.h"
#include "feedback/effects/ag_efekti.h"
#include "feedback/effects/bomba_halka_anim.h"
#include "feedback/effects/bullet_tracer.h"
#include "feedback/effects/efekt_isik_butcesi.h"
#include "feedback/effects/efektler.h"
#include "feedback/effects/hit_stop.h"
#include "feedback/effects/hitmarker.h"
#include "feedback/effects/mermi_efekt.h"
#include "feedback/effects/namlu_alev.h"
#include "feedback/effects/patlama_havuzu.h"
#include "feedback/effects/piksel_efekt.h"
#include "feedback/effects/sonsuz_oldurme_hissi.h"
#include "feedback/effects/sonsuz_olum_patlama.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/ribbon.h"
#include "platform/render/shapes.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "player/silah_karakteri.h"
#include "shell/goruntu_ayarlari.h"
#include "support/frames.h"
#include "support/matchers.h"

namespace {

class CombatEffects : public testing::Test {
protected:
    CombatEffects()
    {
        registerEffectMaterials();
        PikselEfekt::Sifirla();
        // changeScene needs a scene to go to that adds nothing of its own to the counts.
        scenes::add("Empty", [] {});
    }

    // The path must lead to an existing object with an emitter, so call this only after the effect
    // has been played.
    static int particlesOf(std::string_view path)
    {
        return findObject(path)->get<ParticleEmitter>()->particleCount();
    }

    // Pooled lights can stay in the scene at zero intensity; they count as dark.
    static int shiningLights()
    {
        return int(std::ranges::count_if(findAll<Light>(), [](Ref<Light> light) {
            return light->isRunning() && light->intensity > 0;
        }));
    }

    static void changeScene()
    {
        scenes::load("Empty");
        // The frame lets the load take effect before the caller looks at the new scene.
        runFrames();
    }
};

}  // namespace

TEST_F(CombatEffects, ParticleCountsFollowTheQuality)
{
    // Several effects feed the same two emitters, and the sums keep their shares apart: at quality
    // 0 the debris is 2 + 2 + 8 = 12 and the sparks are 2 + 4 + 2 = 8. Energy has an emitter of
    // its own.
    const struct {
        int quality;
        int debris;
        int sparks;
        int energy;
    } cases[] = {{0, 2 + 2 + 8, 2 + 4 + 2, 15},
                 {1, 3 + 2 + 12, 3 + 6 + 4, 22},
                 {2, 4 + 3 + 16, 4 + 8 + 5, 30}};

    for (const auto& expected : cases) {
        // The shared emitters add up across calls, so each quality starts in a new scene with none
        // of the last one's particles.
        changeScene();
        GoruntuAyarlari::KaliteAyarla(expected.quality);
        Efektler::KanSicramasi({}, axis::up);
        Efektler::IsabetKivilcimi({}, {});
        SonsuzOlumPatlama::Patlat({}, colors::red, 1);
        Efektler::EnerjiPatlamasi({}, colors::blue);
        EXPECT_EQ(particlesOf("PikselEfekt/Parca"), expected.debris);
        EXPECT_EQ(particlesOf("PikselEfekt/Kivilcim"), expected.sparks);
        EXPECT_EQ(particlesOf("EnerjiFX"), expected.energy);
    }
}

TEST_F(CombatEffects, StayWithinTheirPoolsAndBudgetsInACrowd)
{
    GoruntuAyarlari::KaliteAyarla(2);
    // No frame runs between the rounds, so nothing expires and the caps alone hold the numbers
    // down.
    for (int i = 0; i < 200; ++i) {
        SonsuzOlumPatlama::Patlat({}, colors::red, 2);
        Efektler::BombaPatlamasi({}, 4);
    }
    const Ref<PatlamaHavuzu> pool = findFirst<PatlamaHavuzu>();
    EXPECT_EQ(particlesOf("PikselEfekt/Parca"), 640);
    EXPECT_EQ(particlesOf("PikselEfekt/Flas"), 48);
    // 200 explosions share eight slots, and at quality 2 only four of their lights may shine.
    EXPECT_EQ(pool->Olusturulan(), 8);
    EXPECT_EQ(shiningLights(), 4);

    // Lowering the quality while all eight slots are busy must also bring the running explosions
    // down, to quality 0's four.
    GoruntuAyarlari::KaliteAyarla(0);
    runSeconds(0.4f);
    EXPECT_EQ(pool->AktifSayisi(), 4);
    EXPECT_EQ(shiningLights(), 0);
    runSeconds(1.7f);
    EXPECT_EQ(pool->AktifSayisi(), 0);
}

TEST_F(CombatEffects, PassingEffectsRemoveThemselves)
{
    const Ref<Object> victim = Object::create("Victim");
    Efektler::EnerjiPatlamasi({}, colors::blue, 3);
    Efektler::CehennemAtesi({}, victim, 0.5f);
    Efektler::TasParcalari({}, {}, 40);
    BulletTracer::Spawn({}, axis::forward);
    // 40 stones were asked for; the effect makes no more than 16.
    EXPECT_EQ(particlesOf("TasParcaFX"), 16);
    runFrames(2);
    EXPECT_NEAR(findFirst<Line>()->gradient.at(0).a, 0.444f, 0.01f);
    runSeconds(0.2f);
    EXPECT_GT(particlesOf("Victim/CehennemAtesFX"), 0);
    runSeconds(1.6f);
    // Only the victim is left: the fire that hung on it went without taking it along.
    EXPECT_EQ(objectCount(), 1);
}

TEST_F(CombatEffects, AShotsLayersSpinAtTheirOwnSpeedOr180AndItsCorePulsesAFifthEitherWay)
{
    const Ref<Object> shot = Object::create("Shot");
    const Ref<MermiEfekt> motion = shot->add<MermiEfekt>();
    for (const char* name : {"Inner", "Middle", "Outer"})
        motion->katmanlar.push_back(Object::create(name, shot));
    // One speed for three layers: the second and third fall back to 180 degrees a second.
    motion->donusHizlari = {100};
    motion->cekirdek = Object::create("Core", shot);
    motion->cekirdek->setLocalScale(Vec3(2));
    const float start = clocks::now();
    runFrames();
    const Ref<Object> late = Object::create("Late", shot);
    // Joins the list after the first frame, which is too late to be turned; its angle is expected
    // to stay 0.
    motion->katmanlar.push_back(late);

    float smallest = infinity;
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        runFrames();
        smallest = std::min(smallest, motion->cekirdek->localScale().x);
        largest = std::max(largest, motion->cekirdek->localScale().x);
    }
    // An angle between rotations never exceeds 180 degrees, so the run has to be short: 31 frames
    // of 1/60 s at 180 degrees a second make about 93.
    const auto turned = [](const Ref<Object>& layer) {
        return angleBetween(layer->localRotation(), Quat());
    };
    const float spun = clocks::now() - start;
    EXPECT_NEAR(turned(motion->katmanlar[0]), 100 * spun, 0.01f);
    EXPECT_NEAR(turned(motion->katmanlar[1]), 180 * spun, 0.01f);
    EXPECT_NEAR(turned(motion->katmanlar[2]), 180 * spun, 0.01f);
    EXPECT_FLOAT_EQ(turned(late), 0);
    // The pulse works on the core's own scale of 2, not on 1, so it swings between 1.64 and 2.36.
    EXPECT_NEAR(smallest, 2 * 0.82f, 0.01f);
    EXPECT_NEAR(largest, 2 * 1.18f, 0.01f);
}

/// A ring of unit diameter spreads flat over the ground from half a metre across to twice its
/// radius in half a second, in game time, and is then gone.
TEST_F(CombatEffects, TheEffectLightBudgetPutsOutTheOldestAndDropsTheDarkUnswitched)
{
    EfektIsikButcesi::Sifirla();
    // Quality 0 leaves room for two effect lights, so the third one to ask puts one out.
    GoruntuAyarlari::KaliteAyarla(0);
    const auto light = [](const char* name) {
        const Ref<Light> it = addPointLight(Object::create(name), colors::white, 1, 5);
        // Made switched off, so that a light found enabled was switched on by the budget.
        it->setEnabled(false);
        return it;
    };
    const Ref<Light> first = light("First");
    const Ref<Light> second = light("Second");
    const Ref<Light> third = light("Third");
    EfektIsikButcesi::Al(first);
    EfektIsikButcesi::Al(second);
    EfektIsikButcesi::Al(second);  // Already in: nobody has to go out for it.
    EXPECT_TRUE(first->isEnabled());
    EfektIsikButcesi::Al(first);  // Asking again makes it the newest.
    // After the repeated requests the order from the oldest is second, first, so it is the second
    // that goes out.
    EfektIsikButcesi::Al(third);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
    EXPECT_TRUE(third->isEnabled());

    // A light that has faded out gives its place up, but nobody switches it.
    first->intensity = 0;
    const Ref<Light> fourth = light("Fourth");
    EfektIsikButcesi::Al(fourth);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(third->isEnabled());
    // Third and fourth now fill the two places. First stays enabled at intensity 0 without holding
    // one.
    EXPECT_TRUE(fourth->isEnabled());
    EfektIsikButcesi::Birak(third);
    EXPECT_FALSE(third->isEnabled());
}

/// The tick is heard for kills that no hand-weapon mark has ticked for; its pitch climbs with a
/// streak of quick kills, hand-weapon kills included.
TEST_F(CombatEffects, AnEndlessKillTicksOnceAndClimbsWithTheStreak)
{
    const Ref<Object> run = Object::create("SonsuzMod");
    run->add<SonsuzMod>();
    runSeconds(1);
    // Looked up anew at each use, because the run has no audio source until the first tick.
    const auto tick = [&] { return run->get<AudioSource>(); };

    SonsuzOldurmeHissi::Oldu(true);
    EXPECT_FALSE(tick());
    // A full second ends the streak, so the next kill starts again at pitch 1.
    runSeconds(1);
    SonsuzOldurmeHissi::Oldu(false);
    ASSERT_TRUE(tick());
    EXPECT_TRUE(tick()->isPlaying());
    EXPECT_NEAR(tick()->pitch, 1, 0.031f);

    // Too soon after the last tick, or after a kill mark's own: no tick, so the pitch stays.
    float pitch = tick()->pitch;
    runSeconds(0.05f);
    SonsuzOldurmeHissi::Oldu(false);
    EXPECT_EQ(tick()->pitch, pitch);
    runSeconds(0.2f);
    Hitmarker::Goster(true, false);
    SonsuzOldurmeHissi::Oldu(false);
    EXPECT_EQ(tick()->pitch, pitch);

    // Hand-weapon kills make no tick themselves but keep the streak alive and lengthen it.
    for (int i = 0; i < 4; ++i) {
        runSeconds(0.3f);
        SonsuzOldurmeHissi::Oldu(true);
    }
    EXPECT_EQ(tick()->pitch, pitch);
    runSeconds(0.3f);
    SonsuzOldurmeHissi::Oldu(false);
    // Seven kills have followed the streak's first: two that came too soon to tick, four by hand
    // and this one. Each adds 0.025, so the pitch is 1.175.
    EXPECT_NEAR(tick()->pitch, 1 + 0.025f * 7, 0.031f);

    for (int i = 0; i < 6; ++i) {
        runSeconds(0.5f);
        SonsuzOldurmeHissi::Oldu(false);
    }
    // Thirteen steps would give 1.325, but the climb ends at 1.25. Gaps of 0.5 s still hold the
    // streak; the 0.6 s below breaks it.
    EXPECT_NEAR(tick()->pitch, 1.25f, 0.031f);
    runSeconds(0.6f);
    SonsuzOldurmeHissi::Oldu(false);
    EXPECT_NEAR(tick()->pitch, 1, 0.031f);
}

TEST_F(CombatEffects, AShockRingSpreadsToTwiceItsRadiusAndIsGone)
{
    const Ref<Object> ring = createShape(Shape::Cylinder, "BombaHalka");
    ring->add<BombaHalkaAnim>();
    runFrames(1);
    // The spread takes 30 frames from 0.5 to 9 across, so one frame in it measures 0.5 + 8.5 / 30,
    // about 0.78.
    EXPECT_THAT(ring->localScale(), isNear({0.5f + 8.5f / 30, 0.04f, 0.5f + 8.5f / 30}, 0.01f));
    clocks::setScale(0);
    // Frozen frames must not count: with the 28 that follow, the ring is at step 29 of 30, about
    // 8.72 across.
    runFrames(10);
    clocks::setScale(1);
    runFrames(28);
    EXPECT_THAT(ring->localScale(),
                isNear({0.5f + 8.5f * 29 / 30, 0.04f, 0.5f + 8.5f * 29 / 30}, 0.01f));
    runFrames(2);
    EXPECT_FALSE(ring);
}

TEST_F(CombatEffects, APaletteFollowsTheKindInAnObjectsName)
{
    const auto paletteOf = [](const char* name) {
        return PikselEfekt::Palet(Object::create(name), colors::blue);
    };
    // A bracketed suffix, with or without a space before it, is cut off before the kind is looked
    // up.
    for (const char* name : {"Zombie", "Zombie (3)", "Zombie(Clone)"})
        EXPECT_EQ(paletteOf(name), OlumPaletVeri::Bul("Zombie")) << name;
    // The lookup minds upper and lower case, and a name that begins with the bracket has no kind.
    // Both get a palette built from the given colour, whose third entry is that colour at alpha
    // 0.3.
    for (const char* name : {"zombie", "(Zombie)"})
        EXPECT_EQ(paletteOf(name)[2], colors::blue.withAlpha(0.3f)) << name;
    EXPECT_EQ(PikselEfekt::Parlak(paletteOf("Ceh_EmberWretch")), (Color{1, 0.271f, 0}));
    // An empty palette has no colour to give, so the answer is white.
    EXPECT_EQ(PikselEfekt::Parlak({}), colors::white);
}

TEST_F(CombatEffects, AShotgunsFlashLeavesItsSmokeBehind)
{
    const Ref<Object> eye = Object::create("Eye");
    eye->tag = Camera::mainTag;
    eye->add<Camera>();
    NamluAlev::Goster(eye, colors::red, SilahKarakteri::Pompali);
    const Ref<Object> rig = findObject("MuzzleFlashHavuz");
    EXPECT_THAT(rig->position(), isNear({0, -0.05f, 0.55f}));
    EXPECT_EQ(rig->getAllInChildren<MeshRenderer>().size(), 3u);

    runSeconds(0.15f);
    // The flash and its light are over while the smoke still hangs in the same rig, so the rig
    // must stay active until the smoke has gone too.
    EXPECT_TRUE(rig->getAllInChildren<MeshRenderer>().empty());
    EXPECT_EQ(shiningLights(), 0);
    EXPECT_EQ(particlesOf("MuzzleFlashHavuz/NamluDuman"), 5);
    runSeconds(0.6f);
    // The rig is switched off, not destroyed, and so remains for the next shot.
    EXPECT_FALSE(rig->isActive());
}

TEST_F(CombatEffects, AnEnergyFlashHasNoTongueAndEachColourKeepsItsMaterials)
{
    const Ref<Object> eye = Object::create("Eye");
    eye->tag = Camera::mainTag;
    eye->add<Camera>();
    const auto materialOf = [](std::string_view part) {
        // Finds parts that are switched off as well; the plain lookups below see only those that
        // are shown.
        return findObject(fmt::format("MuzzleFlashHavuz/{}", part), Search::IncludeInactive)
            ->get<Renderer>()
            ->material();
    };
    NamluAlev::Goster(eye, colors::red, SilahKarakteri::Enerji);
    EXPECT_TRUE(findObject("MuzzleFlashHavuz/Yildiz"));
    EXPECT_TRUE(findObject("MuzzleFlashHavuz/IcYildiz"));
    EXPECT_FALSE(findObject("MuzzleFlashHavuz/Dil"));

    NamluAlev::Goster(eye, colors::red, SilahKarakteri::Tabanca);
    const auto red = std::pair(materialOf("Yildiz"), materialOf("Dil"));
    NamluAlev::Goster(eye, colors::blue, SilahKarakteri::Tabanca);
    const auto blue = std::pair(materialOf("Yildiz"), materialOf("Dil"));
    NamluAlev::Goster(eye, colors::red, SilahKarakteri::Tabanca);
    // Red again after blue must give the very same pair, so a colour's materials are kept and
    // neither repainted nor made anew.
    EXPECT_EQ(std::pair(materialOf("Yildiz"), materialOf("Dil")), red);
    EXPECT_NE(blue.first, red.first);
    EXPECT_NE(blue.second, red.second);
    EXPECT_NE(red.first, red.second);
}

TEST_F(CombatEffects, AFrozenMuzzleFlashDoesNotLightTheNextScene)
{
    clocks::setScale(0);
    NamluAlev::Goster(Object::create("Muzzle"), colors::red, SilahKarakteri::Tabanca);
    runFrames(10);
    // In frozen time the flash cannot fade, so its light still shines when the scene changes.
    ASSERT_EQ(shiningLights(), 1);
    changeScene();
    EXPECT_FALSE(findObject("MuzzleFlashHavuz"));
}

TEST_F(CombatEffects, AHitStopRestoresTheTimeScaleUnlessSomeoneElseTookIt)
{
    // A scale other than 1 shows that the stop gives back what it found, not a fixed value.
    clocks::setScale(0.95f);
    HitStop::Dur(0.055f, 0.92f);
    // A stop asked for during another is ignored, its length too: the scale is back after 0.1 s,
    // not after 0.5.
    HitStop::Dur(0.5f, 0.3f);
    EXPECT_EQ(clocks::scale(), 0.92f);
    runSeconds(0.1f);
    EXPECT_EQ(clocks::scale(), 0.95f);

    HitStop::Dur(0.055f, 0.72f);
    // Someone else takes the clock in mid-stop, so the stop's end must leave 0.5 alone.
    clocks::setScale(0.5f);
    runSeconds(0.1f);
    // With the clock already slowed to 0.5 by another, a new stop does not begin at all.
    HitStop::Dur(0.055f, 0.1f);
    EXPECT_EQ(clocks::scale(), 0.5f);
}

TEST_F(CombatEffects, AKillMarkReplacesAHeadshotsAndFadesEvenWhilePaused)
{
    ui::overlay("Canvas", 0);
    clocks::setScale(0);
    runFrames();
    Hitmarker::Goster(false, true);
    Hitmarker::Goster(true, true);
    // The mark's time is taken from the real clock, since the game clock stands still here.
    EXPECT_EQ(Hitmarker::SonKill, clocks::realNow());

    const Ref<Image> line = findObject("Canvas/Hitmarker/c0")->get<Image>();
    runFrames(2);
    // Alpha is evened out so that only the hue is compared: the kill's red has replaced the
    // headshot's colour.
    EXPECT_EQ(line->color.withAlpha(1), (Color{1, 0.25f, 0.2f}));
    EXPECT_GT(line->color.a, 0.7f);
    runSeconds(0.25f);
    EXPECT_EQ(line->color.a, 0);
}

TEST_F(CombatEffects, TheWebHoldsThenFadesOverItsLastTwoFifths)
{
    // With no canvas to draw on, the call does nothing and leaves no object behind.
    AgEfekti::Goster(5);
    EXPECT_EQ(objectCount(), 0);

    ui::overlay("Canvas", 0);
    AgEfekti::Goster(5);
    const Ref<Image> web = findFirst<Image>();
    runSeconds(2.9f);
    // Of the 5 s the first three hold full strength, 0.55. At 4 s half of the two-second fade is
    // over, which leaves 0.275.
    EXPECT_EQ(web->color.a, 0.55f);
    runSeconds(1.1f);
    EXPECT_NEAR(web->color.a, 0.275f, 0.01f);
    runSeconds(1.1f);
    EXPECT_FALSE(web->isEnabled());
}
