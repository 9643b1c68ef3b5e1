/*
 * Builds a test room in code: a brick hall with a burning block in the middle, an animated figure
 * and a baked copy of it, and a capsule player with a HUD. `buildProvingGround` first registers a
 * painted texture and a figure template under their paths, and the builders after it load them by
 * those paths. Once the scene runs, `Patrol` feeds the figure's navigation agent, while `Visitor`
 * reads `Stick` for walking and the remaining touches for looking. The visitor's `stick` is null
 * until `buildHud` sets it, and its update reads it each frame.
 */
#include "tools/drive/proving_ground.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "platform/ui/builder.h"

namespace {

constexpr Color ember{1, 0.5f, 0.12f};
// Both the fog and the camera's background take this colour, so that distant walls fade into what
// lies behind them.
constexpr Color haze{0.2f, 0.22f, 0.3f};
constexpr const char* figurePath = "ProvingGround/Figure";
constexpr const char* bricksPath = "ProvingGround/Bricks";

/// Walks between two points for ever.
class Patrol : public Component {
public:
    Vec3 from{0};
    Vec3 to{0};

private:
    void onUpdate() override
    {
        // The swap comes before the destination is set, so the agent gets the new goal in the same
        // frame. The slack of 0.3 matters because an agent need not stop exactly on the point.
        if (flatDistance(position(), to) < 0.3f)
            std::swap(from, to);
        get<NavAgent>()->setDestination(to);
    }
};

class Stick : public Component, public DragHandler {
public:
    Vec2 direction{0};

private:
    bool dragsAtOnce() const override { return true; }
    void onDragEnd(const PointerEvent&) override { direction = {}; }

    void onDrag(const PointerEvent& event) override
    {
        // Measured from where the finger went down, not from the middle of the stick. A drag of 50
        // to the right gives 0.5, and anything past 100 is held to length 1, so diagonals are no
        // faster.
        direction = clampLength((event.position - event.pressPosition) / 100.0f, 1);
    }
};

/// The least that a first-person player can be.
class Visitor : public Component {
public:
    Ref<Stick> stick;
    Ref<Object> eye;

    void jump()
    {
        // Only a grounded body may jump, which rules out a second jump in the air. The greatest
        // height is 7² / (2 × 20), about 1.2.
        if (get<CharacterController>()->isGrounded())
            rise_ = jumpSpeed;
    }

private:
    static constexpr float walkSpeed = 5;
    static constexpr float jumpSpeed = 7;
    static constexpr float gravity = 20;
    static constexpr float degreesPerPixel = 0.2f;

    void onUpdate() override
    {
        for (const Touch& touch : input::touches()) {
            // A finger that the HUD holds, as on the stick or the jump button, must not turn the
            // view as well.
            if (!ui::holdsFinger(touch.id))
                look(touch.delta * degreesPerPixel);
        }
        // Gravity pulls on a standing body too: the small downward move is what meets the floor
        // and lets `below` come back true. Resetting `rise_` then keeps fall speed from piling up
        // while the body stands.
        rise_ -= gravity * clocks::delta();
        const Vec3 walk = rotation() * Vec3(stick->direction.x, 0, stick->direction.y) * walkSpeed;
        if (get<CharacterController>()->move(withY(walk, rise_) * clocks::delta()).below)
            rise_ = 0;
    }

    // Turning goes to the body and tilting to the eye alone, so walking follows the view sideways
    // but stays level when the player looks up or down. The tilt is kept as a number to be clamped
    // short of straight up and down. A swipe of 100 pixels turns by 20 degrees.
    void look(Vec2 degrees)
    {
        object()->rotateLocal(euler(0, degrees.x, 0));
        pitch_ = clamp(pitch_ - degrees.y, -80, 80);
        eye->setLocalRotation(euler(pitch_, 0, 0));
    }

