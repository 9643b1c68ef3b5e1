#include "content/bosses/hell_king.h"

#include "content/bosses/king_body.h"

#include "campaign/chapter5/cehennem_tahti.h"
#include "campaign/chapter5/kral_cehennem.h"
#include "campaign/story/kral_oturma_pozu.h"
#include "content/creatures/anatomy.h"
#include "content/creatures/moves.h"
#include "content/kit/kit.h"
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

constexpr const char* templatePath = "Bosses/KralCehennem";
constexpr const char* bonePath = "Projectiles/CehennemKemik";

/// Sized for a fight of three to five minutes against the guns of the fifth chapter: a third of
/// it in each phase, the last behind his shield but for the windows after each sweep, and his
/// execution opens at an eighth.
constexpr int can = 6600;
constexpr float speed = 3.2f;

constexpr Color hide = Color::hex(0x2a1416);
constexpr Color hideLight = Color::hex(0x4a2020);
constexpr Color obsidian = Color::hex(0x16141e);
constexpr Color horn = Color::hex(0x3a3030);
constexpr Color hornTip = Color::hex(0xc8b89a);
constexpr Color gold = Color::hex(0x8a6020);
constexpr Color mantle = Color::hex(0x3a0a0a);
const Paint lava{Color::hex(0xff5a10), 2.2f};
const Paint eyeGlow{Color::hex(0xffb040), 3};
constexpr Color fire{1, 0.42f, 0.12f, 1};
constexpr Color throneStone = Color::hex(0x1a1820);
constexpr Color throneStoneLight = Color::hex(0x2e2a34);

Rig kingRig()
{
    return biped({.hipHeight = 1.2f,
                  .shoulderHeight = 1.82f,
                  .neck = 0.08f,
                  .hipWidth = 0.34f,
                  .shoulderWidth = 0.74f,
                  .armLength = 0.86f,
                  .armSpread = 18,
                  .stoop = 0.06f});
}

/// Lava shows through thin cracks of his hide, from the knees up: below them a crack runs round a
/// whole foot and lights it like a lamp.
bool cracked(Vec3 p, Vec3)
{
    return p.y > 0.7f && std::sin(p.y * 21 + std::sin(p.x * 13) * 2.2f + p.z * 7) > 0.94f;
}

/// His head: a heavy brow over a jaw of fangs, ram's horns curling back and a crown of horns, and
/// the socket of his eye in the middle of the brow.
Solid head()
{
    const Solid skullPart = ball({0.15f, 0.16f, 0.16f}, 8).at(0, 0.14f, 0).painted(hide);
    const Solid brow =
        wedge({0, 0.2f, 0.1f}, {0.3f, 0.08f, 0.12f}, axis::forward, {0.8f, 0.7f, 1}, obsidian);
    const Solid jaw =
        wedge({0, 0.02f, 0.08f}, {0.22f, 0.1f, 0.18f}, axis::forward, {0.7f, 0.8f, 1}, hideLight) +
        teeth({0.07f, 0.0f, 0.17f}, 6, 0.05f, hornTip);
    const Solid socket =
        ball({0.075f, 0.07f, 0.03f}, 8).at(0, 0.2f, 0.155f).painted(Color::hex(0x080406));
    const Solid ram =
        tusk({0.12f, 0.26f, 0}, {0.38f, 0.36f, -0.18f}, {0.34f, 0.06f, 0.12f}, 0.06f, horn, hornTip)
            .mirrored();
    Solid crown;
    for (int i = 0; i < 5; ++i) {
        const float a = (float(i) - 2) * 24 * degToRad;
        const Vec3 base{std::sin(a) * 0.12f, 0.28f, std::cos(a) * 0.1f - 0.02f};
        const float tall = 0.3f - std::abs(float(i) - 2) * 0.05f;
        crown += tusk(base, base + Vec3(std::sin(a) * 0.06f, tall * 0.6f, -0.04f),
                      base + Vec3(std::sin(a) * 0.1f, tall, -0.1f), 0.03f, obsidian, lava);
    }
    return skullPart + brow + jaw + socket + ram + crown;
}

