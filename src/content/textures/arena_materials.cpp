/*
 * Paints and registers the arenas' surfaces. A pattern function turns a point of the picture into
 * a brightness, paintRamp colours that from a ramp of six tones, and the result goes into a matte
 * lit material for the grounds or stays a bare texture for the tiles. Lava, skies and the blob
 * shadow are drawn by shaders instead. Registration only files builders under their paths; the
 * painting happens inside those builders.
 */
#include "content/textures/arena_materials.h"

#include "content/kit/pixels.h"
#include "platform/core/embedded.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

// A pattern must be painted at the size it counts its pixels or grit in: those given to addGround
// use groundSize, those given to addTile use tileSize.
constexpr Int2 groundSize{96, 96};
constexpr Int2 tileSize{32, 32};

constexpr Ramp redDust{Color::hex(0x33201d), Color::hex(0x472b25), Color::hex(0x56352c),
                       Color::hex(0x633e32), Color::hex(0x724a3a), Color::hex(0x875e48)};
constexpr Ramp sand{Color::hex(0x78572f), Color::hex(0x8a6638), Color::hex(0x987240),
                    Color::hex(0xa47e48), Color::hex(0xb08a52), Color::hex(0xbf9b62)};
/// The volcano's tints count on an average near (0.225, 0.223, 0.254).
constexpr Ramp basalt{Color::hex(0x1e1d24), Color::hex(0x2b2a32), Color::hex(0x35353d),
                      Color::hex(0x3e3e46), Color::hex(0x494851), Color::hex(0x585762)};
/// Light, since a material's colour is multiplied in.
constexpr Ramp paleStone{Color::grey(0.48f), Color::grey(0.64f), Color::grey(0.76f),
                         Color::grey(0.85f), Color::grey(0.93f), colors::white};
constexpr Ramp glow{colors::black,     Color::grey(0.2f), Color::grey(0.4f),
                    Color::grey(0.6f), Color::grey(0.8f), colors::white};

/// Plates with a lit and a shaded lip, parted by cracks `crack` of a plate wide.
float paving(Vec2 uv, int count, float crack)
{
    const Plate plate = plateAt(uv, count, count);
    // With crack at 0.04 the joint runs to inset 0.04, the lip from there to 0.10, and the flat of
    // the plate lies beyond.
    if (plate.inset < crack)
        return 0.05f;
    const float lip = plate.inset < 2.5f * crack ? 0.28f * plate.facing : 0;
    return 0.44f + 0.28f * plate.tone + lip;
}

/// Baked mud, half buried in dust.
float crackedEarth(Vec2 uv)
{
    // Dust sets in where the blotch passes 0.525 and is full from 0.775; there the mix below is a
    // flat 0.6 and the cracks vanish, leaving just the grit.
    const float dust = clamp01(4 * blotches(uv, 4, 7) - 2.1f);
    return std::lerp(paving(uv, 6, 0.035f), 0.6f, dust) + 0.2f * grit(uv, groundSize);
}

float ripples(Vec2 uv)
{
    // The factors 8 and 1 are whole numbers, so these two terms meet at the picture's edges when
    // it repeats; a fraction would leave a seam. fract climbs slowly and drops at once, which
    // gives each ripple a sharp crest.
    const float phase = 8 * uv.y + uv.x + 1.5f * blotches(uv, 3) + 0.4f * blotches(uv, 8, 1);
    return 0.2f + 0.45f * glm::fract(phase) + 0.2f * blotches(uv, 4, 2) +
           0.18f * grit(uv, groundSize);
}

float cooledLava(Vec2 uv)
{
    return paving(uv, 7, 0.04f) + 0.22f * grit(uv, groundSize);
}

float masonry(Vec2 uv)
{
    constexpr Int2 block{16, 8};
    Int2 pixel(uv * Vec2(tileSize));
    // Odd rows slide by half a block, 8 pixels, and wrap: pixel (28, 10) lies in row 1 and its x
    // becomes 36 % 32 = 4. Thanks to the wrap, a block cut by the picture's edge keeps one tone on
    // both sides.
    pixel.x = (pixel.x + pixel.y / block.y % 2 * block.x / 2) % tileSize.x;
    const Int2 within = pixel % block;
    if (within.x == 0 || within.y == 0)
        return 0;
    const float litEdge = within.y == block.y - 1 || within.x == 1 ? 0.3f : 0;
    return 0.4f + 0.3f * speckle(pixel / block, 3) + litEdge + 0.25f * grit(uv, tileSize);
}

float crag(Vec2 uv)
{
    return paving(uv, 3, 0.04f) + 0.08f + 0.25f * grit(uv, tileSize);
}

