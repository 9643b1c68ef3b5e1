#include "campaign/story/bolum_cikis_karti.h"
#include "content/levels/level_kit.h"
#include "enemies/ambush_trigger.h"
#include "enemies/enemy_ai.h"
#include "enemies/kalkan_tasiyici.h"
#include "enemies/pusu_dusman.h"
#include "feedback/ambient/atmosfer_vfx.h"
#include "feedback/ambient/duvar_tile.h"
#include "feedback/ambient/kamera_bak.h"
#include "feedback/ambient/karga.h"
#include "feedback/ambient/yavas_don.h"
#include "feedback/lights/isik_lod.h"
#include "feedback/lights/isik_titreme.h"
#include "feedback/lights/isik_yonetici.h"
#include "feedback/lights/mesale.h"
#include "feedback/sound/ambiyans_kaynagi.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "player/health_system.h"
#include "player/magaza_silah_pickup.h"
#include "player/silah_pickup.h"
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

/// The middle of the ratios of the edges' lengths in texture coordinates to their lengths.
float medianStretch(const Mesh& mesh)
{
    std::vector<float> ratios;
    const Indices& corners = mesh.subMeshes.front();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const int a = corners[i + k];
            const int b = corners[i + (k + 1) % 3];
            const float metres = distance(mesh.positions[a], mesh.positions[b]);
            if (metres > 1e-3f)
                ratios.push_back(distance(mesh.uvs[a], mesh.uvs[b]) / metres);
        }
    }
    if (ratios.empty())
        return 0;
    std::ranges::nth_element(ratios, ratios.begin() + countOf(ratios) / 2);
    return ratios[ratios.size() / 2];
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
/// gun never appears, a chapter ends without its closing words. Each row is a scene and the least
/// (and most) of one thing it must hold.
TEST_F(SceneDressing, EachSceneHoldsTheLightsAirAndSoundsItWasDressedWith)
{
    constexpr Dressing dressings[] = {
        {"Tutorial", "light budget", placed<IsikLOD>, 1, 1},
        {"Tutorial", "the older light manager", placed<IsikYonetici>, 1, 1},
        {"Tutorial", "torches", placed<Mesale>, 6},
        {"Level1_Vitrin", "light budget", placed<IsikLOD>, 1, 1},
        {"Level1_Vitrin", "the older light manager", placed<IsikYonetici>, 1, 1},
        {"Level1_Vitrin", "torches", placed<Mesale>, 20},
        {"Level1_Vitrin", "sputtering lamps", placed<IsikTitreme>, 5},
        {"Level1_Vitrin", "dust", emittersOf<AtmosferVFX::Tip::Toz>, 6},
        {"Level1_Vitrin", "fumes", emittersOf<AtmosferVFX::Tip::Buhar>, 3},
        {"Level1_Vitrin", "sparks", emittersOf<AtmosferVFX::Tip::Kivilcim>, 3},
        {"Level1_Vitrin", "ambience sources", soundingNoises, 6},
        {"Level1_Vitrin", "a turning crown", placed<YavasDon>, 1},
        {"Level1_Vitrin", "weapon-pickup auditor", placed<SilahPickupDenetci>, 1, 1},
        {"Level1_Vitrin", "the shop's special guns", placed<MagazaSilahPickup>, 5, 5},
        {"Level1_Vitrin", "the shop's own guns", placed<SilahPickup>, 3, 3},
        {"Level1_Vitrin", "enemy detail", placed<DusmanLOD>, 1, 1},
        {"Level1_Vitrin", "shield carriers", placed<KalkanTasiyici>, 1},
        {"Level1_Vitrin", "lying ambushers", placed<PusuDusman>, 2},
        {"Level1_Vitrin", "ambush zones", placed<AmbushTrigger>, 1},
        {"Level1_Vitrin", "crows", placed<Karga>, 3},
        {"Level1_Vitrin", "a haze that faces the eye", placed<KameraBak>, 1},
        {"Level1_Vitrin", "the exit card", placed<BolumCikisKarti>, 1, 1},
        {"Level2", "the exit card", placed<BolumCikisKarti>, 1, 1},
        {"Level2", "weapon-pickup auditor", placed<SilahPickupDenetci>, 1, 1},
        {"Level2", "the shop's special guns", placed<MagazaSilahPickup>, 5, 5},
        {"Level2", "the shop's own guns", placed<SilahPickup>, 3, 3},
        {"Level3", "the exit card", placed<BolumCikisKarti>, 1, 1},
        {"Level3", "weapon-pickup auditor", placed<SilahPickupDenetci>, 1, 1},
        {"Level3", "the shop's special guns", placed<MagazaSilahPickup>, 5, 5},
        {"Level3", "the shop's own guns", placed<SilahPickup>, 3, 3},
        {"Level4", "the exit card", placed<BolumCikisKarti>, 1, 1},
        {"Level4", "weapon-pickup auditor", placed<SilahPickupDenetci>, 1, 1},
        {"Level4", "the shop's special guns", placed<MagazaSilahPickup>, 5, 5},
        {"Level4", "the shop's own guns", placed<SilahPickup>, 3, 3},
        {"Level5", "the exit card", placed<BolumCikisKarti>, 1, 1},
        {"Level5", "weapon-pickup auditor", placed<SilahPickupDenetci>, 1, 1},
        {"Level5", "the shop's special guns", placed<MagazaSilahPickup>, 5, 5},
        {"Level5", "the shop's own guns", placed<SilahPickup>, 3, 3},
        {"Level6", "the exit card", placed<BolumCikisKarti>, 1, 1},
        {"Level6", "weapon-pickup auditor", placed<SilahPickupDenetci>, 1, 1},
        {"Level6", "the shop's special guns", placed<MagazaSilahPickup>, 5, 5},
        {"Level6", "the shop's own guns", placed<SilahPickup>, 3, 3},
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

/// Walls of every size share one material each, whose picture repeats by the metre: the meshes are
/// laid out in metres and each wall's tiling says how many metres one repeat covers. A wall that
/// lost its tiling would show its picture once a metre, or stretched over all of it.
TEST_F(SceneDressing, EachScenesWallsRepeatTheirPictureByTheMetre)
{
    struct Walls {
        std::string_view scene;
        std::string_view name;  ///< Their objects' names, less the numbers that follow.
        float metres;           ///< That one repeat of the picture covers.
        int least;
    };
    constexpr Walls walls[] = {
        {"Tutorial", "Wall", 2.5f, 5},       {"Tutorial", "GecitDuvar", 2, 2},
        {"Level1_Vitrin", "Wall", 2.5f, 30}, {"Level1_Vitrin", "ArenaDuvar", 2, 10},
        {"Prolog", "Duvarlar", 0.5f, 1},     {"MainMenu", "Harabe", 2, 1},
        {"SonsuzMod", "SK_Birlesik_", 2, 3},
    };
    std::string_view loaded;
    for (const Walls& wall : walls) {
        if (wall.scene != loaded) {
            run(fmt::format("load {}\nwait 0.5", wall.scene));
            loaded = wall.scene;
        }
        SCOPED_TRACE(fmt::format("{}: {}", wall.scene, wall.name));
        int found = 0;
        for (const Ref<MeshRenderer>& renderer : findAll<MeshRenderer>()) {
            const Ref<Object> object = renderer->object();
            const std::string_view name = object->name;
            const bool numbered = name.starts_with(wall.name) &&
                                  std::ranges::all_of(name.substr(wall.name.size()), [](char it) {
                                      return it >= '0' && it <= '9';
                                  });
            if (!numbered || !renderer->material()->texture())
                continue;
            ++found;
            const Ref<DuvarTile> tiling = object->get<DuvarTile>();
            ASSERT_TRUE(tiling) << object->name;
            EXPECT_EQ(renderer->overrides.getVector(Property::baseMapTiling),
                      Vec4(tiling->tileX, tiling->tileY, 0, 0));
            // Its mesh is laid out in metres: most of its edges are as long in the picture.
            EXPECT_NEAR(medianStretch(*renderer->mesh), 1, 0.05f) << object->name;
            EXPECT_FLOAT_EQ(tiling->tileX * wall.metres, 1) << object->name;
            EXPECT_EQ(tiling->tileY, tiling->tileX);
        }
        EXPECT_GE(found, wall.least);
    }
}

float brightness(Color color)
{
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

/// The mean brightness of a material's picture, 1 with none.
float pictureBrightness(const Material& material)
{
    const Shared<Texture> picture = material.texture();
    if (!picture)
        return 1;
    float sum = 0;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x)
            sum += brightness(picture->pixel(x, y));
    }
    return sum / float(picture->width() * picture->height());
}

/// How bright a renderer's surface is drawn before light: its paint times its pictures, over its
/// area.
float drawnBrightness(const MeshRenderer& renderer)
{
    const Mesh& mesh = *renderer.mesh;
    float lit = 0;
    float area = 0;
    for (int slot = 0; slot < countOf(mesh.subMeshes); ++slot) {
        const float picture = pictureBrightness(*renderer.materials.at(slot));
        const Indices& corners = mesh.subMeshes[slot];
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vec3 a = mesh.positions[corners[i]];
            const float size = length(
                cross(mesh.positions[corners[i + 1]] - a, mesh.positions[corners[i + 2]] - a));
            float paint = 0;
            for (std::size_t k = 0; k < 3; ++k)
                paint += brightness(mesh.colors[corners[i + k]]) / 3;
            lit += size * paint * picture;
            area += size;
        }
    }
    return area > 0 ? lit / area : 0;
}