/// Spiked obsidian on his shoulders, a gorget, a belt with a gold boss, and greaves.
Solid armour(const Rig& rig)
{
    const Vec3 shoulder = rig["UpperArm.R"];
    const Solid pad = pauldron(rig, 0.26f, obsidian) +
                      thorn(shoulder + Vec3(0.1f, 0.14f, 0), shoulder + Vec3(0.26f, 0.5f, -0.06f),
                            0.06f, obsidian)
                          .on("UpperArm.R") +
                      thorn(shoulder + Vec3(0.18f, 0.06f, 0.05f),
                            shoulder + Vec3(0.42f, 0.3f, 0.02f), 0.045f, obsidian)
                          .on("UpperArm.R");
    const Solid gorget = wedge(rig["Chest"] + Vec3(0, 0.28f, 0), {0.64f, 0.14f, 0.38f}, axis::up,
                               Vec3(0.6f), obsidian) +
                         gem(rig["Chest"] + Vec3(0, 0.1f, 0.27f), {0.07f, 0.09f, 0.03f}, lava);
    const Solid belt = lathe({{0.3f, -0.07f}, {0.32f, 0.07f}}, 10)
                           .at(rig["Hips"] + Vec3(0, 0.08f, 0))
                           .painted(obsidian) +
                       block(rig["Hips"] + Vec3(0, 0.08f, 0.31f), {0.16f, 0.14f, 0.05f}, gold);
    const Vec3 knee = rig["Shin.R"];
    const Vec3 ankle = rig["Foot.R"];
    const Solid greave =
        box({0.17f, 0.42f, 0.09f}, 0.015f)
            .at(lerp(knee, ankle, 0.45f) + Vec3(0, 0, 0.08f))
            .painted(obsidian)
            .on("Shin.R") +
        thorn(knee + Vec3(0, 0.02f, 0.1f), knee + Vec3(0, 0.14f, 0.24f), 0.04f, obsidian)
            .on("Shin.R");
    return gorget.on("Chest") + (pad + greave).mirrored() + belt.on("Hips");
}

Solid kingBody(const Rig& rig)
{
    const Solid trunk =
        torso(rig, {.hips = 0.24f, .waist = 0.22f, .chest = 0.36f, .depth = 0.68f}).painted(hide);
    const Solid side = arm(rig, 0.11f, hide, hideLight) + fist(rig, 0.16f, hideLight) +
                       talons(rig, 0.1f, hornTip) + leg(rig, 0.13f, hide, hideLight) +
                       foot(rig, 0.2f, obsidian) + kilt(rig, 0.34f, 0.55f, mantle);
    const Solid skin = (trunk + side.mirrored()).paintedWhere(lava, cracked);
    const Solid cloak =
        cape(rig, 0.22f, 1.5f, mantle).faded(Color::hex(0x6a1808), rig["Hips"], rig["Foot.R"]);
    return skin + head().scaled(1.3f).at(rig["Head"]).on("Head") + armour(rig) + cloak;
}

/// His sword, about its grip with the blade up along +y: a broad black blade split by a channel
/// of fire, a horned guard and a skull pommel.
Solid greatSword()
{
    const Solid blade =
        extrude({{-0.09f, 0.14f},
                 {0.09f, 0.14f},
                 {0.11f, 0.7f},
                 {0.07f, 1.5f},
                 {0, 1.72f},
                 {-0.07f, 1.5f},
                 {-0.11f, 0.7f}},
                0.04f, 0)
            .painted(obsidian)
            .paintedWhere(lava, [](Vec3 p, Vec3) { return std::abs(p.x) < 0.018f; });
    const Solid guard =
        block({0, 0.12f, 0}, {0.5f, 0.07f, 0.08f}, obsidian) +
        tusk({0.22f, 0.12f, 0}, {0.32f, 0.2f, 0}, {0.3f, 0.34f, 0}, 0.035f, obsidian, lava)
            .mirrored();
    const Solid grip = rod({0, 0.1f, 0}, {0, -0.3f, 0}, 0.038f, 6).painted(horn) +
                       ball(0.07f, 6).at(0, -0.34f, 0).painted(hornTip);
    return blade + guard + grip;
}

Pose readyPose()
{
    return Pose{{"UpperArm.R", {-40, -10, 10}}, {"Forearm.R", {-50, 0, 0}},
                {"Hand.R", {-15, 0, 0}},        {"UpperArm.L", {-15, 0, -12}},
                {"Forearm.L", {-30, 0, 0}},     {"Spine", {8, 0, 0}},
                {"Thigh.R", {-10, 0, 0}},       {"Shin.R", {14, 0, 0}},
                {"Thigh.L", {-10, 0, 0}},       {"Shin.L", {14, 0, 0}}};
}