/// 1 on the strokes of a grid of runes, each a stave with twigs to either side.
float runeStrokes(Vec2 uv)
{
    constexpr Int2 cell{8, 16};
    const Int2 pixel(uv * Vec2(tileSize));
    // Measures from the stave, so x runs from -4 to 3 and y from -8 to 7. The test below keeps 2
    // to each side and 4 up and down, which leaves blank margins between runes.
    const Int2 at = pixel % cell - cell / 2;
    if (std::abs(at.x) > 2 || std::abs(at.y) > 4)
        return 0;
    const float pick = speckle(pixel / cell, at.x > 0 ? 1 : 2);
    // One number sets both the twig's row and its slope. A pick of 0.7 gives int(3.43) - 2 = 1,
    // sloping by -x, so on the right the twig fills row 0 at x = 1 and row -1 at x = 2. The two
    // seeds above let the sides differ.
    const int twig = int(pick * 4.9f) - 2 + (pick > 0.5f ? -at.x : at.x);
    return at.x == 0 || at.y == twig ? 1 : 0;
}

float runeStone(Vec2 uv)
{
    return 0.65f - 0.55f * runeStrokes(uv) + 0.3f * grit(uv, tileSize);
}

void addGround(std::string_view path, const Ramp& ramp, float (*pattern)(Vec2))
{
    resources::add<Material>(path, [=] {
        const Shared<Material> ground = Material::lit();
        ground->setTexture(paintRamp(groundSize, ramp, pattern));
        ground->setFinish(0, 0);
        return ground;
    });
}

void addTile(std::string_view path, const Ramp& ramp, float (*pattern)(Vec2))
{
    resources::add<Texture>(path, [=] { return paintRamp(tileSize, ramp, pattern); });
}

struct Lava {
    float grain;  ///< Swirls a metre.
    float flow;   ///< Swirls a second.
    float crust;  ///< From 2, nearly all molten, to 8, thin veins.
};

void addLava(std::string_view path, Lava lava)
{
    resources::add<Material>(path, [=] {
        // Static within the one lambda, so the lavas share a single shader, defined when the first
        // of them is built; grain, flow and crust are set on each material.
        static const Shared<Shader> shader =
            Shader::define({.name = "lava",
                            .source = embedded::file("lava.glsl"),
                            .properties = {{"_LavaColor", Color{4, 1, 0.12f}},
                                           {"_Grain", 1.0f},
                                           {"_Flow", 0.0f},
                                           {"_Crust", 4.0f}}});
        const Shared<Material> material = Material::create(shader);
        material->set("_Grain", lava.grain);
        material->set("_Flow", lava.flow);
        material->set("_Crust", lava.crust);
        return material;
    });
}

Shared<Material> arenaSky()
{
    // _Ufuk and _Ust hold the same colours as hellSky's _Horizon and _Zenith; change them in both
    // places to keep the two skies alike.
    return Material::create(Shader::define({.name = "arenaSky",
                                            .lighting = Lighting::Sky,
                                            .source = embedded::file("arena_sky.glsl"),
                                            .properties = {{"_Ufuk", Color::hex(0x6b2a1c)},
                                                           {"_Ust", Color::hex(0x240b10)},
                                                           {"_PanoAgirlik", 0.85f},
                                                           {"_PanoTon", colors::white}}}));
}

Shared<Material> hellSky()
{
    const Shared<Material> sky = Material::create(Shader::sky());
    sky->set("_Zenith", Color::hex(0x240b10));
    sky->set("_Horizon", Color::hex(0x6b2a1c));
    sky->set("_Ground", redDust[0]);
    return sky;
}

Shared<Material> blobShadow()
{
    return Material::create(Shader::define({.name = "blobShadow",
                                            .lighting = Lighting::Unlit,
                                            .source = embedded::file("blob_shadow.glsl"),
                                            .properties = {{"_Renk", Color::grey(0, 0.55f)}},
                                            .blend = Blend::Alpha,
                                            .cull = Cull::None}));
}

}  // namespace

void registerArenaMaterials()
{
    addGround("Zemin/Cehennem", redDust, crackedEarth);
    addGround("Zemin/Col", sand, ripples);
    addGround("Zemin/Volkan", basalt, cooledLava);

    addTile("PikselDoku/PD_Tas", paleStone, masonry);
    addTile("PikselDoku/PD_Kaya", paleStone, crag);
    addTile("PikselDoku/PD_Run", paleStone, runeStone);
    // Painted from the same runeStrokes that darken PD_Run, so the two line up pixel for pixel.
    // Strokes give 1, white in glow, and the rest 0, black.
    addTile("PikselDoku/PD_Run_E", glow, runeStrokes);

    addLava("Lav/LavKabuk", {.grain = 0.7f, .flow = 0.12f, .crust = 3});
    addLava("Lav/LavYuzey", {.grain = 0.15f, .flow = 0.1f, .crust = 3});
    addLava("Lav/LavSelalesi", {.grain = 0.25f, .flow = 0.9f, .crust = 2.5f});

    resources::add<Material>("Gok/Cehennem", hellSky);
    resources::add<Material>("Gorsel/matSonsuzGok", arenaSky);
    resources::add<Material>("Gorsel/matGolgeLeke", blobShadow);
}
