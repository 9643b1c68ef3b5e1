/*
 * Runs a whirlwind that drifts in a straight line, draws enemies in and throws them out again. Kur
 * sets the state, then builds the funnel and starts the sound. Each frame onUpdate moves the
 * object first, so the drawing, Pull and Fling all work from the new position. Pull acts every
 * frame outside the core, while Fling strikes inside it at intervals. The scale olcek widens the
 * funnel and both radii alike.
 */
#include "endless/autoweapons/hortum.h"

#include "endless/autoweapons/oto_kit.h"
#include "endless/enemies/sonsuz_itme.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/ses_karisimi.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace {

constexpr float travelSpeed = 3.2f;
constexpr float coreRadius = 2.4f;
constexpr float pullRadius = 2.2f * coreRadius;
constexpr float tickInterval = 0.35f;
constexpr int mostTargets = 12;
constexpr float flingPush = 9;
constexpr float sliceHeight = 0.34f;

/// Slanting streaks of wind, four round each slice, so that the slices' spin shows. It shades both
/// the colour and the glow, which would otherwise wash a plain slice to one flat white.
Shared<Texture> windStreaks()
{
    constexpr int width = 32;
    constexpr int height = 8;
    const Shared<Texture> streaks = Texture::paint(width, height, [](int x, int y) {
        // The pattern repeats every 8 texels and shifts by one in each row, which makes the slant.
        // As the texture is also 8 high, the streaks meet where it repeats upwards. Each repeat
        // has 3 white, 2 middle and 3 dark texels.
        const int across = (x + y) % (width / 4);
        if (across < 3)
            return colors::white;
        return across < 5 ? Color(0.7f, 0.78f, 0.88f) : Color(0.38f, 0.46f, 0.6f);
    });
    streaks->name = "HortumRuzgar";
    streaks->filter = Filter::Point;
    return streaks;
}

}  // namespace

void Hortum::Kur(int damage, float lifetime, float area)
{
    hasar = damage;
    kalan = toplamSure = lifetime;
    // Must be set before BuildFunnel, which scales the widths by it. The lower limit also keeps
    // Pull from dividing by zero.
    olcek = clamp(area, 0.6f, 2.2f);
    yon = normalized(Vec3{rng().signedValue(), 0, rng().signedValue()});
    BuildFunnel();
    StartWind();
}

void Hortum::BuildFunnel()
{
    static const Shared<Material> hortumMat =
        oto::patterned({0.72f, 0.86f, 1}, 1.5f, windStreaks());
    for (int i = 0; i < countOf(dilimler); ++i) {
        const float rise = i / (countOf(dilimler) - 1.0f);
        // The squared part makes the funnel flare towards the top: before scaling it is 0.55 wide
        // at the foot, about 1.15 halfway up and 2.2 at the top. Dividing by the count less one
        // needs at least two slices.
        const float width = lerp(0.55f, 2.2f, 0.45f * rise + 0.55f * square(rise)) * olcek;
        dilimler[i] = effectShape(Shape::Cylinder, hortumMat,
                                  {.parent = object(),
                                   .position = {0, 0.35f + 4.6f * rise, 0},
                                   .scale = {width, sliceHeight, width}});
    }
    Random& dice = effects::dice();
    for (Moloz& piece : moloz) {
        piece = {.object =
                     effectShape(Shape::Cube, hortumMat,
                                 {.parent = object(), .scale = Vec3(dice.range(0.1f, 0.24f))}),
                 .faz = dice.range(0, tau),
                 .yukseklik = dice.value()};
    }
}

void Hortum::StartWind()
{
    ses = object()->add<AudioSource>();
    ses->loop = true;
    // Starts silent; GorselGuncelle sets the level every frame.
    ses->volume = 0;
    ses->pitch = effects::dice().range(0.92f, 1.08f);
    ses->makeSpatial(3, 26);
    ses->play(SonsuzSes::RuzgarDonguKlibi());
    SesKarisimi::OyunlaDurur(ses);
}