/// On the throne: thighs level, shins down, back against the rest, hands on the armrests and the
/// sword leant against his knee.
Pose seated()
{
    return Pose{
        {"Thigh.R", {-80, 0, 6}},   {"Shin.R", {78, 0, 0}},        {"Thigh.L", {-80, 0, -6}},
        {"Shin.L", {78, 0, 0}},     {"Spine", {-6, 0, 0}},         {"UpperArm.R", {-25, 0, 16}},
        {"Forearm.R", {-55, 0, 0}}, {"UpperArm.L", {-25, 0, -16}}, {"Forearm.L", {-55, 0, 0}}};
}

/// Half risen: leant forward, pushing off the armrests.
Pose rising()
{
    return Pose{{"Thigh.R", {-50, 0, 6}},      {"Shin.R", {60, 0, 0}},
                {"Thigh.L", {-50, 0, -6}},     {"Shin.L", {60, 0, 0}},
                {"Spine", {28, 0, 0}},         {"Head", {-20, 0, 0}},
                {"UpperArm.R", {-10, 0, 30}},  {"Forearm.R", {-40, 0, 0}},
                {"UpperArm.L", {-10, 0, -30}}, {"Forearm.L", {-40, 0, 0}}};
}

/// The roar: head back, chest out, arms flung wide, the sword high.
Pose roar()
{
    return readyPose() + Pose{{"Head", {-30, 0, 0}},        {"Chest", {-16, 0, 0}},
                              {"UpperArm.R", {-60, 0, 60}}, {"UpperArm.L", {-40, 0, -70}},
                              {"Forearm.R", {-10, 0, 0}},   {"Forearm.L", {-20, 0, 0}}};
}

/// The overhead chop: high behind the head, then straight down.
Pose chopUp()
{
    return readyPose() + Pose{{"UpperArm.R", {-130, 0, 0}},
                              {"Forearm.R", {-30, 0, 0}},
                              {"Spine", {-14, 0, 0}},
                              {"Head", {-10, 0, 0}}};
}
Pose chopDown()
{
    return readyPose() + Pose{{"UpperArm.R", {15, 0, 0}},
                              {"Forearm.R", {25, 0, 0}},
                              {"Spine", {24, 0, 0}},
                              {"Hips", {}, {0, -0.1f, 0}}};
}
/// The quick backhand: from across the chest out to his right.
Pose sweepFrom()
{
    return readyPose() +
           Pose{{"UpperArm.R", {-35, -85, 0}}, {"Chest", {0, -40, 0}}, {"Forearm.R", {-20, 0, 0}}};
}
Pose sweepTo()
{
    return readyPose() +
           Pose{{"UpperArm.R", {-10, 80, 20}}, {"Chest", {0, 45, 0}}, {"Forearm.R", {30, 0, 0}}};
}
/// The heavy blow: both hands, the whole body wound back, brought down with a step.
Pose heavyUp()
{
    return readyPose() + Pose{{"UpperArm.R", {-150, 0, -10}}, {"UpperArm.L", {-140, 0, 20}},
                              {"Forearm.R", {-20, 0, 0}},     {"Spine", {-20, 0, 0}},
                              {"Thigh.L", {-30, 0, 0}},       {"Hips", {}, {0, 0.05f, 0}}};
}
Pose heavyDown()
{
    return readyPose() + Pose{{"UpperArm.R", {20, 0, 0}},  {"UpperArm.L", {10, 0, 20}},
                              {"Forearm.R", {20, 0, 0}},   {"Spine", {35, 0, 0}},
                              {"Thigh.L", {-45, 0, 0}},    {"Shin.L", {50, 0, 0}},
                              {"Hips", {}, {0, -0.22f, 0}}};
}
/// Fallen to his knees, then forward.
Pose kneeling()
{
    return Pose{
        {"Hips", {}, {0, -0.55f, 0}}, {"Thigh.R", {-10, 0, 0}},    {"Shin.R", {95, 0, 0}},
        {"Thigh.L", {-10, 0, 0}},     {"Shin.L", {95, 0, 0}},      {"Spine", {30, 0, 0}},
        {"Head", {25, 0, 0}},         {"UpperArm.R", {10, 0, 20}}, {"UpperArm.L", {10, 0, -20}}};
}

