/*
 * Builds a robed clock-faced boss, the rolling gears he summons and the arrows he shoots, with
 * their meshes, clips and components. registerTimeJudge files a builder for each under a path, and
 * addTimeJudge clones the finished boss. The builders load each other's results by path: the judge
 * takes his mesh, his material and the arrow and gear templates that way, so everything has to be
 * registered before he is first loaded. Mesh and skeleton both come from judgeFigure, which keeps
 * the skin fitted to the joints.
 */
#include "content/bosses/time_judge.h"

#include "campaign/chapter6/rumetadra.h"
#include "campaign/chapter6/zaman_donmus.h"
#include "content/creatures/anatomy.h"
#include "content/creatures/moves.h"
#include "content/kit/kit.h"
#include "enemies/enemy_ai.h"
#include "enemies/enemy_animator.h"
#include "feedback/sound/muzik_hazirlayici.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/ribbon.h"
#include "platform/render/shader.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"
#include "player/projectile.h"

using namespace kit;
using namespace creatures;

namespace {

constexpr const char* templatePath = "Bosses/Rumetadra";
constexpr const char* bodyPath = "Bosses/Rumetadra/Beden";
constexpr const char* bodyMatPath = "Bosses/Rumetadra/BedenMat";
constexpr const char* gearPath = "Bosses/Rumetadra/CarkDusmani";
constexpr const char* gearMeshPath = "Bosses/Rumetadra/Cark";
constexpr const char* arrowPath = "Projectiles/ZamanOku";

/// Sized for a fight of about three minutes against the guns of the last chapter, the rewind's
/// fifth of it back included: the campaign's last and longest. His execution opens late, at 15 %,
/// so that the quickened second phase, with the minute hand, is some two fifths of the fight.
constexpr int can = 8400;
// Gait, walk threshold, agent speed and the animator's reference speed all read this, so that his
// steps stay in time with his travel.
constexpr float speed = 3.4f;

constexpr Color robe = Color::hex(0x14203a);
constexpr Color robeLight = Color::hex(0x24345a);
constexpr Color robeDeep = Color::hex(0x0a101e);
constexpr Color gold = Color::hex(0xc09038);
constexpr Color goldDark = Color::hex(0x6a4a1a);
constexpr Color bronze = Color::hex(0x8a6a34);
const Paint cyanGlow{Color::hex(0x66f2ff), 2.4f};
const Paint goldGlow{Color::hex(0xffc050), 1.6f};
constexpr Color cyanLight{0.4f, 0.95f, 1, 1};

// Robe, halo and sash are placed from these joints and follow a changed measure. The collider and
// agent in buildJudge have their own height of 2.6 and do not.
Rig judgeRig()
{
    return biped({.hipHeight = 1.16f,
                  .shoulderHeight = 1.86f,
                  .neck = 0.1f,
                  .hipWidth = 0.26f,
                  .shoulderWidth = 0.6f,
                  .armLength = 0.84f,
                  .armSpread = 14,
                  .stoop = 0.04f});
}

/// A dial behind his head, facing forward: a gold rim, twelve ticks, two hands and a cyan face.
Solid halo(Vec3 centre)
{
    constexpr float r = 0.46f;
    // A ring is made lying flat; the quarter turn about x stands it upright so that it faces
    // forward.
    Solid dial = ring(r, 0.045f, 24).turned(90, 0, 0).painted(gold) +
                 ring(r * 0.72f, 0.02f, 24).turned(90, 0, 0).painted(goldGlow);
    for (int i = 0; i < 12; ++i) {
        // Angles count from the top, with sine for x and cosine for y, so tick 0 is at twelve
        // o'clock.
        const float a = float(i) * 30 * degToRad;
        const Vec3 p{std::sin(a) * r * 0.86f, std::cos(a) * r * 0.86f, 0};
        // Every third tick is larger, 0.05 against 0.03, which marks the quarters of the dial.
        dial += block(p, i % 3 == 0 ? Vec3(0.05f, 0.05f, 0.05f) : Vec3(0.03f), goldGlow);
    }
    // The two hands lie at slightly different depths, 0.01 and 0.015, so that their faces do not
    // fight where they cross at the hub.
    dial += beam({0, 0, 0.01f}, {0, r * 0.62f, 0.01f}, {0.035f, 0.02f}).painted(cyanGlow) +
            beam({0, 0, 0.015f}, {r * 0.42f, -r * 0.2f, 0.015f}, {0.045f, 0.02f}).painted(gold);
    return dial.at(centre);
}

/// His hooded head with the cyan fire inside, and a crown of three gold spikes on the hood.
Solid head(const Rig& rig)
{
    const Vec3 h = rig["Head"];
    // Scaled before it is moved to the joint, so that the hood grows about the head and not about
    // the model's origin.
    const Solid hood = cowl(robe, cyanGlow).scaled(1.25f).at(h);
    Solid crown;
    // The spikes lean outwards, from 0.07 at the foot to 0.1 at the tip. The middle one reaches
    // 0.46 above the joint and the outer two 0.4.
    for (int i = -1; i <= 1; ++i)
        crown += spike(h + Vec3(0.07f * float(i), 0.26f, 0.05f),
                       h + Vec3(0.1f * float(i), 0.46f - 0.06f * std::abs(float(i)), 0.02f), 0.03f)
                     .painted(gold);
    // The halo is part of the head's solid, 0.2 behind the joint, and so it nods and turns with
    // the head.
    return hood + crown + halo(h + Vec3(0, 0.16f, -0.2f));
}

/// A long robe to the ground, gold at its hem and down its front, over gold-rimmed shoulders.
Solid judgeBody(const Rig& rig)
{
    const Solid trunk =
        torso(rig, {.hips = 0.26f, .waist = 0.2f, .chest = 0.3f, .depth = 0.56f}).painted(robe);
    // One side's limbs, shoulder plate and gold cuff, made on the right and doubled by mirrored()
    // below. The cuff sits 70 % of the way from elbow to hand.
    const Solid side =
        arm(rig, 0.085f, robeLight, robe) + fist(rig, 0.12f, cyanGlow) +
        leg(rig, 0.1f, robeDeep, robeDeep) + foot(rig, 0.14f, goldDark) +
        pauldron(rig, 0.19f, gold) +
        block(lerp(rig["Forearm.R"], rig["Hand.R"], 0.7f), {0.12f, 0.12f, 0.12f}, gold)
            .on("Forearm.R");
    const Solid skirt = kilt(rig, 0.36f, 1.08f, robe).faded(gold, rig["Shin.R"], rig["Foot.R"]);
    // A bell of robe round his legs, so that they never show through the skirt's flaps.
    const Vec3 hips = rig["Hips"];
    // The profile runs down to 1.08 below the hips, as long as the skirt outside it. With hips at
    // 1.16 the hem ends 8 cm above the ground.
    const Solid bell = lathe({{0.24f, 0.05f}, {0.3f, -0.35f}, {0.38f, -0.75f}, {0.44f, -1.08f}}, 10)
                           .at(hips)
                           .painted(robeDeep)
                           .faded(goldDark, hips + Vec3(0, -0.8f, 0), hips + Vec3(0, -1.1f, 0))
                           .on("Hips");
    // Bound to chest and hips together, so that the long strip bends with the trunk when he bows.
    const Solid sash = block(rig["Chest"] + Vec3(0, -0.12f, 0.29f), {0.09f, 1.1f, 0.03f}, gold)
                           .on("Chest", "Hips");
    const Solid clock = gem(rig["Chest"] + Vec3(0, 0.14f, 0.3f), {0.1f, 0.1f, 0.035f}, cyanGlow) +
                        ring(0.12f, 0.025f, 16)
                            .turned(90, 0, 0)
                            .at(rig["Chest"] + Vec3(0, 0.14f, 0.3f))
                            .painted(gold);
    const Solid cloak =
        cape(rig, 0.2f, 1.55f, robeDeep).faded(robeLight, rig["Hips"], rig["Foot.R"]);
    // Only `side` is mirrored; the other parts are whole already. The clock and the head get their
    // bones here, the remaining parts where they were made.
    return trunk + side.mirrored() + skirt + bell + sash + (clock).on("Chest") + cloak +
           head(rig).on("Head");
}

Pose readyPose()
{
    return Pose{{"UpperArm.R", {-20, 0, 22}},  {"Forearm.R", {-40, 0, 0}},
                {"UpperArm.L", {-20, 0, -22}}, {"Forearm.L", {-40, 0, 0}},
                {"Spine", {4, 0, 0}},          {"Head", {-4, 0, 0}}};
}

// Lays a gesture over the guard, so that a pose lists only the joints it moves. His poses below
// all pass through here, and a change to readyPose reaches each of them.
Pose withReady(Pose p)
{
    return readyPose() + std::move(p);
}

/// Both arms raised to the sky, head back: his ring and his summons.
Pose raised()
{
    // judgeGraph uses this pose twice, in "Cagir" and "Halka". The two differ in how long it is
    // held, so an edit here changes both.
    return withReady({{"UpperArm.R", {-150, 0, 25}},
                      {"UpperArm.L", {-150, 0, -25}},
                      {"Forearm.R", {-10, 0, 0}},
                      {"Forearm.L", {-10, 0, 0}},
                      {"Head", {-18, 0, 0}},
                      {"Chest", {-8, 0, 0}}});
}

/// The right arm flung out at the player, the left drawn back: his salvo.
Pose thrust()
{
    return withReady({{"UpperArm.R", {-85, 0, 5}},
                      {"Forearm.R", {-5, 0, 0}},
                      {"UpperArm.L", {-30, 0, -40}},
                      {"Chest", {0, -25, 0}}});
}

/// Arms crossed before his chest, bowed: the rewind.
Pose wound()
{
    // The upper arms turn 50 degrees towards each other, -50 on the right and 50 on the left,
    // which is what crosses them.
    return withReady({{"UpperArm.R", {-70, -50, 0}},
                      {"UpperArm.L", {-70, 50, 0}},
                      {"Forearm.R", {-70, 0, 0}},
                      {"Forearm.L", {-70, 0, 0}},
                      {"Spine", {22, 0, 0}},
                      {"Head", {20, 0, 0}}});
}

/// Both fists brought down to the ground: the slam of his leap.
Pose slam()
{
    // The last entry moves the hips 25 cm down instead of turning them; the clip made by gesture()
    // names both feet as planted.
    return withReady({{"UpperArm.R", {10, 0, 15}},
                      {"UpperArm.L", {10, 0, -15}},
                      {"Forearm.R", {10, 0, 0}},
                      {"Forearm.L", {10, 0, 0}},
                      {"Spine", {34, 0, 0}},
                      {"Thigh.R", {-30, 0, 0}},
                      {"Shin.R", {40, 0, 0}},
                      {"Hips", {}, {0, -0.25f, 0}}});
}

/// Arms wide, chest out: the taunt of his phase and his intro.
Pose wide()
{
    return withReady({{"UpperArm.R", {-60, 0, 75}},
                      {"UpperArm.L", {-60, 0, -75}},
                      {"Forearm.R", {-15, 0, 0}},
                      {"Forearm.L", {-15, 0, 0}},
                      {"Head", {-22, 0, 0}},
                      {"Chest", {-12, 0, 0}}});
}

/// Bowed and still, as he waits: the first frame of his intro.
Pose waiting()
{
    // The clip "Bekle" holds this pose and "Giris" starts from it, so that he rises without a jump
    // when the fight begins.
    return withReady({{"Spine", {26, 0, 0}},
                      {"Head", {30, 0, 0}},
                      {"UpperArm.R", {-5, 0, 8}},
                      {"UpperArm.L", {-5, 0, -8}},
                      {"Forearm.R", {-20, 0, 0}},
                      {"Forearm.L", {-20, 0, 0}}});
}

/// His backhand: from across his chest out to his right.
Pose sweepFrom()
{
    return withReady({{"UpperArm.R", {-70, -80, 0}}, {"Chest", {0, -35, 0}}});
}
// Across the blow the chest turns 75 degrees, from -35 to 40, and the upper arm swings 160 about
// the vertical, from -80 to 80.
Pose sweepTo()
{
    return withReady({{"UpperArm.R", {-60, 80, 30}}, {"Chest", {0, 40, 0}}});
}

// Called once for the mesh and again in buildJudge for the skeleton. It takes no input and gives
// the same rig both times, and the skin relies on that.
Figure judgeFigure()
{
    const Rig rig = judgeRig();
    const Stance stance{.ready = readyPose(), .windUp = sweepFrom(), .strike = sweepTo()};
    return {.meshName = "time_judge",
            .rig = rig,
            .body = judgeBody(rig),
            .moves = bipedMoves(
                rig, stance, {.speed = speed, .cycle = 1.1f, .lean = 3, .roll = 2, .armSwing = 3})};
}

/// A gesture: wound up over `upAt`, held, and back to the guard by `length`.
Shared<AnimationClip> gesture(const Rig& rig, std::string name, const Pose& to, float upAt,
                              float holdTo, float length)
{
    // The same pose at `upAt` and `holdTo` makes the hold. "Halka" rises by 0.3 s, stays up until
    // 1.4 and is back at 1.7. The times must increase in that order.
    return clip(
        rig, std::move(name),
        {{0, readyPose()}, {upAt, to, ease::out}, {holdTo, to}, {length, readyPose(), ease::in}},
        {.planted = {"Foot.L", "Foot.R"}});
}

// Builds the states of his animator. He begins in "Bekle", which has no follow-up and holds until
// a trigger comes; the gestures then end in "Hareket", and no transition leads back to "Bekle".
Shared<AnimationGraph> judgeGraph(const Figure& figure)
{
    const Rig& rig = figure.rig;
    const Pose ready = readyPose();
    // "Bekle" has to stay first, as buildJudge samples the first clip for his starting pose. The
    // walk is fully blended in at 55 % of `speed`, about 1.9 m/s. The backhand is wound up for 0.3
    // s, lands within 0.12 and is held to 0.62, and its trigger is "Saldir" while its state is
    // "Saldiri".
    return AnimationGraph::create(
        {{.clip = clip(rig, "Bekle", {{0, waiting()}, {1, waiting()}})},
         {.name = "Hareket",
          .blendBy = "Hiz",
          .blend = {{0, idleClip(figure)}, {speed * 0.55f, walkClip(figure)}},
          .speedBy = "YuruCarpan"},
         {.clip = clip(rig, "Giris",
                       {{0, waiting()},
                        {0.7f, withReady({{"Head", {-10, 0, 0}}}), ease::out},
                        {1.2f, ready}}),
          .then = "Hareket"},
         {.clip = gesture(rig, "Taunt", wide(), 0.25f, 0.9f, 1.3f), .then = "Hareket"},
         {.clip = gesture(rig, "Cagir", raised(), 0.35f, 0.8f, 1.1f), .then = "Hareket"},
         {.clip = gesture(rig, "Halka", raised(), 0.3f, 1.4f, 1.7f), .then = "Hareket"},
         {.clip = gesture(rig, "Salvo", thrust(), 0.5f, 1.0f, 1.3f), .then = "Hareket"},
         {.clip = gesture(rig, "GeriSar", wound(), 0.4f, 2.8f, 3.2f), .then = "Hareket"},
         {.clip = gesture(rig, "Slam", slam(), 0.12f, 0.6f, 1.0f), .then = "Hareket"},
         {.clip = clip(rig, "Saldiri",
                       {{0, ready},
                        {0.3f, sweepFrom(), ease::out},
                        {0.42f, sweepTo(), ease::in},
                        {0.62f, sweepTo()},
                        {1.0f, ready}},
                       {.planted = {"Foot.L", "Foot.R"}}),
          .then = "Hareket"}},
        {{.to = "Giris", .trigger = "Giris", .fade = 0.2f},
         {.to = "Taunt", .trigger = "Taunt", .fade = 0.12f},
         {.to = "Cagir", .trigger = "Cagir", .fade = 0.12f},
         {.to = "Halka", .trigger = "Halka", .fade = 0.12f},
         {.to = "Salvo", .trigger = "Salvo", .fade = 0.1f},
         {.to = "GeriSar", .trigger = "GeriSar", .fade = 0.15f},
         {.to = "Slam", .trigger = "Slam", .fade = 0.05f},
         {.to = "Saldiri", .trigger = "Saldir", .fade = 0.08f}});
}

Shared<Material> bodyMaterial()
{
    // The tint is white, so that it leaves the texture's colours as they are.
    const Shared<Material> mat = Material::create(Shader::find("ZIVO/DusmanLit"), colors::white);
    mat->name = "mat_Rumetadra";
    mat->setTexture(resources::load<Texture>("Deri/Doku"));
    return mat;
}

// Fills the judge's music and sound fields by path. It runs while his component is being set up in
// buildJudge.
void wireSounds(Rumetadra& judge)
{
    judge.bossMuzik = resources::load<AudioClip>("Muzik/Rumetadra");
    judge.bossMuzikFaz2 = resources::load<AudioClip>("Muzik/RumetadraFaz2");
    // The two tracks must be loaded before this call, since it is handed the fields just filled.
    MuzikHazirlayici::Ekle(judge.object(), {judge.bossMuzik, judge.bossMuzikFaz2});
    judge.sesCan = resources::load<AudioClip>("Ses/Rumetadra/can");
    judge.sesCarpma = resources::load<AudioClip>("Ses/Rumetadra/carpma");
    judge.sesIsinlanma = resources::load<AudioClip>("Ses/Rumetadra/isinlanma");
}

// Assembles the template: figure and animator first, then collider, agent, health, the general
// enemy behaviour and his own component. The root carries the logic and the "Model" child the
// looks.
void buildJudge(Ref<Object> root)
{
    const Figure figure = judgeFigure();
    const Ref<Object> model =
        figure.rig.figure("Model", root, resources::load<Mesh>(bodyPath),
                          resources::load<Material>(bodyMatPath), judgeGraph(figure));
    // Puts the model into the first frame of the first clip, the bowed "Bekle", so that he stands
    // in that pose without an animator having run.
    model->get<Animator>()->graph()->clips().front()->sampleOnto(*model, 0);
    // The reference is the agent's top speed, the one that the walk clip was made for.
    model->add<EnemyAnimator>()->referansHiz = speed;
    // The light hangs from the chest joint, half a metre in front, so that it moves with his bows
    // and lights his front.
    const Ref<Object> aura = Object::create("Aura", model->findInTree("Chest"));
    aura->setLocalPosition({0, 0.2f, 0.5f});
    addPointLight(aura, cyanLight, 2.2f, 7)->castsShadows = false;

    root->add<CapsuleCollider>([](CapsuleCollider& it) {
        it.setRadius(0.55f);
        it.setHeight(2.6f);
        // Half the height of 2.6, so that the capsule's foot rests at the root, on the ground.
        it.setCenter({0, 1.3f, 0});
    });
    root->add<NavAgent>([](NavAgent& it) {
        it.speed = speed;
        // Five times the speed means that he is at full pace after 0.2 s.
        it.acceleration = speed * 5;
        it.angularSpeed = 300;
        it.radius = 0.55f;
        it.height = 2.6f;
        // Less than the attack range of 3 below, so that he halts close enough to strike.
        it.stoppingDistance = 2.2f;
    });
    // Both values are set, so that he starts with full health.
    root->add<HealthSystem>([](HealthSystem& it) { it.maxHealth = it.currentHealth = can; });
    root->add<EnemyAI>([](EnemyAI& it) {
        it.enemyName = "Rumetadra";
        it.sightRange = 60;
        it.attackRange = 3;
        it.attackDamage = 12;
        it.attackCooldown = 1.6f;
        // Standing against him does no harm; his damage as an ordinary enemy comes from the attack
        // alone.
        it.touchDamage = 0;
        it.touchRange = 1.2f;
        it.canBeStaggered = true;
        it.staggerDuration = 6;
        // With 8400 health the stagger opens at 1260.
        it.staggerHealthFraction = 0.15f;  // See `can`.
        it.aggroOnDamage = true;
    });
    root->add<Rumetadra>([&](Rumetadra& it) {
        wireSounds(it);
        // Loading the arrow and gear here means that their templates must be registered by the
        // time the judge is built.
        it.okPrefab = resources::loadTemplate(arrowPath);
        it.carkPrefab = resources::loadTemplate(gearPath);
        it.medkitPrefab = resources::loadTemplate("Pickups/Health");
        it.cephanePrefab = resources::loadTemplate("Pickups/Cell");
        // Gears in threes, as many as five at once: each one shot down leaves a box of slugs, so
        // that the long fight is fed.
        it.cagirmaAdet = 3;
        it.maxCark = 5;
    });
    // Comes last on purpose: it covers the tree as it stands, and a child added afterwards would
    // miss the enemy layer.
    root->setLayerOfTree(layers::enemy);
}

/// A cog of twelve teeth in the y–z plane, so that it rolls along +z: bronze teeth round a
/// darker rim, gold spokes and a cyan heart.
Solid gearSolid()
{
    // The outline has 48 points, four to a tooth, 7.5 degrees apart.
    std::vector<Vec2> outline;
    constexpr int teeth = 12;
    for (int i = 0; i < teeth * 4; ++i) {
        const float a = float(i) / float(teeth * 4) * tau;
        // Within a tooth the radii go 0.46, 0.56, 0.56, 0.46: the two middle points form the tip
        // and the outer two the gap shared with the neighbours.
        const float r = (i % 4 == 1 || i % 4 == 2) ? 0.56f : 0.46f;
        outline.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    // The extrusion is drawn in x and y with its thickness along z. The quarter turn about y puts
    // the thickness along x, which becomes the axle.
    Solid gear = extrude(outline, 0.14f, 0.01f).painted(bronze).turned(0, 90, 0);
    Solid spokes;
    // Each beam crosses the whole wheel, so four of them at 0, 45, 90 and 135 degrees show as
    // eight spokes.
    for (int i = 0; i < 4; ++i) {
        const float a = float(i) * 45 * degToRad;
        spokes += beam({0, std::sin(a) * -0.38f, std::cos(a) * -0.38f},
                       {0, std::sin(a) * 0.38f, std::cos(a) * 0.38f}, {0.18f, 0.05f})
                      .painted(gold);
    }
    const Solid heart = ball({0.12f, 0.14f, 0.14f}, 8).painted(cyanGlow);
    return gear + spokes + heart;
}

// Assembles a gear as a small enemy of its own, with the same general components as the judge but
// no boss component.
void buildGear(Ref<Object> root)
{
    root->name = "Cark";
    const Ref<Object> model =
        createModel(resources::load<Mesh>(gearMeshPath), "Model", root, Material::lit());
    // With teeth reaching 0.56 from the axle, a centre at 0.68 leaves 0.12 between wheel and
    // floor.
    model->setLocalPosition({0, 0.68f, 0});
    // The spin is on the model and not on the root, so that the capsule and the agent stay upright
    // while the wheel turns. It goes about x, the axle of gearSolid.
    model->add<ZamanDonmus>([](ZamanDonmus& it) {
        it.donusHizi = {420, 0, 0};
        it.salinim = 0.08f;
        it.salinimHiz = 9;
    });
    addPointLight(model, cyanLight, 1.2f, 3.5f)->castsShadows = false;
    root->add<CapsuleCollider>([](CapsuleCollider& it) {
        it.setRadius(0.5f);
        it.setHeight(1.2f);
        it.setCenter({0, 0.65f, 0});
    });
    root->add<NavAgent>([](NavAgent& it) {
        it.speed = 5.2f;
        it.acceleration = 26;
        it.angularSpeed = 540;
        it.radius = 0.5f;
        it.height = 1.3f;
        // Shorter than the attack range of 1.6, so that a gear stops with its target in reach.
        it.stoppingDistance = 1.1f;
    });
    root->add<HealthSystem>([](HealthSystem& it) {
        it.maxHealth = it.currentHealth = 70;
        // Each gear pays for the shots spent on it; the pickup's template has to be registered
        // when the gear is built.
        it.dropOnDeath = resources::loadTemplate("Pickups/Slug");
    });
    root->add<EnemyAI>([](EnemyAI& it) {
        it.enemyName = "Cark";
        it.sightRange = 60;
        it.attackRange = 1.6f;
        // Bites that come in threes must not also burn at a touch: a ring of them is to be shot
        // down, not a death in a second.
        it.attackDamage = 6;
        it.attackCooldown = 1.1f;
        it.touchDamage = 0;
        it.touchRange = 1.1f;
        it.canBeStaggered = false;
    });
    // Set after the model has been added, so that the wheel is on the enemy layer as well as the
    // root.
    root->setLayerOfTree(layers::enemy);
}

/// A gilded clock hand, point along +z, with a cyan trail.
void buildArrow(Ref<Object> root)
{
    root->setLayer(layers::ignoreRays);
    const Ref<SphereCollider> volume = root->add<SphereCollider>();
    volume->setRadius(0.22f);
    // As a trigger the sphere reports what it touches without pushing it or being stopped by it.
    volume->setTrigger(true);
    const Ref<Projectile> flight = root->add<Projectile>();
    flight->speed = 19;
    // The hand is drawn with its point at +y 0.45. The quarter turn about x lays it along +z, the
    // direction of flight, and the small ring closes the tail at -0.33.
    const Solid hand = extrude({{-0.05f, -0.35f},
                                {0.05f, -0.35f},
                                {0.04f, 0.2f},
                                {0.12f, 0.22f},
                                {0, 0.45f},
                                {-0.12f, 0.22f},
                                {-0.04f, 0.2f}},
                               0.03f, 0)
                           .painted(goldGlow)
                           .turned(90, 0, 0) +
                       ring(0.07f, 0.03f, 8).at(0, 0, -0.33f).painted(cyanGlow);
    const Ref<Object> model = createModel(hand.mesh("ZamanOku"), "Ok", root, Material::lit());
    model->get<Renderer>()->castsShadows = false;
    const Ref<Trail> trail = root->add<Trail>();
    trail->lifetime = 0.25f;
    // The trail narrows to nothing and fades to clear over its quarter second, so that it has no
    // visible end.
    trail->setWidth(0.2f, 0);
    trail->setColor(cyanLight, cyanLight.withAlpha(0));
    trail->setMaterial(Material::particle(Blend::Additive));
    addPointLight(root, cyanLight, 1.2f, 3)->castsShadows = false;
}

}  // namespace

// Files the meshes, the material and the templates under their paths. The builders refer to each
// other by path alone, so the order of these lines does not matter as long as all have run before
// the first load.
void registerTimeJudge()
{
    // The body is skinned to the rig of the same figure, so that it bends with the joints; the
    // gear below is a plain mesh, as it turns in one piece.
    resources::add<Mesh>(bodyPath, [] {
        const Figure figure = judgeFigure();
        return figure.rig.skin(figure.body.weathered({.occlusion = 0.5f}), "time_judge", 0.9f);
    });
    resources::add<Material>(bodyMatPath, bodyMaterial);
    resources::add<Mesh>(gearMeshPath,
                         [] { return gearSolid().weathered().mesh("l6_cark", 0.5f); });
    resources::addTemplate(templatePath, buildJudge);
    resources::addTemplate(gearPath, buildGear);
    resources::addTemplate(arrowPath, buildArrow);
}

// Places a copy of the template with a half turn, so that he faces -z whatever the level's layout.
// The caller gets his component back; nothing here sets off the "Giris" trigger, so he waits in
// his bow.
Ref<Rumetadra> addTimeJudge(Vec3 at)
{
    const Ref<Object> judge = clone(resources::loadTemplate(templatePath), at, euler(0, 180, 0));
    judge->name = "Rumetadra";
    return judge->get<Rumetadra>();
}
