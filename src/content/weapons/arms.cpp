#include "content/weapons/arms.h"

#include "content/kit/clips.h"
#include "content/weapons/gunsmith.h"
#include "feedback/effects/effect_kit.h"
#include "platform/audio/audio_clip.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"
#include "platform/render/ribbon.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "player/hell_gauntlet.h"
#include "player/weapon_hands.h"

namespace weapons {

using namespace kit;

namespace {

constexpr Color leather = Color::hex(0x4a3529);
constexpr Color sleeve = Color::hex(0x3a3f38);
constexpr Color skin = Color::hex(0xb98260);

constexpr float gunArmBone = 0.3f;  ///< The length of the upper arm, and of the forearm.
constexpr float finisherArmBone = 0.42f;

/// Of the right hand, which rests palm down with its fingers along +z.
struct Finger {
    std::string_view name;
    Vec3 root;  ///< From the wrist.
    float length;
    float yaw = 0;
    float radius = 0.0082f;
    Vec3 gripCurl{52, 62, 55};  ///< Degrees at each joint, round a gun.

    std::string bone(int joint) const { return fmt::format("{}.0{}.R", name, joint + 1); }
    /// Joint 3 is the tip.
    Vec3 at(int joint) const
    {
        constexpr float shares[] = {0, 0.44f, 0.75f, 1};
        return root + euler(0, yaw, 0) * axis::forward * length * shares[joint];
    }
};

constexpr int joints = 3;
// The trigger finger sits a little lower than the others, by the trigger rather than over the
// slide, and its fist is a hook: the grip's trigger curl takes less than half of it.
constexpr Finger fingers[] = {
    {.name = "f_index",
     .root = {-0.03f, -0.006f, 0.098f},
     .length = 0.086f,
     .yaw = -3,
     .gripCurl = {74, 112, 84}},
    {.name = "f_middle", .root = {-0.01f, 0, 0.1f}, .length = 0.095f},
    {.name = "f_ring", .root = {0.01f, 0, 0.097f}, .length = 0.09f, .yaw = 3},
    {.name = "f_pinky", .root = {0.029f, 0, 0.09f}, .length = 0.074f, .yaw = 7, .radius = 0.0072f},
    {.name = "thumb",
     .root = {-0.026f, -0.016f, 0.025f},
     .length = 0.1f,
     .yaw = -12,
     .radius = 0.0105f,
     .gripCurl = {42, -32, -8}},
};

/// The eye is at the origin. A hand's +y runs to its knuckles and its +z to its thumb; fingers
/// curl about their own x.
Rig armsRig(float boneLength)
{
    constexpr Vec3 shoulder{0.22f, -0.22f, -0.05f};
    const Vec3 wrist = shoulder + axis::forward * 2.0f * boneLength;
    Rig rig;
    rig.bone("camera", "", Vec3(0))
        .pair("upper_arm.R", "camera", shoulder)
        .pair("forearm.R", "upper_arm.R", lerp(shoulder, wrist, 0.5f))
        .pair("hand.R", "forearm.R", wrist, {0, -90, -90});
    for (const Finger& finger : fingers) {
        for (int joint = 0; joint <= joints; ++joint)
            rig.pair(finger.bone(joint), joint == 0 ? "hand.R" : finger.bone(joint - 1),
                     wrist + finger.at(joint), {90, finger.yaw, 0});
    }
    return rig;
}

/// How far along from `from` to `to` a point lies, 0 to 1.
float along(Vec3 point, Vec3 from, Vec3 to)
{
    const Vec3 span = to - from;
    return clamp01(dot(point - from, span) / std::max(dot(span, span), 1e-8f));
}

/// One bone of a finger: wider than it is deep, swelling a little at the knuckle and narrowing to
/// the next joint, the last one rounding off into a tip.
Solid phalanx(Vec3 from, Vec3 to, float radius, bool tip)
{
    constexpr float flat = 0.82f;  ///< Depth over width.
    const float end = tip ? 0.62f : 0.88f;
    std::vector<Section> sections = {
        {from, radius, radius * flat},
        {lerp(from, to, 0.3f), radius * 0.97f, radius * flat * 0.95f},
        {lerp(from, to, 0.8f), radius * end, radius * flat * end},
    };
    if (tip)
        sections.push_back({lerp(from, to, 0.97f), radius * 0.4f, radius * flat * 0.4f});
    sections.push_back({to, tip ? 0 : radius * end * 0.96f, radius * flat * end * 0.96f});
    return loft(sections, 7);
}

/// How a finger's side takes the light, baked in: its back catches it, its flanks, where it
/// presses against the next finger, fall dark, so that at a few pixels a hand still reads as
/// fingers and not as one lump.
float fingerShade(Vec3 normal)
{
    const float back = std::max(normal.y, 0.0f);
    const float flank = std::abs(normal.x);
    const float palm = std::max(-normal.y, 0.0f);
    return 0.9f + 0.22f * back - 0.28f * flank * flank - 0.12f * palm;
}

/// Skin with a darker crease across each joint and, on the last bone, a pale nail on its back.
Solid fingerSkin(const Solid& bone, Vec3 from, Vec3 to, bool tip)
{
    constexpr Color crease = skin.scaledRgb(0.66f);
    constexpr Color nail = Color::hex(0xe2bca6);
    return bone.paintedBy([=](const Solid::Corner& corner) -> Paint {
        const float t = along(corner.position, from, to);
        if (tip && t > 0.55f && corner.normal.y > 0.45f)
            return nail;
        return (t < 0.12f ? crease : skin).scaledRgb(fingerShade(corner.normal));
    });
}

/// The glove's leather over a finger's first bone, shaded as the skin beyond it is.
Solid fingerLeather(const Solid& bone)
{
    return bone.paintedBy([](const Solid::Corner& corner) -> Paint {
        return leather.scaledRgb(fingerShade(corner.normal));
    });
}

/// A fingerless glove with a plate on its back, about the wrist.
Solid hand()
{
    Solid glove = loft({{{0, 0, -0.015f}, 0.026f, 0.024f},
                        {{0, 0, 0.015f}, 0.031f, 0.021f},
                        {{0, 0, 0.055f}, 0.042f, 0.018f},
                        {{0, 0, 0.1f}, 0.042f, 0.012f}},
                       10)
                      .painted(leather);
    glove += block(0.03f, 0.08f, 0.017f, {0.052f, 0.008f}, iron) +
             block(0.04f, 0.07f, 0.021f, {0.007f, 0.003f}, ember);
    // Stitching across the back, where the plate is sewn on.
    glove += block(0.026f, 0.028f, 0.015f, {0.036f, 0.004f}, leather.scaledRgb(0.6f)) +
             block(0.082f, 0.084f, 0.015f, {0.036f, 0.004f}, leather.scaledRgb(0.6f));
    Solid whole = glove.on("hand.R");
    for (const Finger& finger : fingers) {
        for (int joint = 0; joint < joints; ++joint) {
            const float radius = finger.radius * (1 - 0.09f * static_cast<float>(joint));
            const Vec3 from = finger.at(joint);
            const Vec3 to = finger.at(joint + 1);
            const bool tip = joint == joints - 1;
            const Solid bone = phalanx(from, to, radius, tip);
            // The glove covers the first bone of each finger, up to a rolled edge.
            const Solid covered =
                joint == 0 ? fingerLeather(bone) +
                                 ball(radius * 1.02f, 6).at(to).painted(leather.scaledRgb(0.7f))
                           : fingerSkin(bone, from, to, tip);
            whole +=
                (covered + ball(radius * 0.98f, 6).at(from).painted(joint == 0 ? leather : skin))
                    .on(finger.bone(joint));
        }
    }
    return whole;
}

/// A cloth sleeve between two points, loose, with folds that the vertex colours deepen.
Solid sleeveBetween(Vec3 from, Vec3 to, float radius, int folds)
{
    std::vector<Section> sections;
    constexpr int rings = 7;
    for (int i = 0; i < rings; ++i) {
        const float t = static_cast<float>(i) / (rings - 1);
        const float fold = i % 2 == 0 ? 1 : 0.93f;
        sections.push_back({lerp(from, to, t), radius * (1 - 0.12f * t) * fold});
    }
    return loft(sections, 9).paintedBy([=](const Solid::Corner& corner) -> Paint {
        const float t = along(corner.position, from, to);
        const float shade = 0.86f + 0.14f * std::cos(t * 2 * pi * static_cast<float>(folds));
        return sleeve.scaledRgb(shade);
    });
}

/// The forearm looks the same from every side, since nothing controls how it rolls.
Solid arms(const Rig& rig)
{
    const Vec3 shoulder = rig["upper_arm.R"];
    const Vec3 elbow = rig["forearm.R"];
    const Vec3 wrist = rig["hand.R"];
    const Solid upper = sleeveBetween(shoulder, elbow, 0.056f, 3) +
                        ball(0.05f, 10).at(elbow).painted(sleeve.scaledRgb(0.9f));
    const float elbowZ = elbow.z - wrist.z;
    const Solid forearmSleeve = sleeveBetween({0, 0, elbowZ}, {0, 0, -0.17f}, 0.05f, 2);
    // The sleeve is turned back into a cuff over the top of the bracer.
    const Solid cuff =
        barrel({{0.052f, -0.2f}, {0.056f, -0.185f}, {0.055f, -0.165f}, {0.05f, -0.155f}}, 12)
            .painted(sleeve.scaledRgb(0.75f));
    const Solid bracer =
        ball(0.027f).painted(leather) + forearmSleeve + cuff +
        barrel({{0.048f, -0.16f}, {0.043f, -0.09f}, {0.035f, -0.03f}, {0.031f, -0.015f}}, 10)
            .painted(leather) +
        hoops(-0.03f, 0, 0.036f, 1, 0, brass) + hoops(-0.145f, 0, 0.049f, 1, 0, brass) +
        beam({0, 0.035f, -0.045f}, {0, 0.045f, -0.14f}, {0.022f, 0.006f})
            .around(6, axis::forward)
            .painted(iron);
    return (upper.on("upper_arm.R") + bracer.at(wrist).on("forearm.R") + hand().at(wrist))
        .weathered({.occlusion = 0.45f, .wear = 0.25f})
        .mirrored();
}

Ref<SkinnedRenderer> addArms(Ref<Object> root, const Rig& rig)
{
    return rig.figure("Arms", root, rig.skin(arms(rig), "arms"), viewMaterial("Glove"))
        ->getInChildren<SkinnedRenderer>(Search::IncludeInactive);
}

/// Closed on a gun at its start; half way through, the left hand is open.
Shared<AnimationClip> gripClip(const Rig& rig)
{
    Pose right;
    for (const Finger& finger : fingers) {
        for (int joint = 0; joint < joints; ++joint)
            right = right + Pose{{finger.bone(joint), {finger.gripCurl[joint], 0, 0}}};
    }
    const Pose closed = right.mirrored();
    return clip(rig, "Grip", {{0, closed}, {0.5f, right + right.flipped() * 0.3f}, {1, closed}});
}

void addGauntletEffects(Ref<Object> gauntlet)
{
    constexpr Color fire{2.4f, 0.7f, 0.15f};
    const Gradient fading = Gradient::between(colors::white, colors::white.withAlpha(0));
    const Shared<Material> glow = Material::particle(Blend::Additive, effects::softDot());
    createParticles("EnerjiAgi", gauntlet, glow,
                    {.lifetime = {0.2f, 0.4f},
                     .speed = 0.08f,
                     .size = {0.006f, 0.014f},
                     .color = fire,
                     .rate = 16,
                     .shape = EmitterShape::sphere(0.07f),
                     .colorOverLife = fading});
    createParticles("Kivilcim", gauntlet, glow,
                    {.duration = 0.3f,
                     .loops = false,
                     .playsOnEnable = false,
                     .worldSpace = true,
                     .lifetime = {0.15f, 0.4f},
                     .speed = {1.5f, 4},
                     .size = {0.01f, 0.025f},
                     .color = fire,
                     .gravity = 0.6f,
                     .bursts = {{0, {22, 30}}},
                     .shape = EmitterShape::sphere(0.04f),
                     .stretch = ParticleStretch{.velocityScale = 0.02f}});
    createParticles("Duman", gauntlet, Material::particle(Blend::Alpha, effects::softDot()),
                    {.duration = 0.3f,
                     .loops = false,
                     .playsOnEnable = false,
                     .worldSpace = true,
                     .lifetime = {0.4f, 0.7f},
                     .speed = 0.3f,
                     .size = {0.08f, 0.16f},
                     .color = Color::grey(0.2f, 0.4f),
                     .gravity = -0.05f,
                     .bursts = {{0, 6}},
                     .shape = EmitterShape::sphere(0.05f),
                     .colorOverLife = fading});

    const Ref<Trail> trail = Object::create("YumrukIzi", gauntlet)->add<Trail>();
    trail->setMaterial(Material::particle(Blend::Additive));
    trail->lifetime = 0.12f;
    trail->pointSpacing = 0.02f;
    trail->setWidth(0.05f, 0);
    trail->setColor(fire.withAlpha(0.5f), fire.withAlpha(0));
}

/// Black iron over the right hand and wrist, split by crystals that `HellGauntlet` colours.
void addGauntlet(Ref<Object> skeleton, const Rig& rig)
{
    const Shared<Material> metal = viewMaterial("HellIron");
    const Shared<Material> crystal = Material::unlit({1.8f, 0.14f, 0.08f});
    const Vec3 wrist = rig["hand.R"];
    const auto wear = [&](std::string name, const Solid& solid, const Shared<Material>& material) {
        return rig.attach(skeleton, "hand.R", std::move(name), solid.at(wrist), material);
    };

    const Solid cuff =
        barrel({{0.062f, -0.17f}, {0.052f, -0.12f}, {0.042f, -0.01f}}).painted(iron) +
        hoops(-0.02f, 0, 0.047f, 1, 0, brass) + hoops(-0.165f, 0, 0.064f, 1, 0, brass) +
        horn({0, 0.045f, -0.1f}, {0, 0.08f, -0.115f}, {0, 0.088f, -0.17f}, 0.012f)
            .turned(0, 0, 45)
            .around(4, axis::forward)
            .painted(bone);
    wear("HellBilezik", cuff.weathered(), metal);
    const Solid plates = block(0, 0.085f, 0.02f, {0.084f, 0.02f}, iron) +
                         block(0.082f, 0.116f, 0.01f, {0.092f, 0.028f}, brass) +
                         spike({-0.033f, 0.014f, 0.11f}, {-0.033f, 0.028f, 0.155f}, 0.011f)
                             .repeated(4, {0.022f, 0, 0})
                             .painted(silver);
    wear("EklemPlaka", plates.weathered(), metal);
    wear("SirtKret",
         spike({0, 0.04f, -0.03f}, {0, 0.078f, -0.055f}, 0.012f).repeated(3, {0, 0.005f, -0.04f}),
         crystal);
    const Ref<Object> setting =
        wear("Kristal", ring(0.023f, 0.008f).at(0, 0.032f, 0.042f).painted(brass), metal);
    wear("Tas", spike({0.034f, 0.025f, 0.05f}, {0.052f, 0.05f, 0.02f}, 0.009f).mirrored(), crystal)
        ->setParent(setting);

    const Ref<Object> gauntlet = Object::create("HellGauntlet", setting->parent());
    gauntlet->setPosition(wrist + Vec3(0, 0.032f, 0.042f));
    const Ref<Object> core = Object::create("Cekirdek", gauntlet);
    createModel(ball(0.018f).mesh("core"), "CekirdekKure", core, crystal);
    const Ref<Object> lamp = Object::create("CekirdekIsik", core);
    lamp->move(axis::up * 0.06f);
    addPointLight(lamp, {1, 0.34f, 0.1f}, 1.3f, 2.5f);
    addGauntletEffects(gauntlet);
    gauntlet->add<HellGauntlet>([](HellGauntlet& hell) {
        hell.darbeSesi = resources::load<AudioClip>("Ses/darbe");
        hell.darbeSesiKemik = resources::load<AudioClip>("Ses/darbeKemik");
        hell.darbeSesiDuvar = resources::load<AudioClip>("Ses/darbeDuvar");
    });
}

/// A ragged seven-pointed star of four levels, white at the core and orange at its tips.
Shared<Texture> flashTexture()
{
    constexpr int size = 32;
    const Shared<Texture> star = Texture::create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 at = (Vec2(float(x), float(y)) + 0.5f) / (size / 2.0f) - 1.0f;
            const float r = length(at);
            const float angle = std::atan2(at.y, at.x);
            const float spike = std::pow(std::abs(std::cos(3.5f * angle)), 5.0f) *
                                (0.75f + 0.25f * std::sin(5 * angle + 1));
            const float reach = 0.3f + 0.7f * spike;
            const float level = std::round(3 * clamp01(1 - r / reach)) / 3;
            const Color hue = lerp(Color{1, 0.45f, 0.12f}, Color{1, 0.95f, 0.8f}, level);
            star->setPixel(x, y, (hue * level).withAlpha(level));
        }
    }
    star->filter = Filter::Point;
    return star;
}

}  // namespace

