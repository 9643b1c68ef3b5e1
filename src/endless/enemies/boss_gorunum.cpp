/*
 * Dresses a boss and supplies the materials of its attacks. Uygula picks a style by number, tints
 * the body, measures it and hands a Fitting to the style's dress function, which builds horns,
 * plates and eyes from blocks in metres and hangs satellites on a Yorunge, which moves them at
 * every update. All parts hang under one child object of the boss, so YakinSolmaBuyut, called
 * afterwards, reaches them along with the body. The attack materials are made on first use and
 * then shared.
 */
#include "endless/enemies/boss_gorunum.h"

#include "endless/arenas/oto_mat.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"

namespace BossGorunum {
namespace {

// The share of the style's colour in the blend: a channel of 0.5 under a tint of 0.1 becomes 0.16,
// so some of the creature's own colour remains.
constexpr float tintShare = 0.85f;
// A style at or below this strength leaves the body's emission alone, and its fittings glow at
// strength 1 instead.
constexpr float faintestGlow = 0.2f;
/// The shader of the creatures' bodies: what it draws thins out near the eye.
constexpr const char* bodyShader = "ZIVO/DusmanLit";
/// The body shader adds this many times the white share of an emission, a hit's flash.
constexpr float bodyFlashGain = 2.5f;
/// How far from the eye, in proportion, the body shader begins to fade what it draws.
const Property nearFadeScale = "_ZivoYakinOlcek";
/// No farther than the broadest kind's: a boss must still be seen striking from a few steps off.
constexpr float farthestFade = 1.8f;

/// A boss being dressed.
struct Fitting {
    // Parent of all the parts. Uygula sets it after measuring, together with the two materials.
    Ref<Object> kok{};
    float tepe = 2.5f;  ///< The body's height and half width, in metres.
    float en = 1;
    float s = 1;  ///< Turns metres into the units of `kok`.
    Shared<Material> dark{};
    Shared<Material> glow{};
};

// A ring of satellites. `boy` is in the units of `kok`, not in metres, and `hiz` is in degrees a
// second.
struct Orbit {
    int adet;
    float yuk;      ///< In body heights.
    float yaricap;  ///< In half widths.
    float boy;
    float hiz;
};

/// A fitting's material: drawn by the body's own shader, so that horns, plates and satellites fade
/// near the eye with the body that wears them, and glowing as `OpakEmisif` would.
Shared<Material> FittingMat(Color renk, float guc)
{
    const Shared<Shader> shader = Shader::find(bodyShader);
    // Without the body shader the part is still drawn, but does not fade with the body.
    if (!shader)
        return OpakEmisif(renk, guc);
    Shared<Material> material = Material::create(shader, renk);
    material->cull = Cull::None;
    if (guc > 0) {
        // Less the white share that the body shader adds back, so it glows in its own colour.
        const Color glow = renk.scaledRgb(guc);
        // Solves for the emission that comes out as `glow` once the shader has added its part. If
        // the weakest channel is 0.7, `white` is 2.5 / 3.5 x 0.7 = 0.5; the 0.2 left makes the
        // shader add 2.5 x 0.2 = 0.5 again. A colour with a channel at 0 has no white share and
        // stays as it is.
        const float white = bodyFlashGain / (1 + bodyFlashGain) *
                            std::max(0.0f, std::min({glow.r, glow.g, glow.b}));
        material->setEmission({glow.r - white, glow.g - white, glow.b - white});
    }
    return material;
}

/// A block, placed and sized in metres.
void Parca(const Fitting& f, const Shared<Material>& m, Vec3 size, Vec3 at, Quat turn = {})
{
    // On a boss of scale 2, `s` is 0.5: a block of 0.3 m becomes 0.15 local units and is drawn at
    // 0.3 m again.
    createShape(Shape::Cube, "Parca", f.kok, m)->setLocalPose(at * f.s, turn, size * f.s);
}

// A mirrored pair: `side` flips both the offset and the lean. The centre lies only 0.35 of the
// length above the head line, so the foot sinks into the head: at length 1.6, before the tilt, it
// is 0.44 m below `tepe`.
void Boynuz(const Fitting& f, const Shared<Material>& m, float boy, float aci)
{
    for (const float side : {-1.0f, 1.0f})
        Parca(f, m, {0.3f, boy, 0.3f}, {side * 0.55f * f.en, f.tepe - 0.2f + 0.35f * boy, 0},
              euler(-12, 0, -side * aci));
}

void Gozler(const Fitting& f)
{
    for (const float side : {-1.0f, 1.0f})
        Parca(f, f.glow, {0.22f, 0.14f, 0.1f}, {side * 0.25f * f.en, f.tepe - 0.45f, 0.55f * f.en});
}

/// Unlike the other parts, an orbit grows with the boss's scale.
void Yorungele(const Fitting& f, const Shared<Material>& m, const Orbit& orbit)
{
    // The orbit sits on `kok` itself, so the carrier and its parts share one space.
    const Ref<Yorunge> carrier = f.kok->add<Yorunge>();
    carrier->hiz = orbit.hiz;
    carrier->yaricap = orbit.yaricap * f.en;
    carrier->yuk = orbit.yuk * f.tepe;
    for (int i = 0; i < orbit.adet; ++i) {
        const Ref<Object> part = createShape(Shape::Cube, "Parca", f.kok, m);
        // The position is a placeholder, as the first update puts each part on the circle. The
        // random turn keeps the parts from tumbling alike.
        part->setLocalPose(Vec3(0), rng().rotation(), Vec3(orbit.boy));
        carrier->parcalar.push_back(part);
    }
}

void dressWarden(const Fitting& f)
{
    Boynuz(f, f.dark, 1.6f, 34);
    Yorungele(f, f.glow, {.adet = 3, .yuk = 0.65f, .yaricap = 1.6f, .boy = 0.28f, .hiz = 70});
}

void dressPreacher(const Fitting& f)
{
    Parca(f, f.dark, {1.5f * f.en, 1.2f, 1.5f * f.en}, {0, f.tepe + 0.3f, 0}, euler(45, 45, 0));
    Yorungele(f, FittingMat({0.42f, 0.38f, 0.36f}, 0.1f),
              {.adet = 6, .yuk = 0.5f, .yaricap = 2.6f, .boy = 0.22f, .hiz = 22});
}

// Six plates, 60 degrees apart, stand just outside the half width. The same yaw turns both the
// offset and the plate, so each faces outward, and a small random tilt breaks the regularity.
void dressGiant(const Fitting& f)
{
    const Shared<Material> plate = FittingMat({0.26f, 0.23f, 0.22f}, 0);
    for (int k = 0; k < 6; ++k) {
        const float yaw = float(k) * 60;
        const Vec3 tilt{rng().range(-10, 10), yaw, rng().range(-8, 8)};
        Parca(f, plate, {0.9f * f.en, 0.28f * f.tepe, 0.35f},
              euler(0, yaw, 0) * Vec3(0, 0.55f * f.tepe, 1.05f * f.en), euler(tilt));
    }
    // Three spikes on the back, of 1.4, 1.1 and 0.8 m from one side to the other, with the outer
    // two leaning apart.
    for (const float side : {-1.0f, 0.0f, 1.0f})
        Parca(f, f.dark, {0.35f, 1.1f - 0.3f * side, 0.35f},
              {0.5f * side * f.en, 0.9f * f.tepe, -0.6f * f.en}, euler(-25, 0, 18 * side));
    Gozler(f);
}

void dressHeart(const Fitting& f)
{
    Yorungele(f, f.dark, {.adet = 5, .yuk = 0.7f, .yaricap = 1.9f, .boy = 0.45f, .hiz = 90});
    Boynuz(f, f.glow, 1.2f, 18);
}

void dressGuardian(const Fitting& f)
{
    Boynuz(f, f.glow, 1.1f, 40);
    Yorungele(f, f.glow, {.adet = 4, .yuk = 0.6f, .yaricap = 1.7f, .boy = 0.25f, .hiz = 55});
}

struct Style {
    Color tint;
    Color glow;
    float strength;
    void (*dress)(const Fitting&);
};

// The order is the `sira` that Uygula receives. The last entry also serves every number out of
// range, so a new boss goes before it.
constexpr Style styles[] = {
    {.tint = {0.1f, 0.07f, 0.09f},
     .glow = {1, 0.4f, 0.06f},
     .strength = 1.4f,
     .dress = dressWarden},
    {.tint = {0.58f, 0.54f, 0.52f},
     .glow = {0.9f, 0.85f, 0.8f},
     .strength = 0.15f,
     .dress = dressPreacher},
    {.tint = {0.2f, 0.17f, 0.16f},
     .glow = {1, 0.12f, 0.06f},
     .strength = 0.35f,
     .dress = dressGiant},
    {.tint = {1, 0.36f, 0.05f}, .glow = {1, 0.42f, 0.08f}, .strength = 2.2f, .dress = dressHeart},
    {.tint = {0.22f, 0.1f, 0.3f},
     .glow = {0.62f, 0.28f, 1},
     .strength = 1.2f,
     .dress = dressGuardian},
};

// Particle emitters are left out, so that effects are neither tinted nor counted in the body's
// size.
std::vector<Ref<Renderer>> solidRenderers(const Object& body, Search search)
{
    std::vector<Ref<Renderer>> renderers = body.getAllInChildren<Renderer>(search);
    std::erase_if(renderers,
                  [](const Ref<Renderer>& it) { return bool(it.as<ParticleEmitter>()); });
    return renderers;
}

void tint(const Object& body, const Style& style)
{
    for (const Ref<Renderer>& renderer : solidRenderers(body, Search::IncludeInactive)) {
        // Edits the renderer's own material, so that other creatures with the same look keep
        // theirs.
        const Shared<Material> material = renderer->ownMaterial();
        if (material->has(Property::baseColor))
            material->setColor(lerp(material->color(), style.tint, tintShare));
        if (style.strength > faintestGlow)
            material->setEmission(style.glow * style.strength);
    }
}

Fitting measure(const Object& body)
{
    Fitting f{.s = 1 / std::max(body.worldScale().y, 0.01f)};
    for (const Ref<Renderer>& renderer : solidRenderers(body, Search::ActiveOnly)) {
        const Bounds bounds = renderer->bounds();
        f.tepe = std::max(f.tepe, bounds.max().y - body.position().y);
        f.en = std::max(f.en, bounds.extents.x);
    }
    return f;
}

}  // namespace

void Uygula(Ref<Object> go, int sira)
{
    if (!go)
        return;
    const Style& style = styles[sira >= 0 && sira < countOf(styles) ? sira : countOf(styles) - 1];
    // Tinting and measuring come before any part exists; otherwise the parts would be tinted too
    // and would enlarge the measured body.
    tint(*go, style);
    Fitting fitting = measure(*go);
    fitting.kok = Object::create("BossEklenti", go);
    fitting.dark = FittingMat({0.08f, 0.06f, 0.08f}, 0);
    fitting.glow = FittingMat(style.glow, style.strength > faintestGlow ? style.strength : 1);
    style.dress(fitting);
}

void YakinSolmaBuyut(Ref<Object> go)
{
    if (!go)
        return;
    // A boss at or below its kind's size keeps its fade.
    const float grown = go->worldScale().y;
    if (grown <= 1)
        return;
    for (const Ref<Renderer>& renderer : solidRenderers(*go, Search::IncludeInactive)) {
        // Looks at the shared material first, so that only renderers whose shader knows the
        // property get a material of their own.
        const Shared<Material>& shared = renderer->material();
        if (!shared || !shared->shader())
            continue;
        const auto& globals = shared->shader()->recipe().globals;
        const auto scale = std::ranges::find(globals, nearFadeScale, &PropertyEntry::property);
        if (scale == globals.end())
            continue;
        const Shared<Material> own = renderer->ownMaterial();
        const PropertyValue* was = own->find(nearFadeScale);
        const float stretch = was && std::holds_alternative<float>(*was)
                                  ? std::get<float>(*was)
                                  : std::get<float>(scale->value);
        // With a start of 1, a scale of 1.5 gives 1.5 and a scale of 2.5 stops at 1.8. A value
        // already above the bound is kept. The result is read back by a second call, which would
        // stretch it again.
        own->set(nearFadeScale, std::max(stretch, std::min(stretch * grown, farthestFade)));
    }
}

Shared<Material> OpakEmisif(Color renk, float guc)
{
    Shared<Material> material = Material::lit(renk, guc);
    material->cull = Cull::None;
    return material;
}

// Made at the first call and kept for the rest of the program, like the five below.
const Shared<Material>& KorMat()
{
    static const Shared<Material> material = OtoMat::Toplayici({1, 0.45f, 0.08f}, 2.4f);
    return material;
}

const Shared<Material>& KorTelMat()
{
    static const Shared<Material> material = OtoMat::Toplayici({0.75f, 0.25f, 0.05f}, 0.7f);
    return material;
}

const Shared<Material>& KulMat()
{
    static const Shared<Material> material = OpakEmisif({0.3f, 0.27f, 0.27f}, 0.25f);
    return material;
}

// Unlike the ember and lava telegraphs, this one glows more strongly than its attack: 0.5 against
// 0.25.
const Shared<Material>& KulTelMat()
{
    static const Shared<Material> material = OpakEmisif({0.42f, 0.38f, 0.36f}, 0.5f);
    return material;
}

const Shared<Material>& LavMat()
{
    static const Shared<Material> material = OpakEmisif({1, 0.38f, 0.05f}, 1.2f);
    return material;
}

const Shared<Material>& LavTelMat()
{
    static const Shared<Material> material = OpakEmisif({0.55f, 0.18f, 0.05f}, 0.8f);
    return material;
}

void Yorunge::onUpdate()
{
    // The angle comes from the clock and not from a running sum, so it does not drift with the
    // frame rate. Changing `hiz` while it runs makes the parts jump.
    const float turned = clocks::now() * hiz;
    const Quat tumble = euler(Vec3(90 * clocks::delta()));
    for (int k = 0; k < countOf(parcalar); ++k) {
        if (!parcalar[k])
            continue;
        // Spacing uses the full list, so a destroyed part leaves a gap and the others keep their
        // places.
        const float bearing = turned * degToRad + tau * float(k) / float(parcalar.size());
        // Each part bobs by 0.25 with a phase of its own. At 70 degrees a second one swing takes
        // about 3 seconds.
        const float height = yuk + 0.25f * std::sin(0.03f * turned + float(k));
        parcalar[k]->setLocalPosition(withY(onCircle(bearing, yaricap), height));
        parcalar[k]->rotateLocal(tumble);
    }
}

}  // namespace BossGorunum
