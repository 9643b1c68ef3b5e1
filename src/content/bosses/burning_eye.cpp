#include "content/bosses/burning_eye.h"

#include "campaign/chapter1_2/boss_ai.h"
#include "campaign/chapter1_2/goz_boss_anim.h"
#include "content/kit/kit.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/efektler.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"

using namespace kit;

namespace {

constexpr const char* shaderName = "ZIVO/DusmanLit";
constexpr const char* grainPath = "Deri/Doku";
constexpr const char* kabukYolu = "Bosses/InfernalGoz/Kabuk";
constexpr const char* kabukMatYolu = "Bosses/InfernalGoz/KabukMat";
constexpr const char* faz2Yolu = "Bosses/InfernalGoz/Faz2";
constexpr const char* faz2MatYolu = "Bosses/InfernalGoz/Faz2Mat";

constexpr float goz = 1.05f;            ///< The eyeball's radius.
constexpr float gozYuksekligi = 1.45f;  ///< Of its centre, above the boss's position.
constexpr int can = 1500;

/// The materials darken the paint, so that the cubes that the boss breaks and drops, which are
/// drawn with its material alone, come out as dark, hot rock.
constexpr Color kabukTonu{0.55f, 0.4f, 0.36f};
constexpr Color etTonu{0.62f, 0.34f, 0.28f};

const Paint pupil{Color::hex(0x080202)};
const Paint limbus{Color::hex(0x2a0604), 0.5f};
const Paint irisIci{Color::hex(0xfff2b8), 7.5f};
const Paint irisDisi{Color::hex(0xff7a1c), 5.5f};
const Paint sklera{Color::hex(0x8a1a12), 0.6f};
const Paint damar{Color::hex(0xff6a18), 2.8f};
const Paint bazalt{Color::hex(0x5a4a4c)};
const Paint isli{Color::hex(0x2c2220)};
const Paint kor{Color::hex(0xff4a0c), 4.2f};
const Paint alev{Color::hex(0xffc040), 5};

/// The eye looks along +z: a slit pupil in a blazing iris, on a white of blood and burning veins.
/// `ates` brightens the veins, for the eye without its shell.
Solid gozYuvarlagi(float ates)
{
    const Solid top = Blob(0.05f).paint(sklera).ball({0, 0, 0}, goz).solid(3000, 44);
    return top.paintedBy([ates](const Solid::Corner& kose) -> Paint {
        const Vec3 n = normalized(kose.position);
        const float aci = std::acos(clamp(n.z, -1, 1)) * radToDeg;
        if (aci < 25 && std::abs(n.x) < 0.05f + 0.004f * aci)
            return pupil;
        if (aci < 29) {
            const float cizgi = 0.5f + 0.5f * std::sin(std::atan2(n.y, n.x) * 23);
            const Paint p = aci < 13 ? irisIci : irisDisi;
            return {lerp(p.color, irisDisi.color, 0.35f * cizgi), p.glow * (0.8f + 0.3f * cizgi)};
        }
        if (aci < 33)
            return limbus;
        const float kol = std::atan2(n.y, n.x) * 6 + 5 * n.z + 1.3f * std::sin(9 * n.z);
        if (std::abs(std::sin(kol)) < 0.16f + 0.04f * ates)
            return {damar.color, damar.glow * (1 + ates)};
        return {sklera.color, sklera.glow * (1 + 0.5f * ates)};
    });
}

/// Plates of cooled basalt round the back and sides, with fire seeping from under their edges.
Solid kabuk()
{
    Solid plakalar;
    constexpr int adet = 16;
    for (int i = 0; i < adet; ++i) {
        // A spiral over the sphere, leaving the front open.
        const float y = 1 - 2 * (float(i) + 0.5f) / float(adet);
        const float yaricap = std::sqrt(1 - y * y);
        const float boylam = float(i) * 2.39996f;
        const Vec3 n{yaricap * std::cos(boylam), y, yaricap * std::sin(boylam)};
        const Vec3 yon = normalized(n.z > 0.35f ? Vec3(n.x, n.y, 0.2f) : n);
        const float boy = 0.62f + 0.1f * float(i % 3);
        plakalar += rock({boy, 0.22f, boy * 0.85f}, i).aimed(yon).at(yon * (goz + 0.06f));
    }
    return plakalar.paintedBy([](const Solid::Corner& kose) -> Paint {
        return length(kose.position) < goz + 0.08f ? kor : (kose.position.y > 0.4f ? bazalt : isli);
    });
}

/// A crown of curved horns that burn at their tips.
Solid tac(float boy, int adet)
{
    Solid horns;
    for (int i = 0; i < adet; ++i) {
        const float aci = (float(i) - float(adet - 1) / 2) * 24 * degToRad;
        const Vec3 kok{std::sin(aci) * 0.8f, 0.7f + 0.1f * std::cos(aci), -0.35f};
        const Vec3 dis = normalized(kok);
        const float uzun = boy * (1 - 0.18f * std::abs(std::sin(aci)));
        horns += horn(kok, kok + dis * 0.5f * uzun + Vec3(0, 0.2f, -0.35f) * uzun,
                      kok + dis * 0.7f * uzun + Vec3(0, 0.75f, -0.9f) * uzun, 0.13f, 3, 5)
                     .painted(isli)
                     .faded(alev, kok + dis * 0.55f * uzun, kok + Vec3(0, 0.75f, -0.9f) * uzun);
    }
    return horns;
}

/// Tendrils that hang under the eye and smoulder at their ends.
Solid dokunaclar(int adet, float boy)
{
    Solid hepsi;
    for (int i = 0; i < adet; ++i) {
        const float aci = float(i) / float(adet) * 2 * pi + 0.4f;
        const Vec3 kok = Vec3(std::cos(aci) * 0.55f, -0.8f, std::sin(aci) * 0.55f - 0.15f);
        const Vec3 kivrim = Vec3(std::cos(aci + 0.6f), 0, std::sin(aci + 0.6f)) * 0.25f;
        const Vec3 uc = kok + Vec3(0, -boy, 0) + kivrim;
        hepsi += loft({{kok, 0.14f},
                       {kok + Vec3(0, -boy * 0.35f, 0) - kivrim * 0.5f, 0.1f},
                       {kok + Vec3(0, -boy * 0.7f, 0) + kivrim * 0.4f, 0.06f},
                       {uc, 0}},
                      5)
                     .painted(isli)
                     .faded(kor, kok + Vec3(0, -boy * 0.5f, 0), uc);
    }
    return hepsi;
}

/// Shards of the broken shell that the bare eye keeps circling round it.
Solid kirikHalka()
{
    Solid parcalar;
    for (int i = 0; i < 7; ++i) {
        const float aci = float(i) / 7 * 2 * pi;
        const Vec3 yon{std::cos(aci), 0.25f * std::sin(3 * aci), std::sin(aci) * 0.8f - 0.2f};
        parcalar += spike(yon * (goz + 0.45f), yon * (goz + 0.95f), 0.16f, 4)
                        .painted(isli)
                        .faded(kor, yon * (goz + 0.5f), yon * (goz + 0.95f));
    }
    return parcalar;
}

/// The optic nerve, torn out of the shell, trails behind like a tail of fire.
Solid sinir()
{
    return loft({{{0, 0, -0.85f}, 0.36f},
                 {{0, -0.2f, -1.45f}, 0.25f},
                 {{0, -0.5f, -1.9f}, 0.14f},
                 {{0, -0.95f, -2.15f}, 0}},
                6)
        .painted(sklera)
        .faded(alev, {0, -0.2f, -1.45f}, {0, -0.95f, -2.15f});
}

/// Meshes stand with the gaze along −y, for the look of `GozBossAnim` turns them by −90° in x.
Shared<Mesh> gozMesh(const Solid& govde, std::string ad)
{
    return govde.turned(90, 0, 0).weathered({.occlusion = 0.5f}).mesh(std::move(ad), 0.6f);
}

Shared<Mesh> kabukluGoz()
{
    return gozMesh(gozYuvarlagi(0) + kabuk() + tac(1, 7) + dokunaclar(5, 1.1f), "InfernalGoz");
}

Shared<Mesh> ciplakGoz()
{
    return gozMesh(gozYuvarlagi(1) + kirikHalka() + tac(0.8f, 5) + sinir(), "InfernalGoz_Faz2");
}

Shared<Material> gozMat(Color ton, std::string ad)
{
    const Shared<Material> mat = Material::create(Shader::find(shaderName), ton);
    mat->name = std::move(ad);
    mat->setTexture(resources::load<Texture>(grainPath));
    mat->setEmission(colors::black);
    return mat;
}

/// A dark hull just outside the eyeball, seen only round its edge, so that the eye stands out as a
/// ringed shape from a sky or a wall of its own colour, however small it is at range.
void anahatEkle(Ref<Object> model)
{
    const Shared<Material> koyu = Material::unlit(Color::hex(0x0a0304));
    koyu->name = "mat_InfernalGoz_Anahat";
    koyu->cull = Cull::Front;
    const Ref<Object> anahat =
        createModel(ball(goz * 1.07f, 20).mesh("InfernalGoz_Anahat"), "Anahat", model, koyu);
    anahat->get<Renderer>()->castsShadows = false;
}

/// Sparks and flame that rise off the eye.
void alevlendir(Ref<Object> model)
{
    const Gradient soguma{.colorKeys = {{0, {1, 0.85f, 0.35f}},
                                        {0.45f, {1, 0.38f, 0.06f}},
                                        {1, {0.55f, 0.05f, 0.02f}}},
                          .alphaKeys = {{0, 0.9f}, {0.5f, 0.7f}, {1, 0}}};
    createParticles("GozAlevi", model, Efektler::YumusakMat(true),
                    {.worldSpace = true,
                     .maxParticles = 60,
                     .lifetime = {0.4f, 0.8f},
                     .speed = {0.4f, 1.1f},
                     .size = {0.12f, 0.32f},
                     .gravity = -1.2f,
                     .rate = 40,
                     .shape = EmitterShape::sphere(goz * 0.9f),
                     .colorOverLife = soguma,
                     .sizeOverLife = {{0, 1}, {1, 0.2f}}});
}

void addBrain(Ref<Object> root)
{
    const Ref<EnemyAI> beyin = root->add<EnemyAI>();
    beyin->enemyName = "InfernalGoz";
    beyin->sightRange = 45;
    // Its own attacks hurt; the common brain only moves it, and opens the stagger.
    beyin->attackRange = 2.5f;
    beyin->hasarAnimasyonla = true;
    beyin->touchDamage = 0;
    beyin->canBeStaggered = true;
    beyin->staggerHealthFraction = 0.25f;
    beyin->setEnabled(false);

    const Ref<BossAI> boss = root->add<BossAI>();
    boss->minyonPrefab = resources::loadTemplate("Creatures/Huskling");
}

void buildBoss(Ref<Object> root)
{
    const Ref<Object> model = createModel(resources::load<Mesh>(kabukYolu), "Model", root,
                                          resources::load<Material>(kabukMatYolu));
    model->setLocalPose(axis::up * gozYuksekligi, euler(-90, 0, 0));
    anahatEkle(model);
    alevlendir(model);

    const Ref<SphereCollider> govde = root->add<SphereCollider>();
    govde->setRadius(goz + 0.25f);
    govde->setCenter(axis::up * gozYuksekligi);
    const Ref<NavAgent> ajan = root->add<NavAgent>();
    ajan->baseOffset = 1;
    ajan->radius = 1.3f;
    ajan->height = 3;
    ajan->speed = 3.2f;
    ajan->acceleration = 10;
    ajan->angularSpeed = 180;
    ajan->stoppingDistance = 8;
    const Ref<HealthSystem> health = root->add<HealthSystem>();
    health->maxHealth = health->currentHealth = can;
    addBrain(root);
    const Ref<GozBossAnim> anim = root->add<GozBossAnim>();
    anim->faz2Mesh = resources::load<Mesh>(faz2Yolu);
    anim->faz2Materyal = resources::load<Material>(faz2MatYolu);
    root->setLayerOfTree(layers::enemy);
}

}  // namespace

void registerBurningEye()
{
    resources::add<Mesh>(kabukYolu, kabukluGoz);
    resources::add<Mesh>(faz2Yolu, ciplakGoz);
    resources::add<Material>(kabukMatYolu, [] { return gozMat(kabukTonu, "mat_InfernalGoz"); });
    resources::add<Material>(faz2MatYolu, [] { return gozMat(etTonu, "mat_InfernalGoz_Faz2"); });
    resources::addTemplate("Bosses/IronMaw_InfernalGoz", buildBoss);
}