Shared<Material> viewMaterial(std::string name)
{
    const Shared<Material> material = Material::lit();
    material->name = std::move(name);
    material->setFinish(0, 0.3f);
    return material;
}

void buildWeaponHands(Ref<Object> root)
{
    const Rig rig = armsRig(gunArmBone);
    const Ref<WeaponHands> hands = root->add<WeaponHands>();
    hands->mesh = addArms(root, rig);
    hands->gripPose = gripClip(rig);
    hands->upperL = root->findInTree("upper_arm.L");
    hands->foreL = root->findInTree("forearm.L");
    hands->handL = root->findInTree("hand.L");
    hands->upperR = root->findInTree("upper_arm.R");
    hands->foreR = root->findInTree("forearm.R");
    hands->handR = root->findInTree("hand.R");
}

Ref<SkinnedRenderer> buildBareArms(Ref<Object> root)
{
    return addArms(root, armsRig(gunArmBone));
}

void buildFinisherArms(Ref<Object> root)
{
    const Rig rig = armsRig(finisherArmBone);
    // `ArmsRig` takes the forward axis of the mesh's object for the model's up.
    addArms(root, rig)->object()->setLocalRotation(euler(-90, 0, 0));
    addGauntlet(root, rig);
}

void buildMuzzleFlash(Ref<Object> root)
{
    const Shared<Material> burst = Material::particle(Blend::Additive, flashTexture());
    burst->setColor(Color{1.5f, 1.1f, 0.8f});
    // Two stars, one turned through half a point, read as a flash from any angle of the gun.
    for (const float turn : {0.0f, 26.0f}) {
        const Ref<Object> star = createModel(shapeMesh(Shape::Quad), "Parlama", root, burst);
        star->setLocalPose({0, 0, 0.05f}, euler(0, 0, turn), Vec3(turn == 0 ? 0.36f : 0.26f));
        star->get<Renderer>()->castsShadows = false;
    }
    addPointLight(Object::create("Isik", root), {1, 0.62f, 0.3f}, 2.4f, 6);
}

