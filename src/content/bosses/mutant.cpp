/*
 * Models the mutant and the twin in its flank out of code, and registers them as two skinned
 * meshes, one material and a template that puts them together. Each figure has a rig function that
 * serves both its mesh and its skeleton, and the body parts take most of their positions from that
 * rig by bone name. buildBoss loads the meshes and material by path and adds collider, agent,
 * health and brain to the root. registerMutantBoss has to run before addMutantBoss, which clones
 * the template.
 */
#include "content/bosses/mutant.h"

#include "campaign/chapter1_2/zombi_boss_ai.h"
#include "content/kit/kit.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"

using namespace kit;

namespace {

constexpr const char* sablonYolu = "Bosses/Mutant";
constexpr const char* govdeYolu = "Bosses/Mutant/Govde";
constexpr const char* ikizYolu = "Bosses/Mutant/Ikiz";
constexpr const char* deriYolu = "Bosses/Mutant/Deri";
constexpr const char* shaderName = "ZIVO/DusmanLit";
constexpr const char* grainPath = "Deri/Doku";
constexpr const char* zombiYolu = "Creatures/Zombie";
constexpr int can = 2000;
// Brings the twin's 1.95 m head tip to about 1.66 m; raised by the 0.34 m of ikizYeri it ends near
// 2.0 m, below the mutant's own head.
constexpr float ikizOlcegi = 0.85f;
constexpr Vec3 ikizYeri{0.82f, 0.34f, -0.32f};  ///< On its right flank, half sunk into it.

const Paint deri{Color::hex(0x93a47c)};
const Paint solukDeri{Color::hex(0xb6bd98)};
const Paint morluk{Color::hex(0x5e4a6a)};
const Paint et{Color::hex(0x8a2a22)};
const Paint kemik{Color::hex(0xd8cfae)};
const Paint onluk{Color::hex(0x7c9c9a)};
const Paint kirliOnluk{Color::hex(0x56685c)};
const Paint kayis{Color::hex(0x3a2e26)};
const Paint asit{Color::hex(0x9cff3c), 3.2f};
const Paint gozIsigi{Color::hex(0xd8ff60), 4};

/// A hunched giant of 2.8 m: the mouth stands at 2.3 m, the right arm is the swollen one that
/// swings, slams and throws.
Rig mutantRig()
{
    // Positions are in the model's space, not offsets from the parent: Spine_03 at 1.95 m stands
    // 0.27 m above Spine_02 at 1.68 m. Moving a bone therefore does not carry its children along.
    // Right is +x, and each pair also yields the _L bone that the clips and the left arm ask for.
    return Rig()
        .bone("Hips", "", {0, 1.2f, 0})
        .bone("Spine_01", "Hips", {0, 1.42f, 0.02f})
        .bone("Spine_02", "Spine_01", {0, 1.68f, 0.06f})
        .bone("Spine_03", "Spine_02", {0, 1.95f, 0.1f})
        .bone("Neck", "Spine_03", {0, 2.16f, 0.28f})
        .bone("Head", "Neck", {0, 2.22f, 0.38f})
        .tip("Head", {0, 2.62f, 0.44f})
        .pair("Shoulder_R", "Spine_03", {0.58f, 2.02f, 0.06f})
        .pair("Elbow_R", "Shoulder_R", {0.86f, 1.42f, 0.1f})
        .pair("Hand_R", "Elbow_R", {0.96f, 0.9f, 0.22f})
        .tip("Hand_R", {0.98f, 0.6f, 0.3f})
        .pair("UpperLeg_R", "Hips", {0.3f, 1.16f, 0})
        .pair("LowerLeg_R", "UpperLeg_R", {0.36f, 0.62f, 0.06f})
        .pair("Foot_R", "LowerLeg_R", {0.38f, 0.1f, 0})
        .tip("Foot_R", {0.4f, 0.02f, 0.3f});
}

/// The twin: a lean patient of 2 m before its scale, folded into the mutant's side.
Rig ikizRig()
{
    // Shoulder_R and UpperLeg_R are names in the mutant's rig as well, so look a bone up from its
    // own figure and not from the boss's root.
    return Rig()
        .bone("IkizKalca", "", {0, 1, 0})
        .bone("IkizGogus", "IkizKalca", {0, 1.38f, 0.02f})
        .bone("IkizBas", "IkizGogus", {0, 1.66f, 0.08f})
        .tip("IkizBas", {0, 1.95f, 0.1f})
        .pair("Shoulder_R", "IkizGogus", {0.24f, 1.56f, 0})
        .pair("IkizDirsek_R", "Shoulder_R", {0.32f, 1.22f, 0.04f})
        .tip("IkizDirsek_R", {0.36f, 0.92f, 0.12f})
        .pair("UpperLeg_R", "IkizKalca", {0.13f, 0.98f, 0})
        .pair("IkizDiz_R", "UpperLeg_R", {0.15f, 0.52f, 0.04f})
        .tip("IkizDiz_R", {0.16f, 0.05f, 0.1f});
}

// Everything is placed from the Head bone and bound to it alone, so skull, eyes and teeth move as
// one rigid piece.
Solid bas(const Rig& rig)
{
    const Vec3 h = rig["Head"];
    Blob kafa(0.05f);
    kafa.paint(solukDeri).ball(h + Vec3(0, 0.16f, 0), {0.17f, 0.18f, 0.2f});
    kafa.paint(deri).ball(h + Vec3(0, 0.0f, 0.1f), {0.2f, 0.12f, 0.17f}, {14, 0, 0});
    kafa.paint(deri).mirror().ball(h + Vec3(0.13f, 0.06f, 0.06f), {0.08f, 0.1f, 0.1f});
    kafa.paint(morluk).ball(h + Vec3(0.1f, 0.28f, -0.08f), 0.08f);
    // Mirroring goes off for the mouth, which lies on the centre line, and on again for the eye
    // sockets. Both are cut out of the skull and lined with the flesh paint.
    kafa.mirror(false).carve().paint(et).ball(h + Vec3(0, 0.04f, 0.25f), {0.12f, 0.05f, 0.1f});
    kafa.mirror().carve().paint(et).ball(h + Vec3(0.07f, 0.17f, 0.19f), 0.045f);
    Solid parca = kafa.solid(520, 30);
    // The eye, 0.03 in radius, sits almost at the centre of its 0.045 socket, which leaves a dark
    // rim round the glow.
    parca += ball(0.03f, 5).at(h + Vec3(0.07f, 0.17f, 0.2f)).painted(gozIsigi).mirrored();
    for (int i = 0; i < 4; ++i) {
        // Gives x of -0.09, -0.03, 0.03 and 0.09. At each one a lower tooth rises from 0.01 to 0.1
        // and an upper one drops from 0.08 to -0.01, so the two rows cross like a closed trap.
        const float x = -0.09f + 0.06f * float(i);
        parca += spike(h + Vec3(x, 0.01f, 0.28f), h + Vec3(x * 1.1f, 0.1f, 0.3f), 0.016f, 3)
                     .painted(kemik);
        parca +=
            spike(h + Vec3(x, 0.08f, 0.28f), h + Vec3(x, -0.01f, 0.3f), 0.014f, 3).painted(kemik);
    }
    return parca.on("Head");
}

/// The swollen trunk: a belly that hangs over the gown's cord, a hump of tumours behind, and
/// glowing boils where the acid shows through the skin.
Solid govde(const Rig& rig)
{
    Blob beden(0.16f);
    beden.paint(deri).ball(rig["Spine_02"] + Vec3(0, 0.05f, 0.12f), {0.56f, 0.5f, 0.5f});
    beden.paint(solukDeri).ball(rig["Spine_01"] + Vec3(0, -0.08f, 0.26f), {0.48f, 0.4f, 0.4f});
    beden.paint(deri).ball(rig["Spine_03"] + Vec3(0, 0.02f, -0.06f), {0.62f, 0.32f, 0.42f});
    beden.paint(morluk).ball(rig["Spine_03"] + Vec3(-0.14f, 0.16f, -0.34f), 0.3f);
    beden.paint(deri).ball(rig["Spine_02"] + Vec3(0.22f, 0.12f, -0.36f), 0.26f);
    beden.paint(deri).limb(rig["Hips"], rig["Spine_02"], 0.36f, 0.42f);
    beden.paint(deri).limb(rig["Spine_03"], rig["Neck"], 0.3f, 0.2f);
    // Both shoulders get the same ball first; the next line then adds a larger one on the right
    // only, where the heavy arm hangs.
    beden.mirror().paint(deri).ball(rig["Shoulder_R"] + Vec3(-0.06f, 0, 0), 0.24f);
    beden.mirror(false).paint(deri).ball(rig["Shoulder_R"] + Vec3(0.02f, 0.06f, 0), 0.3f);
    beden.carve().paint(et).ball(rig["Spine_01"] + Vec3(-0.16f, 0.1f, 0.6f), 0.1f);
    // Shared among four bones, so the trunk bends smoothly when the breath and the walk turn the
    // spine.
    Solid parca = beden.solid(1300, 40).on("Hips", "Spine_01", "Spine_02", "Spine_03");

    // These are fixed points in the model's space, unlike the rest of the trunk, which follows the
    // rig. If a spine bone or a belly ball moves, the boils must be moved by hand or they will
    // float or sink.
    constexpr Vec3 yerler[] = {{0.2f, 1.62f, 0.58f},
                               {-0.3f, 1.82f, 0.44f},
                               {0.1f, 2.04f, -0.5f},
                               {-0.28f, 2.12f, -0.36f},
                               {0.34f, 1.4f, 0.42f}};
    for (const Vec3& yer : yerler)
        parca += ball(0.055f, 5).at(yer).painted(asit).on("Spine_02", "Spine_03");
    for (int i = 0; i < 3; ++i) {
        // Offsets in x of -0.05, 0.07 and 0.19: the row of spikes runs off towards the right, the
        // side of the swollen arm.
        const Vec3 kok = rig["Spine_03"] + Vec3(-0.05f + 0.12f * float(i), 0.1f, -0.4f);
        parca +=
            spike(kok, kok + Vec3(0.02f, 0.2f, -0.14f), 0.05f, 4).painted(kemik).on("Spine_03");
    }
    return parca;
}

/// What is left of the gown: a torn front and back over the hips, a cord and a hospital band.
Solid onlukParcasi(const Rig& rig)
{
    // The waist is at 1.42 m. The front panel hangs 0.62 m to a hem at 0.8 m, and the shorter back
    // one ends at 0.92 m.
    const Vec3 bel = rig["Hips"] + Vec3(0, 0.22f, 0);
    Solid parca = rag({{0, 0, 0.7f}, {0.46f, 0, 0.46f}, {0.58f, 0, 0}}, {0, -0.62f, 0}, 3)
                      .at(bel)
                      .painted(onluk)
                      .faded(kirliOnluk, bel, bel + Vec3(0, -0.6f, 0));
    parca += rag({{0.58f, 0, 0}, {0.44f, 0, -0.44f}, {0, 0, -0.56f}}, {0, -0.5f, 0}, 5)
                 .at(bel)
                 .painted(onluk)
                 .faded(kirliOnluk, bel, bel + Vec3(0, -0.5f, 0));
    // Each panel covers only the right half, from the centre line to the side, and the mirror
    // closes it. The cord is added afterwards because it is a full ring already and would be
    // doubled.
    parca = parca.mirrored();
    parca += ring(0.62f, 0.04f, 14).at(bel).painted(kayis);
    // The thighs share the cloth with the hips, so it gives way when a leg swings forward.
    return parca.on("Hips", "UpperLeg_R", "UpperLeg_L");
}

/// The right arm, thick as a man, ends in a club of a fist with bone breaking through; the left
/// is thin and withered.
Solid kollar(const Rig& rig)
{
    // One recipe for both arms: kalinlik scales only the radii, while the lengths come from the
    // rig. At 0.6 the left elbow is 0.12 thick against 0.2 on the right. The suffix picks the
    // bones, so it must be "_R" or "_L".
    const auto kol = [&rig](std::string_view yan, float kalinlik) {
        const std::string s(yan);
        const Vec3 o = rig["Shoulder" + s], d = rig["Elbow" + s], e = rig["Hand" + s];
        return loft({{o, 0.26f * kalinlik},
                     {lerp(o, d, 0.5f), 0.3f * kalinlik},
                     {d, 0.2f * kalinlik},
                     {lerp(d, e, 0.6f), 0.24f * kalinlik},
                     {e, 0.18f * kalinlik}},
                    7)
            .painted(deri)
            .faded(morluk, d, e)
            .on("Shoulder" + s, "Elbow" + s, "Hand" + s);
    };
    Solid parca = kol("_R", 1) + kol("_L", 0.6f);
    Blob yumruk(0.06f);
    yumruk.paint(deri).ball(rig["Hand_R"] + Vec3(0.02f, -0.18f, 0.06f), {0.22f, 0.24f, 0.22f});
    yumruk.paint(morluk).ball(rig["Hand_R"] + Vec3(0.04f, -0.3f, 0.14f), 0.12f);
    parca += yumruk.solid(260, 22).on("Hand_R");
    for (int i = 0; i < 3; ++i) {
        // Three knuckle horns at x of -0.1, 0 and 0.1, rooted low on the fist's front, where the
        // bruised lump is.
        const Vec3 kok = rig["Hand_R"] + Vec3(-0.1f + 0.1f * float(i), -0.3f, 0.16f);
        parca += horn(kok, kok + Vec3(0, -0.08f, 0.08f), kok + Vec3(0.02f, -0.18f, 0.06f), 0.04f, 2)
                     .painted(kemik)
                     .on("Hand_R");
    }
    parca += spike(rig["Elbow_R"], rig["Elbow_R"] + Vec3(0.16f, 0.06f, -0.2f), 0.06f, 4)
                 .painted(kemik)
                 .on("Elbow_R");
    const Vec3 el = rig["Hand_L"];
    parca += horn(el, el + Vec3(0, -0.1f, 0.04f), el + Vec3(0.02f, -0.22f, 0.1f), 0.03f, 2)
                 .painted(kemik)
                 .repeated(3, {-0.04f, 0, 0.02f})
                 .on("Hand_L");
    parca += ball(0.05f, 5)
                 .at(lerp(rig["Shoulder_R"], rig["Elbow_R"], 0.4f) + Vec3(0.2f, 0, 0.16f))
                 .painted(asit)
                 .on("Shoulder_R");
    return parca;
}

Solid bacaklar(const Rig& rig)
{
    // Only the right leg is modelled; the mirror on return supplies the left. The loft stops 0.1 m
    // above the foot bone, and the foot's blob covers its open end.
    Solid bacak = loft({{rig["UpperLeg_R"], 0.26f},
                        {lerp(rig["UpperLeg_R"], rig["LowerLeg_R"], 0.5f), 0.24f},
                        {rig["LowerLeg_R"], 0.17f},
                        {rig["Foot_R"] + Vec3(0, 0.1f, 0), 0.14f}},
                       7)
                      .painted(deri)
                      .faded(morluk, rig["LowerLeg_R"], rig["Foot_R"])
                      .on("UpperLeg_R", "LowerLeg_R");
    const Vec3 ayak = rig["Foot_R"];
    Blob taban(0.05f);
    taban.paint(deri).ball(ayak + Vec3(0, 0.04f, 0.1f), {0.15f, 0.1f, 0.24f});
    taban.paint(morluk).ball(ayak + Vec3(0.02f, 0.03f, 0.3f), {0.12f, 0.07f, 0.08f});
    bacak += taban.solid(140, 18).on("Foot_R");
    for (int i = 0; i < 3; ++i) {
        const Vec3 kok = ayak + Vec3(-0.07f + 0.07f * float(i), 0.02f, 0.34f);
        bacak += spike(kok, kok + Vec3(0, -0.02f, 0.07f), 0.025f, 3).painted(kemik).on("Foot_R");
    }
    return bacak.mirrored();
}

// The five parts must all come from the same rig or their seams would not meet. Weathering is
// applied to the joined body, not part by part.
Solid mutantGovdesi()
{
    const Rig rig = mutantRig();
    return (bas(rig) + govde(rig) + onlukParcasi(rig) + kollar(rig) + bacaklar(rig))
        .weathered({.occlusion = 0.55f, .wear = 0.3f, .mottle = 0.18f});
}

Solid ikizGovdesi()
{
    const Rig rig = ikizRig();
    Blob beden(0.07f);
    beden.paint(solukDeri).ball(rig["IkizGogus"] + Vec3(0, -0.04f, 0), {0.2f, 0.24f, 0.15f});
    beden.paint(deri).limb(rig["IkizKalca"], rig["IkizGogus"], 0.15f, 0.17f);
    beden.paint(solukDeri).ball(rig["IkizBas"] + Vec3(0, 0.13f, 0.02f), {0.12f, 0.14f, 0.13f});
    beden.carve().paint(et).box(rig["IkizBas"] + Vec3(0, 0.06f, 0.13f), {0.1f, 0.05f, 0.08f});
    Solid parca = beden.solid(420, 26).on("IkizKalca", "IkizGogus", "IkizBas");
    parca += ball(0.022f, 4)
                 .at(rig["IkizBas"] + Vec3(0.045f, 0.15f, 0.12f))
                 .painted(gozIsigi)
                 .mirrored()
                 .on("IkizBas");
    // The limbs run on past their last bone to the rig's tips: the elbow at (0.32, 1.22, 0.04)
    // plus this offset is (0.36, 0.92, 0.12), the tip in ikizRig. Change one and the other has to
    // follow.
    Solid yan = loft({{rig["Shoulder_R"], 0.07f},
                      {rig["IkizDirsek_R"], 0.05f},
                      {rig["IkizDirsek_R"] + Vec3(0.04f, -0.3f, 0.08f), 0.04f}},
                     5)
                    .painted(deri)
                    .on("Shoulder_R", "IkizDirsek_R");
    yan += loft({{rig["UpperLeg_R"], 0.09f},
                 {rig["IkizDiz_R"], 0.065f},
                 {rig["IkizDiz_R"] + Vec3(0.01f, -0.46f, 0.06f), 0.05f}},
                5)
               .painted(deri)
               .faded(morluk, rig["IkizDiz_R"], rig["IkizDiz_R"] + Vec3(0, -0.46f, 0))
               .on("UpperLeg_R", "IkizDiz_R");
    parca += yan.mirrored();
    // Half a skirt, from the front centre round the side to the back centre, completed by the
    // mirror. It hangs from 1.1 m to 0.76 m before the twin's scale.
    parca +=
        rag({{0, 0, 0.16f}, {0.17f, 0, 0.1f}, {0.18f, 0, -0.1f}, {0, 0, -0.15f}}, {0, -0.34f, 0}, 9)
            .at(rig["IkizKalca"] + Vec3(0, 0.1f, 0))
            .painted(onluk)
            .mirrored()
            .on("IkizKalca");
    return parca.weathered({.occlusion = 0.5f});
}

Shared<Material> deriMat()
{
    const Shared<Material> mat = Material::create(Shader::find(shaderName), Color::hex(0xd8e0c8));
    mat->name = "mat_Mutant";
    mat->setTexture(resources::load<Texture>(grainPath));
    mat->setEmission(colors::black);
    return mat;
}

/// Its breath heaves the whole hunched trunk, and the heavy arm sways with it; its walk drags the
/// weight from foot to foot.
Shared<AnimationGraph> mutantHareketleri(const Rig& rig)
{
    const std::vector<std::string> ayaklar{"Foot_L", "Foot_R"};
    // The stance that both clips build on. The spine stoops by 10 degrees and the head tips back
    // by 16, so the face stays up; the lowered hips bend the knees, since the feet are planted.
    const Pose hazir = Pose{{"Hips", {}, {0, -0.04f, 0}},
                            {"Spine_02", {10, 0, 0}},
                            {"Head", {-16, 0, 0}},
                            {"Elbow_R", {-18, 0, 0}},
                            {"Elbow_L", {-30, 0, 0}}};
    // An offset and not a whole pose: it is scaled by the wave and added to the stance. Where the
    // wave gives 1, Spine_02 is pitched 10 + 4 = 14 degrees.
    const Pose nefes{{"Spine_02", {4, 0, 0}, {}, {1.03f, 1.02f, 1.04f}},
                     {"Spine_03", {3, 0, 2}},
                     {"Head", {-5, 6, 0}},
                     {"Shoulder_R", {5, 0, -3}}};
    // The shoulders swing against each other, the heavy right one further (24 against 18), and the
    // head turns against the chest to keep looking ahead.
    const Pose salinim{{"Spine_03", {0, 9, -5}},
                       {"Shoulder_R", {24, 0, 0}},
                       {"Shoulder_L", {-18, 0, 0}},
                       {"Head", {0, -6, 4}}};
    const auto bosta = clip(rig, "Idle", 2.4f, [&](float faz) { return hazir + nefes * wave(faz); },
                            {.loops = true, .planted = ayaklar});
    // The feet are half a cycle apart, so one lands as the other is midway. The trunk leans 12
    // degrees beyond the stance, and its sway is shifted a quarter cycle from the steps.
    const auto yuru =
        walk(rig, "Walk",
             {.speed = 2.4f,
              .length = 1.05f,
              .lift = 0.2f,
              .bob = 0.07f,
              .steps = {{"Foot_R", 0}, {"Foot_L", 0.5f}},
              .body = [&](float faz) {
                  return hazir + Pose{{"Spine_02", {12, 0, 0}}} + salinim * wave(faz + 0.25f);
              }});
    // The walk's key must equal the speed it was made for, 2.4, or the feet would slide. In
    // between, the clips mix: a Speed of 1.2 is half idle, half walk.
    return AnimationGraph::create(
        {{.name = "Move", .blendBy = "Speed", .blend = {{0, bosta}, {2.4f, yuru}}}});
}

void buildBoss(Ref<Object> root)
{
    const Shared<Material> mat = resources::load<Material>(deriYolu);
    const Rig rig = mutantRig();
    rig.figure("Model", root, resources::load<Mesh>(govdeYolu), mat, mutantHareketleri(rig));
    // Hung on the root and not on a spine bone, so the mutant's breathing does not move it. It is
    // given no graph and keeps its rest pose unless other code poses it.
    const Ref<Object> ikiz =
        ikizRig().figure("zombie_ikiz", root, resources::load<Mesh>(ikizYolu), mat);
    ikiz->setLocalPose(ikizYeri, euler(0, 15, 0), Vec3(ikizOlcegi));

    root->add<CapsuleCollider>([](CapsuleCollider& it) {
        // Centred at 1.35 m, half of 2.7, so the capsule stands on the root's origin. It is
        // narrower than the agent's 1.1 m, which keeps paths further from walls than the body
        // itself needs.
        it.setRadius(0.85f);
        it.setHeight(2.7f);
        it.setCenter(axis::up * 1.35f);
    });
    root->add<NavAgent>([](NavAgent& it) {
        it.radius = 1.1f;
        it.height = 2.8f;
        it.acceleration = 8;
        it.angularSpeed = 160;
        it.stoppingDistance = 2.2f;
        // The agent moves the boss but leaves its facing to other code.
        it.turnsItself = false;
    });
    root->add<HealthSystem>([](HealthSystem& it) { it.maxHealth = it.currentHealth = can; });
    // Loads the zombie's template while the boss's own is being built, so that one has to be
    // registered by then.
    root->add<ZombiBossAI>(
        [](ZombiBossAI& it) { it.minyonModeli = resources::loadTemplate(zombiYolu); });
    // After both figures are attached, so the twin takes the enemies' layer as well.
    root->setLayerOfTree(layers::enemy);
}

}  // namespace

void registerMutantBoss()
{
    // Skins to a fresh rig from the same function buildBoss uses, so weights and skeleton agree.
    // Bones are looked up by string: a rename in a rig must be repeated in its body function, and
    // for the mutant in the clips.
    resources::add<Mesh>(govdeYolu,
                         [] { return mutantRig().skin(mutantGovdesi(), "Mutant", 0.9f); });
    resources::add<Mesh>(ikizYolu,
                         [] { return ikizRig().skin(ikizGovdesi(), "MutantIkiz", 0.9f); });
    resources::add<Material>(deriYolu, deriMat);
    resources::addTemplate(sablonYolu, buildBoss);
}

// taban is the point on the floor under the boss, as the root's origin is at its feet, and yaw is
// in degrees about the vertical. The new name goes on this clone only.
Ref<Object> addMutantBoss(Vec3 taban, float yaw)
{
    const Ref<Object> boss = clone(resources::loadTemplate(sablonYolu), taban, euler(0, yaw, 0));
    boss->name = "Mutant";
    return boss;
}
