#include "content/scenes/level5_giris.h"

#include "campaign/story/level5_giris_sinematik.h"
#include "content/kit/shapes.h"
#include "content/scenes/time_machine_room.h"
#include "platform/audio/audio_source.h"
#include "platform/core/noise.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"
#include "platform/render/render.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

/// The console as this scene's shots want it: the dial on the desk's front right, the lever on
/// its front left, both within his reach, and the screen raised to the eye of one standing at
/// the desk.
constexpr workshop::ConsoleLayout layout{
    .deskHeight = 0,
    .dialSeat = {0.62f, 0.98f, 0.3f},
    .dialSeatHeight = 0.05f,
    .lever = {-0.45f, 1.1f, 0.28f},
    .screen = {0, 1.52f, 0.86f},
    .screenTilt = 0,
    .screenOnNeck = true,
};

/// Hell lies this far under the workshop: farther than any camera there sees.
constexpr Vec3 hellAt{0, -600, 0};

constexpr Color obsidian{0.2f, 0.12f, 0.15f};
constexpr Color ash{0.2f, 0.12f, 0.11f};
constexpr Color lava{1, 0.36f, 0.07f};
constexpr Color lavaBright{1, 0.7f, 0.25f};
constexpr Color crust{0.32f, 0.07f, 0.03f};
constexpr Color ember{1, 0.42f, 0.1f};
constexpr Color flareColour{1, 0.34f, 0.12f};
/// A pale edge on the monsters, so that red flesh parts from the red glow behind it.
constexpr Color monsterRim{0.95f, 0.75f, 0.55f, 0.5f};

/// Glassy black rock in faceted plates, each with a lit edge, and now and then a dull red seam.
Shared<Material> obsidianGround()
{
    constexpr Color ramp[] = {
        {0.05f, 0.03f, 0.05f}, {0.08f, 0.05f, 0.07f}, {0.12f, 0.07f, 0.1f}, {0.2f, 0.11f, 0.14f}};
    const Shared<Texture> texture = Texture::paint(64, 64, [&](int x, int y) {
        const float plates = perlinNoise(float(x) * 0.09f, float(y) * 0.09f);
        const float veins = perlinNoise(float(x) * 0.05f + 7, float(y) * 0.05f + 3);
        if (std::abs(plates - 0.5f) < 0.012f && veins > 0.55f)
            return Color{0.42f, 0.1f, 0.04f};
        // The plate's upper rim catches the light.
        const float above = perlinNoise(float(x) * 0.09f, float(y + 2) * 0.09f);
        if (std::abs(above - 0.5f) < 0.02f && std::abs(plates - 0.5f) >= 0.02f)
            return ramp[3];
        return ramp[std::clamp(int(std::floor(plates * 3.2f)), 0, 2)];
    });
    texture->filter = Filter::Point;
    const Shared<Material> material = Material::lit();
    material->setTexture(texture);
    return material;
}

/// A stream of lava along a line of points, crusted in patches, a little below the ground's top.
Solid lavaStream(const std::vector<Vec3>& line, float width)
{
    Solid stream;
    for (size_t i = 1; i < line.size(); ++i)
        stream += beam(line[i - 1], line[i], {width, 0.1f}, 0);
    return stream.subdivided(0.9f).paintedBy([](const Solid::Corner& corner) {
        const Vec3 p = corner.position;
        const float flow = perlinNoise(p.x * 0.35f, p.z * 0.35f);
        if (flow < 0.34f)
            return Paint{crust, 0.6f};
        return Paint{lerp(lava, lavaBright, std::round(clamp01((flow - 0.5f) * 3) * 3) / 3), 2.4f};
    });
}

