/*
 * Turns a king's Body table into resources and, from those, into a whole creature. registerKing
 * files a builder under each path; the template's builder then loads the body, material and sword
 * by the same paths, so both sides go through pathOf. Building runs in a fixed order: figure,
 * first pose, sword, the table's dress, then the components on the root and the table's own part.
 * The bone is a template apart, with its own trigger, flight and break effect.
 */
#include "content/bosses/king_body.h"

#include "campaign/story/kral_oturma_pozu.h"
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

namespace kingBody {

namespace {

// "Bosses/IskeletKral" with "Beden" gives "Bosses/IskeletKral/Beden". Registering and loading both
// use it, so a part renamed in one place must be renamed in the other.
std::string pathOf(const Body& body, std::string_view part)
{
    return fmt::format("{}/{}", body.folder, part);
}

Ref<Object> boneBreak(const Bone& bone)
{
    const Ref<Object> root = Object::createTemplate(fmt::format("{}Patlama", bone.name));
    const Ref<DeathBurst> burst = root->add<DeathBurst>();
    burst->shardCount = 6;
    burst->shardColor = bone.shards;
    burst->shardLife = 0.35f;
    root->add<Light>([&](Light& light) {
        light.color = bone.light;
        light.range = 4;
    });
    root->add<IsikSoluk>();
    return root;
}

// The root carries the trigger, flight, trail and light, while the visible femur is a child, so
// the look can be turned without turning the flight.
void buildBone(const Bone& bone, Ref<Object> root)
{
    root->setLayer(layers::ignoreRays);
    const Ref<SphereCollider> volume = root->add<SphereCollider>();
    volume->setRadius(0.24f);
    volume->setTrigger(true);
    const Ref<Projectile> flight = root->add<Projectile>();
    flight->speed = bone.speed;
    flight->impactEffectTemplate = boneBreak(bone);
    // The shaft runs along z from -0.32 to 0.32, with the two knobs side by side at the +z end and
    // the head at the -z end.
    Solid femur = rod({0, 0, -0.32f}, {0, 0, 0.32f}, 0.045f, 6).painted(bone.shaft) +
                  (ball(0.075f, 6).at(0.04f, 0, 0.34f) + ball(0.075f, 6).at(-0.04f, 0, 0.34f))
                      .painted(bone.knobs) +
                  ball(0.09f, 6).at(0, 0, -0.35f).painted(bone.head);
    // A table without a core leaves the radius at zero and no ball is added.
    if (bone.coreRadius > 0)
        femur += ball(bone.coreRadius, 6).at(0, 0, -0.35f).painted(bone.core);
    const Ref<Object> model = createModel(femur.mesh(bone.name), "Kemik", root, Material::lit());
    model->get<Renderer>()->castsShadows = false;
    // A roll about the femur's own length: it only tilts the pair of knobs, which sit 0.04 m
    // either side of it along x.
    model->setLocalRotation(euler(0, 0, 30));
    const Ref<Trail> trail = root->add<Trail>();
    trail->lifetime = bone.trailLife;
    trail->setWidth(bone.trailWidth, 0);
    trail->setColor(bone.light, bone.light.withAlpha(0));
    trail->setMaterial(Material::particle(Blend::Additive));
    addPointLight(root, bone.light, bone.lightIntensity, 3.5f);
}

/// In his right fist as his guard holds it, the blade along the sword's own +y, where his
/// execution expects it.
void addSword(const Body& body, Ref<Object> model)
{
    const Ref<Object> hand = model->findInTree("Hand.R");
    const Ref<Object> fore = model->findInTree("Forearm.R");
    const Ref<Object> sword =
        createModel(resources::load<Mesh>(pathOf(body, "Kilic")), "KralKilic", hand,
                    resources::load<Material>(pathOf(body, "BedenMat")));
    // World positions of the posed bones, so the arm must already be in its guard pose. The blade
    // leans from the model's up towards this line: with a level forearm, 0.45 gives atan(0.45),
    // about 24 degrees.
    const Vec3 along = normalized(hand->position() - fore->position());
    const Vec3 blade = normalized(model->up() + along * 0.45f);
    sword->setPose(hand->position() + along * body.swordGrip,
                   rotationBetween(model->up(), blade) * model->rotation());
}

void buildKing(const Body& body, Ref<Object> root)
{
    const Figure figure = body.figure();
    const Ref<Object> model =
        figure.rig.figure("Model", root, resources::load<Mesh>(pathOf(body, "Beden")),
                          resources::load<Material>(pathOf(body, "BedenMat")), body.graph(figure));
    // Puts the opening pose of the graph's first clip on the bones before addSword measures the
    // hand. The order of clips therefore decides how the sword sits in the fist, and the graph
    // must hold at least one.
    model->get<Animator>()->graph()->clips().front()->sampleOnto(*model, 0);
    model->add<EnemyAnimator>()->referansHiz = body.speed;
    model->add<KralAnimEventAlici>();
    addSword(body, model);
    body.dress(model);

    root->add<CapsuleCollider>([&](CapsuleCollider& it) {
        it.setRadius(body.radius);
        it.setHeight(body.height);
        // Half the height up, so the capsule's foot is at the root's origin on the floor.
        it.setCenter({0, body.height / 2, 0});
    });
    root->add<NavAgent>([&](NavAgent& it) {
        it.speed = body.speed;
        // Five times the speed brings any king from rest to full pace in a fifth of a second.
        it.acceleration = body.speed * 5;
        it.angularSpeed = body.angularSpeed;
        it.radius = body.radius;
        it.height = body.height;
        it.stoppingDistance = body.stoppingDistance;
    });
    root->add<HealthSystem>(
        [&](HealthSystem& it) { it.maxHealth = it.currentHealth = body.health; });
    root->add<EnemyAI>([&](EnemyAI& it) {
        const Fight& fight = body.fight;
        it.enemyName = body.name;
        it.sightRange = fight.sightRange;
        it.attackRange = fight.attackRange;
        it.attackDamage = fight.attackDamage;
        it.attackCooldown = fight.attackCooldown;
        it.touchDamage = 0;
        it.touchRange = 1.2f;
        it.canBeStaggered = fight.canBeStaggered;
        it.staggerHealthFraction = fight.staggerHealthFraction;
        it.staggerDuration = fight.staggerDuration;
        it.aggroOnDamage = true;
    });
    body.own(root, model);
    // Comes last so that the sword and whatever dress and own have hung on the tree take the layer
    // too.
    root->setLayerOfTree(layers::enemy);
}

}  // namespace

void registerKing(const Body& body)
{
    // The builders copy this pointer and not the table, so a Body on a caller's stack would dangle
    // by the time one ran.
    const Body* king = &body;
    resources::add<Mesh>(pathOf(body, "Beden"), [king] {
        // buildKing calls the same figure function for its rig, which keeps the skin's bones and
        // the skeleton's in step.
        const Figure figure = king->figure();
        return figure.rig.skin(figure.body.weathered({.occlusion = 0.5f}), figure.meshName, 0.9f);
    });
    resources::add<Material>(pathOf(body, "BedenMat"), [king] {
        const Shared<Material> mat =
            Material::create(Shader::find("ZIVO/DusmanLit"), colors::white);
        mat->name = king->materialName;
        mat->setTexture(resources::load<Texture>("Deri/Doku"));
        return mat;
    });
    resources::addTemplate(body.folder, [king](Ref<Object> root) { buildKing(*king, root); });
    resources::addTemplate(body.bonePath,
                           [king](Ref<Object> root) { buildBone(king->bone, root); });
    resources::add<Mesh>(pathOf(body, "Kilic"),
                         [king] { return king->sword().weathered().mesh(king->swordMesh, 0.5f); });
}

// Defined here, where AudioClip is complete, because the wireSounds template in the header sees
// only a forward declaration of it.
Shared<AudioClip> loadClip(std::string_view path)
{
    return resources::load<AudioClip>(path);
}

Shared<AudioClip> loadVoice(std::string_view folder, std::string_view clip)
{
    return resources::load<AudioClip>(fmt::format("{}/{}", folder, clip));
}

}  // namespace kingBody
