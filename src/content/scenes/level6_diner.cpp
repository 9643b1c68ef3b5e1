#include "campaign/chapter6/level6_akis.h"
#include "content/creatures/keeper.h"
#include "content/levels/diner.h"
#include "content/levels/level_kit.h"
#include "content/scenes/level6.h"
#include "enemies/enemy_ai.h"
#include "platform/audio/audio_clip.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"

using namespace level;
using namespace sehir;

namespace {

/// The street before the diner, where the craft comes down, and the way it comes: from high over
/// the roofs to the north-west, seen through the glass from the seat.
constexpr Vec3 ufoStart{-45, 34, 75};
constexpr Vec3 ufoCrash{crashSite.x, 0.75f, crashSite.z + 0.4f};
constexpr float craterRadius = 3.6f;

/// The keepers step out of the hatch and hop to their places: the leader in the street, 6 m from
/// the craft and in plain sight of the seat through the broken glass; the other two inside.
constexpr Vec3 hatchExit{crashSite.x, 0, crashSite.z - 3};
constexpr Vec3 entries[] = {
    {crashSite.x, 0, crashSite.z - 5.8f}, {5.2f, 0, 7.6f}, {13.2f, 0, 7.4f}};
/// The keeper of the tutorial waits across the street, alone under its light.
constexpr Vec3 tutorialKeeper{16.5f, 0, 22.5f};
/// Where the chapter starts again once the tutorial is done: in the street before the diner.
constexpr Vec3 resumePoint{12, 0.05f, 17};
/// The court's ship comes down on the barrier to the east, along the street's north kerb: beyond
/// where the player can stand until it has come, in sight through the glass from the booths and
/// from the street before them, and leaving the street open.
constexpr Vec3 courtWreck{31, 0.6f, 25};
constexpr float courtCraterRadius = 3.6f;
constexpr float courtYaw = 80;
constexpr float barrierEast = 24;
constexpr float barrierWest = -5;
constexpr float barrierReach = 1.3f;
constexpr int introDamage = 5;
constexpr float introCooldown = 2.2f;
constexpr float waveSight = 45;

Ref<EnemyAI> keeper(BekciTuru kind, Vec3 feet, float yaw, Ref<Object> parent)
{
    return addKeeper(kind, feet, yaw, parent)->get<EnemyAI>();
}

Shared<AudioClip> clip(std::string_view name)
{
    return resources::load<AudioClip>(fmt::format("Ses/Level6/{}", name));
}

Ref<Object> point(std::string name, Vec3 at, Ref<Object> parent, Quat rotation = {})
{
    const Ref<Object> it = Object::create(std::move(name), parent);
    it->setPose(at, rotation);
    return it;
}

/// An upright box about `centre` under `parent` that paths lead round while its parent is shown,
/// and that nothing walks through when `solid`.
void wreckObstacle(std::string name, Ref<Object> parent, Vec3 centre, float yaw, Vec3 size,
                   bool solid)
{
    const Ref<Object> it = Object::create(std::move(name), parent);
    it->setPose(centre, euler(0, yaw, 0));
    if (solid)
        it->add<BoxCollider>()->setSize(size);
    it->add<NavObstacle>([&](NavObstacle& obstacle) { obstacle.size = size; });
}

/// The cinematic's places and props under "L6_Sinema".
Ref<Object> buildCinematicRoot(LevelKit& kit)
{
    const Ref<Object> root = Object::create("L6_Sinema");
    const Diner hall = diner(kit, {.min = dinerMin, .max = dinerMax}, root);
    hall.panes->name = "KirikCamlar";
    hall.lights->name = "SalonIsiklari";
    point("OturmaNoktasi", hall.seat, root);
    mealOnTray(hall.tray, 0, root);
    point("PencereBakis", hall.window, root);
    point("CamKirikNokta", {crashSite.x, 0.9f, dinerMax.y}, root);

    const Ref<Object> saucer = flyingSaucer(root);
    saucer->setPose(ufoCrash, euler(-14, 180, 8));
    point("UfoBas", ufoStart, root, euler(20, 140, 10));
    point("UfoSon", ufoCrash, root, euler(-14, 180, 8));
    // The craft that lies in it is solid, and paths lead round it, from the moment it lands.
    const Ref<Object> crater = crashCrater({crashSite.x, 0, crashSite.z}, craterRadius, root);
    wreckObstacle("UfoEngel", crater, ufoCrash, 0, {5.6f, 1.6f, 5.6f}, true);

    point("BekciCikis", hatchExit, root);
    for (int i = 0; i < 3; ++i)
        point(fmt::format("BekciGiris_{}", i + 1), entries[i], root);
    point("DevamNoktasi", resumePoint, root);
    return root;
}

/// The crashed court, hidden until its ship has flown in.
void buildCourtWreck()
{
    const Ref<Object> root = Object::create("L6_MahkemeCokus");
    const Ref<Object> ship = courtShip("MahkemeGemisi", root);
    ship->setPose(courtWreck, euler(9, courtYaw, -14));
    const Ref<Object> pit = crashCrater({courtWreck.x, 0, courtWreck.z}, courtCraterRadius, root);
    // On the pit, not the ship, whose copy flies in first; the ship is solid to its hull.
    wreckObstacle("MahkemeEngel", pit, courtWreck, courtYaw, {4.4f, 2.4f, 13.4f}, false);
    pit->name = "MahkemeKrater";
    root->setActive(false);
}

}  // namespace

