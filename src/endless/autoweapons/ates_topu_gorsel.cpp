/*
 * Draws a fire ball in flight and follows the movement that other code gives its object. Kur
 * builds the spheres, the light and the embers; onLateUpdate then derives the velocity from the
 * change in position and turns, stretches and flickers the ball. Everything shrinks or dims near
 * the camera. Sondur ends the ball.
 */
#include "endless/autoweapons/ates_topu_gorsel.h"

#include "endless/arenas/oto_mat.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace {

struct Layer {
    const char* name;
    float size;
    float flicker;
    float stretch;
    float spin;
    float sizeUpClose;  ///< Keeps a ball that lands beside the player from filling the view.
};

constexpr std::array<Layer, 3> spheres{{
    {.name = "Cekirdek",
     .size = 1,
     .flicker = 0.16f,
     .stretch = 0.35f,
     .spin = 210,
     .sizeUpClose = 1},
    {.name = "Govde",
     .size = 1.75f,
     .flicker = 0.24f,
     .stretch = 0.6f,
     .spin = -140,
     .sizeUpClose = 0.55f},
    {.name = "Kabuk",
     .size = 2.55f,
     .flicker = 0.3f,
     .stretch = 0.85f,
     .spin = 95,
     .sizeUpClose = 0.4f},
}};
constexpr float brightness = 1.9f;

// One value for each sphere. The weights in each sum add up to 1, so a value stays within -1 and
// 1, and a flicker of 0.3 varies a size between 0.7 and 1.3 times. The differing frequencies keep
// the spheres out of step.
std::array<float, 3> noiseAt(float t)
{
    return {0.5f * std::sin(31 * t) + 0.3f * std::sin(17.3f * t) + 0.2f * std::sin(7.1f * t),
            0.5f * std::sin(23 * t + 1.7f) + 0.5f * std::sin(11.9f * t + 0.4f),
            0.4f * std::sin(5.3f * t) + 0.6f * std::sin(13 * t + 2.9f)};
}

}  // namespace

void AtesTopuGorsel::Kur(float boy)
{
    static const std::array materials{Material::unlit(Color{1, 0.86f, 0.48f} * 2.4f),
                                      OtoMat::Toplayici({1, 0.48f, 0.08f, 0.38f}, 0),
                                      OtoMat::Toplayici({0.85f, 0.16f, 0.03f, 0.16f}, 0)};
    // KorlariKur sizes the embers by this, so it must be set before that call.
    tabanBoy = boy;
    for (int i = 0; i < countOf(spheres); ++i) {
        katmanlar[i] = effectShape(
            Shape::Sphere, materials[i],
            {.name = spheres[i].name, .parent = object(), .scale = Vec3(boy * spheres[i].size)});
    }
    isik = addPointLight(Object::create("AtesIsik", object()), {1, 0.55f, 0.16f}, brightness, 7);
    KorlariKur();
    // Without this the first frame would measure a leap from the origin, so the object must be in
    // its place before Kur.
    sonPoz = position();
    // A random start keeps several balls from flickering in unison.
    faz = effects::dice().range(0, 10);
}

void AtesTopuGorsel::KorlariKur()
{
    static const Shared<Material> matKor = Material::particle(Blend::Additive, effects::softDot());
    const Gradient cooling{.colorKeys = {{0, {1, 0.95f, 0.7f}},
                                         {0.35f, {1, 0.55f, 0.12f}},
                                         {0.75f, {0.55f, 0.1f, 0.02f}},
                                         {1, {0.15f, 0.05f, 0.05f}}},
                           .alphaKeys = {{0, 0.95f}, {0.45f, 0.75f}, {1, 0}}};
    // World space leaves the embers behind along the path. At 32 a second, each living 0.42 s,
    // about 13 are alive at once, well under the limit of 40.
    korlar = createParticles("Korlar", object(), matKor,
                             {.worldSpace = true,
                              .maxParticles = 40,
                              .lifetime = 0.42f,
                              .speed = 0.6f,
                              .size = 1.5f * tabanBoy,
                              .color = {1, 0.85f, 0.35f},
                              .gravity = -0.22f,
                              .rate = 32,
                              .shape = EmitterShape::sphere(0.5f * tabanBoy),
                              .colorOverLife = cooling,
                              .sizeOverLife = {{0, 0.55f}, {0.3f, 1}, {1, 0.15f}},
                              .spin = {-180, 180}});
}

void AtesTopuGorsel::Sondur()
{
    // The embers must leave the ball before it is destroyed, or they would go with it. The
    // second's delay outlasts their 0.42 s.
    korlar->object()->setParent({});
    korlar->emitting = false;
    destroy(korlar->object(), 1);
    destroy(object());
}

void AtesTopuGorsel::onLateUpdate()
{
    const float dt = clocks::delta();
    faz += dt;
    // The floor on dt avoids a division by zero while time stands still.
    const Vec3 velocity = (position() - sonPoz) / std::max(dt, 0.0001f);
    sonPoz = position();
    // Below 0.1 m/s the ball keeps its last heading, as a velocity near zero gives no direction to
    // look in.
    if (lengthSquared(velocity) > 0.01f)
        object()->setRotation(lookRotation(velocity));

    const Ref<Camera> camera = Camera::main();
    // Gives 0.22 at 1.6 m from the camera, 0.61 at 3.85 m and 1 at 6.1 m. At 0.61 the shell is
    // drawn at 0.77 of its size, while the core keeps all of its own.
    const float openness =
        camera ? lerp(0.22f, 1, (distance(camera->position(), sonPoz) - 1.6f) / 4.5f) : 1;
    // Full stretch comes at 22 m/s. At 11 m/s the middle sphere's z factor is 1.12 + 0.6 * 0.5 =
    // 1.42.
    const float stretch = clamp01(length(velocity) / 22);
    const std::array<float, 3> noise = noiseAt(faz);
    for (int i = 0; i < countOf(spheres); ++i) {
        const Layer& layer = spheres[i];
        const float size = (1 + noise[i] * layer.flicker) * tabanBoy * layer.size *
                           lerp(layer.sizeUpClose, 1, openness);
        katmanlar[i]->setLocalScale(Vec3(0.92f, 0.86f, 1.12f + layer.stretch * stretch) * size);
        katmanlar[i]->rotateLocal(euler(layer.spin * dt, 0.7f * layer.spin * dt, 0));
    }
    // Uses the core's noise, so the light brightens as the core swells.
    isik->intensity = (brightness + 0.55f * noise[0]) * openness;
}
