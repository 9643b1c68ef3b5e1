/*
 * Builds a sword boss out of code-made meshes, materials, poses and clips, and sets up the duel
 * between him and the player. Registration ties recipes to resource paths; the template recipe
 * loads the mesh and material back by those paths, so registration has to come before a duel is
 * added. One figure description feeds both the skinned mesh and the template's skeleton, which
 * keeps skin and bones in step. Adding a duel clones the template, gives him his arena, then puts
 * the player's sword component, buttons and boss bar into the scene, and returns the references in
 * one struct.
 */
#include "content/bosses/samurai.h"

#include "campaign/chapter3/duello_hud.h"
#include "campaign/chapter3/kilic_duellosu.h"
#include "campaign/chapter3/ronin_boss.h"
#include "campaign/chapter3/ronin_faz_gorsel.h"
#include "content/creatures/anatomy.h"
#include "content/creatures/moves.h"
#include "content/kit/kit.h"
#include "content/weapons/arms.h"
#include "content/weapons/katana.h"
#include "hud/hud_stil.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/ribbon.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "player/weapon_system.h"
#include "shell/zivo_font.h"

using namespace kit;
using namespace creatures;

namespace {

constexpr const char* templatePath = "Bosses/Zefran";
constexpr const char* bodyPath = "Bosses/Zefran/Beden";
constexpr const char* bodyMatPath = "Bosses/Zefran/BedenMat";
constexpr const char* helmPath = "Bosses/Zefran/Kask";
constexpr const char* seamsPath = "Bosses/Zefran/Catlak";
constexpr const char* shaderName = "ZIVO/DusmanLit";
constexpr const char* grainPath = "Deri/Doku";

constexpr int can = 2200;
constexpr float katanaOlcek = 1.2f;  ///< His sword is longer than the player's.
// Measured from the point where he is placed, which becomes the arena's centre.
constexpr float arenaYaricapi = 12;

constexpr Color lacquer = Color::hex(0x7a1410);
constexpr Color lacquerDark = Color::hex(0x3a0a0a);
constexpr Color lace = Color::hex(0xc89a3c);
constexpr Color indigo = Color::hex(0x23263c);
constexpr Color ironBlack = Color::hex(0x24201f);
constexpr Color maskRed = Color::hex(0x9a1c14);
constexpr Color bone = Color::hex(0xd8ccb0);
const Paint gaze{Color::hex(0xff5a18), 4};
const Paint gold{lace, 0.35f};

// The armour below reads its joints from this rig, so a changed height or width carries the plates
// along. Their own sizes and offsets are fixed numbers and do not grow with it.
Rig samuraiRig()
{
    return biped({.hipHeight = 1.02f,
                  .shoulderHeight = 1.64f,
                  .neck = 0.09f,
                  .hipWidth = 0.25f,
                  .shoulderWidth = 0.5f,
                  .armLength = 0.66f,
                  .stoop = 0.02f});
}

/// Gold cords laced across a plate of that size, in `rows` lines, turned as the plate is.
Solid laces(Vec3 plate, int rows, Vec3 at, Vec3 turn)
{
    Solid cords;
    for (int row = 0; row < rows; ++row) {
        // Spreads the cords evenly about the plate's middle, half a gap in from each edge. A plate
        // 0.3 high with 4 rows gets them at -0.1125, -0.0375, 0.0375 and 0.1125.
        const float y = plate.y * ((float(row) + 0.5f) / float(rows) - 0.5f);
        // Slightly wider and deeper than the plate, so that the cord stands out of its faces
        // instead of being buried in them.
        cords += box({plate.x * 1.15f, 0.014f, plate.z * 1.02f}, 0).at(0, y, 0);
    }
    // Turned about its own centre before it is moved, in the order the plates use; the other way
    // round, the cords would swing away from their plate.
    return cords.turned(turn.x, turn.y, turn.z).at(at).painted(gold);
}

/// The body armour's rows of lacquered plates, each tied to the next with gold cord.
Solid plateRows(const Rig& rig)
{
    Solid rows;
    constexpr int count = 7;
    const float bottom = rig["Hips"].y - 0.06f;
    const float top = rig["UpperArm.R"].y - 0.04f;
    const float step = (top - bottom) / count;
    for (int i = 0; i < count; ++i) {
        const float y = bottom + step * float(i);
        // Widens from the waist up and stops one row early: row 0 has 0.255, row 5 has 0.335, and
        // row 6, whose ratio 6/5 is clamped to 1, keeps 0.335.
        const float r = lerp(0.255f, 0.335f, clamp01(float(i) / (count - 2)));
        // The plate takes the lower 82% of the step and the cord runs from 84% to the top, 6 mm
        // further out, so each row reads as tied to the one above.
        const Solid plate =
            lathe({{r * 0.97f, 0}, {r, step * 0.82f}}, 10).painted(i % 2 ? lacquer : maskRed);
        const Solid cord =
            lathe({{r + 0.006f, step * 0.84f}, {r + 0.006f, step}}, 10).painted(gold);
        const Solid row = (plate + cord).scaled({1, 1, 0.76f}).at(0, y, 0.01f);
        // A row hangs whole on one bone, the lowest three on the spine and the other four on the
        // chest, so that a bend opens between rows and does not warp a plate.
        rows += i < 3 ? row.on("Spine") : row.on("Chest");
    }
    return rows;
}

Solid cuirass(const Rig& rig)
{
    // The dark torso lies under the rows and closes the thin gaps left between plate and cord.
    const Solid body = torso(rig, {.hips = 0.24f, .waist = 0.22f, .chest = 0.31f, .depth = 0.72f});
    return body.painted(lacquerDark) + plateRows(rig);
}

/// A tall, square shoulder guard hung from cords.
Solid shoulderGuard(const Rig& rig)
{
    // Plate and cords are given the same size, centre and 18 degree turn separately, so change
    // them together. It is the right shoulder's; the left comes from the mirroring in body().
    const Vec3 shoulder = rig["UpperArm.R"];
    return box({0.05f, 0.3f, 0.3f}, 0.012f)
               .turned(0, 0, 18)
               .at(shoulder + Vec3(0.12f, -0.1f, 0))
               .painted(lacquer)
               .on("UpperArm.R") +
           laces({0.05f, 0.3f, 0.3f}, 4, shoulder + Vec3(0.12f, -0.1f, 0), {0, 0, 18})
               .on("UpperArm.R");
}

/// The plated skirt, five tassets that fall over the thighs.
Solid tassets(const Rig& rig)
{
    Solid skirt;
    const Vec3 waist = rig["Hips"] + Vec3(0, 0.02f, 0);
    for (int i = 0; i < 5; ++i) {
        // Gives -70, -35, 0, 35 and 70 degrees, a fan across the front, where 0 faces +z. The gap
        // behind is filled by the wider back plate.
        const float angle = -70 + 35 * float(i);
        const Vec3 out{std::sin(angle * degToRad), 0, std::cos(angle * degToRad)};
        // Turning the plate by the same angle as its direction makes it face outwards, and the 12
        // degree tilt swings its lower edge clear of the thighs. The back plate tilts the opposite
        // way for the same reason.
        const Solid plate = box({0.2f, 0.36f, 0.035f}, 0.01f)
                                .tapered(axis::down, {1.25f, 1, 1})
                                .turned(-12, angle, 0)
                                .at(waist + out * 0.25f + Vec3(0, -0.18f, 0));
        skirt += plate.painted(lacquer) + laces({0.2f, 0.36f, 0.035f}, 3,
                                                waist + out * 0.25f + Vec3(0, -0.18f, 0),
                                                {-12, angle, 0});
    }
    const Solid back =
        box({0.42f, 0.36f, 0.035f}, 0.01f)
            .tapered(axis::down, {1.2f, 1, 1})
            .turned(12, 0, 0)
            .at(waist + Vec3(0, -0.18f, -0.24f))
            .painted(lacquer) +
        laces({0.42f, 0.36f, 0.035f}, 3, waist + Vec3(0, -0.18f, -0.24f), {12, 0, 0});
    // Bound to both thighs as well as the hips, so that the skirt gives way to a stride instead of
    // letting the legs pass through it.
    return (skirt + back).on("Hips", "Thigh.R", "Thigh.L");
}

/// Wide trousers gathered at the shin, and armoured greaves over them.
Solid legs(const Rig& rig)
{
    const Solid trousers = leg(rig, 0.17f, indigo, indigo);
    const Vec3 knee = rig["Shin.R"];
    const Vec3 ankle = rig["Foot.R"];
    const Solid greave = box({0.14f, 0.34f, 0.06f}, 0.01f)
                             .at(lerp(knee, ankle, 0.45f) + Vec3(0, 0, 0.08f))
                             .painted(ironBlack)
                             .faded(gold, lerp(knee, ankle, 0.1f), lerp(knee, ankle, 0.05f))
                             .on("Shin.R");
    return trousers + greave + foot(rig, 0.13f, ironBlack);
}

// The right arm only, with its shoulder guard. The bracer covers 15% to 90% of the forearm, which
// leaves the elbow and wrist free to bend.
Solid arms(const Rig& rig)
{
    const Solid sleeve = arm(rig, 0.085f, indigo, ironBlack);
    const Vec3 elbow = rig["Forearm.R"];
    const Vec3 wrist = rig["Hand.R"];
    const Solid bracer =
        loft({{lerp(elbow, wrist, 0.15f), 0.075f}, {lerp(elbow, wrist, 0.9f), 0.06f}}, 6)
            .painted(ironBlack)
            .faded(gold, lerp(elbow, wrist, 0.8f), wrist)
            .on("Forearm.R");
    return sleeve + bracer + fist(rig, 0.1f, ironBlack) + shoulderGuard(rig);
}

/// A red iron mask with a snarl and a white moustache; his eyes burn behind it.
Solid face(const Rig& rig)
{
    // The parts are placed relative to the head joint, and the last line carries them all to it.
    Solid head = box({0.2f, 0.24f, 0.22f}, 0.05f).at(0, 0.12f, 0.01f).painted(ironBlack);
    head += wedge({0, 0.06f, 0.1f}, {0.21f, 0.16f, 0.1f}, axis::forward, {0.8f, 0.85f, 1}, maskRed);
    head += block({0, 0.03f, 0.155f}, {0.12f, 0.02f, 0.012f}, hollow);
    head += eyes({0.048f, 0.145f, 0.12f}, 0.03f, gaze);
    // The mirroring covers just these two thorns of the moustache; the rest of the head already
    // spans both sides.
    head += (thorn({0.02f, 0.075f, 0.16f}, {0.12f, 0.03f, 0.13f}, 0.016f, bone) +
             thorn({0.06f, 0.02f, 0.14f}, {0.08f, -0.08f, 0.1f}, 0.012f, bone))
                .mirrored();
    // The throat guard, a collar of plates.
    head += lathe({{0.15f, -0.06f}, {0.13f, 0.04f}}, 8).painted(lacquerDark);
    return head.at(rig["Head"]).on("Head");
}

/// A long braided cord of his rank down the back.
Solid sashes(const Rig& rig)
{
    const Vec3 neck = rig["Head"] + Vec3(0, -0.06f, -0.16f);
    return loft({{neck, 0.035f},
                 {neck + Vec3(0.02f, -0.35f, -0.05f), 0.03f},
                 {neck + Vec3(0.05f, -0.75f, -0.02f), 0.025f},
                 {neck + Vec3(0.06f, -0.95f, 0), 0}},
                4)
        .painted(gold)
        .on("Chest", "Spine");
}

Solid body(const Rig& rig)
{
    // Limbs are modelled on the right and doubled here. Torso, skirt, face and cord stay outside
    // the mirroring, since they are already complete and would be laid down twice.
    const Solid side = arms(rig) + legs(rig);
    return cuirass(rig) + side.mirrored() + tassets(rig) + face(rig) + sashes(rig);
}

/// The helmet: a riveted bowl, a neck guard that flares down and back, and golden horns.
Solid helmet()
{
    // Modelled about its own origin and kept out of the body mesh, because the boss component
    // holds the helmet as an object of its own.
    Solid kabuto =
        lathe({{0.145f, 0}, {0.15f, 0.06f}, {0.13f, 0.14f}, {0.07f, 0.2f}, {0, 0.21f}}, 10)
            .painted(ironBlack);
    for (int i = 0; i < 10; ++i) {
        // Ten ribs, 36 degrees apart, to match the ten sides of the bowl.
        const float a = float(i) * 36 * degToRad;
        kabuto += rod({std::sin(a) * 0.148f, 0.01f, std::cos(a) * 0.148f},
                      {std::sin(a) * 0.1f, 0.18f, std::cos(a) * 0.1f}, 0.008f, 3)
                      .painted(gold);
    }
    const Solid neckGuard =
        lathe({{0.155f, 0.02f}, {0.2f, -0.05f}, {0.27f, -0.14f}, {0.27f, -0.16f}}, 10)
            .scaled({1, 1, 0.95f})
            .at(0, 0, -0.02f)
            .painted(lacquer);
    Solid guardCords;
    for (const float y : {-0.02f, -0.08f, -0.13f}) {
        // Follows the guard's flare from just outside it. At y = -0.08 it gives 0.16 + 0.1 * 0.72
        // = 0.232, where the guard is about 0.223 wide. Reshaping the guard's profile means
        // fitting this slope again.
        const float r = 0.16f + (0.02f - y) * 0.72f;
        guardCords += ring(r + 0.006f, 0.012f, 10).at(0, y, 0).painted(gold);
    }
    // The front of the guard is cut away, so that the face shows.
    Solid guard;
    // The cords first get the guard's own squash and shift, so that both are cut at the same
    // place.
    for (const Solid::Face& f :
         (neckGuard + guardCords.scaled({1, 1, 0.95f}).at(0, 0, -0.02f)).faces) {
        // Whole faces are kept or dropped by their centre, so the opening's edge runs along face
        // borders and nothing is sliced.
        if (f.centre().z < 0.06f)
            guard.faces.push_back(f);
    }
    const Solid horns =
        horn({0.05f, 0.1f, 0.14f}, {0.14f, 0.22f, 0.2f}, {0.24f, 0.42f, 0.16f}, 0.022f, 3, 4)
            .painted(gold)
            .mirrored();
    const Solid crest = gem({0, 0.11f, 0.15f}, {0.035f, 0.045f, 0.015f}, gaze);
    return kabuto + guard + horns + crest;
}

/// Dark, with glowing seams: his phase colour lights them.
Shared<Texture> seams()
{
    constexpr int size = 32;
    // A fixed seed, so the cracks fall in the same places on each run.
    Random random(31);
    const Shared<Texture> map = Texture::create(size, size, Color::grey(0.07f));
    for (int crack = 0; crack < 6; ++crack) {
        int x = random.rangeInt(0, size);
        int y = random.rangeInt(0, size);
        for (int step = 0; step < 14; ++step) {
            // Each crack climbs 14 rows, with steps 0, 4, 8 and 12 at full brightness as hot
            // spots. Rows wrap: a crack that starts at row 25 reaches 31 and goes on from 0 to 6.
            map->setPixel(x % size, y % size, Color::grey(step % 4 == 0 ? 1.0f : 0.7f));
            x += random.rangeInt(-1, 2);
            y += 1;
        }
    }
    // Unsmoothed, so the cracks keep hard pixel edges.
    map->filter = Filter::Point;
    return map;
}

/// His helmet's: drawn as his body is, so that it thins out near the eye with him rather than fill
/// the view with its inside when he lunges through the player.
Shared<Material> helmMaterial()
{
    const Shared<Material> mat = Material::create(Shader::find(shaderName), colors::white);
    mat->name = "mat_ZefranKask";
    mat->setFinish(0, 0.3f);
    return mat;
}

// Loads the grain and the seam map by path, so both must be registered by the time this recipe
// runs.
Shared<Material> bodyMaterial()
{
    const Shared<Material> mat = Material::create(Shader::find(shaderName), colors::white);
    mat->name = "mat_Zefran";
    mat->setTexture(resources::load<Texture>(grainPath));
    mat->set(Property::emissionMap, resources::load<Texture>(seamsPath));
    // Black emission keeps the seams dark until a colour is set at run time.
    mat->setEmission(colors::black);
    return mat;
}

/// His guard: the sword held forward in both hands, knees bent.
Pose readyPose()
{
    const Pose right{
        {"UpperArm.R", {-72, -12, 0}}, {"Forearm.R", {-28, 0, 0}}, {"Hand.R", {-10, 0, 0}}};
    // Written with the right arm's bone names and then flipped to the left. This arm bends more at
    // the elbow, 52 degrees against 28, and reaches further across to meet the hilt.
    const Pose left =
        Pose{{"UpperArm.R", {-52, -30, 0}}, {"Forearm.R", {-52, 0, 0}}, {"Hand.R", {-5, 0, 0}}}
            .flipped();
    const Pose stance{{"Hips", {}, {0, -0.05f, 0}}, {"Spine", {6, 0, 0}},
                      {"Thigh.R", {-14, 0, 0}},     {"Shin.R", {18, 0, 0}},
                      {"Thigh.L", {-8, 0, 0}},      {"Shin.L", {14, 0, 0}}};
    // The three parts name different bones, so none of them disturbs another.
    return right + left + stance;
}

/// Down on his right knee, his head bowed and his arms fallen.
Pose kneelPose()
{
    // The bends are chosen to add up down each leg. The left shin ends at 8 - 88 + 86 = 6 degrees,
    // almost upright over its foot; the right one at 8 + 8 + 84 = 100, about level behind him.
    // Lowering the hips by 0.46 brings the knee to the floor, so alter these together.
    return Pose{{"Hips", {8, 0, 0}, {0, -0.46f, 0}},
                {"Spine", {18, 0, 0}},
                {"Chest", {10, 0, 0}},
                {"Head", {24, 0, 0}},
                {"Thigh.L", {-88, 0, 0}},
                {"Shin.L", {86, 0, 0}},
                {"Foot.L", {0, 0, 0}},
                {"Thigh.R", {8, 0, 4}},
                {"Shin.R", {84, 0, 0}},
                {"Foot.R", {40, 0, 0}},
                {"UpperArm.R", {-20, 0, 8}},
                {"Forearm.R", {-30, 0, 0}},
                {"UpperArm.L", {-30, 0, -10}},
                {"Forearm.L", {-40, 0, 0}}};
}

// Called by the mesh recipe and by the template, which must agree on the rig. Wind-up and strike
// are left empty because the graph takes no attack clip from these moves.
Figure samuraiFigure()
{
    const Rig rig = samuraiRig();
    const Stance stance{.ready = readyPose(), .windUp = {}, .strike = {}};
    return {.meshName = "zefran",
            .rig = rig,
            .body = body(rig),
            .moves =
                bipedMoves(rig, stance, {.speed = 2.6f, .cycle = 0.82f, .lean = 5, .armSwing = 3})};
}

// The parameter "Hiz" blends from idle at 0 to a full walk at 0.625, and the triggers "Cokus" and
// "Toparlan" lead into the kneel and out of it. Code that drives the animator must use these exact
// strings. The kneeling state has no name of its own; the transitions know it by its clip's name,
// "Diz".
Shared<AnimationGraph> samuraiGraph(const Figure& figure)
{
    // The first and last keys are the same pose, so the loop closes without a jump; in between
    // just the chest moves, as a slow breath.
    const Shared<AnimationClip> kneel = clip(
        figure.rig, "Diz",
        {{0, kneelPose()}, {1.2f, kneelPose() + Pose{{"Chest", {3, 0, 0}}}}, {2.4f, kneelPose()}},
        {.loops = true});
    return AnimationGraph::create(
        {{.name = "Hareket",
          .blendBy = "Hiz",
          .blend = {{0, idleClip(figure)}, {1 / 1.6f, walkClip(figure)}}},
         {.clip = kneel}},
        {{.to = "Diz", .trigger = "Cokus", .fade = 0.25f},
         {.from = "Diz", .to = "Hareket", .trigger = "Toparlan", .fade = 0.35f}});
}

/// His sword, in his right hand, pointing ahead and up as his guard holds it.
Ref<Object> addSword(Ref<Object> root, Ref<Object> model)
{
    // The sword is placed in world space against the hand as it stands at this moment, and that
    // offset then stays with the hand. The model must therefore already be in its guard pose.
    const Ref<Object> hand = model->findInTree("Hand.R");
    const Ref<Object> pivot = weapons::buildKatana("KatanaPivot", hand);
    pivot->setLocalScale(katanaOlcek);
    const Vec3 grip = hand->position() + Vec3(0, -0.04f, 0.02f);
    pivot->setPose(grip, lookRotation(Vec3(-0.12f, -0.4f, 1)));
    const Ref<Object> trail = Object::create("KatanaIz", pivot);
    // Part of the way along the blade; the pivot's scale of 1.2 takes 0.55 to 0.66 from the grip.
    trail->setLocalPosition({0, 0, 0.55f});
    const Ref<Trail> iz = trail->add<Trail>();
    iz->lifetime = 0.16f;
    iz->setWidth(0.22f, 0.02f);
    iz->pointSpacing = 0.02f;
    iz->gradient = {.colorKeys = {{0, {1, 0.8f, 0.5f}}, {1, {1, 0.3f, 0.08f}}},
                    .alphaKeys = {{0, 0.75f}, {1, 0}}};
    const Shared<Material> trailMat = Material::particle(Blend::Premultiplied);
    // Later in the queue than the halo's 3050, so the streak is drawn after it.
    trailMat->queue = 3100;
    iz->setMaterial(trailMat);
    // Off at rest, or his ordinary sword movement would leave a streak as well.
    iz->emitting = false;
    (void)root;
    return pivot;
}

/// A halo round his blade while he winds up a strike, in the blade's own colour: a thin blade's
/// glow is a line of a pixel or two from across the arena, and its colour tells whether the strike
/// can be blocked. Pale gold or red, it swells as the blow draws near and goes when it falls.
class KilicHalesi : public Component {
public:
    Ref<RoninBoss> boss;
    Ref<Renderer> kilic;
    Ref<Renderer> hale;

private:
    // The brightness of the halo's strongest colour channel at full swell.
    static constexpr float guc = 0.7f;

