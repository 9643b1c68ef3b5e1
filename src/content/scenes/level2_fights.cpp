// Who waits where, what is left for the player after each fight, and the way through.
//
// The fights grow and mix the hospital's dead: walkers in the lobby, then runners; patients who
// rise from their stretchers round the triage hall's nurses' station, behind a shield bearer, and
// runners with an acid spitter after them; dead men lying in the service corridor; a charger and a
// spitter among the plant room's generators, where the fuse lies; the lift hall's guards.
// Upstairs: a charger down the long corridor, walkers, a runner and a spitter along it, patients in
// intensive care, and the theatre's guards round the arena key, with runners coming up behind.

#include "campaign/chapter1_2/asansor_anahtari.h"
#include "campaign/chapter1_2/elevator.h"
#include "campaign/chapter1_2/kilitli_oda.h"
#include "campaign/chapter1_2/zombi_boss_ai.h"
#include "campaign/story/bolge_uyandirici.h"
#include "content/bosses/mutant.h"
#include "content/kit/shapes.h"
#include "content/levels/alarm.h"
#include "content/levels/arena_gate.h"
#include "content/levels/elevator.h"
#include "content/levels/karsilasma.h"
#include "content/levels/level_interior.h"
#include "content/levels/level_kit.h"
#include "content/levels/locked_ward.h"
#include "content/levels/objective_compass.h"
#include "content/props/campaign_props.h"
#include "content/scenes/level2.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shapes.h"
#include "player/health_system.h"

using namespace level;
using hastane::groundFloor;
using hastane::upperFloor;

