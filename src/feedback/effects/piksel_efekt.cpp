/*
 * Emits short-lived particles into three world-space systems that are shared by callers through
 * one State. Each emitting function first goes through Hazirla, which builds the systems on first
 * need, and does nothing when that fails. Callers usually take their colours from Palet, which
 * caches them by object id, and may pass the result to Parlak. The systems persist across scenes,
 * so Yuklendi empties them and the cache after a load, and Sifirla has to run first to subscribe
 * it.
 */
#include "feedback/effects/piksel_efekt.h"

#include "feedback/effects/effect_kit.h"
#include "platform/core/text.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"

#include <unordered_map>

using effects::dice;

namespace {

constexpr float fastestDebrisSpin = 600;

struct State {
    Ref<ParticleEmitter> parca;
    Ref<ParticleEmitter> kivilcim;
    Ref<ParticleEmitter> flas;
    // Set by the first attempt to build, so that missing materials are not looked for again at
    // every emission.
    bool denendi = false;
    std::unordered_map<int, Palette> onbellek;  ///< By the id of the source object.
};

State& state()
{
    return immortal<State>();
}

// Cubes keep their size for 60% of their life and then shrink evenly to nothing, so they don't pop
// out of sight: at 80% they are half size.
ParticleSettings cubeSettings(int maximum, float gravity, float drag)
{
    return {.worldSpace = true,
            .maxParticles = maximum,
            .gravity = gravity,
            .drag = drag,
            .speedLimit = 100,
            .sizeOverLife = Curve::linear({{0, 1}, {0.6f, 1}, {1, 0}})};
}

// With a life of 0.1 s, a flash reaches full size at 0.035 s and begins to fade at 0.045 s.
ParticleSettings flashSettings()
{
    return {.worldSpace = true,
            .maxParticles = 48,
            .colorOverLife = {.alphaKeys = {{0, 1}, {0.45f, 1}, {1, 0}}},
            .sizeOverLife = {{0, 0.55f}, {0.35f, 1}, {1, 0.75f}}};
}

// Alpha here is a weight for Sec, not an opacity. The weights add up to 1, so about one cube in
// ten gets the pale shade.
Palette TintPalet(Color tint)
{
    return {tint.scaledRgb(0.45f).withAlpha(0.3f), tint.scaledRgb(0.75f).withAlpha(0.3f),
            tint.withAlpha(0.3f), lerp(tint, colors::white, 0.35f).withAlpha(0.1f)};
}

/// "Zombie (3)" and "Zombie(Clone)" are both of the kind "Zombie".
std::string_view kindOf(std::string_view name)
{
    // A name that starts with a bracket is kept whole, since cutting it there would leave no kind
    // at all.
    const std::size_t suffix = name.find('(');
    const bool isCopy = suffix != std::string_view::npos && suffix > 0;
    return isCopy ? text::trimEnd(name.substr(0, suffix)) : name;
}

/// Picks by weight; when nothing weighs, every colour is as likely as the next.
Color Sec(const Palette& pal)
{
    float total = 0;
    for (const Color& color : pal)
        total += color.a;
    if (total <= 0)
        return dice().pick(pal);

    // With weights 0.3, 0.3, 0.3 and 0.1, a draw of 0.7 falls to 0.4, then 0.1, then −0.2, which
    // picks the third colour.
    float left = dice().value() * total;
    for (const Color& color : pal) {
        left -= color.a;
        if (left <= 0)
            return color;
    }
    // Reached only if rounding leaves a trace above zero after the last weight.
    return pal.back();
}

// Goes through Pixel and back, so a particle carries a colour that a Pixel can hold.
Color asEmitted(Color color)
{
    return Pixel::from(color).color();
}

Vec3 scatter(Vec3 yon, float dagilim, float hizMin, float hizMax)
{
    // If the stray nearly cancels `yon`, leaving a length under 0.01, there is no usable direction
    // to normalise and `yon` itself is taken.
    const Vec3 strayed = yon + dice().insideSphere() * dagilim;
    const Vec3 direction = normalized(lengthSquared(strayed) < 0.0001f ? yon : strayed);
    return direction * dice().range(hizMin, hizMax);
}

float anyAngle()
{
    return dice().range(0, 360);
}

void Yuklendi(const std::string& /*scene*/)
{
    // The ids belong to objects of earlier scenes, so their palettes are dropped. The systems may
    // not have been built yet, hence the test of each.
    state().onbellek.clear();
    for (const Ref<ParticleEmitter>& system : {state().parca, state().kivilcim, state().flas}) {
        if (system)
            system->clear();
    }
}

}  // namespace