Figure kingFigure()
{
    const Rig rig = kingRig();
    const Stance stance{.ready = readyPose(), .windUp = chopUp(), .strike = chopDown()};
    return {.meshName = "hell_king",
            .rig = rig,
            .body = kingBody(rig),
            .moves =
                bipedMoves(rig, stance,
                           {.speed = speed, .cycle = 1.05f, .lean = 5, .roll = 4, .armSwing = 5})};
}

/// Each strike lands at its time: the normal at 0.52 s, the quick at 0.34 s, the heavy at 0.62 s,
/// after a wind-up that takes most of that time.
Shared<AnimationClip> strike(const Rig& rig, std::string name, const Pose& from, const Pose& to,
                             float lands)
{
    const Pose ready = readyPose();
    return clip(rig, std::move(name),
                {{0, ready},
                 {lands * 0.72f, from, ease::out},
                 {lands, to, ease::in},
                 {lands + 0.2f, to},
                 {lands + 0.6f, ready}},
                {.planted = {"Foot.L", "Foot.R"}});
}

Shared<AnimationGraph> kingGraph(const Figure& figure)
{
    const Rig& rig = figure.rig;
    const Pose ready = readyPose();
    return AnimationGraph::create(
        {{.name = "Hareket",
          .blendBy = "Hiz",
          .blend = {{0, idleClip(figure)}, {speed * 0.55f, walkClip(figure)}},
          .speedBy = "YuruCarpan"},
         {.clip = clip(rig, "Dogus",
                       {{0, seated()},
                        {0.3f, seated()},
                        {1.0f, rising(), ease::out},
                        {1.6f, roar(), ease::in},
                        {2.2f, ready}}),
          .then = "Hareket",
          .exitTime = 1},
         {.clip = strike(rig, "Saldir", chopUp(), chopDown(), 0.52f), .then = "Hareket"},
         {.clip = strike(rig, "SaldirHizli", sweepFrom(), sweepTo(), 0.34f), .then = "Hareket"},
         {.clip = strike(rig, "SaldirAgir", heavyUp(), heavyDown(), 0.62f), .then = "Hareket"},
         {.clip = clip(rig, "Ciglik",
                       {{0, ready}, {0.25f, roar(), ease::out}, {1.1f, roar()}, {1.4f, ready}}),
          .then = "Hareket"},
         {.clip = clip(rig, "Oldu",
                       {{0, ready},
                        {0.5f, roar(), ease::out},
                        {1.3f, kneeling(), ease::in},
                        {1.6f, kneeling()}}),
          .isFinal = true}},
        {{.to = "Oldu", .trigger = "Oldu", .fade = 0.2f},
         {.to = "Ciglik", .trigger = "Ciglik", .fade = 0.12f},
         {.to = "SaldirAgir", .trigger = "SaldirAgir", .fade = 0.08f},
         {.to = "SaldirHizli", .trigger = "SaldirHizli", .fade = 0.06f},
         {.to = "Saldir", .trigger = "Saldir", .fade = 0.08f}});
}

/// His eye in the middle of his brow, and the light it throws, hung from his head.
void addEye(Ref<Object> model)
{
    const Ref<Object> headBone = model->findInTree("Head");
    const Vec3 socket = headBone->position() + model->toWorldDirection(Vec3(0, 0.2f, 0.17f) * 1.3f);
    const Ref<Object> eye =
        createShape(Shape::Sphere, "KralGoz", headBone, Material::unlit({2.6f, 1.3f, 0.3f, 1}));
    eye->setPosition(socket);
    eye->setLocalScale(Vec3(0.15f));
    eye->get<Renderer>()->castsShadows = false;
    const Ref<Object> pupil =
        createShape(Shape::Sphere, "Gozbebek", eye, Material::unlit({0.05f, 0, 0, 1}));
    pupil->setLocalPosition({0, 0, 0.42f});
    pupil->setLocalScale({0.28f, 0.7f, 0.2f});
    pupil->get<Renderer>()->castsShadows = false;
    const Ref<Object> light = Object::create("KralGozIsik", headBone);
    light->setPosition(socket + model->forward() * 0.3f);
    addPointLight(light, fire, 0, 9)->castsShadows = false;
}