void Hortum::onUpdate()
{
    kalan -= clocks::delta();
    // Leaving here also keeps a lifetime of zero from reaching the division by toplamSure in
    // GorselGuncelle.
    if (kalan <= 0) {
        destroy(object());
        return;
    }
    object()->move(yon * (travelSpeed * clocks::delta()));
    GorselGuncelle();
    Pull();
    if (oto::due(sonrakiTik, tickInterval))
        Fling();
}

void Hortum::GorselGuncelle()
{
    const float dt = clocks::delta();
    const float now = clocks::now();
    // The argument drops below 1 only in the last quarter of the lifetime: for 8 s, in the last 2
    // s.
    const float fade = ease::smooth(4 * kalan / toplamSure);
    for (int i = 0; i < countOf(dilimler); ++i) {
        Object& slice = *dilimler[i];
        const float rise = i / (countOf(dilimler) - 1.0f);
        slice.rotateLocal(euler(0, (240 + 520 * rise) * dt, 0));
        // The sway grows with height, so the foot stays on the object's position. The slice's own
        // y is passed back because BuildFunnel set it.
        slice.setLocalPosition({rise * 0.22f * std::sin(3.1f * now + 2.4f * rise),
                                slice.localPosition().y,
                                rise * 0.18f * std::cos(2.7f * now + 2.1f * rise)});
        slice.setLocalScale(withY(slice.localScale(), sliceHeight * fade));
    }
    for (Moloz& piece : moloz) {
        // Wraps from 1 to 0, so a piece climbs for about 1.8 s, circling wider as it rises, and
        // starts again at the foot.
        piece.yukseklik = repeat(piece.yukseklik + 0.55f * dt, 1);
        const Vec3 round =
            onCircle(piece.faz + 6.5f * now, olcek * (0.8f + 1.8f * piece.yukseklik));
        piece.object->setLocalPosition(withY(round, 0.3f + 4.8f * piece.yukseklik));
        piece.object->rotateLocal(euler(300 * dt, 220 * dt, 0));
        piece.object->setActive(fade > 0.4f);
    }
    // Through the mix, which would otherwise keep the level it first found.
    SesKarisimi::HavuzSeviyesiAyarla(ses, 0.55f * fade);
}

void Hortum::Pull() const
{
    oto::forEachEnemy(
        {.center = position(), .radius = pullRadius * olcek, .slots = 32},
        [&](Ref<HealthSystem> enemy) {
            const Vec3 toCore = flat(position() - enemy->position());
            // Dividing by the scale lets the unscaled radii serve for any size. At scale 2, an
            // enemy 7.68 m away counts as 3.84, halfway between the radii, and is drawn at 2 m/s.
            const float away = length(toCore) / olcek;
            // Inside the core the pull stops and Fling takes over. This also keeps a zero vector,
            // at the very centre, from being normalized below.
            if (away < coreRadius)
                return;
            const float speed = lerp(3.4f, 0.6f, inverseLerp(coreRadius, pullRadius, away));
            const Vec3 inwards = normalized(toCore);
            // At right angles to the pull, so enemies spiral in instead of coming straight.
            const Vec3 round{inwards.z, 0, -inwards.x};
            enemy->object()->move((inwards + round * 0.55f) * (speed * clocks::delta()));
        });
}

void Hortum::Fling() const
{
    const oto::Area core{
        .center = position(), .radius = coreRadius * olcek, .slots = 32, .cap = mostTargets};
    oto::forEachEnemy(core, [&](Ref<HealthSystem> enemy) {
        oto::hit("hortum", enemy, hasar);
        // Points from the centre to the enemy, against the pull. The fixed push comes on top of
        // SonsuzStat::Itme().
        SonsuzItme::Uygula(enemy->object(), enemy->position() - core.center,
                           SonsuzStat::Itme() + flingPush);
    });
}