namespace {

constexpr std::string_view walker = "Creatures/Zombie";
constexpr std::string_view runner = "Creatures/Kosucu";

/// A charger stands a head taller and broader than the walkers round it.
constexpr float chargerBulk = 1.3f;

/// The lift stands in the lift hall, its doors facing south towards the way in.
constexpr Vec3 liftBase{25, groundFloor, 15.5f};
constexpr float liftYaw = 180;
/// What the objective compass leads to last: the exit portal beyond the mutant, half a metre
/// over the floor that it stands on.
constexpr Vec3 exitPoint{-8, upperFloor + 0.5f, 33};

Vec3 g(float x, float z)
{
    return {x, groundFloor, z};
}

Vec3 u(float x, float z)
{
    return {x, upperFloor, z};
}

Ref<Object> lastOf(const Encounter& encounter)
{
    const Ref<Karsilasma> group = encounter.group();
    if (!group->pusu.empty() && (group->dalgalar.empty() || group->dalgalar.back().empty()))
        return group->pusu.back();
    return group->dalgalar.back().back();
}

Ref<BolgeUyandirici> sleepOf(const Encounter& encounter)
{
    return encounter.group()->object()->getInChildren<BolgeUyandirici>(Search::IncludeInactive);
}

/// True once every zombie let out of the wards is dead or gone.
std::function<bool()> wardsCleared(std::vector<Ref<KilitliOda>> wards)
{
    return [wards] {
        return std::ranges::all_of(wards, [](const Ref<KilitliOda>& ward) {
            return !ward || std::ranges::all_of(ward->zombiler, [](const Ref<Object>& zombie) {
                const Ref<HealthSystem> health =
                    zombie ? zombie->get<HealthSystem>() : Ref<HealthSystem>();
                return !health || health->IsDead();
            });
        });
    };
}

/// A ward of `count`, walkers with `runners` among them, standing about the room.
WardSetup ward(int count, int runners)
{
    // The level has built each ward's room already: only its door and its zombies go in.
    WardSetup setup{.room = false};
    constexpr Vec3 spots[] = {
        {-1.6f, 0, -1.4f}, {1.6f, 0, -1.4f}, {-0.9f, 0, -3.4f}, {0.9f, 0, -3.4f}, {0, 0, -1.8f}};
    for (int i = 0; i < count; ++i)
        setup.zombies.emplace_back(i < runners ? runner : walker, spots[i]);
    return setup;
}

/// A walker grown into a charger: bigger, so that its role reads from afar.
Encounter& charger(Encounter& encounter, Vec3 feet, float yaw)
{
    encounter.enemy(walker, feet, yaw).charges();
    lastOf(encounter)->setLocalScale(chargerBulk);
    return encounter;
}

/// A walker that spits acid, hunched under the swollen, glowing sac on its back.
Encounter& spitter(Encounter& encounter, Vec3 feet, float yaw)
{
    encounter.enemy(walker, feet, yaw).spitsAcid();
    const Ref<Object> enemy = lastOf(encounter);
    const Ref<Object> chest = enemy->findInTree("Chest");
    if (!chest)
        return encounter;
    static const Shared<Mesh> sac = (kit::ball({0.26f, 0.3f, 0.22f}, 8)
                                         .at(0, 0.02f, -0.2f)
                                         .painted({Color::hex(0x9aff40), 1.4f}) +
                                     kit::ball({0.13f, 0.12f, 0.12f}, 6)
                                         .at(0.12f, 0.2f, -0.18f)
                                         .painted({Color::hex(0xc8ff60), 1.8f}))
                                        .weathered()
                                        .mesh("AsitKesesi");
    createModel(sac, "AsitKesesi", chest, Material::lit());
    return encounter;
}

/// A patient lying on a stretcher, who gets up when the player comes close.
Encounter& patient(LevelKit& kit, Encounter& encounter, Vec3 feet, float yaw)
{
    // The body lies along the way it faces, from its feet: the stretcher is under its middle.
    furniture(kit, Furniture::Stretcher, feet + euler(0, yaw, 0) * Vec3{0, 0, 0.85f}, yaw);
    return encounter.enemy(walker, feet, yaw).onStretcher();
}

void lobby(LevelKit& kit)
{
    Encounter lobby = kit.encounter("Lobi", g(0, -18), 8);
    lobby.enemy(walker, g(-3, -18.5f), 170)
        .enemy(walker, g(4.5f, -17.5f), 200)
        .enemy(walker, g(-8, -17), 150)
        .drops(Supply::Slug)
        .wave()
        .enemy(runner, g(-2, -12), 180)
        .enemy(runner, g(3, -11), 190);
    kit.weapon("Grave Bore", g(10.5f, -38));
    kit.supply(Supply::Bore, g(12, -38));
    kit.supply(Supply::Slug, g(-11.5f, -20));
    kit.walk(g(0, -28));
    kit.fight(g(0, -24), lobby.cleared());
}

/// The hidden pharmacy behind the lobby's folding screen: the secret, with armour and health.
void pharmacy(LevelKit& kit)
{
    kit.secret(g(-19, -36.6f));
    kit.supply(Supply::Armor, g(-21, -32));
    kit.supply(Supply::Health, g(-17, -34));
}

void triage(LevelKit& kit, const Lift& lift)
{
    Encounter ward = kit.encounter("Triyaj", g(-6, -2), 11);
    patient(kit, ward, g(-18, -9), 0);
    patient(kit, ward, g(5, -7), 20);
    patient(kit, ward, g(-3, -11.5f), 80);
    ward.enemy(walker, g(-16, 2), 120).enemy(walker, g(0, 8), 180).shielded();
    ward.wave().enemy(runner, g(-21, 11), 150).enemy(runner, g(8, 11), 210).drops(Supply::Health);
    spitter(ward, g(-6, 12.8f), 180).drops(Supply::Cell);

    // Behind the nurses' station: they wake when the cabin key is taken from its desk.
    Encounter trap = kit.encounter("Triyaj_Tuzak", g(-6, 12), 0);
    trap.enemy(walker, g(-12, 12.6f), 160).enemy(walker, g(0.5f, 12.6f), 200);
    addLiftPart(AsansorAnahtari::ParcaTuru::Anahtar, g(-6, 7.2f), lift.elevator, sleepOf(trap));

    kit.supply(Supply::Health, g(-24, -1));
    kit.supply(Supply::Cell, g(12, 4.5f));
    kit.supply(Supply::Slug, g(-1, 6));
    // Past the stretchers, so that every patient gets up.
    kit.walk(g(0, -14));
    kit.walk(g(-1, -8));
    kit.fight(g(2, -5), ward.cleared());
    kit.walk(g(-14, -6));
    kit.fight(g(-8, -2), ward.cleared());
    // The key lies in plain sight on the nurses' station: whoever takes it wakes the trap.
    kit.fight(g(-6, 1), trap.cleared());
}

void serviceWing(LevelKit& kit, const Lift& lift)
{
    // Two dead men lie along the service corridor; the slam of the door puts them there.
    Encounter dead = kit.encounter("Servis_Pusu", g(-31, 6), 0);
    dead.ambush()
        .enemy(walker, g(-33.5f, 6), 100)
        .lying()
        .enemy(walker, g(-28.5f, 10.5f), 250)
        .lying();
    kit.ambushZone(g(-28, 0), {3, 3, 4}, dead.ambushers());
    kit.walk(g(-22, 0));
    kit.walk(g(-30, 0));
    kit.walk(g(-31, 5));
    kit.fight(g(-31, 8), dead.ambushCleared());

    // The plant room: the fuse lies by the switchboard, and the charger has the run of the room.
    Encounter plant = kit.encounter("Santral", g(-25, 24), 9);
    charger(plant, g(-18.5f, 30.5f), 200).drops(Supply::Health);
    spitter(plant, g(-15.5f, 26), 220);
    plant.enemy(walker, g(-29, 21), 160).enemy(walker, g(-20.5f, 17.5f), 220);
    plant.wave()
        .enemy(runner, g(-34, 24), 120)
        .enemy(runner, g(-16, 23), 240)
        .enemy(walker, g(-27, 32.2f), 180)
        .shielded()
        .drops(Supply::Slug);
    // The fuse lies by the switchboard; taking it wakes what waits in the dark behind the
    // generators. No compass points here: the bolts on the walls do.
    Encounter trap = kit.encounter("Santral_Tuzak", g(-33, 28), 0);
    trap.enemy(walker, g(-34.5f, 30), 120).enemy(runner, g(-33.5f, 25.5f), 90);
    addLiftPart(AsansorAnahtari::ParcaTuru::Sigorta, g(-19, 31.4f), lift.elevator, sleepOf(trap));
    kit.weapon("Ash Repeater", g(-16, 20));
    kit.supply(Supply::Health, g(-34.5f, 20));
    kit.supply(Supply::Armor, g(-15.5f, 32.5f));
    kit.supply(Supply::Slug, g(-30, 33));
    kit.walk(g(-31, 13));
    kit.fight(g(-29, 17), plant.cleared());
    // By the switchboard, where the fuse lies to be seen and taken.
    kit.fight(g(-22, 30.5f), trap.cleared());
    kit.walk(g(-31, 13));
    kit.walk(g(-31, 0));
    kit.walk(g(-22, 0));
}

void liftHall(LevelKit& kit, const std::vector<Ref<KilitliOda>>& wards)
{
    Encounter hall = kit.encounter("Asansor_Holu", g(25, 9), 9);
    hall.enemy(walker, g(20, 20), 160).enemy(walker, g(30, 19), 200);
    hall.enemy(walker, g(29.5f, 10.5f), 230).shielded();
    kit.supply(Supply::Health, g(32.5f, 22.5f));
    kit.supply(Supply::Slug, g(15.5f, 10.5f));
    kit.supply(Supply::Cell, g(32.5f, 9.5f));
    kit.supply(Supply::Armor, g(15.5f, 22.5f));
    kit.walk(g(0, 0));
    kit.walk(g(12, 4));
    kit.walk(g(17, 4));
    kit.walk(g(17, 10));
    kit.fight(g(20, 11), hall.cleared());
    // Before the lift, where its slots show their red lamps: the key and the fuse go in, the
    // power comes back, the alarm sounds and the wards open. Then the lift, upstairs.
    kit.fight(g(25, 10), wardsCleared(wards));
}

/// Upstairs. Every enemy here hangs under `upper`, which the lift keeps asleep until it has
/// climbed; each group also sleeps in its own wake zone.
void upstairs(LevelKit& kit, const Ref<Object>& upper, const std::vector<Ref<KilitliOda>>& wards)
{
    Encounter landing = kit.encounter("Ust_Sahanlik", u(27, 4), 8);
    charger(landing, u(30, 4), 270);
    landing.enemy(walker, u(24, 2), 300);

    Encounter corridor = kit.encounter("Ust_Koridor", u(-4, 4), 9);
    corridor.enemy(walker, u(2, 3), 90).enemy(walker, u(-6, 5.5f), 90).enemy(runner, u(-14, 4), 90);
    spitter(corridor, u(-22, 5.5f), 90).drops(Supply::Cell);
    corridor.wave().enemy(runner, u(-3, -4), 0).enemy(runner, u(3, -4), 0);

    Encounter care = kit.encounter("Yogun_Bakim", u(0, -6), 5);
    patient(kit, care, u(-7.5f, -5.5f), 90);
    patient(kit, care, u(7.5f, -4.8f), -90);
    care.enemy(walker, u(0, -10.6f), 0).shielded();

    Encounter theatre = kit.encounter("Ameliyathane", u(-31, 6), 8);
    theatre.enemy(walker, u(-33, 13), 180).enemy(walker, u(-29, -2), 0);
    spitter(theatre, u(-34, 18), 160);
    // A patient, not a dead man on the floor: one lying here would rise at the player passing in
    // the corridor under it.
    patient(kit, theatre, u(-28.5f, 7.5f), 0);
    theatre.wave()
        .enemy(runner, u(-18, 6), 270)
        .enemy(runner, u(-21, 2), 270)
        .drops(Supply::Health);

    for (const Encounter* group : {&landing, &corridor, &care, &theatre})
        group->group()->object()->setParent(upper);

    kit.supply(Supply::Health, u(32, 2));
    kit.supply(Supply::Armor, u(31.5f, 12));
    kit.supply(Supply::Health, u(18.5f, 12));
    kit.supply(Supply::Slug, u(12, 6.5f));
    kit.supply(Supply::Health, u(-8.5f, -1.5f));
    kit.supply(Supply::Armor, u(8.5f, -1.5f));
    kit.supply(Supply::Cell, u(-33, -7));
    kit.supply(Supply::Health, u(-35, 2));
    kit.supply(Supply::Armor, u(-27.5f, -6));

    // The wards' zombies wait at the doors: they are fought from the cabin, one doorway wide,
    // and then the bot steps straight out, the cabin's floor having come up off the mesh.
    kit.fight(u(25, 15), wardsCleared(wards));
    kit.jump(u(25, 11));
    kit.fight(u(22, 9), wardsCleared(wards));
    kit.walk(u(17, 5));
    kit.fight(u(20, 4), landing.cleared());
    kit.fight(u(4, 4), corridor.cleared());
    kit.walk(u(0, 1));
    kit.walk(u(-4.5f, -4));
    kit.fight(u(0, -4), care.cleared());
    kit.walk(u(4.5f, -3.5f));
    kit.fight(u(0, -4), care.cleared());
    kit.walk(u(0, 3));
    kit.walk(u(-24, 4));
    // The seal lies on the operating table, in sight of the theatre's fight.
    kit.fight(u(-30, 4), theatre.cleared());
}

/// The seal on the theatre's table, the checkpoint before the gate, and the atrium with the mutant
/// and the exit beyond it.
void atrium(LevelKit& kit)
{
    const Ref<ArenaKapisi> gate = addArenaGate(u(-8, 8), 0);
    addArenaSeal(u(-29.4f, 11.6f), gate);

    pastTheAlarm(kit.checkpoint(u(-8, 3.5f), {6, 3, 4}));
    kit.supply(Supply::Health, u(-12.5f, 2));
    kit.supply(Supply::Armor, u(-3.5f, 2));
    kit.supply(Supply::Slug, u(-14, 6.8f));
    kit.walk(u(-8, 4));

    // Round the atrium's rim, for the long fight.
    constexpr struct {
        float x, z;
        Supply supply;
    } rim[] = {{-24, 10, Supply::Health}, {8, 10, Supply::Slug},   {-24, 40, Supply::Slug},
               {8, 40, Supply::Health},   {-24, 25, Supply::Cell}, {8, 25, Supply::Cell},
               {-16, 40, Supply::Slug},   {0, 40, Supply::Cell},   {-16, 10, Supply::Cell},
               {0, 10, Supply::Slug},     {-24, 33, Supply::Bore}, {8, 17, Supply::Bore}};
    for (const auto& at : rim)
        kit.supply(at.supply, u(at.x, at.z));

    // "H A S T A   S I F I R" waits in the middle, over 13 m from the gate and from every room
    // round the atrium. Its death opens the gate and ends the level; the portal behind it is the
    // way out that the compass shows.
    const Ref<Object> mutant = addMutantBoss(u(-8, 24), 180);
    const Ref<ZombiBossAI> boss = mutant->get<ZombiBossAI>();
    boss->arenaKapisi = gate;
    addExitPortal(u(exitPoint.x, exitPoint.z), 180, false);
    const Ref<HealthSystem> life = mutant->get<HealthSystem>();
    kit.walk(u(-8, 12));
    kit.fight(u(-8, 16), [life] { return !life || life->IsDead(); });
}

}  // namespace

