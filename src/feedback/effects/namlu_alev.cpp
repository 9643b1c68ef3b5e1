/*
 * Draws a gun's flash with one lasting rig of three quads, a light and a smoke emitter. A shot
 * looks up its style, moves the rig to the origin, dresses the quads in materials of the flash's
 * colour and restarts the sequence that fades them. Textures are painted in code at first use and
 * materials are cached by colour, so repeated shots of one colour make nothing new. The rig
 * switches itself off when the light has faded and the last smoke is gone.
 */
#include "feedback/effects/namlu_alev.h"

#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/scenes.h"
#include "player/silah_karakteri.h"

#include <map>

using effects::dice;

namespace {

// `size` multiplies the stars and the rig's distance from the muzzle, but not the flame, which
// follows `tongue` alone.
struct FlashStyle {
    float size;
    float duration;
    float intensity;
    float tongue = 0;  ///< The flame's length; 0 for none.
    int puffs = 0;
};

FlashStyle styleOf(SilahKarakteri karakter)
{
    using enum SilahKarakteri;
    switch (karakter) {
    case Otomatik: return {.size = 0.8f, .duration = 0.04f, .intensity = 2.5f, .tongue = 0.85f};
    case Pompali:
        return {.size = 1.55f, .duration = 0.08f, .intensity = 4.6f, .tongue = 1.35f, .puffs = 5};
    case Enerji: return {.size = 1.45f, .duration = 0.09f, .intensity = 4.2f};
    case Agir:
        return {.size = 1.9f, .duration = 0.1f, .intensity = 5.6f, .tongue = 1.6f, .puffs = 6};
    // Shares the values below with any character that no case names.
    case Tabanca: break;
    }
    return {.size = 1, .duration = 0.055f, .intensity = 3.2f, .tongue = 1};
}

/// A hue at one of four levels. The textures only add light, so their darkness is their clearness.
Color banded(Color hue, float strength)
{
    // A strength of 0.4 gives 1.2, which rounds to 1 and so to a third of the hue. Below a sixth
    // the result is black, which adds nothing to the picture.
    return hue.scaledRgb(float(roundToInt(3 * clamp01(strength))) / 3);
}

Color starPixel(int column, int row)
{
    // Pixel centres run from -7.5 to 7.5, so the star's middle falls between the four central
    // pixels.
    const Vec2 at = (Vec2(column, row) - 7.5f) / 8.0f;
    // The cosine of three times the angle peaks six times round the circle in absolute value,
    // which makes six rays, and the fourth power narrows them. A ray reaches 0.97 from the middle,
    // the gaps between them just 0.22.
    const float spokes = std::pow(std::abs(std::cos(3 * std::atan2(at.y, at.x))), 4.0f);
    const float core = clamp01(1 - length(at) / 0.28f);
    const float ray = clamp01(1 - length(at) / (0.75f * spokes + 0.22f));
    return banded(lerp({1, 0.78f, 0.42f}, colors::white, core), 0.8f * square(core) + square(ray));
}

Color tonguePixel(int column, int row)
{
    const float along = (float(column) + 0.5f) / 24;
    // Is 0 on the flame's middle line and about 0.92 in the outermost rows.
    const float across = 2 * std::abs((float(row) + 0.5f) / 12 - 0.5f);
    // The flame tapers from 0.95 of the half height at its root to 0.08 at its tip. The floor
    // keeps the divisor on the next line above zero.
    const float width = std::max(0.01f, 0.95f - 0.87f * std::pow(along, 0.7f));
    const float body = clamp01(1 - across / width);
    // The root starts dimmer and reaches full strength about a ninth of the way along, where 6 *
    // 0.108 + 0.35 comes to 1.
    const float base = clamp01(6 * along + 0.35f);
    return banded(lerp(colors::white, {1, 0.62f, 0.25f}, 0.6f * across + 1.6f * along),
                  1.4f * (1 - along) * base * square(body));
}

/// The smoke's puff: a soft dot.
Color puffPixel(int column, int row)
{
    const Vec2 at = (Vec2(column, row) - 15.5f) / 16.0f;
    return Color::grey(1, square(clamp01(1 - length(at))));
}

Shared<Texture> pixelArt(int width, int height, Color (*pixel)(int, int))
{
    const Shared<Texture> texture = Texture::paint(width, height, pixel);
    // Unfiltered sampling keeps the banded levels as hard pixel steps; smoothing would blend them
    // into one another.
    texture->filter = Filter::Point;
    texture->wrap = Wrap::Clamp;
    texture->mipmaps = false;
    return texture;
}

Shared<Material> Toplamali(Shared<Texture> texture, Color color)
{
    // The colour's own alpha is dropped, so its RGB alone sets how much light is added.
    const Shared<Material> material = Material::unlit(color.withAlpha(1), Blend::Additive);
    material->setTexture(std::move(texture));
    material->queue = Material::transparentQueue + 100;
    return material;
}

const Shared<Texture>& StarTex()
{
    static const Shared<Texture> texture = pixelArt(16, 16, starPixel);
    return texture;
}

const Shared<Texture>& DilTex()
{
    static const Shared<Texture> texture = pixelArt(24, 12, tonguePixel);
    return texture;
}

/// Smooth-filtered, unlike the others, so that the puff's rim blurs.
const Shared<Texture>& YumusakTex()
{
    static const Shared<Texture> texture = [] {
        const Shared<Texture> soft = Texture::paint(32, 32, puffPixel);
        soft->wrap = Wrap::Clamp;
        return soft;
    }();
    return texture;
}

using Onbellek = std::map<std::array<float, 4>, Shared<Material>>;

/// Made once for each colour asked for, and kept.
const Shared<Material>& Onbellekten(Onbellek& onbellek, Color renk, auto make)
{
    // A new colour inserts an empty entry, which is filled just below. Entries match on exact
    // floats, and a map's nodes do not move as it grows, so the returned reference stays valid.
    Shared<Material>& material = onbellek[{renk.r, renk.g, renk.b, renk.a}];
    if (!material)
        material = make();
    return material;
}

/// The star in the flash's colour.
const Shared<Material>& RenkliMat(Color renk)
{
    static Onbellek matOnbellek;
    return Onbellekten(matOnbellek, renk, [&] { return Toplamali(StarTex(), renk); });
}

/// The tongue, a fifth of the way from the flash's colour to white, and brighter.
const Shared<Material>& DilMat(Color renk)
{
    static Onbellek dilOnbellek;
    return Onbellekten(dilOnbellek, renk,
                       [&] { return Toplamali(DilTex(), lerp(renk, colors::white, 0.2f) * 1.6f); });
}

/// The one rig, which outlives scenes and is inactive between flashes.
class FlashRig : public Component {
public:
    static FlashRig& shared()
    {
        if (!instance) {
            const Ref<Object> root = Object::create("MuzzleFlashHavuz");
            root->makePersistent();
            instance = root->add<FlashRig>();
            root->setActive(false);
        }
        return *instance;
    }