    // Hides the halo first, so that it stays dark even when no boss is set.
    void onStart() override
    {
        if (hale)
            hale->setEnabled(false);
        if (!boss)
            return;
        // The event's flag is ignored, because the colour is read from the blade itself. The
        // blade's emission must be set before the event is raised, or the halo shows the previous
        // colour.
        boss->OnTelegraph.subscribe(this, [this](bool) { Yak(); });
        boss->OnTelegraphBitti.subscribe(this, [this] { Sondur(); });
    }

    // Keeps the blade's hue and drops its intensity by dividing by the strongest channel. An
    // emission of (3, 1.2, 0.3) becomes (1, 0.4, 0.1), then (0.7, 0.28, 0.07). The colour is taken
    // once per telegraph, so later changes to the blade do not reach a halo already lit.
    void Yak()
    {
        if (!hale || !kilic || !kilic->material())
            return;
        const Color isik = kilic->material()->emission();
        // The floor of 0.001 avoids a division by zero when the blade is black; the halo then
        // comes out black too, which adds nothing to the picture.
        const float tepe = std::max({isik.r, isik.g, isik.b, 0.001f});
        renk = Color{isik.r / tepe, isik.g / tepe, isik.b / tepe, 1} * guc;
        acilis = clocks::now();
        hale->setEnabled(true);
    }

