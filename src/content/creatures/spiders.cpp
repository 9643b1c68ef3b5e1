/// Spiders: six legs to walk on and two to strike with.
#include "content/creatures/anatomy.h"
#include "content/creatures/figure.h"

namespace creatures {

using namespace kit;

namespace {

constexpr Color husk = Color::hex(0x8e9a82);
constexpr Color pitch = Color::hex(0x302a36);
constexpr Color rust = Color::hex(0x8a2a0c);
constexpr Color amber = Color::hex(0xa85a18);
const Paint bloodLight{Color::hex(0xff2010), 3};

// Shared by the rig, the leg mesh and the gait, so that the bone names they build agree. Changing
// it also changes how many feet stand in each half of the step.
constexpr int legPairs = 3;
constexpr Vec3 thorax(0, 0.62f, 0.1f);

// Pairs count from 0 in the loops but from 1 in the bone names: "Leg" with pair 0 is "Leg1.R".
// Rig, mesh and gait all look bones up through this, so the format can change here alone.
std::string rightOf(std::string_view part, int pair)
{
    return fmt::format("{}{}.R", part, pair + 1);
}

// Lays out the right side, and pair() supplies the left. Knee height is the one thing that differs
// between the spiders' skeletons; the feet stay where they are.
Rig spiderRig(float kneeHeight)
{
    Rig rig;
    rig.bone("Body", "", thorax)
        .bone("Abdomen", "Body", thorax + Vec3(0, 0.05f, -0.2f))
        .pair("Scythe.R", "Body", thorax + Vec3(0.17f, 0, 0.18f));
    for (int pair = 0; pair < legPairs; ++pair) {
        // Yaws of 55, 95 and 135 degrees from forward: one leg reaches ahead, one almost straight
        // out and one behind.
        const Vec3 outward = euler(0, 55.0f + 40 * pair, 0) * axis::forward;
        // The leg starts 0.16 out from the thorax, but knee and foot are measured from the
        // figure's origin. The foot's height is therefore 0, on the ground, whatever the thorax
        // does.
        rig.pair(rightOf("Leg", pair), "Body", thorax + outward * 0.16f)
            .pair(rightOf("Knee", pair), rightOf("Leg", pair), withY(outward * 0.6f, kneeHeight))
            .pair(rightOf("Foot", pair), rightOf("Knee", pair), outward * 0.92f);
    }
    return rig;
}

Solid spiderLegs(const Rig& rig, float girth, Paint shell, Paint tip)
{
    Solid legs;
    for (int pair = 0; pair < legPairs; ++pair) {
        const std::string upper = rightOf("Leg", pair), lower = rightOf("Knee", pair);
        const Vec3 knee = rig[lower], toe = rig[rightOf("Foot", pair)];
        // The shin bulges a quarter of the way down, pushed outward by 0.07 of the toe's distance.
        // With a knee 0.6 out and 1.02 high, the bow lies about 0.74 out and 0.77 high.
        const Vec3 bow = lerp(knee, toe, 0.25f) + flat(toe) * 0.07f;
        legs += loft({{rig[upper], girth}, {knee, girth * 0.8f}}, 3).painted(shell).on(upper);
        // The first section continues the line from bow to knee beyond the knee and has no girth,
        // so the shin starts as a spike above the joint: about 0.51 out and 1.17 high for that
        // same leg. The fade ends as far past the toe as the bow is before it, so the toe itself
        // is only halfway to the shell colour.
        legs += loft({{lerp(knee, knee * 2.0f - bow, 0.6f), 0}, {bow, girth * 1.3f}, {toe, 0}}, 3)
                    .painted(tip)
                    .faded(shell, bow, toe * 2.0f - bow)
                    .on(lower);
    }
    return legs.mirrored();
}

Solid scythes(const Rig& rig, float girth, Paint shell, Paint edge)
{
    // Measured from the scythe's own joint. The finished piece is moved to the bone first and
    // mirrored after, so that the left one lands on the left joint.
    const Vec3 elbow(0.16f, 0.3f, 0.2f);
    const Solid scythe = loft({{{}, girth * 0.7f}, {elbow, girth * 0.8f}}, 3).painted(shell) +
                         tusk(elbow, {0.2f, 0.3f, 0.55f}, {0.1f, -0.2f, 0.6f}, girth, shell, edge);
    return scythe.at(rig["Scythe.R"]).on("Scythe.R").mirrored();
}

Solid spiderFace(Paint shell, Paint gaze)
{
    // Measured from the thorax. The closing mirrored() binds to the tusk alone, since a member
    // call goes before +; the eyes are given one offset and need no mirroring.
    const Solid face =
        ball({0.25f, 0.18f, 0.3f}, 6).painted(shell) +
        wedge({0, 0.01f, 0.27f}, {0.32f, 0.22f, 0.2f}, axis::forward, Vec3(0.8f), shell) +
        eyes({0.065f, 0.01f, 0.375f}, 0.052f, gaze) + eyes({0.11f, 0.085f, 0.35f}, 0.032f, gaze) +
        tusk({0.08f, -0.06f, 0.33f}, {0.17f, -0.16f, 0.48f}, {0.03f, -0.33f, 0.44f}, 0.055f, gore,
             ivory)
            .mirrored();
    return face.at(thorax).on("Body");
}

/// Alternate legs step together, so that it always stands on a tripod.
Gait scuttle(float speed, float cycle)
{
    Gait gait{.speed = speed, .length = cycle, .contact = 0.42f, .lift = 0.18f, .bob = 0.015f};
    // Drops whatever steps a new Gait brings, since the feet here have names of their own.
    gait.steps.clear();
    for (int pair = 0; pair < legPairs; ++pair) {
        // % and * run left to right, so the right feet get 0, 0.5, 0 and the left feet 0.5, 0,
        // 0.5. Right 1 and 3 thus step with left 2, and the other three half a cycle later.
        const float phase = pair % 2 * 0.5f;
        gait.steps.push_back({rightOf("Foot", pair), phase});
        gait.steps.push_back({otherSide(rightOf("Foot", pair)), 0.5f - phase});
    }
    gait.body = [](float phase) {
        // The two scythes are written out with opposite signs, so they saw against each other as
        // the wave swings. Calling mirrored() on one would move them together.
        const Pose sway{
            {"Abdomen", {0, 7, 0}}, {"Scythe.R", {12, 0, 0}}, {"Scythe.L", {-12, 0, 0}}};
        return sway * wave(phase);
    };
    return gait;
}

Moves spiderMoves(float speed, float cycle)
{
    return {
        .breath = Pose{{"Body", {}, {0, 0.02f, 0}}, {"Abdomen", {4, 0, 0}}, {"Scythe.R", {6, 0, 0}}}
                      .mirrored(),
        .windUp =
            Pose{{"Body", {-30, 0, 0}, {0, 0.12f, -0.15f}}, {"Scythe.R", {-50, 20, 0}}}.mirrored(),
        .strike =
            Pose{{"Body", {10, 0, 0}, {0, -0.05f, 0.3f}}, {"Scythe.R", {20, -20, 0}}}.mirrored(),
        .flinch = {{"Body", {-10, 8, 10}, {0, -0.16f, -0.15f}}, {"Abdomen", {18, 0, 0}}},
        .gait = scuttle(speed, cycle)};
}

}  // namespace

Figure huskling()
{
    const Rig rig = spiderRig(1.02f);
    Solid abdomen = ball({0.33f, 0.3f, 0.42f}).painted(pitch);
    abdomen += gem({0, 0.26f, 0.12f}, {0.13f, 0.06f, 0.15f}, bloodLight);
    abdomen += gem({0, 0.27f, -0.12f}, {0.13f, 0.06f, 0.15f}, bloodLight);
    // Three spines at z 0.15, -0.01 and -0.17, then the same on the other side: six in all.
    abdomen += thorn({0.19f, 0.14f, 0.15f}, {0.33f, 0.4f, 0.05f}, 0.06f, husk)
                   .repeated(3, {0, 0, -0.16f})
                   .mirrored();
    // The abdomen is modelled round its own centre, so it is turned before it is moved; the other
    // way about, the turn would swing it round the figure's origin.
    return {.meshName = "spider_huskling",
            .rig = rig,
            .body = abdomen.turned(30, 0, 0).at(0, 0.88f, -0.42f).on("Abdomen") +
                    spiderFace(pitch, bloodLight) + spiderLegs(rig, 0.065f, pitch, husk) +
                    scythes(rig, 0.07f, gore, ivory),
            .moves = spiderMoves(3.4f, 0.42f)};
}

Figure huskBrute()
{
    const Rig rig = spiderRig(0.84f);
    Solid abdomen = ball({0.42f, 0.32f, 0.46f}, 6).at(0, 0.72f, -0.42f).painted(magma);
    // Each plate is smaller, tipped further back and set lower than the one before: scales 1, 0.9
    // and 0.8, pitches 20, -12 and -44, heights 0.93, 0.89 and 0.77. The drop grows with the
    // square, which rounds the back.
    for (int plate = 0; plate < 3; ++plate) {
        const Solid shell = lathe({{0.5f, -0.16f}, {0.4f, 0.1f}, {0, 0.24f}}, 6).painted(rust) +
                            thorn({0.24f, 0.1f, 0}, {0.42f, 0.4f, -0.05f}, 0.08f, husk).mirrored() +
                            thorn({0, 0.18f, 0}, {0, 0.5f, -0.05f}, 0.09f, husk);
        abdomen += shell.scaled(Vec3(1, 1, 0.6f) * (1 - 0.1f * plate))
                       .turned(20.0f - 32 * plate, 0, 0)
                       .at(0, 0.93f - 0.04f * square(plate), -0.17f - 0.28f * plate);
    }
    const Solid ram =
        tusk({0, 0.72f, 0.36f}, {0, 0.78f, 0.7f}, {0, 1.12f, 0.66f}, 0.1f, rust, ivory).on("Body");
    return {.meshName = "spider_brute",
            .rig = rig,
            .body = abdomen.on("Abdomen") + ram + spiderFace(rust, whiteHeat) +
                    spiderLegs(rig, 0.095f, rust, husk) + scythes(rig, 0.12f, rust, husk),
            .moves = spiderMoves(1.6f, 0.75f)};
}

Figure emberWretch()
{
    // Centre of the swelling, of the tusks round it and of the tail's last section, so they move
    // together. The muzzle in the returned figure is a separate fixed point and has to be moved by
    // hand.
    constexpr Vec3 sac(0, 1.42f, -0.22f);
    const Rig rig = spiderRig(0.78f);
    Solid tail = loft({{rig["Abdomen"], 0.15f},
                       {{0, 0.8f, -0.52f}, 0.17f},
                       {{0, 1.15f, -0.62f}, 0.13f},
                       {sac, 0.11f}},
                      5)
                     .painted(amber);
    // Multiplying the position by 1.1 gives a point about 0.14 further from the figure's origin,
    // mostly upward, so the ember glow gathers toward the top of the sac.
    tail += ball({0.26f, 0.25f, 0.3f}, 6).at(sac).painted(magma).faded(ember, sac, sac * 1.1f);
    // The four tusks are set round the forward axis at the origin, turned 45 degrees onto the
    // diagonals, and only then carried to the sac.
    tail += tusk({0, 0.08f, -0.3f}, {0, 0.5f, -0.05f}, {0, 0.1f, 0.48f}, 0.075f, amber, pitch)
                .around(4, axis::forward)
                .turned(0, 0, 45)
                .at(sac);

    // Breath, flinch and gait stay as for the other spiders; the two attack poses are replaced
    // whole, so the scythes take no part in them.
    Moves moves = spiderMoves(3, 0.4f);
    // The sac rears far back and swells before it spits, so that the shot is seen coming.
    moves.windUp = {{"Body", {12, 0, 0}, {0, -0.16f, 0}},
                    {"Abdomen", {-52, 0, 0}, {}, Vec3(1.32f)}};
    // The abdomen whips from -52 to 30 degrees, 82 in all, while the body kicks back by 0.12. No
    // swelling is named here, so it belongs to the wind-up alone.
    moves.strike = {{"Body", {-4, 0, 0}, {0, 0.05f, -0.12f}}, {"Abdomen", {30, 0, 0}}};
    return {.meshName = "spider_ember",
            .rig = rig,
            .body = tail.on("Abdomen") + spiderFace(amber, whiteHeat) +
                    spiderLegs(rig, 0.06f, amber, Color::hex(0xf05410)),
            .moves = moves,
            .muzzle = {0, 1.35f, 0.5f}};
}

}  // namespace creatures
