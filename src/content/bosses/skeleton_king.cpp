/*
 * Builds a crowned skeleton boss and his arena's furniture from code: solids for the mesh, key
 * poses for the clips, and painted textures for the curse. registerSkeletonKing hands the `body`
 * table and two texture makers to the resource registry under fixed paths, and addSkeletonKing
 * loads by those paths, so registration has to come first. Joint names tie the mesh, the poses and
 * the hung glows together, because they come from one rig. addSkeletonKing sets the furniture in a
 * frame turned round the arena's centre, clones the king into it and gives his IskeletKral
 * component references to the pieces.
 */
#include "content/bosses/skeleton_king.h"

#include "content/bosses/king_body.h"

#include "campaign/chapter4/iskelet_kral.h"
#include "campaign/chapter4/kilic_tahti.h"
#include "campaign/story/kral_oturma_pozu.h"
#include "content/creatures/anatomy.h"
#include "content/creatures/moves.h"
#include "content/kit/kit.h"
#include "content/kit/pixels.h"
#include "enemies/death_burst.h"
#include "enemies/enemy_ai.h"
#include "enemies/enemy_animator.h"
#include "feedback/effects/isik_soluk.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/ribbon.h"
#include "platform/render/shader.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"
#include "player/projectile.h"

using namespace kit;
using namespace creatures;