    void show(const Object& origin, Color renk, const FlashStyle& style)
    {
        const Ref<Camera> camera = Camera::main();
        // With the camera itself as origin, the flash goes 0.55 ahead of the eye and a little
        // below it, to be in view; from a muzzle it stands off by just 0.02 times the size.
        const bool fromEye = camera && camera->object() == &origin;
        object()->setPose(fromEye ? origin.toWorldPoint({0, -0.05f, 0.55f})
                                  : origin.position() + origin.forward() * 0.02f * style.size,
                          origin.rotation());
        object()->setActive(true);

        showStar(*q1, RenkliMat(renk), 0, style.size * dice().range(0.26f, 0.38f));
        // The second star is smaller and slightly in front, so the two never share a plane. For a
        // size of 1.9 it sits 0.038 ahead and is 0.285 to 0.456 across.
        showStar(*q2, RenkliMat(renk), 0.02f * style.size, style.size * dice().range(0.15f, 0.24f));
        // The flame is turned by the eye's position, so without a camera it is left out.
        q3->setActive(style.tongue > 0 && camera);
        if (q3->isActiveSelf())
            aimTongue(DilMat(renk), style.tongue, camera->position());
        isik->color = renk;
        duman->emit(style.puffs);

        // The previous flash's sequence would otherwise hide the quads, or switch the rig off, in
        // the middle of this one.
        kapatCo.stop();
        kapatCo = start(Kapat(style.duration, style.intensity));
    }

private:
    static inline Ref<FlashRig> instance;

