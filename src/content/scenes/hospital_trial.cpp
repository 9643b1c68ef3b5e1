/*
 * Sets out a flat ground floor and a slab above it, then stands the hospital's pieces on the two.
 * The lift is made before its parts and the arena gate before its seal, since the later piece of
 * each pair is handed the earlier one. One height, `upper`, sets the slab, the lift's top stop and
 * the things that stand upstairs, so changing it moves them together; the beacons' heights are
 * plain numbers and do not follow.
 */
#include "content/scenes/hospital_trial.h"

#include "campaign/chapter1_2/elevator.h"
#include "content/levels/alarm.h"
#include "content/levels/arena_gate.h"
#include "content/levels/elevator.h"
#include "content/levels/level_kit.h"
#include "content/levels/locked_ward.h"
#include "content/levels/objective_compass.h"
#include "content/scenes/playable.h"

namespace {

constexpr Vec3 liftBase{25, 0, 15.5f};
constexpr float upper = 4.5f;

/// Five zombies standing about a ward's room.
level::WardSetup fiveZombies()
{
    // The feet are measured from the ward's own place, not the world's, so one setup serves the
    // wards on both floors.
    level::WardSetup setup;
    for (const Vec3 feet : {Vec3{-1.5f, 0, -1.4f}, Vec3{0, 0, -2.0f}, Vec3{1.5f, 0, -1.5f},
                            Vec3{-0.8f, 0, -3.4f}, Vec3{0.9f, 0, -3.3f}})
        setup.zombies.emplace_back("Creatures/Zombie", feet);
    return setup;
}

}  // namespace

void buildHospitalTrial()
{
    using namespace level;
    LevelKit kit("HastaneDeneme", {.sky = "Gok/Kizil",
                                   .fog = {0.12f, 0.14f, 0.13f},
                                   .fogDensity = 0.02f,
                                   .ambientSky = {0.42f, 0.46f, 0.44f},
                                   .ambientEquator = {0.3f, 0.33f, 0.31f},
                                   .ambientGround = {0.12f, 0.13f, 0.12f},
                                   .sun = {0.8f, 0.85f, 0.9f},
                                   .sunIntensity = 0.5f});
    kit.floor({-4, -4}, {44, 40}, 0, Surface::IronPlate);
    // The upper floor, before the lift's doors, clear of its shaft.
    kit.floor({10, 17.7f}, {40, 36}, upper, Surface::IronPlate);
    kit.underlay(300);

    addAlarm();
    Encounter above = kit.encounter("Ust kat", {25, upper, 30}, 8);
    above.enemy("Creatures/Zombie", {22, upper, 31}).enemy("Creatures/Zombie", {28, upper, 32});
    const Lift lift = addLift(liftBase, 0, {.upperFloor = upper});

    // Both parts lie on the straight way from the start to the lift's doors.
    addLiftPart(AsansorAnahtari::ParcaTuru::Anahtar, {25, 0, 22.5f}, lift.elevator);
    addLiftPart(AsansorAnahtari::ParcaTuru::Sigorta, {25, 0, 20.5f}, lift.elevator);
    addLockedWard({33, 0, 24}, -90, fiveZombies());
    addLockedWard({36, upper, 24}, -90, fiveZombies());
    // Two hang at 3.5, a metre under the upper floor's 4.5, and the third at 8.5, 4 m above it.
    for (const Vec3 at : {Vec3{22, 3.5f, 21}, Vec3{30, 3.5f, 26}, Vec3{22, 8.5f, 26}})
        addAlarmBeacon(at);
    const Ref<ArenaKapisi> gate = addArenaGate({25, upper, 34}, 0);
    addArenaSeal({14, upper, 26}, gate);

    addPlayable({.start = {25, 0.05f, 25}, .startYaw = 180, .music = "Muzik/Level1"});
    addObjectiveCompass({liftBase.x, liftBase.z}, {25, upper, 36});
    kit.finish();
}