namespace {

// `body` takes this as its folder and addSkeletonKing clones from it, so both follow this one
// constant.
constexpr const char* templatePath = "Bosses/IskeletKral";
constexpr const char* bonePath = "Projectiles/KemikMermi";
// addSkeletonKing loads this template, but nothing in `body` names it: the minion has to be
// registered as well before an arena is built.
constexpr const char* minionPath = "Creatures/Col_IskeletSovalye";
constexpr const char* curseMarkPath = "Bosses/IskeletKral/LanetIsareti";
constexpr const char* veilPath = "Bosses/IskeletKral/LanetPerdesi";

/// Sized for a fight of two to four minutes against the guns of the fourth chapter: his stagger
/// opens at a tenth of it.
constexpr int can = 4500;
// One number sets the travel speed in `body`, the gait in kingFigure and the walk threshold in
// kingGraph, so that stride and movement change together.
constexpr float speed = 3.1f;

constexpr Color oldBone = Color::hex(0xd4c9a6);
constexpr Color darkBone = Color::hex(0x8c8064);
constexpr Color iron = Color::hex(0x3a3c44);
constexpr Color tarnish = Color::hex(0xa88a3a);
constexpr Color mantle = Color::hex(0x1e2a22);
constexpr Color mantleHem = Color::hex(0x3c5a3a);
// This paints solids, while curseLight below is the plain colour handed to lights and the bone's
// trail. A new hue for the curse has to be set in both.
const Paint curse{Color::hex(0x5cff8c), 3};
constexpr Color curseLight{0.3f, 1, 0.5f, 1};

// The body parts ask this rig for their joints by name, so a changed measure carries the mesh with
// it. The radius and height in `body` are separate numbers and do not follow.
Rig kingRig()
{
    return biped({.hipHeight = 1.18f,
                  .shoulderHeight = 1.92f,
                  .neck = 0.1f,
                  .hipWidth = 0.3f,
                  .shoulderWidth = 0.64f,
                  .armLength = 0.8f,
                  .stoop = 0.05f});
}

// Builds the ribs of one side and mirrors them. The four shrink downwards, to 1, 0.88, 0.76 and
// 0.64 of full size, at heights from 0.12 above the chest joint to 0.18 below it.
Solid ribs(const Rig& rig)
{
    Solid cage;
    for (int i = 0; i < 4; ++i) {
        // The scaling comes before the move, so that a rib shrinks about its own root; the other
        // way round it would also be drawn towards the model's origin.
        cage += horn({0, 0.04f, -0.12f}, {0.5f, 0, 0.03f}, {0.01f, -0.05f, 0.19f}, 0.035f, 3, 3)
                    .scaled(1 - 0.12f * float(i))
                    .at(rig["Chest"] + Vec3(0, 0.12f - 0.1f * float(i), 0));
    }
    // The spine runs through three joints and is bound to three bones, so that it bends with the
    // trunk instead of breaking at the waist.
    const Solid spine =
        loft({{rig["Hips"], 0.055f}, {rig["Chest"], 0.05f}, {rig["Head"], 0.04f}}, 4);
    const Solid pelvis = ball({0.2f, 0.1f, 0.13f}, 6).at(rig["Hips"]).painted(darkBone);
    // The old bone colour goes over the bracketed ribs and spine; the pelvis stays outside the
    // bracket and keeps its darker paint.
    return (cage.mirrored().on("Chest") + spine.on("Hips", "Spine", "Chest")).painted(oldBone) +
           pelvis.on("Hips");
}

/// A crown of tarnished gold with five tall points and a green stone in front.
Solid crown()
{
    Solid band = lathe({{0.16f, 0}, {0.17f, 0.07f}, {0.16f, 0.08f}}, 10).painted(tarnish);
    for (int i = 0; i < 5; ++i) {
        // The points fan out at -56, -28, 0, 28 and 56 degrees from straight ahead, which leaves
        // the back of the band bare. The middle one rises to 0.26, and each step aside takes off
        // 0.04.
        const float a = (float(i) - 2) * 28 * degToRad;
        band +=
            spike({std::sin(a) * 0.16f, 0.06f, std::cos(a) * 0.16f},
                  {std::sin(a) * 0.2f, 0.26f - std::abs(float(i) - 2) * 0.04f, std::cos(a) * 0.2f},
                  0.035f)
                .painted(tarnish);
    }
    return band + gem({0, 0.045f, 0.17f}, {0.03f, 0.04f, 0.02f}, curse);
}

/// Armour over the bones: a great collar, spiked pauldrons, a belt and greaves.
Solid armour(const Rig& rig)
{
    const Solid collar = wedge(rig["Chest"] + Vec3(0, 0.3f, -0.02f), {0.62f, 0.16f, 0.34f},
                               axis::up, Vec3(0.55f), iron) +
                         gem(rig["Chest"] + Vec3(0, 0.08f, 0.2f), {0.06f, 0.08f, 0.03f}, curse);
    const Vec3 shoulder = rig["UpperArm.R"];
    // The pauldron and its spike are made for the right shoulder only; the mirroring at the end
    // supplies the left.
    const Solid pad = pauldron(rig, 0.22f, iron) + spike(shoulder + Vec3(0.12f, 0.12f, 0),
                                                         shoulder + Vec3(0.3f, 0.42f, 0), 0.05f)
                                                       .painted(darkBone)
                                                       .on("UpperArm.R");
    const Solid belt = lathe({{0.28f, -0.06f}, {0.3f, 0.06f}}, 10)
                           .at(rig["Hips"] + Vec3(0, 0.06f, 0))
                           .painted(iron) +
                       block(rig["Hips"] + Vec3(0, 0.06f, 0.29f), {0.14f, 0.12f, 0.04f}, tarnish);
    const Vec3 knee = rig["Shin.R"];
    const Vec3 ankle = rig["Foot.R"];
    // The plate is centred 45 % of the way from knee to ankle and 7 cm forward of the bone, so it
    // follows any change of leg length in the rig.
    const Solid greave = box({0.15f, 0.4f, 0.08f}, 0.015f)
                             .at(lerp(knee, ankle, 0.45f) + Vec3(0, 0, 0.07f))
                             .painted(iron)
                             .faded(tarnish, lerp(knee, ankle, 0.05f), lerp(knee, ankle, 0.15f))
                             .on("Shin.R");
    // Just the one-sided pieces are mirrored. The collar and belt already span both sides, and
    // mirroring them would lay a second copy over the first.
    return collar.on("Chest") + (pad + greave).mirrored() + belt.on("Hips");
}

/// A torn mantle from the shoulders, green at the hem.
Solid mantleOf(const Rig& rig)
{
    // The fade starts at the hips and reaches the hem colour at foot height.
    return cape(rig, 0.2f, 1.55f, mantle).faded(mantleHem, rig["Hips"], rig["Foot.R"]);
}

Solid kingBody(const Rig& rig)
{
    // The limbs are described for the right side and doubled by mirrored() when the parts are
    // joined below.
    const Solid side = arm(rig, 0.055f, oldBone, oldBone) + fist(rig, 0.12f, iron) +
                       leg(rig, 0.075f, oldBone, darkBone) + foot(rig, 0.14f, iron) +
                       kilt(rig, 0.3f, 0.5f, mantle);
    // Skull and crown are joined first, then scaled together about the head joint, so the crown's
    // lift of 0.19 ends at about 0.24. addCurseVisuals multiplies its eye offsets by the same
    // 1.25: change one and the eyes leave their sockets.
    const Solid head = (skull(oldBone, {Color::hex(0x0a120c), 0}) + crown().at(0, 0.19f, -0.01f))
                           .scaled(1.25f)
                           .at(rig["Head"])
                           .on("Head");
    return head + ribs(rig) + side.mirrored() + armour(rig) + mantleOf(rig);
}

/// His great sword, about its grip, the blade up along +y: dark steel with a bone hilt and a
/// green edge.
Solid greatSword()
{
    // The outline is 0.07 to either side at the guard and 0.06 near the point. The paint test
    // takes what lies more than 0.052 from the middle, which leaves a narrow glowing strip along
    // both edges.
    const Solid blade =
        extrude({{-0.07f, 0.14f}, {0.07f, 0.14f}, {0.06f, 1.45f}, {0, 1.62f}, {-0.06f, 1.45f}},
                0.035f, 0)
            .painted(Color::hex(0x50525c))
            .paintedWhere(curse, [](Vec3 p, Vec3) { return std::abs(p.x) > 0.052f; });
    // mirrored() binds to the spike alone, as a call comes before the plus; the crossguard block
    // is already symmetrical.
    const Solid guard =
        block({0, 0.12f, 0}, {0.46f, 0.06f, 0.07f}, tarnish) +
        spike({0.22f, 0.12f, 0}, {0.3f, 0.24f, 0}, 0.03f).painted(tarnish).mirrored();
    const Solid grip = rod({0, 0.1f, 0}, {0, -0.26f, 0}, 0.035f, 6).painted(darkBone) +
                       ball(0.06f, 6).at(0, -0.3f, 0).painted(tarnish);
    return blade + guard + grip;
}

/// His guard: the sword raised before him in the right hand, the left hand open at his side.
Pose readyPose()
{
    // The king's other poses are all laid over this one, and joints that they do not name keep the
    // guard. A change here therefore shifts his attacks, leap and scream too. Angles are in
    // degrees.
    return Pose{{"UpperArm.R", {-45, -10, 8}}, {"Forearm.R", {-45, 0, 0}}, {"Hand.R", {-20, 0, 0}},
                {"UpperArm.L", {-10, 0, -8}},  {"Forearm.L", {-25, 0, 0}}, {"Spine", {6, 0, 0}},
                {"Thigh.R", {-8, 0, 0}},       {"Shin.R", {12, 0, 0}},     {"Thigh.L", {-8, 0, 0}},
                {"Shin.L", {12, 0, 0}}};
}

/// The overhead chop: wound up high behind the head, and brought straight down.
Pose chopUp()
{
    // kingFigure also passes this pose to the stance as its wind-up, so it shapes more than the
    // chop clip in kingGraph.
    return readyPose() + Pose{{"UpperArm.R", {-120, 0, 0}},
                              {"Forearm.R", {-30, 0, 0}},
                              {"Spine", {-12, 0, 0}},
                              {"Head", {-10, 0, 0}}};
}
Pose chopDown()
{
    // The second triple of a joint moves it instead of turning it: the hips sink 8 cm under the
    // blow, with no rotation of their own.
    return readyPose() + Pose{{"UpperArm.R", {10, 0, 0}},
                              {"Forearm.R", {25, 0, 0}},
                              {"Spine", {22, 0, 0}},
                              {"Hips", {}, {0, -0.08f, 0}}};
}
/// The sweep: from across the left shoulder out to the right.
Pose sweepFrom()
{
    return readyPose() +
           Pose{{"UpperArm.R", {-30, -80, 0}}, {"Chest", {0, -35, 0}}, {"Forearm.R", {-20, 0, 0}}};
}
// Between the two ends the chest turns from -35 to 40 degrees, so 75 degrees of the swing come
// from the trunk and the arm adds its own on top.
Pose sweepTo()
{
    return readyPose() +
           Pose{{"UpperArm.R", {-10, 75, 20}}, {"Chest", {0, 40, 0}}, {"Forearm.R", {30, 0, 0}}};
}
/// Crouched to spring, both arms and the sword high.
Pose leapCrouch()
{
    // The hips drop 25 cm, and thighs and shins are bent by hand to go with it. The leap's clip,
    // unlike the two strikes, names no planted feet.
    return readyPose() + Pose{{"Hips", {}, {0, -0.25f, 0}}, {"Thigh.R", {-50, 0, 0}},
                              {"Shin.R", {70, 0, 0}},       {"Thigh.L", {-50, 0, 0}},
                              {"Shin.L", {70, 0, 0}},       {"UpperArm.R", {-110, 0, 0}},
                              {"UpperArm.L", {-90, 0, 0}}};
}
/// The scream: head thrown back, arms flung wide.
Pose scream()
{
    // The sideways angle has opposite signs on the two arms, so that 60 and -60 both open
    // outwards.
    return readyPose() + Pose{{"Head", {-35, 0, 0}},        {"Chest", {-15, 0, 0}},
                              {"UpperArm.R", {-30, 0, 60}}, {"UpperArm.L", {-30, 0, -60}},
                              {"Forearm.R", {-20, 0, 0}},   {"Forearm.L", {-20, 0, 0}}};
}

// Joins rig, mesh and basic moves in one description. kingGraph takes only the idle and walk clips
// from it; the attacks there are built straight from the poses.
Figure kingFigure()
{
    const Rig rig = kingRig();
    const Stance stance{.ready = readyPose(), .windUp = chopUp(), .strike = chopDown()};
    return {.meshName = "skeleton_king",
            .rig = rig,
            .body = kingBody(rig),
            .moves = bipedMoves(
                rig, stance, {.speed = speed, .cycle = 1.0f, .lean = 4, .roll = 4, .armSwing = 6})};
}

// Builds the states of his animator. "Hareket" is the resting state: it blends standing and
// walking, and the other four return to it when their clip is done. The state, trigger and
// parameter names are the contract with the code that drives him.
Shared<AnimationGraph> kingGraph(const Figure& figure)
{
    const Rig& rig = figure.rig;
    const Pose ready = readyPose();
    // Chop and sweep share one timing: 0.32 s of wind-up as the player's warning, 0.14 s for the
    // blow and 0.49 s to recover. They differ only in their two poses.
    const auto strike = [&](std::string name, const Pose& from, const Pose& to) {
        return clip(rig, std::move(name),
                    {{0, ready}, {0.32f, from, ease::out}, {0.46f, to, ease::in}, {0.95f, ready}},
                    {.planted = {"Foot.L", "Foot.R"}});
    };
    // The blend reaches the full walk at 55 % of `speed`, about 1.7 m/s, and "YuruCarpan" sets the
    // playback rate. Two transitions answer "Saldir": the sweep, which asks for "Tip" 1, stands
    // ahead of the unconditional chop, so that other values fall through to the chop. Swapped, the
    // chop would take them all.
    return AnimationGraph::create(
        {{.name = "Hareket",
          .blendBy = "Hiz",
          .blend = {{0, idleClip(figure)}, {speed * 0.55f, walkClip(figure)}},
          .speedBy = "YuruCarpan"},
         {.clip = strike("SaldiriA", chopUp(), chopDown()), .then = "Hareket"},
         {.clip = strike("SaldiriB", sweepFrom(), sweepTo()), .then = "Hareket"},
         {.clip = clip(rig, "Agir",
                       {{0, ready},
                        {0.2f, leapCrouch(), ease::out},
                        {0.45f, chopDown(), ease::in},
                        {1.0f, ready}}),
          .then = "Hareket"},
         {.clip = clip(rig, "Ciglik",
                       {{0, ready}, {0.25f, scream(), ease::out}, {1.0f, scream()}, {1.3f, ready}}),
          .then = "Hareket"}},
        {{.to = "Ciglik", .trigger = "Ciglik", .fade = 0.12f},
         {.to = "Agir", .trigger = "SaldirAgir", .fade = 0.08f},
         {.to = "SaldiriB", .trigger = "Saldir", .when = {"Tip", 1}, .fade = 0.08f},
         {.to = "SaldiriA", .trigger = "Saldir", .fade = 0.08f}},
        {{.name = "Tip", .type = ParameterType::Integer}});
}

// Hangs an unlit ball from a joint so that it moves with it. `at` is a world position, not an
// offset from the parent.
Ref<Object> glowBall(std::string name, Ref<Object> parent, Vec3 at, float radius)
{
    const Ref<Object> ball = createShape(Shape::Sphere, std::move(name), parent,
                                         Material::unlit({0.55f, 2.4f, 0.9f, 1}));
    ball->setPosition(at);
    // The sphere shape is one unit across, so an eye of radius 0.028 gets a scale of 0.056.
    ball->setLocalScale(radius * 2);
    ball->get<Renderer>()->castsShadows = false;
    return ball;
}

// Adds the glows that addSkeletonKing later collects by name. It reads the joints where they stand
// and offsets along the model's axes, so it counts on the head not being turned against the model
// when it runs.
void addCurseVisuals(Ref<Object> model)
{
    const Ref<Object> head = model->findInTree("Head");
    const Ref<Object> chest = model->findInTree("Chest");
    // The eyes sit in the skull's sockets, as the head was scaled about its base.
    const Vec3 socket =
        head->position() + model->toWorldDirection(Vec3(0.048f, 0.12f, 0.1f) * 1.25f);
    const Vec3 other =
        head->position() + model->toWorldDirection(Vec3(-0.048f, 0.12f, 0.1f) * 1.25f);
    glowBall("KralGozSag", head, socket, 0.028f);
    glowBall("KralGozSol", head, other, 0.028f);
    // His second phase: the curse burns on his shoulders and lights his chest.
    for (const char* side : {"UpperArm.R", "UpperArm.L"}) {
        const Ref<Object> shoulder = model->findInTree(side);
        // "UpperArm" has eight letters, so the cut leaves ".R" or ".L" and the names become
        // "LanetAlevi.R" and "LanetAlevi.L", which addSkeletonKing looks for.
        const Ref<Object> flame =
            glowBall(fmt::format("LanetAlevi{}", std::string_view(side).substr(8)), shoulder,
                     shoulder->position() + axis::up * 0.2f, 0.09f);
        // This replaces the round scale that glowBall took from the radius: a flame is 0.2 tall
        // and 0.08 wide.
        flame->setLocalScale({0.08f, 0.2f, 0.08f});
    }
    const Ref<Object> light = Object::create("LanetIsigi", chest);
    light->setLocalPosition({0, 0.1f, 0.4f});
    addPointLight(light, curseLight, 2.2f, 7);
}

/// The curse as his warnings lay it on the ground: a bright rim, a band of runes inside it and a
/// dimmer crackled middle, so that a disc reads as a ring of light and a crack, stretched along,
/// as a gash with glowing edges. Grey, for the curse's own colour to tint; the dim parts are
/// also the clearer.
Color curseMarkPixel(int x, int y)
{
    // This has to match the size that curseMark passes to Texture::paint, or the rings would lie
    // off centre.
    constexpr int size = 64;
    constexpr int runes = 18;
    constexpr float steps = 5;
    // The half moves the sample to the pixel's centre, which keeps the picture symmetrical:
    // columns 0 and 63 land at -0.984 and 0.984.
    const Vec2 uv = (Vec2(float(x), float(y)) + 0.5f) / float(size);
    const Vec2 at = uv * 2.0f - 1.0f;
    const float r = length(at);
    float level = 0;
    // The picture's corners, where r goes beyond 1, count as rim too and come out at full
    // brightness.
    if (r > 0.84f) {
        level = 1;
    } else if (r > 0.76f) {
        level = 0.3f;
    } else if (r > 0.56f) {
        // Each rune a few strokes on a grid of three by three, the same for every disc.
        const float turn = (std::atan2(at.y, at.x) / tau + 0.5f) * runes;
        // The angle is spread over 0 to 18, one unit a rune. A turn of exactly 18 would name a
        // rune past the last, and the remainder folds it back to 0.
        const int rune = int(turn) % runes;
        // A rune's share of the ring is cut into four columns; the fourth stays unlit as the space
        // before the next rune.
        const int across = std::clamp(int((turn - std::floor(turn)) * 4), 0, 3);
        // The band from 0.56 to 0.76 is cut into three rows: r = 0.7 gives 2.1 and so row 2. The
        // clamp holds values that rounding pushes over the edge.
        const int out = std::clamp(int((r - 0.56f) / 0.2f * 3), 0, 2);
        const bool gap = across == 3;
        // Column and row make a cell number from 0 to 8. Pixels of the same cell ask for the same
        // speckle, so a stroke is lit or dark as a whole.
        level = !gap && kit::speckle({rune, across * 3 + out}, 7) > 0.45f ? 0.85f : 0.35f;
    } else {
        const kit::Plate plate = kit::plateAt(uv, 5, 4);
        level = plate.inset < 0.07f ? 0.75f : 0.2f + 0.15f * plate.tone;
    }
    // Rounding to fifths gives flat tones: a rune stroke of 0.85 becomes 0.8, its ground of 0.35
    // becomes 0.4.
    level = std::round(level * steps) / steps;
    // Opacity follows brightness, from 0.45 at black to 1 at the rim; a level of 0.4 gives 0.67.
    return Color(level, level, level, 0.45f + 0.55f * level);
}

Shared<Texture> curseMark()
{
    const Shared<Texture> mark = Texture::paint(64, 64, curseMarkPixel);
    // Point sampling keeps the stepped tones hard; smoothing would blend them back into a
    // gradient.
    mark->filter = Filter::Point;
    mark->wrap = Wrap::Clamp;
    return mark;
}

/// The curse's veil across a doorway: a lit hem along its foot and up its sides and strands of
/// light that waver up from it, all fading towards its top, over a wash so faint that what lies
/// beyond shows through between them. Grey, for the veil's colour to tint.
Color veilPixel(int x, int y)
{
    constexpr int width = 32;
    constexpr int height = 64;
    constexpr int strands = 4;
    constexpr float steps = 5;
    // v runs from the foot at 0 to the top at 1, as row 0 is the lit hem, and the brightness of
    // sides and strands falls with it.
    const float v = (float(y) + 0.5f) / float(height);
    float level = 0.06f;
    if (y < 2) {
        level = 0.9f;
    } else if (x == 0 || x == width - 1) {
        level = 0.9f * (1 - 0.6f * v);
    } else {
        for (int strand = 0; strand < strands; ++strand) {
            // The strands stand 8 pixels apart, at 4, 12, 20 and 28, and sway up to 1.6 pixels
            // through one and a half waves. The shift of 1.9 per strand keeps them from swaying in
            // step.
            const float centre = (float(strand) + 0.5f) * width / strands +
                                 1.6f * std::sin(v * tau * 1.5f + float(strand) * 1.9f);
            if (std::abs(float(x) + 0.5f - centre) < 0.9f)
                level = std::max(level, 0.6f * (1 - 0.7f * v));
        }
    }
    // The same rounding to fifths as the mark's: a strand fades from 0.6 at the foot to 0.2 at the
    // top. The ground of 0.06 falls to black, which adds nothing under addBarrier's additive
    // blending.
    level = std::round(level * steps) / steps;
    return Color(level, level, level, 1);
}

Shared<Texture> veilPicture()
{
    // Width and height repeat the constants in veilPixel and have to change with them.
    const Shared<Texture> veil = Texture::paint(32, 64, veilPixel);
    veil->filter = Filter::Point;
    veil->wrap = Wrap::Clamp;
    return veil;
}

// Pairs the sound members of IskeletKral with clip names for kingBody::wireSounds, so a new sound
// needs a member and a row here.
constexpr kingBody::Voice<IskeletKral> voices[] = {{&IskeletKral::sesDogus, "dogus"},
                                                   {&IskeletKral::sesNara, "nara"},
                                                   {&IskeletKral::sesKilicSavurma, "savurma"},
                                                   {&IskeletKral::sesYereCakma, "yereCakma"},
                                                   {&IskeletKral::sesHasar, "hasar"},
                                                   {&IskeletKral::sesFaz2, "faz2"},
                                                   {&IskeletKral::sesOlum, "olum"}};

// Everything about this king that the shared kingBody code needs. The figure, graph, sword and
// dressing are given as functions. He stops at 2.2, inside his attack range of 3, so that he can
// strike from where he halts; the stagger fraction of 0.1 comes to 450 of his 4500 health.
const kingBody::Body body{
    .folder = templatePath,
    .bonePath = bonePath,
    .name = "IskeletKral",
    .materialName = "mat_IskeletKral",
    .swordMesh = "KralKilic",
    .figure = kingFigure,
    .graph = kingGraph,
    .sword = greatSword,
    .swordGrip = 0.06f,
    .speed = speed,
    .health = can,
    .radius = 0.55f,
    .height = 2.6f,
    .angularSpeed = 300,
    .stoppingDistance = 2.2f,
    .fight = {.sightRange = 40,
              .attackRange = 3,
              .attackDamage = 14,
              .attackCooldown = 1.7f,
              .canBeStaggered = true,
              .staggerHealthFraction = 0.1f,
              .staggerDuration = 8},
    .bone = {.name = "KemikMermi",
             .speed = 15,
             .shaft = oldBone,
             .knobs = oldBone,
             .head = oldBone,
             .core = curse,
             .coreRadius = 0.05f,
             .shards = oldBone,
             .light = curseLight,
             .lightIntensity = 1.2f,
             .trailLife = 0.25f,
             .trailWidth = 0.26f},
    .dress = addCurseVisuals,
    .own =
        [](Ref<Object> root, Ref<Object>) {
            // This gives the shared body the component that makes it this king. addSkeletonKing
            // fetches it again from the clone to fill in the arena's references.
            root->add<IskeletKral>([](IskeletKral& it) {
                kingBody::wireSounds<IskeletKral>(it, "Muzik/IskeletKral", "Ses/IskeletKral",
                                                  voices);
            });
        },
};

// Makes an empty marker, placed and turned in its parent's frame, so that it moves along with the
// parent.
Ref<Object> addPoint(std::string name, Ref<Object> parent, Vec3 local, float yaw = 0)
{
    const Ref<Object> point = Object::create(std::move(name), parent);
    point->setLocalPose(local, euler(0, yaw, 0));
    return point;
}

/// The throne of black stone on its dais, facing its local −z, with its swords built on start.
Ref<Object> addThrone(Vec3 at, Quat facing)
{
    constexpr Color stone = Color::hex(0x2a282e);
    constexpr Color stoneLight = Color::hex(0x4a4650);
    // The dais is 0.5 high with its front edge at z = -1.5, and the paler step before it is half
    // as high.
    const Solid dais = box({4.2f, 0.5f, 3.4f}, 0.06f).at(0, 0.25f, 0.2f).painted(stone) +
                       box({3.4f, 0.25f, 0.7f}, 0.05f).at(0, 0.125f, -1.75f).painted(stoneLight);
    const Solid seat = box({2.2f, 0.55f, 1.3f}, 0.06f).at(0, 0.78f, 0.1f).painted(stoneLight);
    const Solid back = box({2.3f, 2.0f, 0.36f}, 0.06f)
                           .tapered(axis::up, {0.8f, 1, 1})
                           .at(0, 2.05f, 0.7f)
                           .painted(stone);
    const Solid arms =
        box({0.34f, 0.6f, 1.3f}, 0.05f).at(1.28f, 1.32f, 0.05f).painted(stone).mirrored();
    // The qualifier is needed: within its own initialiser the plain name `skull` already means
    // this variable and hides the function.
    const Solid skull = creatures::skull(oldBone, curse).scaled(2.4f).at(0, 2.7f, 0.45f);
    const Ref<Object> throne =
        createModel((dais + seat + back + arms + skull).weathered().mesh("KilicTahti", 0.5f),
                    "Taht", {}, Material::lit());
    throne->setPose(at, facing);
    throne->isStatic = false;
    // Two boxes stand in for the shape: a low one over dais and seat, up to 1.1, and a thin tall
    // one behind for the back.
    const Ref<BoxCollider> block = throne->add<BoxCollider>();
    block->setSize({4.2f, 1.1f, 3.4f});
    block->setCenter({0, 0.55f, 0.2f});
    const Ref<BoxCollider> backrest = throne->add<BoxCollider>();
    backrest->setSize({2.4f, 3.2f, 0.4f});
    backrest->setCenter({0, 1.6f, 0.7f});
    throne->add<KilicTahti>();

    // addSkeletonKing finds this child by its name for the king's dogusEfekt; column and light
    // hang under it, so they go with it.
    const Ref<Object> rise = Object::create("DogusEfekti", throne);
    rise->setLocalPosition({0, 1.2f, 0});
    const Ref<Object> column =
        createShape(Shape::Cylinder, "Sutun", rise,
                    Material::unlit({0.3f, 1.4f, 0.55f, 0.35f}, Blend::Additive));
    column->setLocalScale({2.4f, 1.8f, 2.4f});
    column->get<Renderer>()->castsShadows = false;
    addPointLight(rise, curseLight, 4, 12);
    return throne;
}

// A leaf's origin is the middle of its foot, not a hinge, so `at` says where its centre stands.
// Its hull is 0.4 deep, to take in the iron bands that stand out from the wood.
Ref<Object> addLeaf(std::string name, Vec3 at, Quat facing)
{
    constexpr Color wood = Color::hex(0x2e2620);
    const Solid leaf = box({3.1f, 4.2f, 0.35f}, 0.05f).at(0, 2.1f, 0).painted(wood) +
                       block({0, 1.0f, 0}, {3.14f, 0.14f, 0.4f}, iron) +
                       block({0, 3.2f, 0}, {3.14f, 0.14f, 0.4f}, iron) +
                       gem({0, 2.1f, 0.2f}, {0.2f, 0.25f, 0.05f}, {Color::hex(0x6a7a6a), 0});
    const Ref<Object> door =
        createModel(leaf.weathered().mesh(name, 0.5f), name, {}, Material::lit());
    door->setPose(at, facing);
    const Ref<BoxCollider> hull = door->add<BoxCollider>();
    hull->setSize({3.1f, 4.2f, 0.4f});
    hull->setCenter({0, 2.1f, 0});
    return door;
}

Ref<Object> addBarrier(std::string name, Vec3 at, Quat facing, float width)
{
    // A thin veil of the curse rather than a wall of light: one sheet of strands, seen from either
    // side, and what lies beyond shows through between them.
    const Shared<Material> look = Material::unlit({0.2f, 0.95f, 0.45f, 0.6f}, Blend::Additive);
    // The picture is loaded by path, so registerSkeletonKing must have run before.
    look->setTexture(resources::load<Texture>(veilPath));
    const Ref<Object> veil = createShape(Shape::Quad, std::move(name), {}, look);
    // The quad is centred on its origin; raising it by 2.2, half its height of 4.4, puts its foot
    // on the floor.
    veil->setPose(at + axis::up * 2.2f, facing);
    veil->setLocalScale({width, 4.4f, 1});
    veil->get<Renderer>()->castsShadows = false;
    // The box is sized before scaling: 1 by 1 becomes the width by 4.4 m, and the depth stays 12
    // cm because the z scale is 1.
    veil->add<BoxCollider>([](BoxCollider& it) { it.setSize({1, 1, 0.12f}); });
    return veil;
}

// Takes a world position and no facing. The light hangs at 1.7, clear above the bowl's rim at 1.2.
void addBrazier(Vec3 at)
{
    const Solid bowl =
        lathe({{0.08f, 0}, {0.12f, 0.9f}, {0.4f, 1.0f}, {0.45f, 1.2f}, {0.35f, 1.15f}}, 8)
            .painted(iron) +
        crag({0, 1.2f, 0}, {0.5f, 0.25f, 0.5f}, curse);
    const Ref<Object> brazier =
        createModel(bowl.weathered().mesh("LanetMangali"), "LanetMangali", {}, Material::lit());
    brazier->setPosition(at);
    brazier->isStatic = true;
    const Ref<Object> fire = Object::create("MangalIsigi", brazier);
    fire->setLocalPosition({0, 1.7f, 0});
    addPointLight(fire, curseLight, 2.6f, 13);
}

}  // namespace