    void onCreate() override
    {
        object()->add<ViewModel>();
        q1 = effectShape(Shape::Quad, {}, {.name = "Yildiz", .parent = object()});
        q2 = effectShape(Shape::Quad, {}, {.name = "IcYildiz", .parent = object()});
        q3 = effectShape(Shape::Quad, {}, {.name = "Dil", .parent = object()});
        isik = addPointLight(object(), colors::white, 0, 7);
        static const Shared<Material> dumanMat = Toplamali(YumusakTex(), {0.35f, 0.34f, 0.32f});
        duman = createParticles(
            "NamluDuman", object(), dumanMat,
            {.loops = false,
             .playsOnEnable = false,
             .worldSpace = true,
             .maxParticles = 24,
             .lifetime = {0.35f, 0.6f},
             .speed = {0.35f, 0.8f},
             .size = {0.1f, 0.22f},
             .color = {0.55f, 0.53f, 0.5f, 0.35f},
             .shape = EmitterShape::cone(16, 0.03f),
             .colorOverLife = {.colorKeys = {{0, {0.6f, 0.58f, 0.55f}}, {1, Color::grey(0.4f)}},
                               .alphaKeys = {{0, 0.35f}, {1, 0}}}});
        // Dying in mid-shot freezes the fade, which must not light the next scene.
        scenes::loaded.subscribe(this, [this](const std::string&) { object()->setActive(false); });
    }

    static void showStar(Object& quad, const Shared<Material>& material, float ahead, float size)
    {
        quad.get<Renderer>()->setMaterial(material);
        quad.setLocalPose(axis::forward * ahead, euler(0, 0, dice().range(0, 360)), Vec3(size));
        quad.setActive(true);
    }

    /// Lays the flame along the barrel, rolled to face the eye.
    void aimTongue(const Shared<Material>& material, float scale, Vec3 eye)
    {
        // What remains is the part of the direction to the eye that is square to the barrel.
        // Looking straight down the barrel leaves almost nothing to normalise, and the rig's own
        // up direction stands in.
        const Vec3 aside = projectOnPlane(eye - position(), forward());
        const Vec3 toEye = lengthSquared(aside) < 1e-6f ? object()->up() : normalized(aside);
        const float reach = scale * dice().range(0.42f, 0.58f);
        q3->get<Renderer>()->setMaterial(material);
        // The quad is placed by its centre, so half its length ahead puts its near end at the
        // rig's origin.
        q3->setPose(position() + forward() * reach / 2.0f,
                    lookRotation(-toEye, cross(forward(), toEye)));
        q3->setLocalScale({reach, scale * dice().range(0.16f, 0.22f), 1});
    }

    Sequence Kapat(float duration, float intensity)
    {
        co_await tween(duration, [&](float t) { isik->intensity = intensity * (1 - t); });
        for (const Ref<Object>& quad : {q1, q2, q3})
            quad->setActive(false);
        // The smoke lives for up to 0.6 seconds and the longest flash lasts 0.1, so the rig has to
        // stay active after the quads are hidden. With no smoke in the air the wait ends at once.
        co_await until([&] { return duman->particleCount() == 0; });
        object()->setActive(false);
    }

    Ref<Object> q1;  ///< Two stars of different size and roll, so that no two flashes look alike.
    Ref<Object> q2;
    Ref<Object> q3;  ///< The tongue of flame.
    Ref<Light> isik;
    Ref<ParticleEmitter> duman;
    SequenceHandle kapatCo;
};

}  // namespace

void NamluAlev::Goster(Ref<Object> origin, Color renk, SilahKarakteri karakter)
{
    if (origin)
        FlashRig::shared().show(*origin, renk, styleOf(karakter));
}
