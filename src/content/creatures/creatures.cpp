#include "content/creatures/creatures.h"

#include "content/creatures/bestiary.h"
#include "content/creatures/moves.h"
#include "content/creatures/rosters.h"
#include "content/creatures/shots.h"
#include "content/sounds/sounds.h"
#include "endless/enemies/sonsuz_mesh_veri.h"
#include "enemies/anim_varyans.h"
#include "enemies/dusman_ses.h"
#include "enemies/enemy_ai.h"
#include "enemies/enemy_animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/embedded.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "player/health_system.h"

namespace creatures {

namespace {

constexpr const char* shaderName = "ZIVO/DusmanLit";
/// Metres from the eye: a body is gone nearer than the first and whole beyond the second.
constexpr Vec4 nearFade{0.6f, 1.3f, 0, 0};
/// Stretches that window for a broad body, whose bulk crowds the view well before any part of it
/// nears the eye: one as wide or as long as `plainFootprint` metres keeps it as it stands, a
/// broader one in proportion, up to `broadestFade` times.
const Property nearFadeScale = "_ZivoYakinOlcek";
constexpr float plainFootprint = 1.2f;
constexpr float broadestFade = 1.8f;
constexpr const char* grainPath = "Deri/Doku";
constexpr float grainTile = 0.9f;  ///< Metres.
constexpr int distantTriangles = 250;
constexpr int middleTriangles = 400;
/// The far mesh of a horde figure, drawn where it stands a few dozen pixels tall: it may lose its
/// fingers and teeth, and is only made when it saves a good share of the distant one.
constexpr int farTriangles = 120;
constexpr float mostFarShare = 0.75f;
/// With less of its triangles than this, a figure of many separate parts starts to lose limbs.
constexpr float leastDistantShare = 0.68f;
constexpr float stopShare = 0.85f;  ///< Of an enemy's reach.
constexpr float touchShare = 0.7f;

/// Pitted and scratched, and nearly white: it serves for hide, cloth and stone alike.
Shared<Texture> paintGrain()
{
    constexpr int size = 32;
    constexpr int scars = 70;
    Random random(7);
    const Shared<Texture> grain = Texture::create(size, size, Color::grey(0.92f));
    for (int scar = 0; scar < scars; ++scar) {
        const int x = random.rangeInt(0, size), y = random.rangeInt(0, size);
        const Color shade = Color::grey(scar % 3 == 0 ? 0.7f : 0.82f);
        for (int step = random.rangeInt(0, 4); step >= 0; --step) {
            grain->setPixel((x + step / 2) % size, (y + step) % size, shade);
            grain->setPixel((x + step / 2 + 1) % size, (y + step) % size, colors::white);
        }
    }
    grain->filter = Filter::Point;
    return grain;
}

Shared<Mesh> skinOf(const Figure& figure, const kit::Solid& body, std::string_view suffix = {})
{
    return figure.rig.skin(body, fmt::format("{}{}", figure.meshName, suffix), grainTile);
}

/// A figure made ready to draw.
struct Sculpt {
    explicit Sculpt(Figure source) : figure(std::move(source))
    {
        figure.body = figure.body.weathered({.occlusion = 0.5f});
        mesh = skinOf(figure, figure.body);
        material = Material::create(Shader::find(shaderName), figure.tint);
        material->name = "mat_" + figure.meshName;
        material->setTexture(resources::load<Texture>(grainPath));
    }

    Shared<Mesh> reduced(int triangles, std::string_view suffix) const
    {
        return skinOf(figure, figure.body.simplified(triangles), suffix);
    }

