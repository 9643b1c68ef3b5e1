/*
 * Builds the scenery behind the menu's title: camera, sky, fog, embers, a lava field, ruins, a
 * fiery portal and a floating spire. Shapes are put together as Solid values, and place() turns
 * each finished one into an object with a mesh and a repeating stone picture. One stone material
 * is shared by the ground, ruins, portal and spire. One seeded Random passes by reference through
 * addLand and then addSpire, so a draw added early shifts what comes later. Movement is left to
 * components added along the way, such as the one handed the two portal discs.
 */
#include "content/scenes/menu_backdrop.h"

#include "content/kit/shapes.h"
#include "feedback/ambient/duvar_tile.h"
#include "feedback/ambient/menu_portal_yuruyus.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/noise.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "shell/menu_kamera_suzulme.h"
#include "shell/menu_yorunge.h"

using namespace kit;

namespace {

constexpr Color basalt{0.3f, 0.25f, 0.27f};
constexpr Color masonry{0.46f, 0.4f, 0.39f};
constexpr Color ivory{0.75f, 0.66f, 0.52f};
constexpr Color ember{1, 0.42f, 0.08f};
constexpr Color haze{0.3f, 0.07f, 0.04f};
constexpr Color night{0.03f, 0.01f, 0.03f};
// Ordered from coolest to hottest, because addSwirl turns heat into an index here.
constexpr Color flames[] = {
    {0.16f, 0.01f, 0.03f}, {0.45f, 0.04f, 0.03f}, {0.85f, 0.2f, 0.04f},
    {1, 0.5f, 0.1f},       {1, 0.85f, 0.45f},
};

constexpr float groundLevel = -0.17f;
constexpr Vec3 portalCentre{2.5f, 1.25f, 2.45f};
constexpr float portalRadius = 1.65f;

Ref<Object> place(const Solid& solid, const std::string& name, Vec3 position = {},
                  Ref<Object> parent = {}, Shared<Material> material = Material::lit())
{
    const Ref<Object> object = Object::create(name, parent);
    object->setLocalPosition(position);
    const Ref<MeshRenderer> renderer = object->add<MeshRenderer>();
    renderer->mesh = solid.mesh(name);
    renderer->setMaterial(std::move(material));
    // The stone's picture repeats every two metres.
    DuvarTile::Ekle(*object, 2);
    return object;
}

/// Pitted stone, near white so that the paint shows through.
Shared<Material> stone()
{
    const Shared<Texture> pits = Texture::paint(64, 64, [](int x, int y) {
        const float grain = perlinNoise(float(x) * 0.19f, float(y) * 0.19f);
        // Noise within 0.015 of 0.5 traces a thin line, the crack. Elsewhere the grain falls into
        // steps: 0.6 gives floor(2.4) = 2 and a grey of 0.9.
        const bool crack =
            std::abs(perlinNoise(float(x) * 0.07f, float(y) * 0.07f) - 0.5f) < 0.015f;
        return Color::grey(crack ? 0.55f : 0.7f + std::floor(grain * 4) * 0.1f);
    });
    pits->filter = Filter::Point;
    const Shared<Material> material = Material::lit();
    material->setTexture(pits);
    return material;
}

/// Banks of cloud, lit from below, in a few flat bands.
Color skyAt(int x, int y)
{
    // Height is 0 at row 128. There the glow is 1 whatever the cloud, so the colour is exactly
    // haze, which the fog also takes, and distant land fades into it without a seam. Higher up the
    // cloud shifts the edge of the glow: at height 0.2 with cloud 0.5, glow is 0.48, its square
    // times 7 is 1.61, and rounding picks step 2 of 7.
    const float height = float(y - 128) / 128;
    const float cloud = perlinNoise(float(x) * 0.045f, float(y) * 0.2f) * 0.7f +
                        perlinNoise(float(x) * 0.13f, float(y) * 0.5f) * 0.3f;
    const float glow = clamp(1 - height * 2.6f + (cloud - 0.5f) * height * 5, 0, 1);
    return lerp(night, haze, std::round(glow * glow * 7) / 7);
}

void addAtmosphere()
{
    const Ref<Object> camera = Object::create("Kamera");
    camera->tag = Camera::mainTag;
    camera->setPosition({-1.3f, 1, -5});
    camera->add<Camera>()->fieldOfView = 50;
    camera->add<AudioListener>();
    camera->lookAt(camera->add<MenuKameraSuzulme>()->hedef);

    Environment& world = environment();
    world.sky = Material::create(Shader::sky());
    world.sky->setTexture(Texture::paint(512, 256, skyAt));
    world.fog = {.enabled = true, .color = haze, .density = 0.018f};
    world.ambient = {{0.26f, 0.22f, 0.32f}, {0.24f, 0.16f, 0.18f}, {0.25f, 0.09f, 0.04f}};

    const Ref<Light> moon = Object::create("Ay")->add<Light>();
    moon->type = LightType::Directional;
    moon->color = {0.65f, 0.68f, 1};
    moon->intensity = 0.55f;
    moon->castsShadows = true;
    moon->object()->setRotation(euler(35, 70, 0));

    createParticles("Korlar", {}, Material::particle(Blend::Additive),
                    {.lifetime = {3, 7},
                     .speed = 0,
                     .size = {0.02f, 0.05f},
                     .color = ember.scaledRgb(1.6f),
                     .gravity = -0.015f,
                     .rate = 30,
                     .shape = EmitterShape::box({14, 3, 12}, {2, 1, 4}),
                     .noise = {.strength = 0.5f, .frequency = 0.5f}});
}

/// Slabs of crust adrift on lava.
Solid crust(Random& dice)
{
    // The lava's top lies at -0.11 and the slabs' tops at about -0.06 to -0.03, so lava glows in
    // the gaps between them.
    Solid slabs = box({37, 0.1f, 28}, 0).at(4, -0.16f, 10).painted({flames[2], 1.2f});
    for (int row = 0; row < 22; ++row) {
        for (int column = 0; column < 26; ++column) {
            // Odd rows shift by half a column, so row 0 starts at -15 and row 1 at -14.25. With
            // rows 1.3 apart, diagonal neighbours are also about 1.5 apart (0.75 across, 1.3
            // along), which spaces the six-sided slabs like a honeycomb.
            const float x = 1.5f * (float(column) + 0.5f * float(row % 2)) - 15;
            slabs += lathe({{0.6f, -0.3f}, {0.8f, -0.03f}, {0.76f, 0}}, 6)
                         .turned(dice.range(-1, 1), dice.range(25, 35), dice.range(-1, 1))
                         .at(x, dice.range(-0.06f, -0.03f), 1.3f * float(row) - 3)
                         .painted(basalt.scaledRgb(dice.range(0.6f, 0.9f)));
        }
    }
    // The plain begins at z 24, exactly where the lava box ends: 124 - 100 against 10 + 14. Move
    // one and the other must follow, or a gap or an overlap appears.
    return slabs + box({300, 0.1f, 200}, 0).at(0, -0.1f, 124).painted(basalt);
}

Solid causeway(Random& dice)
{
    Solid flags;
    for (int row = 0; row < 8; ++row) {
        for (int column = -1; column <= 1; ++column) {
            flags += box({0.8f, 0.2f, 0.62f})
                         .turned(0, dice.range(-4, 4), 0)
                         .at(2.3f + 0.85f * float(column) + 0.2f * float(row % 2), -0.1f,
                             2.6f - 0.67f * float(row))
                         .painted(masonry.scaledRgb(dice.range(0.75f, 1)));
        }
    }
    return flags;
}

/// Teeth of rock that grow with distance, into mountains.
Solid crags(Random& dice)
{
    Solid teeth;
    for (int i = 0; i < 70; ++i) {
        // Height is 8 to 26 percent of the distance: 1.3 to 4.2 at 16, and 6 to 19.5 at 75. So
        // from near the origin, far teeth look no lower than near ones.
        const float distance = dice.range(16, 75);
        const float height = distance * dice.range(0.08f, 0.26f);
        const Vec3 foot = euler(0, dice.range(-55, 75), 0) * Vec3(0, -0.5f, distance);
        teeth += spike({}, {height * dice.range(-0.2f, 0.2f), height, 0}, height * 0.3f, 5)
                     .subdivided(height * 0.4f)
                     .roughened(height * 0.07f, height * 0.3f, i)
                     .faceted()
                     .at(foot);
    }
    return teeth.painted(basalt.scaledRgb(0.6f));
}

// Drums are 0.65 high on a 0.4 plinth, so four of them end at 3.0, where a rock covers the top as
// a broken edge. The lean comes last, to tilt the whole stack as one.
Solid brokenPillar(int drums, Random& dice)
{
    Solid pillar = box({1, 0.4f, 1}).at(0, 0.2f, 0);
    for (int i = 0; i < drums; ++i) {
        pillar += lathe({{0.32f, 0}, {0.38f, 0.05f}, {0.38f, 0.6f}, {0.32f, 0.65f}})
                      .turned(0, dice.range(0, 45), 0)
                      .at(dice.range(-0.04f, 0.04f), 0.4f + 0.65f * float(i), 0);
    }
    pillar += rock({0.65f, 0.6f, 0.65f}, drums).at(0, 0.5f + 0.65f * float(drums), 0);
    pillar += rock({0.6f, 0.4f, 0.5f}, drums + 1).at(-0.8f, 0.1f, -0.4f);
    return pillar.turned(0, dice.range(0, 40), dice.range(-6, 6)).painted(masonry);
}

void addLand(const Shared<Material>& material, Random& dice)
{
    constexpr Vec3 ground{0, groundLevel, 0};
    place(crust(dice), "Zemin", ground, {}, material);
    place(crags(dice), "Kayalar", ground);
    const Solid ruins = causeway(dice) + brokenPillar(4, dice).at(7.2f, 0, 3) +
                        brokenPillar(1, dice).at(5.2f, 0, 0) + brokenPillar(2, dice).at(-1, 0, 6) +
                        brokenPillar(5, dice).at(-5, 0, 7);
    place(ruins, "Harabe", ground, {}, material);
}

/// A ring of rune stones between two horns, about its centre.
Solid portalFrame()
{
    // Stones 0.5 high centred at 1.85 span 1.6 to 2.1 from the centre. Each of the sixteen has a
    // wedge of 22.5 degrees, about 0.84 wide outside and 0.64 inside, so the taper from 0.78 to
    // 0.61 leaves thin joints instead of overlaps.
    constexpr float middle = portalRadius + 0.2f;
    const Solid rune = box({0.04f, 0.26f, 0.02f}, 0) +
                       box({0.04f, 0.18f, 0.02f}, 0).turned(0, 0, 50).at(0.05f, 0.04f, 0);
    const Solid archStone =
        box({0.78f, 0.5f, 0.6f}).tapered(-axis::up, {0.78f, 1, 1}).painted(masonry) +
        rune.at(0, 0, -0.31f).painted({ember, 3});
    const Solid side =
        horn({1.4f, 1.2f, 0}, {2.7f, 1.9f, 0}, {1.7f, 3.2f, -0.2f}, 0.3f, 7, 6).painted(ivory) +
        horn({1.9f, 0.3f, 0}, {2.6f, 0.4f, 0}, {2.75f, 1.1f, 0}, 0.17f, 4, 5).painted(ivory) +
        box({1.1f, 1.1f, 1}).tapered(axis::up, 0.7f).at(1.85f, -0.95f, 0).painted(basalt);
    const Solid keystone =
        extrude({{0, -0.45f}, {0.36f, 0.15f}, {0, 0.8f}, {-0.36f, 0.15f}}, 0.75f).painted(basalt) +
        ball({0.09f, 0.2f, 0.06f}, 6).at(0, 0.12f, -0.38f).painted({flames[3], 3});
    return (archStone.at(0, middle, 0).around(16, axis::forward) + side.mirrored() +
            keystone.at(0, middle, 0))
        .weathered();
}

/// A disc of spiral arms, hottest in the middle. Where its heat is below `clearBelow` it is clear.
Ref<Object> addSwirl(Ref<Object> portal, std::string name, float arms, float clearBelow, float z)
{
    constexpr int size = 96;
    const Shared<Texture> spiral = Texture::paint(size, size, [=](int x, int y) {
        // The half pixel centres the samples on the disc. The angle from atan2 jumps by a full
        // turn at the left, so arms must be a whole number or a seam shows there.
        const Vec2 point = (Vec2(x, y) + 0.5f) * (2.0f / size) - 1.0f;
        const float radius = length(point);
        const float arm = std::sin(arms * std::atan2(point.y, point.x) + 13 * std::sqrt(radius));
        const float heat = 0.95f - 0.75f * radius + 0.22f * arm +
                           0.3f * (perlinNoise(point.x * 6 + 9, point.y * 6 + 9) - 0.5f);
        if (radius > 1 || heat < clearBelow)
            return colors::clear;
        // A heat of 0.575 gives int(2.875) = 2, the middle band. The clamp is needed since heat
        // can pass 1 in the middle and drop below 0 at the rim. A clearBelow of 0.72 leaves just
        // bands 3 and 4.
        return flames[std::clamp(int(heat * 5), 0, 4)];
    });
    spiral->filter = Filter::Point;
    const Shared<Material> fire = Material::unlit(Color::grey(1.15f), Blend::Cutout);
    fire->setTexture(spiral);

    const Ref<Object> disc = createShape(Shape::Quad, std::move(name), portal, fire);
    // At 2.1 radii across, a unit quad's disc reaches 1.73 from the centre, past the stones' inner
    // faces at 1.6, so its rim is hidden in the ring.
    disc->setLocalPose({0, 0, z}, {}, Vec3(2.1f * portalRadius));
    return disc;
}

void addPortal(const Shared<Material>& material)
{
    const Ref<Object> portal = place(portalFrame(), "Portal", portalCentre, {}, material);
    const Ref<Object> lamp = Object::create("PortalIsik", portal);
    lamp->setLocalPosition({0, 0, -1});

    const Ref<MenuPortalYuruyus> walk = Object::create("Yuruyus")->add<MenuPortalYuruyus>();
    walk->girdap = addSwirl(portal, "Girdap", 3, -infinity, 0.05f);
    // At z 0 it is nearer the camera than the other disc at 0.05, so the hot inner arms show in
    // front and the two do not fight over depth.
    walk->icDisk = addSwirl(portal, "IcDisk", 2, 0.72f, 0);
    walk->portalIsik = addPointLight(lamp, ember, 5, 11);
    walk->adam = clone(resources::loadTemplate("Creatures/Kahraman"));
    walk->adam->getInChildren<Animator>()->play("Yuru");
}

/// A splinter of rock with a burning heart hangs in the air, and rubble circles it.
void addSpire(const Shared<Material>& material, Random& dice)
{
    const Ref<MenuYorunge> orbit = Object::create("Yorunge")->add<MenuYorunge>();
    // The upper splinter starts at 0.45. Its copy is flipped and then shortened to 0.7, so it
    // starts at about -0.32, and the heart, reaching 0.5 each way, fills the gap.
    const Solid half = spike({0, 0.45f, 0}, {0, 2.8f, 0}, 0.7f, 5).painted(basalt);
    const Solid heart = lathe({{0, -0.5f}, {0.3f, 0}, {0, 0.5f}}, 4).painted({ember, 3});
    const Ref<Object> spire = place(half + half.turned(180, 20, 0).scaled({1, 0.7f, 1}) + heart,
                                    "Dikilitas", orbit->merkez, {}, material);
    addPointLight(spire, ember, 7, 9);

    constexpr int pieces = 16;
    for (int i = 0; i < pieces; ++i) {
        // Pieces stand 22.5 degrees apart, jittered in radius and height. They are children of the
        // orbit's object, so their positions are local to it, while the spire has no parent.
        const Vec3 offset = euler(0, 360.0f * float(i) / pieces, 0) *
                            Vec3(dice.range(2, 4.6f), dice.range(-1, 2.2f), 0);
        place(rock(Vec3(0.8f, 1.2f, 0.7f) * dice.range(0.3f, 0.9f), i).painted(masonry), "Parca",
              orbit->merkez + offset, orbit->object(), material);
    }
}

}  // namespace

void addMenuBackdrop()
{
    Random dice(11);
    const Shared<Material> material = stone();
    addAtmosphere();
    addLand(material, dice);
    addPortal(material);
    addSpire(material, dice);
}
