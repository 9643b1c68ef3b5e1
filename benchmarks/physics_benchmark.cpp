/*
 * Times three physics and navigation tasks on the same hilly level: a moving crowd that queries
 * its surroundings, a character controller walking, and a navigation bake. Each benchmark builds
 * its level before the timed loop, and the level's destructor empties the scene for the next.
 */
#include "../tests/support/scenery.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"

#include <benchmark/benchmark.h>

namespace {

/// Hills 150 m wide with 400 pillars, for as long as it lives.
struct Level {
    Level()
    {
        addHills(150);
        for (int row = 0; row < 20; ++row) {
            for (int column = 0; column < 20; ++column)
                addBlock({7 * column - 66, 2, 7 * row - 66}, {1.5f, 8, 1.5f}, euler(0, 20, 0));
        }
    }

    // Destroys every root object, not just the level's own, so what a benchmark adds to the scene
    // goes too.
    ~Level()
    {
        for (const Ref<Object>& root : rootObjects())
            destroyNow(root);
    }
};

Vec3 onHills(Vec3 point)
{
    return withY(point, hillHeight(point.x, point.z));
}

/// Each member moves, then looks for its neighbours.
void CrowdWithAnOverlapEach(benchmark::State& state)
{
    const Level level;
    std::vector<Ref<Object>> crowd;
    for (int i = 0; i < state.range(); ++i) {
        crowd.push_back(addColliderAt<CapsuleCollider>(Vec3(0))->object());
        // The radius grows with the square root of i, which keeps the crowd evenly dense: 3.3 for
        // the first, about 14.9 for the 175th and 29.3 for the 700th.
        crowd.back()->setPosition(
            onCircle(2.4f * static_cast<float>(i), 1.1f * std::sqrt(i + 9.0f)));
    }
    std::array<Ref<Collider>, 8> neighbours;
    const Quat turn = euler(0, 0.3f, 0);
    for (auto _ : state) {
        for (const Ref<Object>& member : crowd) {
            // The height is taken afresh from the hills, so the step up added below doesn't pile
            // up from frame to frame.
            const Vec3 feet = onHills(turn * member->position());
            member->setPosition(feet + axis::up);
            benchmark::DoNotOptimize(physics::overlapSphere(feet, 1.4f, neighbours));
        }
    }
}
BENCHMARK(CrowdWithAnOverlapEach)->Arg(175)->Arg(700)->Unit(benchmark::kMillisecond);

void CharacterMove(benchmark::State& state)
{
    const Level level;
    const Ref<CharacterController> character = addColliderAt<CharacterController>({0, 3, 0});
    float heading = 0;
    // The direction turns a little with each move, so the character circles instead of leaving the
    // level, and the small downward part presses it to the ground.
    for (auto _ : state)
        character->move(withY(onCircle(heading += 0.02f, 0.13f), -0.1f));
}
BENCHMARK(CharacterMove)->Unit(benchmark::kMicrosecond);

void NavigationBake(benchmark::State& state)
{
    const Level level;
    const Ref<NavSurface> surface = Object::create("Navigation")->add<NavSurface>();
    for (auto _ : state)
        surface->bake();
}
// Counts the CPU time of the whole process, so work done on other threads is included.
BENCHMARK(NavigationBake)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
