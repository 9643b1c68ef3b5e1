// Who waits where, what is left for the player after each fight, and the way through.
//
// The fights grow and mix: sleepers in the yard; spiders and walkers, then runners and a spitter,
// in the hall; spitters on ledges and leapers from ambush at the quarry's south post; marksmen and
// a brute on its terrace; a void priest behind spiders, then runners, at the foundry's south post;
// a brute with a spitter, then a leaper and a priest, on the casting floor.

#include "content/levels/level_kit.h"
#include "content/scenes/level1_vitrin.h"

using namespace level;

namespace {

constexpr std::string_view husk = "Creatures/Huskling";
constexpr std::string_view walker = "Creatures/Zombie";
constexpr std::string_view runner = "Creatures/Kosucu";
constexpr std::string_view spitter = "Creatures/EmberWretch";
constexpr std::string_view brute = "Creatures/HuskBrute";
constexpr std::string_view leaper = "Creatures/BoneLeaper";
constexpr std::string_view priest = "Creatures/VoidPriest";
constexpr std::string_view marksman = "Creatures/Nisanci";

/// Where a chain post stands: its plinth, spikes and chains, the landmark of a wing's end.
void chainPostSite(LevelKit& kit, Vec3 base)
{
    kit.block(base, {4, 0.6f, 4}, Surface::Basalt);
    kit.pillar(base + axis::up * 0.6f, 7, Surface::IronPlate, 1.3f);
    kit.block(base + axis::up * 7.6f, {0.9f, 0.9f, 0.9f}, Surface::Ember, 45);
    kit.prop(Prop::ChainPile, base + Vec3{2.6f, 0, 1});
    kit.prop(Prop::Spikes, base + Vec3{-2.8f, 0, -1.5f});
    kit.prop(Prop::Spikes, base + Vec3{2.4f, 0, -2.6f}, 70);
    kit.lamp(base + Vec3{-3.5f, 0, 3.5f}, {1, 0.35f, 0.1f});
}

void yard(LevelKit& kit)
{
    Encounter sleepers = kit.encounter("Avlu", {0, 0, -12}, 9);
    sleepers.enemy(walker, {-5, 0, -8}).enemy(walker, {6, 0, -7}, 200);
    kit.supply(Supply::Slug, {9, 0, -14});
    kit.walk({0, 0, -14});
    kit.fight({0, 0, -10}, sleepers.cleared());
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
        .wave()
        .enemy(runner, {-24, 0, 50}, 150)
        .enemy(runner, {24, 0, 50}, 210)
        .enemy(spitter, {0, 1.5f, 30})
        .drops(Supply::Cell);
    kit.weapon("Grave Bore", {-24, 0, 12});
    kit.supply(Supply::Health, {24, 0, 12});
    kit.supply(Supply::Bore, {-22, 0, 14});
    kit.walk({0, 0, 12});
    kit.fight({0, 0, 14}, hall.cleared());
    kit.walk({-24, 0, 12});
    kit.walk({24, 0, 12});
}

void quarryPosts(LevelKit& kit)
{
    kit.walk({-28, 0, 28});
    kit.walk({-50, 0, 28});

    const Vec3 south{-70, 0, -16};
    chainPostSite(kit, south);
    Encounter pit = kit.encounter("Ocak_Guney", south + Vec3{0, 0, 12}, 18);
    pit.enemy(spitter, {-86, 3, -2}, 90)
        .drops(Supply::Cell)
        .enemy(spitter, {-56, 3, -20}, 270)
        .drops(Supply::Slug)
        .ring(husk, south + Vec3{0, 0, 10}, 3, 3)
        .wave()
        .enemy(leaper, {-82, 0, 20}, 140)
        .enemy(leaper, {-58, 0, 14}, 220);
    kit.supply(Supply::Health, south + Vec3{4, 0, -6});
    kit.supply(Supply::Slug, south + Vec3{-4, 0, -6});
    kit.supply(Supply::Bore, south + Vec3{-6, 0, 4});
    kit.weapon("Ash Repeater", {-88, 3, -4});
    kit.walk({-60, 0, 20});
    kit.fight(south + Vec3{0, 0, 8}, pit.cleared());
    kit.walk(south + Vec3{0, 0, 3.2f});

    const Vec3 north{-74, 4, 108};
    chainPostSite(kit, north);
    Encounter terrace = kit.encounter("Ocak_Kuzey", north + Vec3{0, 0, -14}, 20);
    terrace.enemy(marksman, {-80, 4, 96})
        .enemy(marksman, {-64, 4, 98})
        .enemy(walker, {-62, 0, 74}, 0)
        .drops(Supply::Slug)
        .enemy(walker, {-76, 0, 78}, 20)
        .wave()
        .enemy(brute, north + Vec3{0, 0, 4})
        .drops(Supply::Health);
    kit.supply(Supply::Cell, {-56, 0, 70});
    kit.supply(Supply::Health, north + Vec3{6, 0, 6});
    kit.supply(Supply::Armor, north + Vec3{-6, 0, 6});
    kit.walk({-62, 0, 44});
    kit.walk({-60, 0, 76});
    kit.walk({-60, 4, 92});
    kit.fight(north + Vec3{0, 0, -8}, terrace.cleared());
    kit.walk(north + Vec3{0, 0, -3.2f});

    kit.walk({-60, 4, 92});
    kit.walk({-60, 0, 76});
    kit.walk({-50, 0, 28});
    kit.walk({0, 1.5f, 28});
}

void foundryPosts(LevelKit& kit)
{
    kit.walk({28, 0, 28});
    kit.walk({50, 0, 28});

    const Vec3 south{70, 0, -16};
    chainPostSite(kit, south);
    Encounter yard = kit.encounter("Dokumhane_Guney", south + Vec3{0, 0, 12}, 18);
    yard.enemy(priest, south + Vec3{0, 0, -10})
        .drops(Supply::Cell)
        .ring(husk, south + Vec3{0, 0, 8}, 4, 4)
        .wave()
        .enemy(runner, {56, 0, 20}, 160)
        .enemy(runner, {84, 0, 20}, 200)
        .enemy(runner, {70, 0, 24})
        .drops(Supply::Slug);
    kit.supply(Supply::Slug, {52, 0, 30});
    kit.supply(Supply::Bore, {52, 0, 26});
    kit.supply(Supply::Health, south + Vec3{5, 0, 4});
    kit.supply(Supply::Cell, south + Vec3{-5, 0, 4});
    kit.walk({56, 0, 18});
    kit.fight(south + Vec3{0, 0, 10}, yard.cleared());
    kit.walk(south + Vec3{0, 0, 3.2f});

    const Vec3 north{76, 3, 108};
    chainPostSite(kit, north);
    Encounter casting = kit.encounter("Dokumhane_Kuzey", north + Vec3{0, 0, -10}, 20);
    casting.enemy(brute, north + Vec3{-6, 0, 2})
        .drops(Supply::Health)
        .enemy(spitter, {84, 3, 114}, 200)
        .wave()
        .enemy(leaper, {62, 3, 98}, 120)
        .enemy(priest, north + Vec3{0, 0, 6});
    kit.supply(Supply::Health, north + Vec3{-8, 0, -6});
    kit.supply(Supply::Slug, north + Vec3{8, 0, -6});
    kit.supply(Supply::Armor, {60, 3, 84});
    kit.supply(Supply::Cell, {58, 3, 80});
    kit.supply(Supply::Health, {58, 0, 62});
    kit.walk({54, 0, 50});
    kit.walk({60, 0, 68});
    kit.walk({60, 3, 84});
    kit.jump({60, 3, 96});
    kit.fight(north + Vec3{0, 0, -8}, casting.cleared());
    kit.walk(north + Vec3{0, 0, -3.2f});

    kit.walk({83, 3, 94});
    kit.walk({83, 0, 68});
    kit.walk({54, 0, 40});
    kit.walk({50, 0, 28});
    kit.walk({0, 0, 40});
}

void gateAndBoss(LevelKit& kit)
{
    Encounter passage = kit.encounter("Gecit", {0, 0, 66}, 10);
    passage.enemy(runner, {-3, 0, 76}).enemy(runner, {3, 0, 78}).enemy(walker, {0, 0, 84});
    kit.supply(Supply::Health, {-4, 0, 56});
    kit.supply(Supply::Slug, {4, 0, 56});
    kit.walk({0, 0, 56});
    kit.fight({0, 0, 64}, passage.cleared());

    kit.checkpoint({0, 0, 80}, {10, 4, 4});
    kit.supply(Supply::Health, {-4, 0, 84});
    kit.supply(Supply::Armor, {4, 0, 84});
    kit.walk({0, 0, 80});
    kit.walk({0, 0, 90});
    kit.walk({0, 0, 134});

    kit.exit({0, 0, 151}, {6, 5, 3});
    kit.walk({0, 0, 151});
}

}  // namespace

namespace vitrin {

void buildFights(LevelKit& kit)
{
    yard(kit);
    hall(kit);
    quarryPosts(kit);
    foundryPosts(kit);
    gateAndBoss(kit);
    kit.secret({88.5f, 4.5f, 41});
}

}  // namespace vitrin
