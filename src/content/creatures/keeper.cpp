#include "content/creatures/keeper.h"

#include "campaign/chapter6/bekci_anim.h"
#include "campaign/chapter6/geri_sarici.h"
#include "content/creatures/anatomy.h"
#include "content/creatures/moves.h"
#include "enemies/ayak_yere_bas.h"
#include "enemies/enemy_ai.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

namespace creatures {

using namespace kit;

namespace {

constexpr Color coat = Color::hex(0x232a48);
constexpr Color coatDark = Color::hex(0x12162a);
constexpr Color iron = Color::hex(0x2c3040);
constexpr Color walnut = Color::hex(0x4a2c20);
constexpr Color walnutDark = Color::hex(0x2a1812);
constexpr Color teal = Color::hex(0x183a44);
constexpr Color tealDark = Color::hex(0x0c1e26);
constexpr Color tick = Color::hex(0x1a2030);
const Paint gold{Color::hex(0xe0b040), 0.35f};
const Paint dial{Color::hex(0xdff4f0), 0.3f};
const Paint timeGlow{Color::hex(0x50e8ff), 2.2f};
const Paint goldGlow{Color::hex(0xffcc50), 1.4f};

/// The arm hangs straight from its shoulder, so that its blade's tip lies where the chain of a
/// throw leaves it: a metre below.
constexpr float armReach = 1.05f;

/// A keeper's parts that are not its skin: each is a separate object that its rig turns.
struct Part {
    std::string name;
    Solid solid;  ///< In the model's space.
    Vec3 at;      ///< Its pivot, in the model's space.
    Quat turn{};  ///< Its local +y is the axis that it spins about.
};

struct Design {
    Figure figure;
    Solid light;  ///< The body's light panel, drawn with its own material.
    std::vector<Part> parts;
};

Rig keeperRig(const Physique& physique)
{
    Rig rig = biped(physique);
    const Vec3 head = rig["Head"];
    const Vec3 shoulder = rig["UpperArm.R"];
    rig.bone("Kafa", "Head", head).tip("Kafa", head + axis::up * 0.5f);
    rig.pair("KolSag", "UpperArm.R", shoulder).tip("KolSag", shoulder + axis::down * armReach);
    return rig;
}

/// Out of the face, for the hands; the face looks along +z.
const Quat outOfFace = rotationBetween(axis::up, axis::forward);

/// A clock for a face: a gilt drum round z and a pale dial with its quarters marked.
Solid clockFace(Vec3 centre, float radius)
{
    Solid face = barrel({{radius * 0.9f, -0.06f}, {radius, -0.01f}, {radius * 0.88f, 0.055f}}, 12)
                     .painted(gold);
    face += barrel({{radius * 0.82f, 0.03f}, {radius * 0.82f, 0.062f}}, 12).painted(dial);
    const float scale = radius / 0.28f;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float angle = float(quarter) * 90 * degToRad;
        const Vec3 out{std::sin(angle), std::cos(angle), 0};
        face += block({}, Vec3(0.024f, 0.075f, 0.01f) * scale, tick)
                    .aimed(out)
                    .at(out * radius * 0.64f + Vec3(0, 0, 0.066f));
    }
    return face.at(centre);
}

/// A spade-tipped hand pointing up from the face's centre, turned to `hour` o'clock.
Solid hand(Vec3 centre, float length, float width, float hour, Paint paint, float lift)
{
    const float w = width;
    return extrude({{-w * 0.6f, -length * 0.2f},
                    {w * 0.6f, -length * 0.2f},
                    {w * 0.45f, length * 0.62f},
                    {w, length * 0.74f},
                    {0, length},
                    {-w, length * 0.74f},
                    {-w * 0.45f, length * 0.62f}},
                   0.006f, 0)
        .painted(paint)
        .turned(0, 0, -hour * 30)
        .at(centre + Vec3(0, 0, lift));
}

std::vector<Part> handsOf(Vec3 centre, float radius)
{
    const float scale = radius / 0.28f;
    return {{.name = "Akrep",
             .solid = hand(centre, 0.15f * scale, 0.03f * scale, 10, goldGlow, 0.075f),
             .at = centre + Vec3(0, 0, 0.075f),
             .turn = outOfFace},
            {.name = "Yelkovan",
             .solid = hand(centre, 0.22f * scale, 0.018f * scale, 2, timeGlow, 0.085f),
             .at = centre + Vec3(0, 0, 0.085f),
             .turn = outOfFace}};
}

/// A gilt ring with sparks of time round it, lying flat about the origin.
Solid haloRing(float radius)
{
    return ring(radius, radius * 0.12f, 16).painted(gold) +
           gem({radius, 0, 0}, Vec3(radius * 0.1f, radius * 0.16f, radius * 0.1f), timeGlow)
               .around(8);
}

/// A cog on the shoulder, turning with the arm.
Solid gear(const Rig& rig, float radius, Paint paint)
{
    const Vec3 shoulder = rig["KolSag"];
    Solid cog = barrel({{radius, -0.04f}, {radius, 0.04f}}, 8).painted(paint);
    cog += block({radius * 1.08f, 0, 0}, {radius * 0.32f, radius * 0.3f, 0.07f}, paint)
               .around(4, axis::forward);
    return cog.turned(0, 90, 0).at(shoulder + Vec3(0.04f, 0.03f, 0)).on("KolSag");
}

/// A long rigid arm whose end is the blade of a clock hand.
Solid bladeArm(const Rig& rig, float girth, Paint sleeve, Paint blade, float bladeWidth)
{
    const Vec3 s = rig["KolSag"];
    const Solid limb = loft({{s + Vec3(0, 0.03f, 0), girth},
                             {s + Vec3(0, -0.45f, 0.02f), girth * 0.8f},
                             {s + Vec3(0, -0.8f, 0.03f), girth * 0.6f}})
                           .painted(sleeve)
                           .faded(iron, s + Vec3(0, -0.5f, 0), s + Vec3(0, -0.8f, 0));
    const float w = bladeWidth;
    const Solid edge = extrude({{-w * 0.5f, 0},
                                {w * 0.5f, 0},
                                {w * 0.4f, -0.1f},
                                {w, -0.14f},
                                {0, -0.32f},
                                {-w, -0.14f},
                                {-w * 0.4f, -0.1f}},
                               0.012f, 0)
                           .painted(blade)
                           .faded(timeGlow, s + Vec3(0, -0.95f, 0), s + Vec3(0, -1.1f, 0))
                           .turned(0, 90, 0)
                           .at(s + Vec3(0, -0.78f, 0.03f));
    return (limb + edge).on("KolSag");
}

/// A bell hammer at the end of a heavy arm.
Solid hammerArm(const Rig& rig, float girth)
{
    const Vec3 s = rig["KolSag"];
    const Solid limb = loft({{s + Vec3(0, 0.04f, 0), girth},
                             {s + Vec3(0, -0.42f, 0.02f), girth * 0.85f},
                             {s + Vec3(0, -0.72f, 0.03f), girth * 0.7f}})
                           .painted(walnut)
                           .faded(iron, s + Vec3(0, -0.4f, 0), s + Vec3(0, -0.7f, 0));
    const Solid bell =
        lathe({{0.05f, 0.06f}, {0.13f, -0.02f}, {0.16f, -0.2f}, {0.2f, -0.28f}}, 8)
            .painted(gold)
            .faded(Paint{gold.color, 0.9f}, s + Vec3(0, -0.95f, 0), s + Vec3(0, -1.05f, 0))
            .at(s + Vec3(0, -0.76f, 0.03f));
    return (limb + bell).on("KolSag");
}

Part haloPart(Vec3 at, float radius, bool upright)
{
    return {.name = "Hale",
            .solid =
                haloRing(radius).transformed(upright ? placement({}, outOfFace) : Mat4(1)).at(at),
            .at = at,
            .turn = upright ? outOfFace : Quat{}};
}

Pose arms(Vec3 right, Vec3 left)
{
    return {{"UpperArm.R", right}, {"UpperArm.L", left}};
}

const Pose recoil{{"Hips", {-5, 0, 0}, {0, 0, -0.08f}}, {"Chest", {-14, 0, 0}}};
const Pose lean{{"Hips", {10, 0, 0}, {0, -0.1f, 0.14f}}, {"Chest", {14, 0, 0}}};

/// One blade raised over the head and brought down like a clock hand striking the hour.
Stance chop()
{
    return {.ready = arms({-12, 0, 6}, {-6, 0, -6}),
            .windUp = recoil + arms({-165, 0, 12}, {10, 0, -10}),
            .strike = lean + arms({-50, 0, -8}, {18, 0, -4})};
}

/// Both hammers swung up and down together.
Stance toll()
{
    return {.ready = arms({-8, 0, 10}, {-8, 0, -10}),
            .windUp = recoil * 1.2f + arms({-150, 0, 6}, {-150, 0, -6}),
            .strike = lean * 1.3f + arms({-62, 0, -10}, {-62, 0, 10})};
}

/// The arms swept wide, then thrown toward the target.
Stance fling()
{
    return {.ready = arms({-20, 0, 22}, {-20, 0, -22}),
            .windUp = recoil + arms({-70, 0, 60}, {-70, 0, -60}),
            .strike = lean * 0.7f + arms({-85, 0, 8}, {-85, 0, -8})};
}

Design lightDesign()
{
    const Rig rig = keeperRig({.hipHeight = 1.02f,
                               .shoulderHeight = 1.62f,
                               .neck = 0.1f,
                               .hipWidth = 0.2f,
                               .shoulderWidth = 0.6f,
                               .armLength = 0.9f,
                               .armSpread = 6,
                               .stoop = 0.03f});
    const Vec3 head = rig["Head"];
    const Vec3 face = head + Vec3(0, 0.3f, 0.06f);
    constexpr float radius = 0.28f;
    const Solid crown =
        rod(head + Vec3(0, 0.56f, 0.02f), head + Vec3(0, 0.64f, 0.02f), 0.03f, 6).painted(gold) +
        gem(head + Vec3(0, 0.67f, 0.02f), Vec3(0.045f), goldGlow);
    const Solid neck =
        rod(head - Vec3(0, 0.06f, 0), head + Vec3(0, 0.06f, 0), 0.06f, 6).painted(iron);
    const Solid side = bladeArm(rig, 0.065f, coat, gold, 0.085f) + gear(rig, 0.11f, gold) +
                       leg(rig, 0.08f, coat, iron) + foot(rig, 0.09f, gold) +
                       kilt(rig, 0.21f, 0.55f, coatDark);
    Solid body = (clockFace(face, radius) + crown).on("Kafa") + neck.on("Head") + side.mirrored() +
                 torso(rig, {.hips = 0.15f, .waist = 0.13f, .chest = 0.22f, .depth = 0.6f})
                     .painted(coat)
                     .faded(coatDark, rig["Spine"], rig["Hips"]);
    const Vec3 chest = lerp(rig["Chest"], rig["UpperArm.R"] * Vec3(0, 1, 1), 0.3f);
    Solid light = box({0.1f, 0.3f, 0.03f}, 0.01f).at(chest + Vec3(0, 0, 0.13f)).on("Chest");
    std::vector<Part> parts = handsOf(face, radius);
    parts.push_back(haloPart(head + Vec3(0, 0.8f, -0.02f), 0.2f, false));
    return {.figure = {.meshName = "bekci_hafif",
                       .rig = rig,
                       .body = body,
                       .moves = bipedMoves(
                           rig, chop(), {.speed = 3.4f, .cycle = 0.8f, .lean = 6, .armSwing = 14}),
                       .tint = colors::white},
            .light = light,
            .parts = parts};
}

Design heavyDesign()
{
    const Rig rig = keeperRig({.hipHeight = 0.95f,
                               .shoulderHeight = 1.75f,
                               .neck = 0.02f,
                               .hipWidth = 0.36f,
                               .shoulderWidth = 0.98f,
                               .armLength = 0.9f,
                               .armSpread = 4,
                               .stoop = 0.04f});
    const Vec3 head = rig["Head"];
    const Vec3 face = head + Vec3(0, 0.16f, 0.27f);
    constexpr float radius = 0.36f;
    // A walking clock case: plinth, trunk and a pediment over the dial.
    const Solid plinth =
        box({0.72f, 0.22f, 0.5f}, 0).at(0, rig["Hips"].y - 0.02f, 0).painted(walnutDark).on("Hips");
    const Solid trunk = box({0.8f, 0.78f, 0.5f}, 0.04f)
                            .tapered(axis::down, {0.85f, 1, 0.9f})
                            .at(0, (rig["Hips"].y + rig["UpperArm.R"].y) * 0.5f + 0.03f, 0)
                            .painted(walnut)
                            .faded(walnutDark, {0, rig["Hips"].y + 0.2f, 0}, {0, rig["Hips"].y, 0})
                            .on("Spine", "Chest");
    const Solid pediment = wedge(head + Vec3(0, 0.05f, 0), {1.0f, 0.2f, 0.56f}, axis::up,
                                 {0.55f, 1, 0.85f}, walnutDark)
                               .on("Chest");
    const Solid trims =
        box({0.86f, 0.05f, 0.55f}, 0)
            .at(0, rig["UpperArm.R"].y - 0.06f, 0)
            .painted(gold)
            .on("Chest") +
        box({0.8f, 0.05f, 0.53f}, 0).at(0, rig["Hips"].y + 0.1f, 0).painted(gold).on("Hips");
    const Vec3 window = {0, rig["Spine"].y + 0.12f, 0.255f};
    const Solid pendulum =
        rod(window + Vec3(0, 0.26f, 0.025f), window + Vec3(0, -0.12f, 0.025f), 0.012f, 4)
            .painted(gold) +
        gem(window + Vec3(0, -0.16f, 0.03f), {0.07f, 0.07f, 0.025f}, goldGlow);
    const Solid side = hammerArm(rig, 0.1f) + gear(rig, 0.16f, gold) +
                       leg(rig, 0.13f, walnut, iron) + foot(rig, 0.15f, gold);
    Solid body = clockFace(face, radius).on("Kafa") + plinth + trunk + pediment + trims +
                 pendulum.on("Spine") + side.mirrored();
    Solid light = box({0.34f, 0.5f, 0.02f}, 0).at(window).on("Spine");
    std::vector<Part> parts = handsOf(face, radius);
    parts.push_back(haloPart(head + Vec3(0, 0.66f, 0.12f), 0.3f, false));
    return {.figure = {.meshName = "bekci_agir",
                       .rig = rig,
                       .body = body,
                       .moves = bipedMoves(
                           rig, toll(),
                           {.speed = 2.2f, .cycle = 1, .lean = 4, .roll = 5, .armSwing = 10}),
                       .tint = colors::white},
            .light = light,
            .parts = parts};
}

Design rewinderDesign()
{
    const Rig rig = keeperRig({.hipHeight = 1,
                               .shoulderHeight = 1.58f,
                               .neck = 0.1f,
                               .hipWidth = 0.18f,
                               .shoulderWidth = 0.54f,
                               .armLength = 0.9f,
                               .armSpread = 8,
                               .stoop = 0.08f});
    const Vec3 head = rig["Head"];
    const Vec3 face = head + Vec3(0, 0.27f, 0.14f);
    constexpr float radius = 0.22f;
    const Solid hood = lathe({{0.3f, -0.04f}, {0.31f, 0.22f}, {0.22f, 0.46f}, {0, 0.74f}}, 7)
                           .scaled({1, 1, 0.85f})
                           .at(head + Vec3(0, 0.02f, -0.08f))
                           .painted(teal)
                           .faded(tealDark, head + Vec3(0, 0.3f, 0), head)
                           .on("Kafa");
    const Solid robe = loft({{rig["Spine"], 0.15f, 0.11f},
                             {rig["Hips"] + Vec3(0, -0.05f, 0), 0.23f, 0.18f},
                             {Vec3(0, 0.5f, 0.02f), 0.3f, 0.25f},
                             {Vec3(0, 0.12f, 0.03f), 0.36f, 0.3f}},
                            6)
                           .painted(teal)
                           .faded(gold, Vec3(0, 0.2f, 0), Vec3(0, 0.12f, 0))
                           .on("Hips");
    const Solid side = bladeArm(rig, 0.05f, teal, gold, 0.04f) + gear(rig, 0.09f, gold) +
                       leg(rig, 0.07f, tealDark, iron) + foot(rig, 0.08f, gold);
    // The hourglass on its back: a gilt frame round two cones of glass, which are its light.
    const Vec3 back = rig["Chest"] + Vec3(0, 0.05f, -0.22f);
    const Solid frame = (rod(back + Vec3(0.1f, -0.2f, 0), back + Vec3(0.1f, 0.2f, 0), 0.015f, 4) +
                         rod(back + Vec3(-0.1f, -0.2f, 0), back + Vec3(-0.1f, 0.2f, 0), 0.015f, 4) +
                         box({0.26f, 0.03f, 0.12f}, 0).at(back + Vec3(0, 0.21f, 0)) +
                         box({0.26f, 0.03f, 0.12f}, 0).at(back + Vec3(0, -0.21f, 0)))
                            .painted(gold)
                            .on("Chest");
    Solid body = (clockFace(face, radius)).on("Kafa") + hood + robe + frame + side.mirrored() +
                 torso(rig, {.hips = 0.14f, .waist = 0.12f, .chest = 0.2f, .depth = 0.65f})
                     .painted(tealDark) +
                 cape(rig, 0.1f, 1.25f, teal);
    Solid light = (lathe({{0.08f, 0}, {0, 0.19f}}, 6).at(back + Vec3(0, -0.19f, 0)) +
                   lathe({{0, 0}, {0.08f, 0.19f}}, 6).at(back))
                      .on("Chest");
    std::vector<Part> parts = handsOf(face, radius);
    parts.push_back(haloPart(head + Vec3(0, 0.32f, -0.2f), 0.38f, true));
    return {.figure = {.meshName = "bekci_gerisarici",
                       .rig = rig,
                       .body = body,
                       .moves = bipedMoves(
                           rig, fling(), {.speed = 3.0f, .cycle = 0.8f, .lean = 8, .armSwing = 8}),
                       .muzzle = {0, 1.4f, 0.4f},
                       .tint = colors::white},
            .light = light,
            .parts = parts};
}

const Design& designOf(Design (*make)())
{
    auto& designs = immortal<std::map<Design (*)(), Design>>();
    const auto known = designs.find(make);
    return (known != designs.end() ? known : designs.emplace(make, make()).first)->second;
}

/// The light panel's material: dark glass that its rig lights.
Shared<Material> lightMaterial(const Shared<Material>& body)
{
    static const Shared<Material> material = [&] {
        const Shared<Material> glass = Material::create(body->shader(), Color::hex(0x203040));
        glass->name = "Bekci_Isik";
        glass->setEmission(Color::hex(0x50e8ff));
        return glass;
    }();
    return material;
}

/// The body with its light panel as a second sub-mesh, on the same bones. Made once a kind.
Shared<Mesh> withLight(const Design& design, const Mesh& body)
{
    auto& meshes = immortal<std::map<const Design*, Shared<Mesh>>>();
    Shared<Mesh>& both = meshes[&design];
    if (!both) {
        both = std::make_shared<Mesh>(body);
        both->name = body.name + "_isik";
        const Shared<Mesh> panel = design.figure.rig.skin(design.light, both->name + "_panel");
        both->append(*panel, Mat4(1), 1);
        both->markChanged();
    }
    return both;
}

void finishKeeper(const Design& design, Object& model)
{
    const Ref<SkinnedRenderer> skin = model.getInChildren<SkinnedRenderer>(Search::IncludeInactive);
    const Shared<Material> body = skin->material();
    skin->mesh = withLight(design, *skin->mesh);
    skin->materials.resize(2);
    skin->materials[1] = lightMaterial(body);

    const Ref<Object> head = model.findInTree("Kafa");
    const Vec3 headAt = design.figure.rig["Kafa"];
    for (const Part& part : design.parts) {
        const Solid local = part.solid.transformed(inverse(placement(part.at, part.turn)));
        const Ref<Object> object =
            createModel(local.mesh("bekci_" + part.name), part.name, head, body);
        object->setLocalPose(part.at - headAt, part.turn);
        object->get<Renderer>()->castsShadows = false;
    }
    // The skin first, so that whoever looks for the body's renderer finds it before the hands,
    // which lie turned out of the face: a corpse would read them as already lying down.
    skin->object()->moveToFirstSibling();
    model.add<BekciAnim>();
}

}  // namespace