namespace PikselEfekt {

bool Hazirla()
{
    State& it = state();
    // One system stands for all three, because they are created together or not at all.
    if (it.parca)
        return true;
    // The exchange marks the attempt while reading the old mark, so after a failure later calls
    // end here without loading anything.
    if (std::exchange(it.denendi, true))
        return false;

    const auto debris = resources::load<Material>("PikselEfekt/PE_Parca");
    const auto spark = resources::load<Material>("PikselEfekt/PE_Kivilcim");
    const auto flash = resources::load<Material>("PikselEfekt/PE_Flas");
    if (!debris || !spark || !flash)
        return false;

    const Ref<Object> root = Object::create("PikselEfekt");
    // The State keeps its references across scene loads, so the objects behind them must survive
    // too.
    root->makePersistent();
    it.parca = createParticles("Parca", root, debris, cubeSettings(640, 1.7f, 0.8f));
    it.kivilcim = createParticles("Kivilcim", root, spark, cubeSettings(320, 0.6f, 1.5f));
    it.flas = createParticles("Flas", root, flash, flashSettings());
    it.parca->mesh = it.kivilcim->mesh = shapeMesh(Shape::Cube);
    return true;
}

Palette Palet(Ref<Object> kaynak, Color tint)
{
    if (!kaynak)
        return TintPalet(tint);
    // The fallback made from `tint` is cached as well, so another tint for the same object has no
    // effect until the next scene load.
    const auto [entry, isNew] = state().onbellek.try_emplace(kaynak.id());
    if (isNew)
        entry->second = OlumPaletVeri::Bul(kindOf(kaynak->name)).value_or(TintPalet(tint));
    return entry->second;
}

Color Parlak(const Palette& pal)
{
    // Dividing by the strongest channel brings it to 1 and keeps the hue: (0.2, 0.4, 0.1) becomes
    // (0.5, 1, 0.25). A nearly black palette gives white instead of a division by almost zero.
    const Color best = *std::ranges::max_element(pal, {}, &Color::luminance);
    const float peak = best.brightest();
    return peak > 0.01f ? Color{best.r / peak, best.g / peak, best.b / peak} : colors::white;
}

void Parca(Vec3 poz, Vec3 yon, float dagilim, const Palette& pal, int n, float yayilim,
           float hizMin, float hizMax, float boyMin, float boyMax, float omurMin, float omurMax)
{
    if (n <= 0 || !Hazirla())
        return;
    for (int i = 0; i < n; ++i) {
        // The alpha from Sec is only a weight, so it is replaced by 1. The small grey keeps black
        // from staying fully black: a channel of 0.4 becomes 0.53, and 0 becomes 0.03.
        state().parca->emit(Particle{
            .position = poz + dice().insideSphere() * yayilim,
            .velocity = scatter(yon, dagilim, hizMin, hizMax),
            .size = dice().range(boyMin, boyMax),
            .lifetime = dice().range(omurMin, omurMax),
            .color = asEmitted((Sec(pal) * 1.25f + Color::grey(0.03f)).withAlpha(1)),
            .rotation = {anyAngle(), anyAngle(), anyAngle()},
            .spin = dice().insideSphere() * fastestDebrisSpin,
        });
    }
}

void Kivilcim(Vec3 poz, Vec3 yon, float dagilim, Color renk, int n, float hizMin, float hizMax,
              float omurMin, float omurMax)
{
    if (n <= 0 || !Hazirla())
        return;
    for (int i = 0; i < n; ++i) {
        state().kivilcim->emit(Particle{
            .position = poz,
            .velocity = scatter(yon, dagilim, hizMin, hizMax),
            .size = dice().range(0.035f, 0.065f),
            .lifetime = dice().range(omurMin, omurMax),
            .color = asEmitted(renk),
            .rotation = {anyAngle(), anyAngle(), 0},
        });
    }
}

void Flas(Vec3 poz, Color renk, float boy, float omur)
{
    if (!Hazirla())
        return;
    state().flas->emit(Particle{.position = poz,
                                .size = boy,
                                .lifetime = omur,
                                .color = asEmitted(renk),
                                .rotation = {0, 0, anyAngle()}});
}

void Sifirla()
{
    // Also clears `denendi`, so the next Hazirla tries to load the materials again.
    state() = {};
    scenes::loaded.subscribe(Yuklendi);
}

}  // namespace PikselEfekt
