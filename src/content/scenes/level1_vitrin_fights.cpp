// Who waits where, what is left for the player after each fight, and the way through.
//
// The fights grow and mix: sleepers in the yard; spiders and walkers, one behind a shield, then
// runners and a spitter, in the hall; dead men who rise at the way into the quarry; spitters on
// ledges and leapers from ambush at the quarry's south post; marksmen, a walker that spits acid and
// a brute on its terrace; a void priest behind spiders, then runners, at the foundry's south post;
// a charging brute with a spitter, then a leaper and a priest, on the casting floor.

#include "campaign/story/dalga_kapisi.h"
#include "campaign/story/kopru_cokusu.h"
#include "campaign/story/zincir_diregi.h"
#include "campaign/story/zincir_kapisi.h"
#include "content/bosses/eye_boss_arena.h"
#include "content/levels/chain_post_site.h"
#include "content/levels/karsilasma.h"
#include "content/levels/level_kit.h"
#include "content/props/campaign_props.h"
#include "content/scenes/level1_vitrin.h"
#include "player/health_system.h"

using namespace level;
using KeyType = DoorAndKeySystem::KeyType;

namespace {

constexpr std::string_view husk = "Creatures/Huskling";
constexpr std::string_view walker = "Creatures/Zombie";
constexpr std::string_view runner = "Creatures/Kosucu";
constexpr std::string_view spitter = "Creatures/EmberWretch";
constexpr std::string_view brute = "Creatures/HuskBrute";
constexpr std::string_view leaper = "Creatures/BoneLeaper";
constexpr std::string_view priest = "Creatures/VoidPriest";
constexpr std::string_view marksman = "Creatures/Nisanci";

// Where the chains are slung over the walls on their way to the gate: each crossing is the two
// edges of the wall's coping, the one that the chain comes from first. The south posts' chains
// cross the corners where a wing's passage meets its wall and the hall's; the north posts' cross
// their wing's wall near the post, hang over the drop between the buildings, and cross the hall's.
constexpr float copingTop = 7.45f;
constexpr float copingEdge = 0.65f;

/// The edges of the coping of a wall that runs along z at `x`, crossed at `z` by a chain from the
/// `side` (−1 west, +1 east). At a `corner` the chain also crosses, northwards, a wall along x at
/// `z`.
std::vector<Vec3> overWall(float x, float z, float side, bool corner = false)
{
    const float along = corner ? copingEdge : 0;
    return {{x + side * copingEdge, copingTop, z - along},
            {x - side * copingEdge, copingTop, z + along}};
}

// The gate's frame stands at z 60.5, 6 m wide, its piers 1.2 m wide and 1.4 m deep, its lintel
// 7.6 m up. Each chain comes over the top of the pier on its own side and drops down the gate's
// face to the hook, so that it crosses the hall high, not at the head height of the hook.
constexpr Vec3 gatePierTop{3.6f, 8.1f, 58.6f};

/// Two wall crossings, in order, and then the gate's pier on their side.
std::vector<Vec3> overWalls(std::vector<Vec3> first, const std::vector<Vec3>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    const float side = first.back().x < 0 ? -1 : 1;
    first.push_back({side * gatePierTop.x, gatePierTop.y, gatePierTop.z});
    return first;
}

/// The gatehouse's door, in front of the arch to the hall, is sealed: its key lies by the crates.
constexpr Vec3 yardDoor{0, 0, -5.3f};
constexpr Vec3 yardKey{-7.5f, 0, -21};

void yard(LevelKit& kit)
{
    Encounter sleepers = kit.encounter("Avlu", {0, 0, -12}, 9);
    sleepers.enemy(walker, {-5, 0, -8}).enemy(walker, {6, 0, -7}, 200);
    kit.supply(Supply::Slug, {9, 0, -14});
    kit.key(KeyType::CobaltSeal, yardKey);
    const Ref<DoorAndKeySystem> door = addDoor(yardDoor, 0, {6, 5}, KeyType::CobaltSeal);
    kit.walk(yardKey);
    kit.walk({0, 0, -14});
    kit.fight({0, 0, -10}, sleepers.cleared());
    kit.interact(yardDoor, [door] { return !door || door->IsOpen(); });
    kit.walk({0, 0, -3});
}

void hall(LevelKit& kit)
{
    Encounter hall = kit.encounter("Salon", {0, 0, 24}, 16);
    hall.ring(husk, {0, 1.5f, 28}, 4, 4)
        .enemy(walker, {-14, 0, 30}, 90)
        .drops(Supply::Slug)
        .enemy(walker, {14, 0, 30}, 270)
        .enemy(walker, {0, 0, 50})
        .shielded()
        .wave()
        .enemy(runner, {-24, 0, 50}, 150)
        .enemy(runner, {24, 0, 50}, 210)
        .enemy(spitter, {0, 1.5f, 30})
        .drops(Supply::Cell);
    // The wings stay barred until the hall has been won.
    for (const float side : {-1.0f, 1.0f})
        addWaveGate({side * 30.5f, 0, 28}, 90, 6, {hall.group()->object()});
    kit.weapon("Grave Bore", {-24, 0, 12});
    kit.supply(Supply::Health, {24, 0, 12});
    kit.supply(Supply::Bore, {-22, 0, 14});
    kit.walk({0, 0, 12});
    kit.fight({0, 0, 14}, hall.cleared());
    kit.walk({-24, 0, 12});
    kit.walk({24, 0, 12});
}

void quarryPosts(LevelKit& kit, const Ref<ZincirKapisi>& gate)
{
    // Two dead men lie either side of the way into the quarry, out of sight of the passage. A slam
    // behind the player as he walks through it puts them there, and they get up as he comes out.
    Encounter dead = kit.encounter("Ocak_Pusu", {-48, 0, 28}, 0);
    dead.ambush()
        .enemy(walker, {-50.5f, 0, 22.5f}, 60)
        .lying()
        .enemy(walker, {-51, 0, 34}, 120)
        .lying();
    kit.ambushZone({-37, 0, 28}, {5, 4, 6}, dead.ambushers());
    kit.walk({-28, 0, 28});
    kit.walk({-50, 0, 28});
    kit.fight({-50, 0, 28}, dead.ambushCleared());

    const Vec3 south{-70, 0, -16};
    Encounter pit = kit.encounter("Ocak_Guney", south + Vec3{0, 0, 12}, 18);
    pit.enemy(spitter, {-82.2f, 3, -2}, 90)
        .drops(Supply::Cell)
        .enemy(spitter, {-56, 3, -17.2f}, 0)
        .drops(Supply::Slug)
        .ring(husk, south + Vec3{0, 0, 10}, 3, 3)
        .ambush()
        .enemy(leaper, {-73, 0, 13}, 140)
        .enemy(leaper, {-58, 0, 14}, 220);
    const Ref<ZincirDiregi> first =
        chainPost(kit, gate, pit,
                  {.base = south,
                   .order = 1,
                   .beacon = {0, 0, -4.5f},
                   .chainOver = overWalls(overWall(-45.5f, 24.5f, -1, true),
                                          overWall(-30.5f, 31.5f, -1, true))});
    kit.supply(Supply::Health, south + Vec3{4, 0, -6});
    kit.supply(Supply::Slug, south + Vec3{-4, 0, -6});
    kit.supply(Supply::Bore, south + Vec3{-6, 0, 4});
    kit.weapon("Ash Repeater", {-88, 3, -4});
    kit.walk({-60, 0, 20});
    breakPost(kit, first, pit, south + Vec3{0, 0, 6});

    const Vec3 north{-74, 4, 108};
    Encounter terrace = kit.encounter("Ocak_Kuzey", north + Vec3{0, 0, -14}, 20);
    terrace.enemy(marksman, {-80, 4, 96})
        .enemy(marksman, {-64, 4, 98})
        .enemy(walker, {-62, 0, 74}, 0)
        .spitsAcid()
        .drops(Supply::Slug)
        .enemy(walker, {-76, 0, 78}, 20)
        .ambush()
        .enemy(brute, north + Vec3{0, 0, 5})
        .drops(Supply::Health);
    const Ref<ZincirDiregi> second =
        chainPost(kit, gate, terrace,
                  {.base = north,
                   .order = 2,
                   .chainOver = overWalls(overWall(-45.5f, 104, -1), overWall(-30.5f, 46, -1))});
    kit.supply(Supply::Cell, {-56, 0, 70});
    kit.supply(Supply::Health, north + Vec3{6, 0, 6});
    kit.supply(Supply::Armor, north + Vec3{-6, 0, 6});
    kit.walk({-62, 0, 44});
    kit.walk({-60, 0, 76});
    kit.walk({-60, 4, 92});
    breakPost(kit, second, terrace, north + Vec3{0, 0, -6});

    kit.walk({-60, 4, 92});
    kit.walk({-60, 0, 76});
    kit.walk({-50, 0, 28});
    kit.walk({0, 1.5f, 28});
}

void foundryPosts(LevelKit& kit, const Ref<ZincirKapisi>& gate)
{
    kit.walk({28, 0, 28});
    kit.walk({50, 0, 28});

    const Vec3 south{70, 0, -16};
    Encounter yard = kit.encounter("Dokumhane_Guney", south + Vec3{0, 0, 12}, 18);
    yard.enemy(priest, south + Vec3{0, 0, -10})
        .drops(Supply::Cell)
        .ring(husk, south + Vec3{0, 0, 8}, 4, 4)
        .ambush()
        .enemy(runner, {56, 0, 20}, 160)
        .enemy(runner, {84, 0, 20}, 200)
        .enemy(runner, {70, 0, 24})
        .drops(Supply::Slug);
    const Ref<ZincirDiregi> third = chainPost(
        kit, gate, yard,
        {.base = south,
         .order = 3,
         .beacon = {0, 0, -4.5f},
         .chainOver = overWalls(overWall(45.5f, 24.5f, 1, true), overWall(30.5f, 31.5f, 1, true))});
    kit.supply(Supply::Slug, {52, 0, 30});
    kit.supply(Supply::Bore, {52, 0, 26});
    kit.supply(Supply::Health, south + Vec3{5, 0, 4});
    kit.supply(Supply::Cell, south + Vec3{-5, 0, 4});
    kit.walk({56, 0, 18});
    breakPost(kit, third, yard, south + Vec3{0, 0, 6});

    // The last post wakes hell: whatever still sleeps comes, and a wave rises in the hall.
    Encounter hell = kit.encounter("Cehennem_Dalgasi", {0, 0, 46}, 0);
    hell.ambush()
        .enemy(runner, {-20, 0, 52}, 150)
        .enemy(runner, {20, 0, 52}, 210)
        .ring(husk, {0, 0, 46}, 5, 3)
        .enemy(spitter, {0, 1.5f, 32})
        .drops(Supply::Health);

    const Vec3 north{76, 3, 108};
    Encounter casting = kit.encounter("Dokumhane_Kuzey", north + Vec3{0, 0, -10}, 20);
    casting.enemy(brute, north + Vec3{-6, 0, 2})
        .charges()
        .drops(Supply::Health)
        .enemy(spitter, {84, 3, 114}, 200)
        .ambush()
        .enemy(leaper, {62, 3, 98}, 120)
        .enemy(priest, north + Vec3{0, 0, 6});
    const Ref<ZincirDiregi> fourth =
        chainPost(kit, gate, casting,
                  {.base = north,
                   .order = 4,
                   .chainOver = overWalls(overWall(45.5f, 100, 1), overWall(30.5f, 46, 1)),
                   .hellWave = hell.ambushers()});
    kit.supply(Supply::Health, north + Vec3{-8, 0, -6});
    kit.supply(Supply::Slug, north + Vec3{8, 0, -6});
    kit.supply(Supply::Armor, {60, 3, 84});
    kit.supply(Supply::Cell, {58, 3, 80});
    kit.supply(Supply::Health, {58, 0, 62});
    kit.walk({54, 0, 50});
    kit.walk({60, 0, 68});
    // A slab spans the gap to the casting floor and gives way under whoever crosses it: after
    // that, the gap is jumped.
    addCollapsingBridge({60, 2.75f, 89}, 0, {3, 0.5f, 6});
    kit.walk({60, 3, 84});
    kit.jump({60, 3, 96});
    breakPost(kit, fourth, casting, north + Vec3{0, 0, -6});

    kit.walk({83, 3, 94});
    kit.walk({83, 0, 68});
    kit.walk({54, 0, 40});
    kit.walk({50, 0, 28});
    kit.fight({0, 0, 40}, hell.ambushCleared());
}

void gateAndBoss(LevelKit& kit, const Ref<ZincirKapisi>& gate)
{
    // South of the checkpoint: a restart there begins with them beaten.
    Encounter passage = kit.encounter("Gecit", {0, 0, 64}, 8);
    passage.enemy(runner, {-3, 0, 62}).enemy(runner, {3, 0, 64}).enemy(walker, {0, 0, 68});
    kit.supply(Supply::Health, {-4, 0, 56});
    kit.supply(Supply::Slug, {4, 0, 56});
    // Stays by the gate until it has risen all the way.
    kit.fight({0, 0, 56}, [gate] { return !gate || gate->TamamenAcik(); });
    kit.fight({0, 0, 66}, passage.cleared());

    kit.checkpoint({0, 0, 80}, {10, 4, 4});
    kit.supply(Supply::Health, {-4, 0, 84});
    kit.supply(Supply::Armor, {4, 0, 84});
    kit.walk({0, 0, 80});

    const Ref<Object> arena = addEyeBossArena({0, 0, 112});
    const Ref<Object> eye = arena->findChild("IronMaw_InfernalGoz");
    const Ref<HealthSystem> boss = eye ? eye->get<HealthSystem>() : Ref<HealthSystem>();
    // The eye takes long to bring down: ammunition and health round the arena's rim, enough for
    // the guns that every player carries, with the pump gun's shells left by the checkpoint.
    constexpr Supply rim[] = {Supply::Slug, Supply::Cell, Supply::Slug, Supply::Health,
                              Supply::Slug, Supply::Cell, Supply::Slug, Supply::Health};
    for (int i = 0; i < countOf(rim); ++i) {
        const float angle = 22.5f + 45.0f * i;
        kit.supply(rim[i], Vec3{0, 0, 112} + euler(0, angle, 0) * Vec3{0, 0, 16});
    }
    kit.supply(Supply::Slug, {-3, 0, 78});
    kit.supply(Supply::Cell, {3, 0, 78});
    kit.supply(Supply::Bore, {0, 0, 76});
    kit.walk({0, 0, 94});
    kit.fight({0, 0, 104}, [boss] { return !boss || boss->IsDead(); });

    addExitPortal({0, 0, 150}, 180);
    kit.walk({0, 0, 147.5f});
}

}  // namespace

namespace vitrin {

void buildFights(LevelKit& kit)
{
    // The gate's HUD button and compass need the HUD: the player is in place by now.
    const Ref<ZincirKapisi> gate = addChainGate({0, 0, 60.5f}, 0, 6);
    // Beyond it lie the passage, the eye's court and the exit, walled off from the wings.
    gate->muhurluAlan = Bounds::between({-25, -5, 61}, {25, 20, 157});
    yard(kit);
    hall(kit);
    quarryPosts(kit, gate);
    foundryPosts(kit, gate);
    gateAndBoss(kit, gate);
    kit.secret({85, 4.5f, 41});
}

}  // namespace vitrin