    void Sondur()
    {
        if (hale)
            hale->setEnabled(false);
    }

    void onLateUpdate() override
    {
        if (!hale || !hale->isEnabled() || !hale->material())
            return;
        // The swell is in brightness, not in size: 0.55 at the start, 0.775 after 0.4 s, and 1
        // from 0.8 s until the halo is put out.
        const float k = 0.55f + 0.45f * clamp01((clocks::now() - acilis) / 0.8f);
        hale->material()->setColor(renk * k);
    }

    // Colour at full swell and the time it was lit, both written by Yak() and read each frame
    // while the halo shows.
    Color renk{};
    float acilis = 0;
};

/// The halo's shape: a flattened spindle along the blade, wider than the steel.
Shared<Mesh> haloMesh()
{
    // A lathe spins about the vertical, so the spindle is turned 90 degrees to lie along +z, as
    // the blade does. The squash comes after the turn and thins it from side to side.
    return kit::lathe({{0, 0}, {0.035f, 0.12f}, {0.045f, 0.45f}, {0.03f, 0.75f}, {0, 0.86f}}, 6)
        .turned(90, 0, 0)
        .scaled({0.55f, 1, 1})
        .painted(colors::white)
        .mesh("KatanaHalesi");
}

// Reads the blade's renderer from the boss, so the boss's fields must be filled in first. The halo
// hangs on the pivot and follows the sword's movement and scale.
void addBladeHalo(const Ref<RoninBoss>& boss, const Ref<Object>& pivot)
{
    // A material of its own, since its colour is rewritten each frame. Black is invisible in
    // additive blending.
    const Shared<Material> glow = Material::unlit(colors::black, Blend::Additive);
    glow->queue = 3050;
    const Ref<Object> halo = createModel(haloMesh(), "KatanaHalesi", pivot, glow);
    halo->setLocalPosition({0, 0.02f, 0});
    halo->add<KilicHalesi>([&](KilicHalesi& it) {
        it.boss = boss;
        it.kilic = boss->katanaBlade;
        it.hale = halo->get<Renderer>();
    });
}

Ref<Object> addGroundRing(Ref<Object> root)
{
    const Shared<Material> glow = Material::unlit({2.4f, 0.3f, 0.08f, 0.85f}, Blend::Additive);
    // With a radius of 0.5 the ring is one unit across, so a uniform scale reads directly as its
    // diameter: 8 gives a radius of 4.
    const Ref<Object> halka =
        createModel(ring(0.5f, 0.04f, 40).painted({colors::white}).mesh("UltimateHalka"),
                    "UltimateHalka", root, glow);
    // Lifted a little off the floor, so the two surfaces do not flicker through each other.
    halka->setLocalPosition({0, 0.06f, 0});
    halka->setActive(false);
    return halka;
}

void wireSounds(RoninBoss& boss)
{
    const auto clip = [](std::string_view name) {
        return resources::load<AudioClip>(fmt::format("Ses/Duello/{}", name));
    };
    boss.sesBossSaldiri = clip("bossSaldiri");
    boss.sesBossKombo = clip("bossKombo");
    boss.sesBossOlum = clip("bossOlum");
    boss.sesBossVurus = clip("bossVurus");
    boss.sesParry = clip("parry");
    boss.sesPerfectParry = clip("perfectParry");
}

// The order matters: pose the model, hang the sword and helmet on its bones, then add the boss
// that refers to them, then the halo and phase visuals that refer to the boss.
void buildSamurai(Ref<Object> root)
{
    const Figure figure = samuraiFigure();
    const Ref<Object> model =
        figure.rig.figure("Model", root, resources::load<Mesh>(bodyPath),
                          resources::load<Material>(bodyMatPath), samuraiGraph(figure));
    // Puts the skeleton into the first frame of the graph's first clip before addSword() measures
    // the hand.
    model->get<Animator>()->graph()->clips().front()->sampleOnto(*model, 0);

    const Ref<CapsuleCollider> hull = root->add<CapsuleCollider>();
    hull->setRadius(0.45f);
    hull->setHeight(2.1f);
    // Half the height, which sets the bottom of the capsule at his feet.
    hull->setCenter({0, 1.05f, 0});
    const Ref<HealthSystem> health = root->add<HealthSystem>();
    health->maxHealth = health->currentHealth = can;
    health->invulnerable = true;

    const Ref<Object> pivot = addSword(root, model);
    const Ref<Object> kask = createModel(resources::load<Mesh>(helmPath), "Kask",
                                         model->findInTree("Head"), helmMaterial());
    kask->setLocalPosition({0, 0.1f, 0.01f});
    const Ref<RoninBoss> boss = root->add<RoninBoss>([&](RoninBoss& it) {
        it.katanaPivot = pivot;
        // Expects the katana to have a child "KatanaBlade" with a renderer; there is no fallback
        // for a renamed part.
        it.katanaBlade = pivot->findChild("KatanaBlade")->get<Renderer>();
        it.kask = kask;
        it.ultimateHalka = addGroundRing(root);
        wireSounds(it);
    });
    addBladeHalo(boss, pivot);
    root->add<RoninFazGorsel>()->boss = boss;
    // Last, so that the sword, helmet, halo and ring get the layer too. Anything added after this
    // line would miss it.
    root->setLayerOfTree(layers::enemy);
}

void addDuelOnPlayer(Ref<Object> player, SamuraiDuel& duel, Ref<Object> canvas)
{
    const Ref<Camera> camera = player->getInChildren<Camera>();
    // Without a camera the sword view is built on the player object itself, and the weapon holder
    // is looked up there.
    const Ref<Object> eye = camera ? camera->object() : player;
    const Ref<KilicDuellosu> duello = player->add<KilicDuellosu>([&](KilicDuellosu& it) {
        it.katanaRoot = weapons::buildKatanaView(eye);
        it.weaponHolder = eye->findChild("Weapon Holder");
        // Despite the parameter's name, the caller passes the panel of duel buttons here, not the
        // whole canvas.
        it.duelloPanel = canvas;
        const auto clip = [](std::string_view name) {
            return resources::load<AudioClip>(fmt::format("Ses/Duello/{}", name));
        };
        it.sesSavurma = clip("savurma");
        it.sesAgirSavurma = clip("agirSavurma");
        it.sesVurus = clip("vurus");
        it.sesBlok = clip("blok");
        it.sesPerfectParry = clip("perfectParry");
        it.sesDash = clip("kacis");
    });
    duel.duello = duello;
}

/// One of the duel's buttons: the bronze frame of the HUD round a caption in the pixel font.
Ref<Object> duelButton(Ref<Object> panel, std::string name, std::string_view caption, Vec2 at,
                       float size, bool ember)
{
    // Positions count from the bottom right corner, so a negative x moves a button left into the
    // screen.
    const auto button =
        ui::button(panel, std::move(name)).anchor(ui::bottomRight).at(at).size(size, size);
    ui::label(button, "Text", caption)
        .font(ZivoFont::Baslik(), 20)
        .align(ui::center)
        .noWrap()
        .color({1, 0.86f, 0.62f, 1})
        .shadow({2, -2}, {0, 0, 0, 0.8f})
        .stretch(10, 8)
        .bestFit(10)
        .untouchable();
    HudStil::Giydir(button.rect(), HudStil::Ikon::Yok, ember, true);
    return button;
}

Ref<Object> addDuelPanel(Ref<Object> canvas)
{
    const Ref<Object> panel = ui::node(canvas, "DuelloPanel").stretch().object();
    // In the places of the fire, jump, reload and wheel buttons that the duel hides, clear of the
    // dash, punch and slam that stay.
    duelButton(panel, "BtnSaldir", "SALDIR", {-165, 190}, 120, true);
    duelButton(panel, "BtnAgir", "AĞIR", {-56, 200}, 92, false);
    duelButton(panel, "BtnKacin", "KAÇIN", {-100, 318}, 92, false);
    duelButton(panel, "BtnBlok", "BLOK", {-110, 65}, 100, false);
    // Hidden as a whole; activating this one object brings up all four buttons.
    panel->setActive(false);
    return panel;
}

/// Over the duel's buttons, which stay up while he kneels: beside them, at 4:3 it covered the
/// strike.
Ref<Object> addFinisherButton(Ref<Object> canvas)
{
    // A child of the canvas and not of the duel panel, so it can be shown and hidden on its own.
    // At 480 up it clears KAÇIN, the highest of the four at 318.
    const Ref<Object> button =
        duelButton(canvas, "SonDarbeButonu", "SON DARBE", {-165, 480}, 200, true);
    button->setActive(false);
    return button;
}

void addBossBar(Ref<Object> canvas, SamuraiDuel& duel)
{
    // Above the duel's posture bar.
    duel.bossBarKok = ui::node(canvas, "ZefranBar").pin(ui::top).at(0, -14).size(520, 48).object();
    // The top 22 of the 48 units are left for the name, which gives the bar itself 26.
    const auto back = ui::image(duel.bossBarKok, "BG", {0.05f, 0.02f, 0.02f, 0.85f})
                          .stretch()
                          .offsets({0, 0}, {0, -22})
                          .untouchable();
    duel.bossBarFill = ui::image(back, "Fill", {0.85f, 0.2f, 0.08f, 1})
                           .sprite(Sprite::white())
                           .stretch(3)
                           .filled(1)
                           .untouchable()
                           .ref();
    ui::label(duel.bossBarKok, "Label", RoninBoss::ad)
        .font(ZivoFont::Hud(ZivoFont::Baslik()), 18)
        .bold()
        .align(ui::center)
        .noWrap()
        .color({1, 0.45f, 0.2f, 1})
        .anchors(ui::topLeft, ui::topRight)
        .pivot(ui::top)
        .at(0, 0)
        .size(0, 22)
        .untouchable();
    duel.bossBarKok->setActive(false);
}

}  // namespace