/// Dark paint over a dark picture drew the crates, barrels and anvils as black shapes in their
/// rooms. Each prop, as painted and pictured, is to be drawn about as bright as the iron floor.
TEST_F(SceneDressing, EachScenesPropsAreDrawnAboutAsBrightAsAnIronFloor)
{
    for (const std::string_view scene : {"Tutorial", "Level1_Vitrin"}) {
        run(fmt::format("load {}\nwait 0.5", scene));
        const float floor = pictureBrightness(*level::material(level::Surface::IronPlate));
        int props = 0;
        for (const Ref<MeshRenderer>& renderer : findAll<MeshRenderer>()) {
            const std::string_view name = renderer->object()->name;
            if (!name.starts_with("Prop") || name.size() == 4 ||
                !std::ranges::all_of(name.substr(4),
                                     [](char it) { return it >= '0' && it <= '9'; }))
                continue;
            ++props;
            EXPECT_GT(drawnBrightness(*renderer), 0.7f * floor) << scene << ": " << name;
        }
        EXPECT_GE(props, 8) << scene;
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

/// Whose body, if anyone's, a shot along the ray would strike.
Ref<HealthSystem> struck(Vec3 from, Vec3 to)
{
    const auto hit = physics::raycast(from, normalized(to - from), distance(from, to) + 0.5f,
                                      layers::allBut(layers::player), Triggers::Ignore);
    return hit ? hit->collider->getInParents<HealthSystem>() : nullptr;
}

/// A dead man lies on his face with his limbs on the floor, and is hit there: a shot over him,
/// where he would stand, misses. Shot from afar, he gets up; as he rises his hit box rises with
/// him, and once up he is hit standing.
TEST_F(SceneDressing, TheQuarrysDeadMenAreHitWhereTheyLieAndWhereTheyStand)
{
    run("load Level1_Vitrin\nwait 0.5\nteleport -37 0.1 28\nwait 0.3");
    const std::vector<Ref<PusuDusman>> dead = findAll<PusuDusman>();
    ASSERT_EQ(dead.size(), 2u);
    const auto modelOf = [](const Ref<PusuDusman>& it) { return it->object()->findChild("Model"); };
    for (const Ref<PusuDusman>& lying : dead) {
        SCOPED_TRACE(lying->position().z);
        const Ref<HealthSystem> own = lying->get<HealthSystem>();
        ASSERT_TRUE(lying->yatanGovde());
        for (const Ref<Object>& bone : modelOf(lying)->tree()) {
            EXPECT_GT(bone->position().y, -0.05f) << bone->name;
            EXPECT_LT(bone->position().y, 0.4f) << bone->name;
        }
        const Vec3 hips = lying->object()->findInTree("Hips")->position();
        const Vec3 chest = withY(lying->position(), 1.3f);
        EXPECT_EQ(struck(hips + axis::up * 2.0f, hips), own);
        EXPECT_NE(struck(chest + axis::right * 2.0f, chest), own);
        EXPECT_NE(struck(chest + axis::forward * 2.0f, chest), own);
    }

    // The one to the north is shot from the passage; the one to the south lies on.
    const Ref<PusuDusman> north = dead[0]->position().z > dead[1]->position().z ? dead[0] : dead[1];
    const Ref<PusuDusman> south = north == dead[0] ? dead[1] : dead[0];
    north->get<HealthSystem>()->TakeDamage(1);
    run("wait 0.35");
    ASSERT_TRUE(north->yatanGovde());
    const float turned = angleBetween(modelOf(north)->up(), axis::up);
    EXPECT_GT(turned, 15);
    EXPECT_LT(turned, 75);
    EXPECT_LT(angleBetween(north->yatanGovde()->object()->up(), modelOf(north)->up()), 0.5f);
    run("wait 0.6");
    EXPECT_FALSE(north->yatanGovde());
    EXPECT_FALSE(north->object()->findChild("YatanGovde"));
    EXPECT_TRUE(north->get<EnemyAI>()->isEnabled());
    EXPECT_TRUE(north->getInChildren<Animator>()->isEnabled());
    const Vec3 chest = withY(north->position(), 1.3f);
    EXPECT_EQ(struck(chest + axis::right * 2.0f, chest), north->get<HealthSystem>());
    EXPECT_TRUE(south->isEnabled() && south->yatanGovde());
    EXPECT_FALSE(south->get<EnemyAI>()->isEnabled());
}

/// A dead man killed on his way up falls back to the floor and lies there as he lay, whether he
/// still leans far over or is nearly up: no corpse stays propped in the air.
TEST_F(SceneDressing, TheQuarrysDeadMenShotAsTheyRiseFallBackToTheFloor)
{
    struct Kill {
        float after;                ///< Seconds into the rise.
        float leastLean, mostLean;  ///< The body's lean from upright as it is killed.
    };
    for (const Kill kill : {Kill{0.3f, 45, 65}, Kill{0.5f, 5, 30}}) {
        SCOPED_TRACE(kill.after);
        run("load Level1_Vitrin\nwait 0.5\nteleport -37 0.1 28\nwait 0.3");
        const std::vector<Ref<PusuDusman>> dead = findAll<PusuDusman>();
        ASSERT_EQ(dead.size(), 2u);
        const Ref<PusuDusman> rising = dead[0];
        const Ref<Object> model = rising->object()->findChild("Model");
        const Ref<HealthSystem> health = rising->get<HealthSystem>();
        health->TakeDamage(1);
        run(fmt::format("wait {}", kill.after));
        const float lean = angleBetween(model->up(), axis::up);
        EXPECT_GT(lean, kill.leastLean);
        EXPECT_LT(lean, kill.mostLean);
        health->TakeDamage(10'000);
        ASSERT_TRUE(health->IsDead());
        run("wait 1.5");
        EXPECT_GT(angleBetween(model->up(), axis::up), 75);
        for (const Ref<Object>& bone : model->tree()) {
            EXPECT_GT(bone->position().y, -0.05f) << bone->name;
            EXPECT_LT(bone->position().y, 0.4f) << bone->name;
        }
        EXPECT_FALSE(rising->get<EnemyAI>()->isEnabled());
    }
}

/// Two dead men that get up together do not move in step: each keeps the pace and the place in
/// its clip that it was given, and its limbs rise into that very pose, with no jump when the
/// animator takes them over.
TEST_F(SceneDressing, TheQuarrysDeadMenRiseOutOfStepAndWithoutAJump)
{
    run("load Level1_Vitrin\nwait 0.5\nteleport -37 0.1 28\nwait 0.3");
    const std::vector<Ref<PusuDusman>> dead = findAll<PusuDusman>();
    ASSERT_EQ(dead.size(), 2u);
    std::vector<Ref<Animator>> animators;
    for (const Ref<PusuDusman>& it : dead) {
        animators.push_back(it->getInChildren<Animator>());
        it->get<HealthSystem>()->TakeDamage(1);
    }
    const auto limbs = [&](const Ref<Animator>& animator) {
        std::vector<Quat> turns;
        for (const Ref<Object>& bone : animator->object()->tree())
            turns.push_back(bone->localRotation());
        return turns;
    };
    // The last frame of the rise, and the first that the animator plays.
    std::vector<std::vector<Quat>> rising;
    for (int frame = 0; frame < 120 && !animators[0]->isEnabled(); ++frame) {
        rising = {limbs(animators[0]), limbs(animators[1])};
        run("wait 0.016");
    }
    ASSERT_TRUE(animators[0]->isEnabled() && animators[1]->isEnabled());
    for (std::size_t i = 0; i < animators.size(); ++i) {
        EXPECT_GE(animators[i]->speed, 0.9f);
        EXPECT_LE(animators[i]->speed, 1.12f);
        EXPECT_NE(animators[i]->speed, 1);
        const std::vector<Quat> played = limbs(animators[i]);
        float most = 0;
        for (std::size_t bone = 0; bone < played.size(); ++bone)
            most = std::max(most, angleBetween(rising[i][bone], played[bone]));
        EXPECT_LT(most, 3) << "a limb jumps as the animator takes over";
    }
    EXPECT_GT(std::abs(animators[0]->normalizedTime() - animators[1]->normalizedTime()), 0.05f);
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