void sehir::buildDiner(LevelKit& kit)
{
    const Ref<Object> cinematic = buildCinematicRoot(kit);
    buildCourtWreck();

    const Ref<Object> intro = Object::create("L6_IntroBekciler");
    std::vector<Ref<EnemyAI>> introKeepers;
    for (int i = 0; i < 3; ++i)
        introKeepers.push_back(
            keeper(BekciTuru::Hafif, hatchExit + Vec3(float(i - 1) * 1.2f, 0, 0), 180, intro));
    // The two who fight strike lighter and slower than the city's keepers: the player meets them
    // chained, with no room to fall back, and only his first gun.
    for (const Ref<EnemyAI>& fighter : {introKeepers[1], introKeepers[2]}) {
        fighter->attackDamage = introDamage;
        fighter->attackCooldown = introCooldown;
    }
    // A light keeper: the hook yanks it, where a heavy one would only be stunned.
    const Ref<EnemyAI> tutorial = keeper(BekciTuru::Hafif, tutorialKeeper, 200, {});

    const Ref<Object> blockers = Object::create("L6_CikisEngeli");
    // Across the street from front to front, so that nobody slips past its ends.
    const float north = mainStreetZ + mainStreetHalfWidth + barrierReach;
    const float south = mainStreetZ - mainStreetHalfWidth - barrierReach;
    timeBarrier("EngelDogu", {barrierEast, 0, south}, {barrierEast, 0, north}, blockers);
    timeBarrier("EngelBati", {barrierWest, 0, south}, {barrierWest, 0, north}, blockers);

    // The first waves pour out of the court's wreck and up the street.
    std::vector<Ref<Object>> waves;
    const Vec3 waveSpots[][3] = {
        {{34, 0, 17.5f}, {37, 0, 19.5f}, {33, 0, 21}},
        {{41, 0, 15}, {44, 0, 19}, {41, 0, 22}},
    };
    for (int w = 0; w < 2; ++w) {
        const Ref<Object> wave = Object::create(fmt::format("L6_Dalga{}", w + 1));
        // Released, they see down the open street to the diner, and come.
        for (const Vec3& at : waveSpots[w])
            keeper(BekciTuru::Hafif, at, 270, wave)->sightRange = waveSight;
        waves.push_back(wave);
    }

    // The bot's way out: the keepers of the opening, the one of the tutorial, the waves.
    const auto allDead = [](std::vector<Ref<EnemyAI>> enemies) {
        return [enemies] {
            return std::ranges::none_of(enemies, [](const Ref<EnemyAI>& it) {
                const Ref<HealthSystem> health = it ? it->get<HealthSystem>() : nullptr;
                return health && !health->IsDead();
            });
        };
    };
    kit.fight({crashSite.x, 0, dinerMax.y - 3}, allDead(introKeepers));
    kit.fight(resumePoint, allDead({tutorial}));
    std::vector<Ref<EnemyAI>> waveKeepers;
    for (const Ref<Object>& wave : waves)
        for (const Ref<EnemyAI>& it : wave->getAllInChildren<EnemyAI>(Search::IncludeInactive))
            waveKeepers.push_back(it);
    kit.fight({30, 0, mainStreetZ}, allDead(waveKeepers));

    Object::create("L6_Akis")->add<Level6Akis>([&](Level6Akis& it) {
        it.sinemaKok = cinematic;
        it.introBekciler = introKeepers;
        it.tutorialBekci = tutorial;
        it.cikisEngeli = blockers;
        it.sonrakiDalgalar = waves;
        it.ugultuSes = clip("ugultu");
        it.patlamaSes = clip("patlama");
        it.derinPatlamaSes = clip("derinPatlama");
        it.camSes = clip("cam");
        it.isinlanmaSes = clip("isinlanma");
        it.stingerSes = clip("stinger");
        it.isirmaSes = clip("isirma");
        it.citirSes = clip("citir");
        it.yudumSes = clip("yudum");
        it.saplanmaSes = clip("saplanma");
        it.zincirSes = clip("zincir");
        it.kapakSes = clip("kapak");
        // A trail of fire that adds its light to the sky, and glass that catches the street's.
        it.atesIziMat = Material::particle(Blend::Additive);
        it.camKirikMat = Material::unlit(Color(0.75f, 0.92f, 1, 0.55f), Blend::Alpha);
    });
}