    Figure figure;
    Shared<Mesh> mesh;
    Shared<Material> material;
};

std::map<Figure (*)(), Sculpt>& sculpts()
{
    return immortal<std::map<Figure (*)(), Sculpt>>();
}

/// Made on first use, and shared by all the kinds that wear it.
const Sculpt& sculptOf(Figure (*make)())
{
    auto& sculpts = creatures::sculpts();
    const auto known = sculpts.find(make);
    return (known != sculpts.end() ? known : sculpts.emplace(make, make()).first)->second;
}

void addHull(Ref<Object> root, Hull hull)
{
    const Vec3 centre = axis::up * hull.height * 0.5f;
    if (hull.length > 0) {
        const Ref<BoxCollider> box = root->add<BoxCollider>();
        box->setSize({hull.width, hull.height, hull.length});
        box->setCenter(centre);
        return;
    }
    const Ref<CapsuleCollider> capsule = root->add<CapsuleCollider>();
    capsule->setRadius(hull.width / 2);
    capsule->setHeight(hull.height);
    capsule->setCenter(centre);
}

/// How far it reaches without leaping or shooting.
float armsLength(const Attack& attack)
{
    return attack.leaps || !attack.shot.empty() ? Attack().range : attack.range;
}

void addAgent(Ref<Object> root, const Kind& kind)
{
    const Ref<NavAgent> agent = root->add<NavAgent>();
    agent->speed = kind.speed;
    agent->acceleration = kind.speed * 5;
    agent->angularSpeed = 420;
    agent->radius = kind.hull.width / 2;
    agent->height = kind.hull.height;
    agent->stoppingDistance =
        (kind.attack.leaps ? armsLength(kind.attack) : kind.attack.range) * stopShare;
}

void addGun(EnemyAI& brain, const Kind& kind, Vec3 muzzle)
{
    brain.attackStyle = EnemyAI::AttackStyle::Ranged;
    brain.projectilePrefab =
        resources::loadTemplate(fmt::format("Projectiles/{}", kind.attack.shot));
    brain.firePoint = Object::create("FirePoint", brain.object());
    brain.firePoint->setLocalPosition(muzzle * kind.size);
    brain.menzilliHazirlik = shotTime;
    brain.atisSapmasi = 2;
    brain.menzilliTaktikHareket = true;
    brain.menzilliIdealMesafe = kind.attack.range * 0.7f;
}

void addBrain(Ref<Object> root, const Kind& kind, Vec3 muzzle)
{
    const Ref<EnemyAI> brain = root->add<EnemyAI>();
    brain->enemyName = kind.name;
    brain->sightRange = 24;
    brain->attackRange = kind.attack.range;
    brain->attackDamage = kind.attack.damage;
    brain->attackCooldown = kind.attack.cooldown;
    brain->hasarAnimasyonla = !kind.attack.leaps;
    brain->touchDamage = kind.attack.touch;
    // It stops short of touching, so that its harm comes from blows that can be dodged.
    brain->touchRange = armsLength(kind.attack) * touchShare;
    brain->enableEnrage = kind.enrages;
    if (kind.attack.leaps)
        brain->attackStyle = EnemyAI::AttackStyle::Leap;
    if (!kind.attack.shot.empty())
        addGun(*brain, kind, muzzle);
}

void addVoice(Ref<Object> root, std::string_view voice)
{
    const std::string folder = fmt::format("Ses/Yaratik/{}", voice);
    sounds::makeAhead(folder);
    const auto takes = [&](std::string_view cry) {
        return resources::loadAll<AudioClip>(fmt::format("{}/{}", folder, cry));
    };
    const Ref<DusmanSes> throat = root->add<DusmanSes>();
    throat->fark = takes("fark");
    throat->bekleyis = takes("bekleyis");
    throat->saldiri = takes("saldiri");
    throat->hasar = takes("hasar");
    throat->olum = takes("olum");
}

/// The sculpt's material, or, for a broad kind, a copy of it whose body fades farther out. Kinds
/// of one figure and one breadth share it.
Shared<Material> materialOf(const Sculpt& sculpt, const Kind& kind)
{
    const float footprint = std::max(kind.hull.width, kind.hull.length);
    const float stretch = std::clamp(footprint / plainFootprint, 1.0f, broadestFade);
    if (stretch <= 1)
        return sculpt.material;
    auto& copies = immortal<std::map<std::pair<const Material*, float>, Shared<Material>>>();
    Shared<Material>& copy = copies[{sculpt.material.get(), stretch}];
    if (!copy) {
        copy = sculpt.material->copy();
        copy->set(nearFadeScale, stretch);
    }
    return copy;
}

Ref<Object> addModel(Ref<Object> root, const Kind& kind, const Sculpt& sculpt)
{
    const Figure& figure = sculpt.figure;
    const Ref<Object> model =
        figure.rig.figure("Model", root, sculpt.mesh, materialOf(sculpt, kind),
                          enemyGraph(figure, !kind.attack.shot.empty()));
    // One that sleeps with its animator off still holds its weapon up.
    model->get<Animator>()->graph()->clips().front()->sampleOnto(*model, 0);
    model->setLocalScale(kind.size);
    model->add<EnemyAnimator>()->referansHiz = figure.moves.gait.speed * kind.size;
    model->add<AnimVaryans>();
    return model;
}

void buildEnemy(Ref<Object> root, const Kind& kind)
{
    const Sculpt& sculpt = sculptOf(kind.figure);
    const Ref<Object> model = addModel(root, kind, sculpt);
    addHull(root, kind.hull);
    addAgent(root, kind);
    const Ref<HealthSystem> health = root->add<HealthSystem>();
    health->maxHealth = health->currentHealth = kind.health;
    addBrain(root, kind, sculpt.figure.muzzle);
    addVoice(root, kind.voice);
    if (kind.finish)
        kind.finish(*root, *model);
    root->setLayerOfTree(layers::enemy);
}

void buildHero(Ref<Object> root)
{
    const Sculpt& sculpt = sculptOf(hero);
    const Figure& figure = sculpt.figure;
    figure.rig.figure(
        "Model", root, sculpt.mesh, sculpt.material,
        AnimationGraph::create({{.clip = idleClip(figure)}, {.clip = walkClip(figure)}}));
}

/// A box round the bones in every pose of its clips, with room for all that hangs on each.
Bounds reachOf(Ref<Object> enemy)
{
    constexpr int posesPerClip = 12;
    constexpr float margin = 0.15f;
    const Ref<Object> stand = Object::createTemplate("Stand");
    const Ref<Object> model = clone(enemy->findChild("Model"), stand);
    model->setLocalPose({}, {}, Vec3(1));
    const Ref<SkinnedRenderer> skin =
        model->getInChildren<SkinnedRenderer>(Search::IncludeInactive);
    Bounds reach = skin->bounds();
    for (const Shared<AnimationClip>& clip : model->get<Animator>()->graph()->clips()) {
        for (int pose = 0; pose < posesPerClip; ++pose) {
            clip->sampleOnto(*model, clip->length * pose / posesPerClip);
            reach.include(skin->bounds());
        }
    }
    destroyNow(stand);
    reach.extents += margin;
    return reach;
}

std::string pathOf(const Kind& kind)
{
    return fmt::format("Creatures/{}", kind.name);
}

bool glows(const Mesh& mesh)
{
    return std::ranges::any_of(mesh.glow, [](float glow) { return glow > 1; });
}

/// A far figure is still known by its eyes: a budget that loses them is raised, up to where the
/// far mesh would no longer be worth having.
Shared<Mesh> farMeshOf(const Sculpt& sculpt, int distantCount)
{
    const int most = roundToInt(float(distantCount) * mostFarShare);
    for (int triangles = farTriangles; triangles <= most; triangles += farTriangles / 2) {
        Shared<Mesh> far = sculpt.reduced(triangles, "_lod2");
        if (far->triangleCount() > most)
            return nullptr;
        if (glows(*far) || !glows(*sculpt.mesh))
            return far;
    }
    return nullptr;
}

Shared<SonsuzMeshVeri> distantMeshes()
{
    const auto data = std::make_shared<SonsuzMeshVeri>();
    for (const Roster& roster : rosters) {
        for (const RosterRow& row : roster.rows) {
            const Kind& kind = *std::ranges::find(bestiary(), row.path, pathOf);
            const Sculpt& sculpt = sculptOf(kind.figure);
            const int least = roundToInt(sculpt.mesh->triangleCount() * leastDistantShare);
            const Shared<Mesh> distant = sculpt.reduced(std::max(distantTriangles, least), "_lod1");
            const Shared<Mesh> far = farMeshOf(sculpt, distant->triangleCount());
            data->kayitlar.push_back({.mesh = sculpt.mesh,
                                      .sinir = reachOf(resources::loadTemplate(row.path)),
                                      .lod1 = distant,
                                      .lod2 = far,
                                      .ucgen = sculpt.mesh->triangleCount(),
                                      .lod1Ucgen = distant->triangleCount(),
                                      .lod2Ucgen = far ? far->triangleCount() : 0,
                                      .kaynak = std::string(kind.name)});
        }
    }
    return data;
}

}  // namespace

void forgetUnwornSculpts()
{
    std::erase_if(sculpts(), [](const auto& known) {
        const Sculpt& sculpt = known.second;
        return sculpt.mesh.use_count() == 1 && sculpt.material.use_count() == 1;
    });
}

}  // namespace creatures

