#include "enemies/ambush_trigger.h"
#include "enemies/enemy_ai.h"
#include "enemies/kalkan_tasiyici.h"
#include "enemies/pusu_dusman.h"
#include "feedback/ambient/atmosfer_vfx.h"
#include "feedback/ambient/kamera_bak.h"
#include "feedback/ambient/karga.h"
#include "feedback/ambient/yavas_don.h"
#include "feedback/lights/isik_lod.h"
#include "feedback/lights/isik_titreme.h"
#include "feedback/lights/mesale.h"
#include "feedback/sound/ambiyans_kaynagi.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/navigation.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "player/magaza_silah_pickup.h"
#include "player/silah_pickup_denetci.h"
#include "shell/dusman_lod.h"
#include "support/driven_game.h"

namespace {

class SceneDressing : public DrivenGame {};

template <class T>
int placed()
{
    return countOf(findAll<T>(Search::IncludeInactive));
}

template <AtmosferVFX::Tip kind>
int emittersOf()
{
    return static_cast<int>(std::ranges::count_if(findAll<AtmosferVFX>(Search::IncludeInactive),
                                                  [](const auto& it) { return it->tip == kind; }));
}

/// Ambience sources that are heard: looping their noise from a point in the world.
int soundingNoises()
{
    int sounding = 0;
    for (const Ref<AmbiyansKaynagi>& noise : findAll<AmbiyansKaynagi>()) {
        const Ref<AudioSource> source = noise->get<AudioSource>();
        sounding += source && source->loop && source->isPlaying() && source->spatialBlend == 1;
    }
    return sounding;
}

struct Dressing {
    std::string_view scene;
    std::string_view what;
    int (*count)();
    int least;
    int most = 1'000;
};

/// What the scenes are dressed with is placed by hand and looked up by nothing, so a piece that
/// drops out of its scene fails silently: the lights stop wavering, the air goes still, a bought
/// gun never appears. Each row is a scene and the least (and most) of one thing it must hold.
TEST_F(SceneDressing, EachSceneHoldsTheLightsAirAndSoundsItWasDressedWith)
{
    constexpr Dressing dressings[] = {
        {"Tutorial", "light budget", placed<IsikLOD>, 1, 1},
        {"Tutorial", "torches", placed<Mesale>, 6},
        {"Level1_Vitrin", "light budget", placed<IsikLOD>, 1, 1},
        {"Level1_Vitrin", "torches", placed<Mesale>, 20},
        {"Level1_Vitrin", "sputtering lamps", placed<IsikTitreme>, 5},
        {"Level1_Vitrin", "dust", emittersOf<AtmosferVFX::Tip::Toz>, 6},
        {"Level1_Vitrin", "fumes", emittersOf<AtmosferVFX::Tip::Buhar>, 3},
        {"Level1_Vitrin", "sparks", emittersOf<AtmosferVFX::Tip::Kivilcim>, 3},
        {"Level1_Vitrin", "ambience sources", soundingNoises, 6},
        {"Level1_Vitrin", "a turning crown", placed<YavasDon>, 1},
        {"Level1_Vitrin", "weapon-pickup auditor", placed<SilahPickupDenetci>, 1, 1},
        {"Level1_Vitrin", "the shop's guns", placed<MagazaSilahPickup>, 5, 5},
        {"Level1_Vitrin", "enemy detail", placed<DusmanLOD>, 1, 1},
        {"Level1_Vitrin", "shield carriers", placed<KalkanTasiyici>, 1},
        {"Level1_Vitrin", "lying ambushers", placed<PusuDusman>, 2},
        {"Level1_Vitrin", "ambush zones", placed<AmbushTrigger>, 1},
        {"Level1_Vitrin", "crows", placed<Karga>, 3},
        {"Level1_Vitrin", "a haze that faces the eye", placed<KameraBak>, 1},
    };
    std::string_view loaded;
    for (const Dressing& dressing : dressings) {
        if (dressing.scene != loaded) {
            run(fmt::format("load {}\nwait 0.5", dressing.scene));
            loaded = dressing.scene;
        }
        SCOPED_TRACE(fmt::format("{}: {}", dressing.scene, dressing.what));
        const int count = dressing.count();
        EXPECT_GE(count, dressing.least);
        EXPECT_LE(count, dressing.most);
    }
}

/// However many lamps the fort has, no more than ten burn at once, wherever the player is.
TEST_F(SceneDressing, TheFortLightsNoMoreThanTenOfItsLampsAtOnce)
{
    run("load Level1_Vitrin\nwait 0.5");
    const Ref<Object> fires = findObject("Fires");
    ASSERT_TRUE(fires);
    ASSERT_GT(countOf(fires->getAllInChildren<Light>(Search::IncludeInactive)), 30);
    for (const std::string_view at : {"0 0.05 -26", "0 1.6 28", "70 0 40", "-60 0 40"}) {
        run(fmt::format("teleport {}\nwait 0.6", at));
        SCOPED_TRACE(at);
        const auto burning = std::ranges::count_if(
            fires->getAllInChildren<Light>(), [](const Ref<Light>& it) { return it->isEnabled(); });
        EXPECT_LE(burning, 10);
        EXPECT_GE(burning, 2);
    }
}

/// The dead men at the way into the quarry are hidden until the player walks through its passage,
/// and lie there until he comes close; the zone that shows them bars nobody's way.
TEST_F(SceneDressing, TheQuarrysDeadMenLieInWaitBeyondAnOpenPassage)
{
    run("load Level1_Vitrin\nwait 0.5");
    EXPECT_EQ(navigation::findPath({-33, 0, 28}, {-50, 0, 28}).status, PathStatus::Complete);
    const std::vector<Ref<PusuDusman>> dead = findAll<PusuDusman>(Search::IncludeInactive);
    ASSERT_EQ(dead.size(), 2u);
    const auto shown = [&] {
        return std::ranges::count_if(dead, [](const auto& it) { return it->object()->isActive(); });
    };
    EXPECT_EQ(shown(), 0);
    run("teleport -37 0.1 28\nwait 0.3");
    EXPECT_EQ(shown(), 2);
    for (const Ref<PusuDusman>& lying : dead)
        EXPECT_FALSE(lying->get<EnemyAI>()->isEnabled());
}

/// The crows wheel high over their rounds, and the haze round the spire's crown turns to the eye.
TEST_F(SceneDressing, TheFortsCrowsWheelAndItsHazeFacesTheEye)
{
    run("load Level1_Vitrin\nwait 0.5");
    const std::vector<Ref<Karga>> crows = findAll<Karga>();
    ASSERT_GE(crows.size(), 3u);
    std::vector<Vec3> before;
    for (const Ref<Karga>& crow : crows)
        before.push_back(crow->position());
    run("teleport -60 0.1 40\nwait 1");
    for (std::size_t i = 0; i < crows.size(); ++i) {
        SCOPED_TRACE(crows[i]->object()->name);
        EXPECT_GT(distance(crows[i]->position(), before[i]), 2);
        EXPECT_GT(crows[i]->position().y, crows[i]->merkez.y + 5);
    }
    const Ref<KameraBak> haze = findAll<KameraBak>().front();
    const Vec3 fromEye = normalized(haze->position() - Camera::main()->position());
    EXPECT_GT(dot(haze->object()->forward(), fromEye), 0.999f);
}

}  // namespace