/// Black spires with their feet in the glow of the lava.
Solid spires(Random& dice)
{
    Solid all;
    for (int i = 0; i < 22; ++i) {
        const float angle = dice.range(0, 360);
        const float reach = dice.range(13, 46);
        const Vec3 foot{reach * std::sin(angle * degToRad), 0, reach * std::cos(angle * degToRad)};
        const float height = dice.range(4, 15);
        const float width = dice.range(1.4f, 3.4f);
        all += rock({width, height, width * dice.range(0.7f, 1.2f)}, i)
                   .tapered({0, 1, 0}, 0.25f)
                   .turned(dice.range(-8, 8), dice.range(0, 360), dice.range(-8, 8))
                   .at(foot + Vec3(0, height * 0.45f, 0))
                   .painted(obsidian)
                   .faded({lava, 1.6f}, foot + Vec3(0, 2.4f, 0), foot);
    }
    for (int i = 0; i < 40; ++i) {
        const Vec3 at{dice.range(-30, 30), 0, dice.range(-30, 40)};
        if (length(flat(at)) < 7)
            continue;
        all += rock(Vec3(dice.range(0.4f, 1.3f)), 100 + i).at(at).painted(ash);
    }
    return all.weathered();
}

void addGround(Ref<Object> hell)
{
    Random dice(666);
    const Solid ground = box({170, 0.4f, 170}, 0).at(0, -0.2f, 0).painted(colors::white);
    createModel(ground.mesh("CehennemZemin", 2), "CehennemZemin", hell, obsidianGround());
    createModel(spires(dice).mesh("Kayalar"), "Kayalar", hell, Material::lit());

    // A river across in front of him, one behind, and the lake that lights the horizon ahead.
    Solid lavas = lavaStream({{-60, 0.02f, 9},
                              {-25, 0.02f, 11},
                              {-8, 0.02f, 8.5f},
                              {6, 0.02f, 10},
                              {24, 0.02f, 13},
                              {60, 0.02f, 17}},
                             2.4f) +
                  lavaStream({{-60, 0.02f, -13},
                              {-20, 0.02f, -10},
                              {0, 0.02f, -12},
                              {18, 0.02f, -9},
                              {60, 0.02f, -14}},
                             1.8f) +
                  lavaStream({{-45, 0.02f, 42}, {45, 0.02f, 42}}, 16);
    createModel(lavas.mesh("Lav"), "Lav", hell, Material::lit());

    const std::pair<Vec3, float> glows[] = {{{0, 4, 40}, 40}, {{0, 2, 10}, 14}, {{0, 2, -12}, 12}};
    for (const auto& [at, range] : glows)
        addPointLight(Object::create("LavIsigi", hell), lava, 2.2f, range)
            ->object()
            ->setLocalPosition(at);
    addPointLight(Object::create("Dolgu", hell), Color{0.7f, 0.2f, 0.12f}, 0.9f, 12)
        ->object()
        ->setLocalPosition({0, 5, 0});
    // The glow of hell's sky from above, so that the spires' faces part from each other.
    addPointLight(Object::create("GokIsigi", hell), Color{1, 0.45f, 0.25f}, 1.2f, 90)
        ->object()
        ->setLocalPosition({0, 40, 10});

    createParticles("Korlar", hell, Material::particle(Blend::Additive),
                    {.lifetime = {3, 6},
                     .speed = 0.3f,
                     .size = {0.02f, 0.05f},
                     .color = ember.scaledRgb(1.6f),
                     .gravity = -0.12f,
                     .rate = 60,
                     .shape = EmitterShape::box({36, 1, 30}, {0, 0.5f, 8}),
                     .noise = {.strength = 0.6f, .frequency = 0.5f}});
}

/// A pose under the hell's root, looking from `from` at `to`.
Ref<Object> pose(std::string name, Ref<Object> parent, Vec3 from, Vec3 to)
{
    const Ref<Object> point = Object::create(std::move(name), parent);
    point->setPosition(parent->toWorldPoint(from));
    point->lookAt(parent->toWorldPoint(to));
    return point;
}

struct Monster {
    std::string_view kind;
    Vec3 at;
    Vec3 camera;  ///< Where the shot of it stands, from its feet, on the side towards the hero.
    float chest;  ///< How high the shot looks at it.
};