/// The flame along his blade.
void addSwordGlow(Ref<Object> model)
{
    const Ref<Object> glow = Object::create("KilicAlevi", model->findInTree("KralKilic"));
    glow->setLocalPosition({0, 0.9f, 0});
    addPointLight(glow, fire, 1.2f, 4)->castsShadows = false;
}

constexpr kingBody::Voice<KralCehennem> voices[] = {
    {&KralCehennem::sesDogus, "dogus"}, {&KralCehennem::sesNara, "nara"},
    {&KralCehennem::sesKilic, "kilic"}, {&KralCehennem::sesSlam, "slam"},
    {&KralCehennem::sesHasar, "hasar"}, {&KralCehennem::sesEnrage, "enrage"},
    {&KralCehennem::sesOlum, "olum"}};

void addOwn(Ref<Object> root, Ref<Object> model)
{
    // On his throne he sleeps with his head bowed; the rest of his seat is his rise's first frame.
    root->add<KralOturmaPozu>([](KralOturmaPozu& it) {
        it.uylukEgim = it.baldirEgim = it.govdeEgim = it.kolEgim = it.onKolEgim = 0;
    });
    root->add<KralCehennem>([&](KralCehennem& it) {
        kingBody::wireSounds<KralCehennem>(it, "Muzik/KralCehennem", "Ses/KralCehennem", voices);
        it.gozObje = model->findInTree("KralGoz");
        it.gozIsik = model->findInTree("KralGozIsik")->get<Light>();
        it.kemikMermi = resources::loadTemplate(bonePath);
        it.emberMinyonPrefab = resources::loadTemplate("Creatures/Ceh_EmberRunner");
        it.zombiMinyonPrefab = resources::loadTemplate("Creatures/Zombie");
        it.cephanePrefab = resources::loadTemplate("Pickups/Slug");
        // Two of his pack at a time: a third on the player's heels through the long eye phase,
        // with the beam to keep out of, is one too many.
        it.maxMinyon = 2;
        it.medkitPrefab = resources::loadTemplate("Pickups/Health");
    });
}

const kingBody::Body body{
    .folder = templatePath,
    .bonePath = bonePath,
    .name = "KralCehennem",
    .materialName = "mat_KralCehennem",
    .swordMesh = "KralKilicCehennem",
    .figure = kingFigure,
    .graph = kingGraph,
    .sword = greatSword,
    .swordGrip = 0.07f,
    .speed = speed,
    .health = can,
    .radius = 0.6f,
    .height = 2.7f,
    .angularSpeed = 280,
    .stoppingDistance = 2.4f,
    // Only the end of a laser sweep staggers him.
    .fight = {.sightRange = 45,
              .attackRange = 3.2f,
              // Light: between his attacks he harries, and the attacks carry the fight.
              .attackDamage = 10,
              .attackCooldown = 1.8f,
              .canBeStaggered = false,
              .staggerHealthFraction = 0.25f,
              .staggerDuration = 7},
    .bone = {.name = "CehennemKemik",
             .speed = 16,
             .shaft = Color::hex(0x5a4a3c),
             .knobs = Color::hex(0x3a2a22),
             .head = lava,
             .shards = Color::hex(0x4a3a30),
             .light = fire,
             .lightIntensity = 1.4f,
             .trailLife = 0.3f,
             .trailWidth = 0.28f},
    .dress =
        [](Ref<Object> model) {
            addSwordGlow(model);
            addEye(model);
        },
    .own = addOwn,
};

Ref<Object> addPoint(std::string name, Ref<Object> parent, Vec3 world, float yaw = 0)
{
    const Ref<Object> point = Object::create(std::move(name), parent);
    point->setPose(world, euler(0, yaw, 0));
    return point;
}

/// The dais of four tall steps, each further back than the one below, whose top stands just below
/// the throne's seat, in the throne's own frame.
Solid daisSolid()
{
    using namespace hellKing;
    Solid dais;
    for (int i = 0; i < 4; ++i) {
        const float h = daisTop * float(i + 1) / 4;
        const float w = 9.5f - 1.5f * float(i);
        const float d = daisBack - daisFronts[i];
        dais += box({w, h, d}, 0.08f)
                    .at(0, h / 2, daisFronts[i] + d / 2)
                    .painted(i % 2 ? throneStone : throneStoneLight);
        dais += block({0, h - 0.05f, daisFronts[i] - 0.01f}, {w * 0.8f, 0.05f, 0.04f}, lava);
    }
    return dais;
}

}  // namespace

