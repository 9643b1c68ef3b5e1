/// The temple's swordsmen: lacquered plates laced over timber, a helmet, and a katana held in both
/// hands. The living wear a wide hat; the cursed a horned helmet and a tattered banner.
#include "content/creatures/samurai.h"

#include "content/creatures/anatomy.h"
#include "content/creatures/moves.h"

namespace creatures {

using namespace kit;

namespace {

constexpr Color timber = Color::hex(0x5a3a22);
constexpr Color lacquer = Color::hex(0xc0321c);
constexpr Color lacquerBlack = Color::hex(0x2a2226);
constexpr Color cord = Color::hex(0x3a4c8c);
constexpr Color straw = Color::hex(0xb89a5c);
constexpr Color cloth = Color::hex(0x4c4460);
constexpr Color skin = Color::hex(0xc89070);
const Paint gilt{brass, 0.4f};
const Paint gaze{Color::hex(0xffd070), 2.5f};

/// Seconds from the start of each attack to its blow: the same as the driver's delays.
constexpr float firstBlow = 0.55f;
constexpr float secondBlow = 0.7f;
constexpr float swingTime = 0.13f;
/// How far down the grip the left hand holds, from the right.
constexpr float gripSpan = 0.11f;

Rig samuraiRig()
{
    return biped({.hipHeight = 0.93f,
                  .shoulderHeight = 1.46f,
                  .neck = 0.07f,
                  .hipWidth = 0.23f,
                  .shoulderWidth = 0.46f,
                  .armLength = 0.6f,
                  .stoop = 0.04f});
}

/// The katana as it stands in the guard: grip at the origin, pointing up and forward.
constexpr Vec3 guardPoint{0, 0.55f, 0.83f};

Solid katana()
{
    const Solid blade = profile({{-0.012f, 0.05f},
                                 {0.016f, 0.05f},
                                 {0.02f, 0.62f},
                                 {0.004f, 0.84f},
                                 {-0.01f, 0.8f},
                                 {-0.012f, 0.5f}},
                                0.012f, 0)
                            .painted(steel)
                            .faded(Paint{Color::hex(0xe8f0ff), 1.4f}, {0, 0.4f, 0}, {0, 0.8f, 0});
    const Solid guard = lathe({{0.045f, 0.035f}, {0.045f, 0.05f}}, 6).painted(brass);
    const Solid grip = rod({0, -0.2f, 0}, {0, 0.04f, 0}, 0.02f, 4).painted(lacquerBlack);
    // Modelled upright, then tipped to the guard.
    const Vec3 tip = normalized(guardPoint);
    const float pitch = std::atan2(tip.z, tip.y) / degToRad;
    return (blade + guard + grip).turned(pitch, 0, 0);
}

/// The right hand's turn in a pose, from the root down.
Quat handTurn(const Rig& rig, const Pose& pose)
{
    Quat turn{};
    for (int bone = rig.indexOf("Hand.R"); bone >= 0; bone = rig.bones()[bone].parent)
        turn = localPose(rig, pose, bone).rotation * turn;
    return turn;
}

/// The left hand brought onto the grip, under the right, wherever the right has the sword.
Pose bothHands(const Rig& rig, const Pose& guard, Pose pose)
{
    const Vec3 blade =
        handTurn(rig, pose) * conjugate(handTurn(rig, guard)) * normalized(guardPoint);
    const Vec3 grip = positionOf(rig, pose, "Hand.R") - blade * gripSpan;
    return reach(rig, std::move(pose), "Hand.L", grip);
}

Pose rightArm(Vec3 upper, float elbow, float wrist = 0)
{
    return {{"UpperArm.R", upper}, {"Forearm.R", {elbow, 0, 0}}, {"Hand.R", {wrist, 0, 0}}};
}

Pose body(float lean, float turn, Vec3 hips = {})
{
    return {{"Hips", {0, turn * 0.3f, 0}, hips},
            {"Spine", {lean * 0.5f, turn * 0.4f, 0}},
            {"Chest", {lean * 0.5f, turn * 0.6f, 0}},
            {"Head", {-lean * 0.8f, -turn * 0.8f, 0}}};
}

/// A low guard, the sword's point at the throat.
Pose guardPose()
{
    return rightArm({-38, 12, -6}, -48, 20) + body(6, -10, {0, -0.04f, 0});
}

/// The first cut comes straight down from overhead, the second across from the right shoulder.
struct Cut {
    Pose windUp;
    Pose strike;
    float blow;
};

Cut overhead()
{
    return {.windUp = rightArm({-160, 0, 8}, -40, 50) + body(-14, 6, {0, 0.02f, -0.06f}),
            .strike = rightArm({-58, -8, -8}, -6, 75) + body(24, -4, {0, -0.1f, 0.16f}),
            .blow = firstBlow};
}

Cut across()
{
    return {.windUp = rightArm({-100, 30, 55}, -70, -20) + body(-6, 45, {0, -0.02f, -0.05f}),
            .strike = rightArm({-85, -40, -25}, -10, 10) + body(16, -45, {0, -0.08f, 0.14f}),
            .blow = secondBlow};
}

/// Leaning in the way that a blow from `side` pushes: from the front it rocks back.
Pose recoil(Vec3 away)
{
    return {{"Hips", {away.z * 6, 0, -away.x * 4}, away * 0.06f},
            {"Spine", {away.z * 14, away.x * 12, -away.x * 14}},
            {"Chest", {away.z * 10, away.x * 8, -away.x * 10}},
            {"Head", {-away.z * 22, -away.x * 10, away.x * 14}}};
}

/// A quick crouched spring to one side or back.
Pose spring(Vec3 way)
{
    return {{"Hips", {way.z * 10, 0, -way.x * 10}, {way.x * 0.1f, -0.12f, way.z * 0.1f}},
            {"Spine", {-way.z * 8 + 10, 0, way.x * 12}},
            {"Thigh.R", {-30, 0, way.x * 12}},
            {"Shin.R", {40, 0, 0}},
            {"Thigh.L", {-20, 0, way.x * 12}},
            {"Shin.L", {38, 0, 0}}};
}

std::vector<std::string> feet()
{
    return {"Foot.R", "Foot.L"};
}

Solid hat()
{
    // The wide lacquered hat sits on the brow: a shallow cone that throws the face into shadow.
    return lathe({{0.34f, 0.1f}, {0.3f, 0.13f}, {0.08f, 0.24f}, {0, 0.27f}}, 8)
               .painted(straw)
               .faded(lacquer, {0, 0.125f, 0}, {0, 0.11f, 0}) +
           lathe({{0.12f, 0.12f}, {0.12f, 0.17f}}, 6).painted(lacquerBlack);
}

Solid kabuto()
{
    return lathe({{0.14f, 0.04f}, {0.13f, 0.15f}, {0.06f, 0.23f}, {0, 0.24f}}, 6)
               .painted(lacquerBlack) +
           lathe({{0.15f, 0.06f}, {0.24f, -0.04f}, {0.27f, -0.1f}}, 6).painted(lacquer) +
           tusk({0.05f, 0.16f, 0.12f}, {0.16f, 0.3f, 0.16f}, {0.2f, 0.5f, 0.08f}, 0.02f, brass,
                gilt)
               .mirrored();
}

Solid face(bool cursed)
{
    const Solid head = box({0.18f, 0.22f, 0.2f}, 0.04f)
                           .tapered(axis::down, 0.85f)
                           .at(0, 0.11f, 0.01f)
                           .painted(cursed ? lacquerBlack : skin);
    // A half mask of red iron over the mouth and chin.
    const Solid mask =
        wedge({0, 0.05f, 0.09f}, {0.19f, 0.11f, 0.08f}, axis::forward, {0.8f, 0.8f, 1}, lacquer);
    return head + mask + eyes({0.045f, 0.13f, 0.105f}, 0.024f, gaze);
}

/// The chest: a torso of timber slats under rows of lacquered plate tied with cord.
Solid cuirass(const Rig& rig)
{
    Solid rows;
    constexpr int count = 4;
    const float bottom = rig["Spine"].y - 0.02f;
    const float top = rig["UpperArm.R"].y - 0.05f;
    const float step = (top - bottom) / count;
    for (int i = 0; i < count; ++i) {
        const float r = lerp(0.2f, 0.25f, float(i) / (count - 1));
        const Solid plate = lathe({{r, 0}, {r * 1.03f, step * 0.85f}}, 7)
                                .scaled({1, 1, 0.75f})
                                .at(0, bottom + step * float(i), 0.01f)
                                .painted(i % 2 ? lacquer : lacquerBlack)
                                .faded(cord, {0, bottom + step * float(i) + step * 0.8f, 0},
                                       {0, bottom + step * float(i) + step * 0.9f, 0});
        rows += i < 2 ? plate.on("Spine") : plate.on("Chest");
    }
    return torso(rig, {.hips = 0.19f, .waist = 0.17f, .chest = 0.24f}).painted(timber) + rows;
}

/// A broad square plate that hangs from each shoulder: the samurai's outline.
Solid shoulderPlate(const Rig& rig)
{
    const Vec3 shoulder = rig["UpperArm.R"];
    return box({0.04f, 0.26f, 0.26f}, 0.01f)
        .tapered(axis::up, {1, 1, 0.8f})
        .turned(0, 0, 16)
        .at(shoulder + Vec3(0.12f, -0.1f, 0))
        .painted(lacquer)
        .faded(cord, shoulder + Vec3(0, -0.12f, 0), shoulder + Vec3(0, -0.2f, 0))
        .on("UpperArm.R");
}

/// Three plates that fall over the thighs: front, side and back.
Solid tassets(const Rig& rig)
{
    Solid skirt;
    const Vec3 waist = rig["Hips"] + Vec3(0, 0.02f, 0);
    for (const float angle : {-25.0f, 50.0f, 140.0f}) {
        const Vec3 out{std::sin(angle * degToRad), 0, std::cos(angle * degToRad)};
        skirt += box({0.2f, 0.3f, 0.03f}, 0)
                     .tapered(axis::down, {1.25f, 1, 1})
                     .turned(-14, angle, 0)
                     .at(waist + out * 0.2f + Vec3(0, -0.15f, 0))
                     .painted(lacquerBlack)
                     .faded(lacquer, waist + Vec3(0, -0.2f, 0), waist + Vec3(0, -0.3f, 0));
    }
    return skirt.on("Hips", "Thigh.R");
}

/// The cursed one's banner, torn, on a pole across his back.
Solid banner(const Rig& rig)
{
    const Vec3 back = rig["Chest"] + Vec3(0, 0, -0.2f);
    return rod(back + Vec3(0, -0.3f, 0), back + Vec3(0, 0.95f, -0.04f), 0.015f, 3).painted(timber) +
           sheet({back + Vec3(0, 0.9f, -0.05f), back + Vec3(0.3f, 0.88f, -0.06f),
                  back + Vec3(0.24f, 0.35f, -0.06f), back + Vec3(0.1f, 0.45f, -0.05f),
                  back + Vec3(0, 0.3f, -0.05f)})
               .painted(lacquer)
               .on("Chest");
}

Figure samuraiFigure(bool cursed)
{
    const Rig rig = samuraiRig();
    const Pose guard = guardPose();
    const Solid side = arm(rig, 0.07f, cloth, lacquerBlack) + fist(rig, 0.085f, lacquerBlack) +
                       shoulderPlate(rig) + leg(rig, 0.11f, cloth, cloth) + foot(rig, 0.1f, timber);
    const Solid head = (face(cursed) + (cursed ? kabuto() : hat())).at(rig["Head"]).on("Head");
    Solid body = head + side.mirrored() + cuirass(rig) + tassets(rig).mirrored() +
                 held(rig, bothHands(rig, guard, guard), "Hand.R", katana());
    if (cursed)
        body += banner(rig);
    const Cut cut = overhead();
    Moves moves = bipedMoves(
        rig, {.ready = bothHands(rig, guard, guard), .windUp = cut.windUp, .strike = cut.strike},
        {.speed = 3.2f, .cycle = 0.7f, .lean = 10, .roll = 3, .armSwing = 4});
    return {.meshName = cursed ? "samurai_cursed" : "samurai",
            .rig = rig,
            .body = body,
            .moves = moves,
            .tint = colors::white};
}

Shared<AnimationClip> attackClip(const Rig& rig, const Pose& guard, const Cut& cut,
                                 std::string name)
{
    const auto grip = [&](const Pose& layer) { return bothHands(rig, guard, guard + layer); };
    Pose windUp = grip(cut.windUp);
    for (const std::string& foot : feet())
        windUp = plant(rig, std::move(windUp), foot, rig[foot]);
    return clip(rig, std::move(name),
                {{0, bothHands(rig, guard, guard)},
                 // A short settle before the wind-up, so the raise reads as its own move.
                 {cut.blow * 0.25f, grip(cut.windUp * 0.3f), ease::smooth},
                 {cut.blow - swingTime, windUp, ease::out},
                 {cut.blow, grip(cut.strike), ease::in},
                 {cut.blow + swingTime, grip(cut.strike * 1.1f), ease::out},
                 {cut.blow + 0.5f, bothHands(rig, guard, guard)}},
                {.planted = feet()});
}

Shared<AnimationClip> reactionClip(const Rig& rig, const Pose& guard, Vec3 away, std::string name)
{
    return clip(rig, std::move(name),
                {{0, bothHands(rig, guard, guard)},
                 {0.09f, bothHands(rig, guard, guard + recoil(away)), ease::out},
                 {0.45f, bothHands(rig, guard, guard), ease::smooth}},
                {.planted = feet()});
}

Shared<AnimationClip> sidestepClip(const Rig& rig, const Pose& guard, Vec3 way, std::string name)
{
    const Pose crouch = bothHands(rig, guard, guard + spring(way));
    return clip(rig, std::move(name),
                {{0, bothHands(rig, guard, guard)},
                 {0.08f, crouch, ease::out},
                 {0.3f, crouch * 0.7f + bothHands(rig, guard, guard) * 0.3f, ease::smooth},
                 {0.5f, bothHands(rig, guard, guard), ease::smooth}});
}

Shared<AnimationGraph> makeGraph(const Figure& figure)
{
    const Rig& rig = figure.rig;
    const Pose guard = guardPose();
    constexpr float slowestRate = 0.55f;
    // "Hiz" runs from 0 to 1 at a full run; the walk is blended in by its own pace.
    const float walkAt = figure.moves.gait.speed * slowestRate / samuraiFullRun;
    std::vector<AnimationState> states{
        {.name = "Hareket",
         .blendBy = "Hiz",
         .blend = {{0, idleClip(figure)}, {walkAt, walkClip(figure)}},
         .speedBy = "YuruCarpan"},
        {.clip = attackClip(rig, guard, overhead(), "Saldiri"), .then = "Hareket"},
        {.clip = attackClip(rig, guard, across(), "Saldiri2"), .then = "Hareket"}};
    std::vector<AnimationTransition> transitions{
        {.to = "Saldiri", .trigger = "Saldir", .when = {"SaldiriTipi", 0}},
        {.to = "Saldiri2", .trigger = "Saldir", .when = {"SaldiriTipi", 1}}};
    // From the front he rocks back, from behind forward; from the left he is pushed right.
    const std::pair<const char*, Vec3> sides[] = {{"DarbeOn", {0, 0, -1}},
                                                  {"DarbeArka", {0, 0, 1}},
                                                  {"DarbeSol", {1, 0, 0}},
                                                  {"DarbeSag", {-1, 0, 0}}};
    for (int side = 0; side < 4; ++side) {
        states.push_back({.clip = reactionClip(rig, guard, sides[side].second, sides[side].first),
                          .then = "Hareket"});
        transitions.push_back({.to = sides[side].first,
                               .trigger = "Vuruldu",
                               .when = {"HasarYon", side},
                               .fade = 0.04f});
    }
    const std::pair<const char*, Vec3> ways[] = {
        {"KacisSol", {-1, 0, 0}}, {"KacisSag", {1, 0, 0}}, {"KacisGeri", {0, 0, -1}}};
    for (int way = 0; way < 3; ++way) {
        states.push_back({.clip = sidestepClip(rig, guard, ways[way].second, ways[way].first),
                          .then = "Hareket"});
        transitions.push_back(
            {.to = ways[way].first, .trigger = "Kacin", .when = {"KacisYon", way}, .fade = 0.03f});
    }
    // No transition leads to it: an ambusher holds it with the animator off.
    states.push_back({.clip = lyingClip(figure), .isFinal = true});
    return AnimationGraph::create(std::move(states), transitions,
                                  {{.name = "Oldu", .type = ParameterType::Trigger}});
}

}  // namespace

Shared<AnimationGraph> samuraiGraph()
{
    static const Shared<AnimationGraph> graph = makeGraph(samurai());
    return graph;
}

Figure samurai()
{
    return samuraiFigure(false);
}

Figure cursedSamurai()
{
    return samuraiFigure(true);
}

}  // namespace creatures