void registerSkeletonKing()
{
    kingBody::registerKing(body);
    // The painters are passed as functions, not called here.
    resources::add<Texture>(curseMarkPath, curseMark);
    resources::add<Texture>(veilPath, veilPicture);
}

SkeletonKing addSkeletonKing(Vec3 base, float yaw)
{
    using namespace skeletonKing;
    const Quat turn = euler(0, yaw, 0);
    // Turns arena coordinates into world ones: x to the side, z towards the throne. With yaw 0,
    // at(0, 13) is 13 m along +z from the base.
    const auto at = [&](float x, float z) { return base + turn * Vec3(x, 0, z); };
    SkeletonKing arena;

    arena.arenaMerkez = Object::create("ArenaMerkez");
    arena.arenaMerkez->setPose(base, turn);
    // The king's own front is +z and he stands on the +z side, so he needs a half turn to face the
    // centre. The throne faces its local -z and takes the plain turn.
    const Quat towardsCentre = turn * euler(0, 180, 0);
    // The throne's origin lies 1.5 behind the edge of its dais, so 14.5 puts that edge exactly at
    // tahtUzakligi.
    arena.taht = addThrone(at(0, tahtUzakligi + 1.5f), turn);
    for (const float side : {-1.f, 1.f}) {
        addBrazier(at(side * 3.4f, tahtUzakligi + 0.2f));
        addBrazier(at(side * 8, tahtUzakligi - 4));
    }

    // Three quarters of the doorway, 4.65 m: a leaf 3.1 wide then spans 3.1 to 6.2 from the middle
    // and leaves the opening of 6.2 free.
    const float leafOffset = kapiGenisligi / 4 + kapiGenisligi / 2;
    arena.kapiSol = addLeaf("KapiSol", at(-leafOffset, -arenaYarisi + 0.5f), turn);
    arena.kapiSag = addLeaf("KapiSag", at(leafOffset, -arenaYarisi + 0.5f), turn);
    // This stands 0.6 m further into the arena than the leaves, so that the two do not overlap.
    arena.girisBariyer =
        addBarrier("GirisBariyer", at(0, -arenaYarisi + 1.1f), turn, kapiGenisligi);
    // The quarter turn lays the sheet along the arena's side, since a veil's width runs along its
    // own x.
    arena.cikisBariyer = addBarrier("CikisBariyer", at(arenaYarisi - 0.3f, cikisDerinligi),
                                    turn * euler(0, 90, 0), cikisGenisligi);

    const Ref<Object> king =
        clone(resources::loadTemplate(templatePath), at(0, tahtUzakligi), towardsCentre);
    king->name = "IskeletKral";
    arena.kral = king->get<IskeletKral>();
    IskeletKral& kral = *arena.kral;
    kral.taht = arena.taht;
    kral.arenaMerkez = arena.arenaMerkez;
    kral.kapiSol = arena.kapiSol;
    kral.kapiSag = arena.kapiSag;
    kral.girisBariyer = arena.girisBariyer;
    kral.cikisBariyer = arena.cikisBariyer;
    // These points live in the throne's frame, whose front is -z, hence the 180. On the arena's
    // axis the launch point lies at 14.5 - 3.6 = 10.9 and the landing at 7 from the centre.
    kral.tahtOturak = addPoint("TahtOturak", arena.taht, {0, 0.02f, 0.12f}, 180);
    kral.firlamaNoktasi = addPoint("FirlamaNoktasi", arena.taht, {0, -0.02f, -3.6f}, 180);
    kral.inisNoktasi = addPoint("InisNoktasi", arena.taht, {0, -0.02f, -7.5f}, 180);
    kral.dogusEfekt = arena.taht->findChild("DogusEfekti");
    // The names must match those given in addCurseVisuals. One that is not found is passed over
    // without a word, and that glow would then be missing from his list.
    for (const char* name :
         {"KralGozSag", "KralGozSol", "LanetAlevi.R", "LanetAlevi.L", "LanetIsigi"})
        if (const Ref<Object> visual = king->findInTree(name))
            kral.lanetGorseller.push_back(visual);
    kral.minyonPrefab = resources::loadTemplate(minionPath);
    kral.kemikMermi = resources::loadTemplate(bonePath);
    kral.arenaYariBoyut = {arenaYarisi, arenaYarisi};
    (void)towardsCentre;
    return arena;
}