// Run it before addSamuraiDuel(), which loads the template by path. The recipes refer to one
// another through the path constants, so a path is changed in one place.
void registerSamurai()
{
    resources::add<Texture>(seamsPath, seams);
    resources::add<Mesh>(bodyPath, [] {
        const Figure figure = samuraiFigure();
        return figure.rig.skin(figure.body.weathered({.occlusion = 0.5f}), "zefran", 0.9f);
    });
    resources::add<Mesh>(helmPath, [] { return helmet().weathered().mesh("ZefranKask", 0.4f); });
    resources::add<Material>(bodyMatPath, bodyMaterial);
    resources::addTemplate(templatePath, buildSamurai);
}

// If the player or the canvas is not found, the boss still stands in his arena, but the duel
// component, buttons and boss bar are not made. Callers should check those references before using
// them.
SamuraiDuel addSamuraiDuel(Vec3 base, float yaw)
{
    SamuraiDuel duel;
    const Ref<Object> zefran = clone(resources::loadTemplate(templatePath), base, euler(0, yaw, 0));
    zefran->name = "Zefran";
    duel.boss = zefran->get<RoninBoss>();
    // His starting point doubles as the arena's centre, so place him in the middle of the floor he
    // fights on.
    duel.boss->arenaMerkez = base;
    duel.boss->arenaYaricap = arenaYaricapi;

    const Ref<Object> canvas = findObject("Canvas");
    const Ref<Object> player = findByTag("Player");
    if (player && canvas) {
        // The panel is built first, because the duel component takes it while being set up.
        addDuelOnPlayer(player, duel, addDuelPanel(canvas));
        duel.finisherButonu = addFinisherButton(canvas);
        addBossBar(canvas, duel);
    }
    // Comes after the player's part, which is what fills in `duel.duello`; made earlier, the HUD
    // would be handed an unset reference.
    Object::create("DuelloHUD")->add<DuelloHUD>()->duello = duel.duello;
    return duel;
}