Ref<Object> addHellThrone(bool withDais)
{
    using namespace hellKing;
    constexpr float top = daisTop;
    const Solid seat =
        box({3.6f, 0.55f, 1.4f}, 0.06f).at(0, top + 0.275f, 0.7f).painted(throneStoneLight);
    const Solid rest = box({4.1f, 3.3f, 0.5f}, 0.06f)
                           .tapered(axis::up, {0.8f, 1, 1})
                           .at(0, top + 0.55f + 1.55f, 1.65f)
                           .painted(throneStone);
    const Solid arms =
        box({0.4f, 0.7f, 1.4f}, 0.05f).at(1.85f, top + 0.9f, 0.7f).painted(throneStone).mirrored();
    // A glowing panel in the backrest, against which he sits as a dark shape seen from afar.
    const Solid glow = box({2.2f, 2.3f, 0.06f}, 0.01f)
                           .at(0, top + 0.55f + 1.5f, 1.415f)
                           .painted({lava.color, 1.4f});
    Solid whole = seat + rest + arms + glow;
    if (withDais)
        whole += daisSolid();
    const Ref<Object> throne = createModel(
        whole.weathered().mesh(withDais ? "CehennemTahtiKaideli" : "CehennemTahti", 0.5f),
        "CehennemTahti", {}, Material::lit());
    throne->setPose({tahtMerkez.x, 0, oturakOnZ}, Quat());
    throne->isStatic = true;
    const Ref<BoxCollider> chair = throne->add<BoxCollider>();
    chair->setSize({4.1f, 3.85f, 1.9f});
    chair->setCenter({0, top + 1.925f, 0.95f});
    for (int i = 0; withDais && i < 4; ++i) {
        const float h = top * float(i + 1) / 4;
        const Ref<BoxCollider> step = throne->add<BoxCollider>();
        step->setSize({9.5f - 1.5f * float(i), h, daisBack - daisFronts[i]});
        step->setCenter({0, h / 2, (daisBack + daisFronts[i]) / 2});
    }
    throne->add<CehennemTahti>();
    for (const float side : {-1.f, 1.f}) {
        const Ref<Object> brazier = Object::create("TahtAtesi", throne);
        brazier->setLocalPosition({side * 2.6f, top + 1, -0.6f});
        addPointLight(brazier, fire, 3, 12);
    }
    return throne;
}

namespace {

Ref<Object> addBarrier(float z, float width)
{
    const Ref<Object> veil =
        createShape(Shape::Cube, "GirisBariyer", {},
                    Material::unlit({0.7f, 0.16f, 0.04f, 0.35f}, Blend::Additive));
    veil->setPose({0, 2.6f, z}, Quat());
    veil->setLocalScale({width, 5.2f, 0.14f});
    veil->get<Renderer>()->castsShadows = false;
    veil->add<BoxCollider>();
    return veil;
}

}  // namespace

void registerHellKing()
{
    kingBody::registerKing(body);
}

Ref<KralCehennem> addHellKingOnThrone(Ref<Object> taht, Ref<Object> arenaMerkez,
                                      std::vector<Ref<Object>> heykeller, Ref<Object> girisBariyer)
{
    using namespace hellKing;
    const Vec3 seat{tahtMerkez.x, oturakOnY + 0.1f - 1.2f, oturakOnZ + 0.85f};
    const Ref<Object> king = clone(resources::loadTemplate(templatePath), seat, euler(0, 180, 0));
    king->name = "KralCehennem";
    const Ref<KralCehennem> kral = king->get<KralCehennem>();
    kral->arenaMerkez = arenaMerkez;
    kral->girisBariyer = girisBariyer;
    kral->bossHeykelleri = std::move(heykeller);
    kral->tahtOturak = addPoint("TahtOturak", taht, seat, 180);
    kral->inisNoktasi = addPoint("InisNoktasi", {}, {tahtMerkez.x, 0, inisZ}, 180);
    return kral;
}

HellKing addHellKing(Ref<Object> arenaMerkez, std::vector<Ref<Object>> heykeller, float girisZ,
                     float girisGenislik)
{
    HellKing arena;
    arena.taht = addHellThrone(true);
    arena.girisBariyer = addBarrier(girisZ, girisGenislik);
    arena.kral =
        addHellKingOnThrone(arena.taht, arenaMerkez, std::move(heykeller), arena.girisBariyer);
    return arena;
}