Figure lightKeeper()
{
    return designOf(lightDesign).figure;
}

Figure heavyKeeper()
{
    return designOf(heavyDesign).figure;
}

Figure rewinderKeeper()
{
    return designOf(rewinderDesign).figure;
}

void finishLightKeeper(Object&, Object& model)
{
    finishKeeper(designOf(lightDesign), model);
}

void finishHeavyKeeper(Object&, Object& model)
{
    finishKeeper(designOf(heavyDesign), model);
}

void finishRewinder(Object& root, Object& model)
{
    finishKeeper(designOf(rewinderDesign), model);
    root.add<GeriSarici>([](GeriSarici& rewinder) {
        rewinder.sekmeSes = resources::load<AudioClip>("Ses/Bekci/Sekme");
        rewinder.geriSarmaSes = resources::load<AudioClip>("Ses/Bekci/GeriSarma");
    });
}

}  // namespace creatures

Ref<Object> addKeeper(BekciTuru tur, Vec3 feet, float yaw, Ref<Object> parent)
{
    constexpr const char* paths[] = {creatures::lightKeeperPath, creatures::heavyKeeperPath,
                                     creatures::rewinderPath};
    const Ref<Object> keeper = clone(resources::loadTemplate(paths[static_cast<int>(tur)]), feet,
                                     euler(0, yaw, 0), parent);
    keeper->add<AyakYereBas>();
    return keeper;
}
