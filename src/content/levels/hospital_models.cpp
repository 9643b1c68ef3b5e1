/*
 * Gives the hospital's pieces their shared surface and a few small models. panels() works out a
 * grey value for each pixel, material() turns those values into one texture through a ramp, and
 * the vertex colours set with painted() supply the hue. framedPanel() and hazardStrip() only
 * return solids; show() is what weathers a solid, meshes it with that material and hangs it under
 * a parent.
 */
#include "content/levels/hospital_models.h"

#include "content/kit/pixels.h"
#include "content/kit/shapes.h"
#include "feedback/ambient/duvar_tile.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shapes.h"

using namespace kit;

namespace level::hospital {

namespace {

constexpr Int2 panelSize{32, 32};
constexpr int grainSeed = 17;
constexpr float panelTile = 1.5f;  ///< Metres that one repeat of the panels covers.

constexpr Ramp greys{Color::hex(0x3a3a3a), Color::hex(0x6a6a6a), Color::hex(0x9a9a9a),
                     Color::hex(0xb8b8b8), Color::hex(0xd6d6d6), Color::hex(0xf2f2f2)};

/// Square panels, four to a tile, with dark seams, a lit upper edge, screws at the corners and a
/// little grime gathered low on each.
float panels(Vec2 uv)
{
    constexpr int panel = 16;
    const Int2 pixel(uv * Vec2(panelSize));
    const Int2 within = pixel % panel;
    if (within.x == 0 || within.y == 0)
        return 0.05f;
    if ((within.x == 2 || within.x == panel - 2) && (within.y == 2 || within.y == panel - 2))
        return 0.15f;
    const float lip = within.y == panel - 1 ? 0.2f : (within.x == 1 ? 0.1f : 0);
    // Row 0 has already returned as a seam, so this darkens rows 1, 2 and 3 by 0.06, 0.04 and
    // 0.02.
    const float grime = within.y < 4 ? -0.08f * (4 - within.y) / 4.0f : 0;
    return 0.68f + 0.1f * speckle(pixel / panel, 4) + lip + grime +
           0.12f * grit(uv, panelSize, grainSeed);
}

}  // namespace

// Built on the first call and shared from then on, so a change to the returned material shows on
// every piece that uses it.
Shared<Material> material()
{
    static const Shared<Material> made = [] {
        const Shared<Material> lit = Material::lit();
        lit->name = "Hastane/Panel";
        lit->setTexture(paintRamp(panelSize, greys, panels));
        lit->setFinish(0.3f, 0.3f);
        return lit;
    }();
    return made;
}

Ref<Object> show(const Solid& model, std::string name, Ref<Object> parent, Vec3 at,
                 std::optional<Bounds> collider)
{
    const Ref<Object> shown =
        createModel(model.weathered().mesh(name, panelTile), name, parent, material());
    DuvarTile::Ekle(*shown, panelTile);
    shown->setLocalPosition(at);
    if (collider) {
        const Ref<BoxCollider> box = shown->add<BoxCollider>();
        box->setCenter(collider->center);
        box->setSize(collider->size());
    }
    return shown;
}

Solid framedPanel(Vec3 size, Color face, Color trim)
{
    Solid frame;
    const float lip = 0.06f;
    // Puts the backs of the bars flush on the panel's face: for a size.z of 0.1 their middles lie
    // at 0.05 + 0.03 = 0.08.
    const float z = size.z / 2 + lip / 2;
    for (const float y : {-1.0f, 1.0f})
        frame += box({size.x, lip, lip}, 0.01f).at(0, y * (size.y / 2 - lip / 2), z);
    for (const float x : {-1.0f, 1.0f})
        frame += box({lip, size.y, lip}, 0.01f).at(x * (size.x / 2 - lip / 2), 0, z);
    Solid rivets;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            rivets +=
                ball(0.025f, 4).at(x * (size.x / 2 - 0.1f), y * (size.y / 2 - 0.1f), z + 0.03f);
    return box(size, 0.02f).painted(face) + frame.painted(trim) + rivets.painted(darkSteel);
}

Solid hazardStrip(float length, float height)
{
    Solid strip = box({length, height, 0.04f}, 0.005f).painted(darkSteel);
    // The height must be above 0, since it divides the length. A strip 2 long and 0.2 high gets 2
    // / 0.28 = 7 bars, about 0.29 apart; a very short one still gets 2.
    const int chevrons = std::max(2, static_cast<int>(length / (height * 1.4f)));
    const float step = length / static_cast<float>(chevrons);
    const Solid bar = box({height * 0.45f, height * 1.15f, 0.02f}, 0).turned(0, 0, 40);
    for (int i = 0; i < chevrons; ++i)
        strip +=
            bar.at(-length / 2 + step * (static_cast<float>(i) + 0.5f), 0, 0.025f).painted(hazard);
    return strip;
}

}  // namespace level::hospital
