/// A whole frame of a horde: every figure blends two clips on 24 bones, moves its collider and asks
/// for its neighbours. The aims are 0.8 ms for 175, five times that for 700, and no allocation.
#include "benchmarks/allocations.h"
#include "content/kit/kit.h"
#include "platform/physics/physics.h"
#include "platform/scene/frame.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float frameLength = 1.0f / 60;
constexpr float spacing = 1.5f;
constexpr int boneCount = 24;

class Wanderer : public Component {
public:
    Ref<Animator> animator;
    float heading = 0;
    int neighbours = 0;

private:
    void onUpdate() override
    {
        constexpr float speed = 2;
        // Turning 120 degrees a second at speed 2 closes a circle of radius 0.95 or so every three
        // seconds, so each figure stays near its place and the crowd keeps its density.
        heading += 120 * clocks::delta();
        object()->setLocalPose(position() + forward() * speed * clocks::delta(),
                               euler(0, heading, 0));
        animator->setFloat("Speed", speed, 0.12f);

        // The array is on the stack, so the query needs no heap for its results, and it caps the
        // count at 16.
        std::array<Ref<Collider>, 16> buffer;
        neighbours = countOf(physics::overlapSphere(position() + axis::up, 1.2f, buffer,
                                                    layers::only(layers::enemy)));
    }
};

kit::Rig tailedBiped()
{
    kit::Rig rig = kit::biped();
    // Each pass hangs a bone on the one before: HipsTail on Hips, then HipsTailTail on HipsTail,
    // until the rig has 24.
    for (std::string last = "Hips"; countOf(rig.bones()) < boneCount; last += "Tail")
        rig.bone(last + "Tail", last, rig[last] + axis::back * 0.1f);
    return rig;
}

Ref<Object> figureTemplate()
{
    const kit::Rig rig = tailedBiped();
    kit::Pose sway;
    for (const kit::Rig::Bone& bone : rig.bones())
        sway = sway + kit::Pose{{bone.name, {5, 5, 0}}};
    const auto swaying = [&](float phase) { return sway * kit::wave(phase); };
    const auto idle = kit::clip(rig, "Idle", 2, swaying, {.loops = true});
    const auto walk = kit::walk(rig, "Walk", {.body = swaying});
    // The figures' speed of 2 lies between the keys 0 and 2.6, so both clips stay in the blend
    // once the damped value has settled.
    const auto graph =
        AnimationGraph::create({{.blendBy = "Speed", .blend = {{0, idle}, {2.6f, walk}}}});

    const Ref<Object> root = Object::createTemplate("Figure");
    root->setLayer(layers::enemy);
    root->add<CapsuleCollider>()->setCenter(axis::up);
    const auto mesh = rig.skin(kit::ball({0.3f, 0.9f, 0.2f}).at(0, 0.9f, 0), "Body");
    const Ref<Object> model = rig.figure("Model", root, mesh, Material::lit(), graph);
    root->add<Wanderer>()->animator = model->get<Animator>();
    return root;
}

void crowd(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // The grid is as near square as it gets: 175 figures give 14 columns, so figure 15 stands in
    // column 1 of row 1, at (1.5, 0, 1.5).
    const int columns = ceilToInt(std::sqrt(static_cast<float>(count)));
    const Ref<Object> original = figureTemplate();
    const Ref<Object> horde = Object::create("Horde");
    // The fixed seed gives the same headings in each run, so timings can be compared.
    Random random(1);
    for (int i = 0; i < count; ++i) {
        const Vec3 place = Vec3(i % columns, 0, i / columns) * spacing;
        clone(original, place, {}, horde)->get<Wanderer>()->heading = random.range(0, 360);
    }
    // These 400 frames, over six seconds of play, let buffers grow and the damped speed settle
    // before allocations are counted.
    for (int warmUp = 0; warmUp < 400; ++warmUp)
        frame::step(frameLength);

    const std::size_t before = allocationCount();
    for ([[maybe_unused]] auto iteration : state)
        frame::step(frameLength);
    const std::size_t allocations = allocationCount() - before;
    // This is the total over the whole run, not a mean per frame, so a single stray allocation
    // still shows.
    state.counters["allocations"] = static_cast<double>(allocations);

    double neighbours = 0;
    for (const Ref<Wanderer>& wanderer : horde->getAllInChildren<Wanderer>())
        neighbours += wanderer->neighbours;
    state.counters["overlapsEach"] = neighbours / count;
    // The next argument runs in the same process and must not find this horde in the scene.
    destroyNow(horde);
    destroyNow(original);
}

}  // namespace

BENCHMARK(crowd)->Arg(175)->Arg(700)->Unit(benchmark::kMillisecond);