constexpr Monster monsters[] = {
    {"Creatures/KulMuhafizi", {-3.4f, 0, 0.6f}, {0.9f, 1.5f, 3.3f}, 1.3f},
    {"Creatures/Ceh_HuskBrute", {3.6f, 0, 0.8f}, {-1.2f, 1.6f, 4.4f}, 1.2f},
    {"Creatures/KozDevi", {-3.6f, 0, -4.6f}, {1.1f, 1.4f, 3.6f}, 1.6f},
    {"Creatures/KulUluyucusu", {3.9f, 0, -4.3f}, {-0.9f, 1.2f, 3.2f}, 1.0f},
};

/// Only the figure: the enemy's body and its clips, with nothing that fights.
Ref<Object> figureOf(std::string_view kind, Ref<Object> parent)
{
    const Ref<Object> model =
        clone(resources::loadTemplate(std::string(kind))->findChild("Model"), parent);
    model->name = "Canavar";
    model->setLocalPosition({});
    model->setLocalRotation({});
    return model;
}

void addMonsters(Ref<Object> hell)
{
    for (int i = 0; i < countOf(monsters); ++i) {
        const Monster& monster = monsters[i];
        const Ref<Object> spot = Object::create(fmt::format("CanavarNokta_{}", i + 1), hell);
        spot->setLocalPosition(monster.at);
        spot->setLocalRotation(lookRotation(flat(-monster.at)));
        figureOf(monster.kind, spot);
        const Ref<Light> flare = addPointLight(Object::create("Flare", spot), flareColour, 0, 7);
        // Above and behind it, so that its flare outlines it against the dark.
        flare->object()->setLocalPosition({0, 2.6f, -1.3f});
        const Ref<Object> shot = Object::create("KamNokta", spot);
        shot->setLocalPosition(monster.camera);
        shot->lookAt(spot->toWorldPoint({0, monster.chest, 0}));
    }
}

Ref<Object> addHell()
{
    const Ref<Object> hell = Object::create("Cehennem");
    hell->setPosition(hellAt);
    render::globals().set("_ZivoRimRenk", monsterRim);
    addGround(hell);
    // He lands facing the lake; the camera finds him from behind, then from in front.
    Object::create("AdamNokta", hell);
    pose("Kam_Genis", hell, {0, 4.4f, -11}, {0, 1.2f, 3});
    pose("Kam_Push", hell, {0.6f, 1.9f, -3.4f}, {0, 1.45f, 2});
    pose("Kam_Ters", hell, {0.3f, 2, 6.8f}, {0, 1.2f, -1.5f});
    addMonsters(hell);
    return hell;
}

void wireSounds(Level5GirisSinematik& scene)
{
    const auto sound = [](std::string_view name) {
        return resources::load<AudioClip>(fmt::format("Ses/Prolog/{}", name));
    };
    scene.odaMuzik = resources::load<AudioClip>("Muzik/Level5GirisOda");
    scene.cehennemMuzik = resources::load<AudioClip>("Muzik/Level5GirisCehennem");
    scene.tikSesleri = resources::loadAll<AudioClip>("Ses/Prolog/tik");
    scene.kolSes = sound("kol");
    scene.vinlamaSes = sound("vinlama");
    scene.patlamaSes = sound("patlama");
    scene.glitchSes = sound("glitch");
    scene.stingerSes = sound("stinger");
    scene.gorunmeSes = sound("gorunme");
    scene.ugultuSes = sound("ugultu");
    // No speech is recorded for his two lines: their subtitles keep their own time.
}

}  // namespace

void buildLevel5Giris()
{
    workshop::addRoom();
    const Ref<Level5GirisSinematik> scene =
        Object::create("Level5Giris")->add<Level5GirisSinematik>();
    workshop::wire(*scene, workshop::addConsole(layout));
    scene->cehennemKok = addHell();
    wireSounds(*scene);
}
