/*
 * Burns a patch of ground after a fire ball and damages what stands in it. Yak starts an area if
 * the count allows, and onUpdate shrinks its flames and calls Scorch at each tick. Scorch uses no
 * area's state, so it also serves for a single blast.
 */
#include "endless/autoweapons/ates_alani.h"

#include "endless/arenas/oto_mat.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/loot/sonsuz_gorev.h"

namespace {

constexpr float tickInterval = 0.5f;
constexpr float fadeTime = 0.8f;

const AlevGorseli::Style& style()
{
    static const AlevGorseli::Style shared{
        .korMat = OtoMat::Toplayici({0.04f, 0.007f, 0.001f}, 0),
        .dilMat = {OtoMat::Toplayici({0.145f, 0.021f, 0.003f}, 0),
                   OtoMat::Toplayici({0.2f, 0.084f, 0.01f}, 0),
                   OtoMat::Toplayici({0.26f, 0.224f, 0.091f}, 0)},
        .spread = 0.62f,
        .coreHeight = 0.018f};
    return shared;
}

}  // namespace

void AtesAlani::Yak(Vec3 poz, float yaricap, float sure, int tikHasar)
{
    if (aktifSayi >= MAX_ALAN)
        return;
    ++aktifSayi;
    const Ref<AtesAlani> area = Object::create("AtesAlani")->add<AtesAlani>();
    area->object()->setPosition(poz);
    area->kalan = sure;
    area->yaricap = yaricap;
    area->tikHasar = tikHasar;
    // A radius of 1 gives 3, raised to 4 tongues; 2 gives 6; 3 gives 10, cut to 9.
    area->alev.Kur(area->object(), yaricap, clamp(roundToInt(3.2f * yaricap), 4, 9), style());
}

void AtesAlani::Scorch(Vec3 center, float radius, int damage)
{
    const int kills =
        oto::strikeOnce("atestopu", {.center = center, .radius = radius, .slots = 16}, damage);
    for (int i = 0; i < kills; ++i)
        SonsuzGorev::AtesTopuOldurdu();
}

void AtesAlani::onUpdate()
{
    kalan -= clocks::delta();
    if (kalan <= 0) {
        // The floor matters after SayacSifirla: areas still burning then would otherwise take the
        // count below zero and let more than MAX_ALAN burn.
        aktifSayi = std::max(aktifSayi - 1, 0);
        destroy(object());
        return;
    }
    // Flames stop growing at a radius of 0.85; wider areas get more tongues instead, up to the
    // limit in Yak.
    const float size = std::min(yaricap, 0.85f) * clamp01(kalan / fadeTime);
    const float nearness = alev.Nearness(0.16f, 0.6f, yaricap + 1.4f);
    // Nearness goes into the width here because Titret applies it to the height alone. Dividing
    // the lean by the radius tips the outermost tongues, at 0.62 radii, by about 8.7 degrees
    // whatever the area's size.
    alev.Titret({.height = 1.7f * size,
                 .tallest = 1.4f,
                 .width = 0.42f * size * nearness,
                 .sway = 7,
                 .lean = yaricap > 0.01f ? 14 / yaricap : 0,
                 .nearness = nearness});
    if (oto::tick(tikSayac, tickInterval))
        Scorch(position(), yaricap, tikHasar);
}