void registerCreatures()
{
    using namespace creatures;
    // A scene that wants its enemies rimmed sets the colour as it is built; the others get none.
    scenes::resetWithEachScene(+[] { render::globals().remove("_ZivoRimRenk"); });
    Shader::define({.name = shaderName,
                    .source = embedded::file("enemy_lit.glsl"),
                    .globals = {{"_ZivoRimRenk", colors::clear},
                                {"_ZivoYakinSolma", nearFade},
                                {nearFadeScale, 1.0f},
                                {"_ZivoYakinSahne", 1.0f}}});
    resources::add<Texture>(grainPath, paintGrain);

    for (const Kind& kind : bestiary())
        resources::addTemplate(pathOf(kind), [&kind](Ref<Object> root) { buildEnemy(root, kind); });
    resources::addTemplate("Creatures/Kahraman", buildHero);
    registerShots();

    resources::add<Mesh>("Zombi/LOD0", [] { return sculptOf(zombie).mesh; });
    resources::add<Mesh>("Zombi/LOD1",
                         [] { return sculptOf(zombie).reduced(middleTriangles, "_lod1"); });
    resources::add<Mesh>("Zombi/LOD2",
                         [] { return sculptOf(zombie).reduced(distantTriangles, "_lod2"); });
    resources::add<SonsuzMeshVeri>(SonsuzMeshVeri::YOL, distantMeshes);
}