namespace hastane {

void buildFights(LevelKit& kit)
{
    addAlarm();
    // The lift keeps the upper floor asleep until it has climbed.
    const Ref<Object> upper = Object::create("UstKatZombileri");
    const Lift lift = addLift(liftBase, liftYaw,
                              {.upperFloor = upperFloor - groundFloor, .upperFloorEnemies = upper});
    const std::vector<Ref<KilitliOda>> groundWards{
        addLockedWard(g(18, 24), 180, ward(5, 1)),
        addLockedWard(g(30, 24), 180, ward(5, 2)),
    };
    const std::vector<Ref<KilitliOda>> upperWards{
        // Released while the player is still below, these wait for the lift upstairs: three each.
        addLockedWard(u(-18, 0), 0, ward(3, 0)),
        addLockedWard(u(20, 0), 0, ward(3, 0)),
    };
    for (const Vec3 at :
         {Vec3{0, 3.8f, -28}, Vec3{-6, 3.8f, 0}, Vec3{20, 3.8f, 20}, Vec3{30, 3.8f, 12},
          Vec3{-31, 3.8f, 5}, Vec3{-25, 3.8f, 30}, Vec3{17, 3.8f, -8}, Vec3{20, 8.3f, 20},
          Vec3{-8, 8.3f, 4}, Vec3{10, 8.3f, 4}, Vec3{-31, 8.3f, 5}})
        addAlarmBeacon(at);
    addObjectiveCompass({liftBase.x, liftBase.z}, exitPoint);

    lobby(kit);
    pharmacy(kit);
    triage(kit, lift);
    serviceWing(kit, lift);
    liftHall(kit, groundWards);
    upstairs(kit, upper, upperWards);
    atrium(kit);
}

}  // namespace hastane