void buildAxe(Ref<Object> root)
{
    const Solid haft =
        drum(-0.12f, 0.54f, 0, 0.016f, walnut, 8) + hoops(-0.08f, 0, 0.019f, 9, 0.02f, leather) +
        drum(-0.145f, -0.11f, 0, 0.025f, brass, 6) + hoops(0.33f, 0, 0.02f, 2, 0.025f, brass) +
        spike({0, 0, 0.53f}, {0, 0, 0.62f}, 0.017f).painted(steel);
    const Solid cheek = profile({{0.41f, 0},
                                 {0.4f, 0.07f},
                                 {0.31f, 0.12f},
                                 {0.37f, 0.16f},
                                 {0.46f, 0.175f},
                                 {0.54f, 0.16f},
                                 {0.59f, 0.125f},
                                 {0.51f, 0.07f},
                                 {0.5f, 0}},
                                0.022f);
    const Solid edge = profile({{0.31f, 0.115f},
                                {0.28f, 0.13f},
                                {0.36f, 0.187f},
                                {0.46f, 0.205f},
                                {0.55f, 0.187f},
                                {0.615f, 0.135f},
                                {0.58f, 0.12f}},
                               0.008f);
    const Solid head =
        cheek.painted(iron) + edge.painted(silver) + block(0.4f, 0.51f, 0, {0.044f, 0.05f}, steel) +
        slots({0.011f, 0.115f, 0.41f}, {0.008f, 0.04f}, 5, 0.024f, ember) +
        rivets({0.022f, 0, 0.425f}, 3, 0.03f) +
        horn({0, -0.02f, 0.455f}, {0, -0.08f, 0.46f}, {0, -0.125f, 0.41f}, 0.021f).painted(bone);
    createModel((haft + head.turned(0, 0, 90)).weathered().mesh("axe"), "Model", root,
                viewMaterial("AxeIron"));
}

}  // namespace weapons