    float rise_ = 0;
    float pitch_ = 0;
};

Shared<Texture> paintBricks()
{
    const Shared<Texture> bricks = Texture::paint(32, 32, [](int x, int y) {
        const int row = y / 8;
        // Odd rows shift by half a brick: upright joints fall at x = 0 and 16 in even rows, at 8
        // and 24 in odd ones. The wrap at 32 and the even number of rows let the picture tile
        // without a seam.
        const int along = (x + row % 2 * 8) % 32;
        if (y % 8 == 0 || along % 16 == 0)
            return Color::grey(0.3f);
        // One of three greys, 0.6, 0.66 or 0.72. The two bricks of a row differ by 2 before the
        // remainder, so they never match.
        const float shade = 0.6f + 0.06f * static_cast<float>((row * 5 + along / 16 * 2) % 3);
        return Color::grey(y % 8 == 7 ? shade + 0.15f : shade);
    });
    bricks->filter = Filter::Point;
    return bricks;
}

void addBlock(std::string name, Vec3 center, Vec3 size, Color tint, Vec2 tiling)
{
    const Shared<Material> masonry = Material::lit(tint);
    // Fails to find its picture unless the bricks were registered under this path earlier.
    masonry->setTexture(resources::load<Texture>(bricksPath));
    masonry->setTiling(tiling);

    const Ref<Object> block = createShape(Shape::Cube, std::move(name), {}, masonry);
    block->setLocalPose(center, {}, size);
    block->isStatic = true;
    block->add<BoxCollider>();
}

void buildHall()
{
    constexpr Color stone{0.75f, 0.62f, 0.55f};
    addBlock("Floor", {0, -0.5f, 0}, {20, 1, 20}, {0.55f, 0.58f, 0.62f}, {8, 8});
    // Each pass builds one wall across x and one across z. At 10.5 and one thick, their inner
    // faces stand at 10, flush with the floor's edge.
    for (const float side : {-10.5f, 10.5f}) {
        addBlock("Wall", {side, 2, 0}, {1, 4, 20}, stone, {10, 2});
        addBlock("Wall", {0, 2, side}, {20, 4, 1}, stone, {10, 2});
    }
    addBlock("Obstacle", {0, 0.6f, 0}, {2, 1.2f, 2}, stone, {1, 0.5f});
    Object::create("Navigation")->add<NavSurface>();

    environment().fog = {.enabled = true, .color = haze, .density = 0.04f};
    const Ref<Light> sun = Object::create("Sun")->add<Light>();
    sun->type = LightType::Directional;
    sun->castsShadows = true;
    sun->object()->setRotation(euler(42, 60, 0));
}

Shared<AudioClip> synthesiseRoar()
{
    constexpr int sampleRate = 22'050;
    // A fixed seed gives the same sound on every run.
    Random noise(7);
    std::vector<float> samples(sampleRate);
    float level = 0;
    // Each sample moves a tenth of the way towards fresh noise, which damps the high tones into a
    // rumble. From 0, noise of 1 gives 0.1, and then noise of -1 gives -0.01.
    for (float& sample : samples)
        sample = level = lerp(level, noise.signedValue(), 0.1f);
    return AudioClip::create("Roar", std::move(samples), sampleRate);
}

void buildBrazier()
{
    const Ref<Object> fire = Object::create("Fire");
    // Forward points straight up here, so the up hint has to be another axis; a parallel one would
    // leave the roll undefined.
    fire->setPose({0, 1.4f, 0}, lookRotation(axis::up, axis::back));
    createShape(Shape::Sphere, "Coal", fire, Material::lit(ember, 5))->setLocalScale(0.4f);
    addPointLight(fire, ember, 4, 9);
    createParticles("Sparks", fire, Material::particle(Blend::Additive),
                    {.worldSpace = true,
                     .lifetime = {0.6f, 1.4f},
                     .speed = {0.8f, 2},
                     .size = 0.05f,
                     .color = ember,
                     .rate = 80,
                     .shape = EmitterShape::cone(20, 0.2f)});

    const Ref<AudioSource> roar = fire->add<AudioSource>();
    roar->clip = synthesiseRoar();
    roar->loop = roar->playOnEnable = true;
    roar->makeSpatial(2, 20);
}

struct Limb {
    // Names both the bone's object and the track that turns it, so the two agree.
    const char* bone;
    // The pivot, in the figure's space like `center`, which is not relative to it.
    Vec3 joint;
    Vec3 center;
    Vec3 size;
    float swing;  ///< Degrees, in a stride.
};

// An arm swings with the opposite leg: LeftArm and RightLeg are both negative, RightArm and
// LeftLeg both positive.
constexpr Limb limbs[] = {
    {"Spine", {0, 0.9f, 0}, {0, 1.2f, 0}, {0.5f, 0.38f, 0.32f}, 3},
    {"Head", {0, 1.5f, 0}, {0, 1.72f, 0.02f}, {0.26f, 0.16f, 0.28f}, -4},
    {"LeftArm", {-0.32f, 1.45f, 0}, {-0.32f, 1.15f, 0}, {0.15f, 0.36f, 0.15f}, -35},
    {"RightArm", {0.32f, 1.45f, 0}, {0.32f, 1.15f, 0}, {0.15f, 0.36f, 0.15f}, 35},
    {"LeftLeg", {-0.13f, 0.9f, 0}, {-0.13f, 0.47f, 0}, {0.2f, 0.47f, 0.2f}, 28},
    {"RightLeg", {0.13f, 0.9f, 0}, {0.13f, 0.47f, 0}, {0.2f, 0.47f, 0.2f}, -28},
};

void buildFigure(Ref<Object> root)
{
    const Ref<SkinnedRenderer> skin = root->add<SkinnedRenderer>();
    skin->setMaterial(Material::lit({0.45f, 0.75f, 0.55f}));
    skin->mesh = Mesh::create("Figure");
    const auto walk = std::make_shared<AnimationClip>(AnimationClip{.name = "Walk", .loops = true});

    for (const Limb& limb : limbs) {
        Mesh part = *shapeMesh(Shape::Capsule);
        // Every vertex of the part follows one bone, whose index is the count of bones so far.
        // This must be read before the bone is added below; mesh, bind poses and bones then share
        // one numbering.
        part.skin.assign(part.positions.size(),
                         {.bones = {static_cast<std::uint8_t>(skin->bones.size())}});
        skin->mesh->append(part, placement(limb.center, {}, limb.size));
        // The bind pose takes the joint away and the bone's position adds it back, so at rest
        // nothing moves: the leg's centre at 0.47 becomes -0.43 from the hip at 0.9, then 0.47
        // again.
        skin->mesh->bindPoses.push_back(placement(-limb.joint));
        skin->bones.push_back(Object::create(limb.bone, root));
        skin->bones.back()->setLocalPosition(limb.joint);

        const Quat ahead = euler(limb.swing, 0, 0);
        // The first and last keys are equal, so the loop closes without a jump.
        walk->tracks.push_back({.target = limb.bone, .rotations = {ahead, inverse(ahead), ahead}});
    }
    root->add<Animator>()->setGraph(AnimationGraph::create({{.clip = walk}}));
}

void placeFigure()
{
    // The straight line to the other end runs through the block, which forces a way round. Being
    // 0.3 off the middle makes one side the shorter.
    constexpr Vec3 start{-4, 0, -0.3f};
    const Ref<Object> figure = clone(resources::loadTemplate(figurePath), start, euler(0, 90, 0));
    figure->name = "Figure";
    figure->add<NavAgent>()->speed = 1.7f;
    const Ref<Patrol> patrol = figure->add<Patrol>();
    patrol->from = start;
    patrol->to = {4, 0, -0.3f};
}

/// The figure, larger, caught in mid-stride as a plain mesh.
void placeStatue()
{
    const Ref<Object> model =
        clone(resources::loadTemplate(figurePath), {5, 0, 4}, euler(0, 200, 0));
    model->setLocalScale(1.4f);
    // Time 0 is the first key, where each limb is at its full swing.
    model->get<Animator>()->graph()->clips().front()->sampleOnto(*model, 0);
    const Ref<SkinnedRenderer> skin = model->get<SkinnedRenderer>();
    const Ref<Object> statue = createModel(skin->bakePose(BakedScale::LeftOut), "Statue", {},
                                           Material::lit({0.78f, 0.76f, 0.7f}));
    // The bake left the scale out, so it is given back here; with it in both places, 1.4 would
    // become 1.96. The pose is read from the model, which therefore has to live until after this
    // line.
    statue->setLocalPose(skin->position(), skin->rotation(), skin->object()->worldScale());
    destroyNow(model);
}

Ref<Visitor> buildVisitor()
{
    const Ref<Object> body = Object::create("Player");
    body->tag = "Player";
    body->setPosition({0, 1.05f, -7});
    body->add<CharacterController>();

    const Ref<Visitor> visitor = body->add<Visitor>();
    visitor->eye = Object::create("Eye", body);
    visitor->eye->tag = Camera::mainTag;
    visitor->eye->setLocalPosition({0, 0.7f, 0});
    visitor->eye->add<Camera>()->background = haze;
    visitor->eye->add<AudioListener>();
    return visitor;
}

void buildHud(Ref<Visitor> visitor)
{
    constexpr Color panel{0.06f, 0.06f, 0.08f, 0.8f};
    const auto hud = ui::overlay("Canvas", 0, {1280, 720}).touchable();

    const auto sign = ui::image(hud, "Sign", panel).box(24, 24, 440, 96);
    ui::label(sign, "Title", "DENEME SAHASI")
        .font(Font::pixel(), 24)
        .color(ember)
        .box(0, 12, 440, 36);
    ui::label(sign, "Hint", "Işığı, gölgeyi ve yürüyüşü İNCELE").fontSize(22).box(0, 50, 440, 36);

    visitor->stick = ui::image(hud, "Joystickbg", panel)
                         .pin(ui::bottomLeft)
                         .at(50, 50)
                         .size(168, 168)
                         .touchable()
                         .with<Stick>();
    const auto jump =
        ui::image(hud, "ZiplaButton", panel).pin(ui::bottomRight).at(-50, 50).touchable();
    ui::label(jump, "Caption", "ZIPLA").font(Font::pixel(), 16).color(ember).stretch();
    jump.object()->add<PointerRelay>()->pressed.subscribe(
        visitor, [visitor](const PointerEvent&) { visitor->jump(); });
}

}  // namespace

void buildProvingGround()
{
    // Both paths must be known before the hall and the figures are built, as those load from them.
    resources::add<Texture>(bricksPath, paintBricks);
    resources::addTemplate(figurePath, buildFigure);

    buildHall();
    buildBrazier();
    placeFigure();
    placeStatue();
    buildHud(buildVisitor());
}
