/*
 * Runs one burning patch from its drop to its end. Birak creates and fills it, and onUpdate then
 * counts it down, draws the flames and strikes whatever stands within its radius. Each patch is
 * counted in OtoFirewalker::aktifIz for as long as it lives.
 */
#include "endless/autoweapons/alev_izi.h"

#include "endless/arenas/oto_mat.h"
#include "endless/autoweapons/oto_firewalker.h"
#include "endless/autoweapons/oto_kit.h"

namespace {

constexpr float tickInterval = 0.5f;
constexpr float fadeTime = 0.9f;

const AlevGorseli::Style& style()
{
    static const AlevGorseli::Style shared{
        .korMat = OtoMat::Toplayici({0.85f, 0.16f, 0.02f, 0.045f}, 0.35f),
        .dilMat = {OtoMat::Toplayici({0.9f, 0.13f, 0.02f, 0.16f}, 0.7f),
                   OtoMat::Toplayici({1, 0.42f, 0.05f, 0.2f}, 1.1f),
                   OtoMat::Toplayici({1, 0.86f, 0.35f, 0.26f}, 1.8f)},
        .spread = 0.55f,
        .coreHeight = 0.015f};
    return shared;
}

}  // namespace

void AlevIzi::Birak(Vec3 poz, float yaricap, float sure, int tikHasar, int seviye)
{
    ++OtoFirewalker::aktifIz;
    const Ref<AlevIzi> patch = Object::create("AlevIzi")->add<AlevIzi>();
    patch->object()->setPosition(poz);
    patch->kalan = sure;
    patch->yaricap = yaricap;
    patch->tikHasar = tikHasar;
    // Levels 0 and 1 give 3 tongues, level 5 gives 5, and 6 or more give 6.
    patch->alev.Kur(patch->object(), yaricap, clamp(seviye / 2, 0, 3) + 3, style());
}

void AlevIzi::onUpdate()
{
    kalan -= clocks::delta();
    if (kalan <= 0) {
        destroy(object());
        return;
    }
    // Stays at 1 until the last 0.9 s. With 0.45 s left it is 0.5: the tongues have half their
    // height, the disc 0.725 of its radius. The strike keeps the full radius to the end.
    const float fade = clamp01(kalan / fadeTime);
    oto::setRadius(*alev.taban, 1.25f * yaricap * (0.45f + 0.55f * fade), 0.005f);
    alev.Titret({.height = 1.7f * yaricap * fade,
                 .tallest = 1.55f,
                 .width = 0.42f * yaricap * fade,
                 .sway = 9,
                 .lean = 34,
                 .nearness = alev.Nearness(0.14f, 0.55f, yaricap + 1.3f)});
    if (oto::tick(tikSayac, tickInterval))
        oto::strike("firewalker", {.center = position(), .radius = yaricap, .slots = 16}, tikHasar);
}

void AlevIzi::onDestroy()
{
    // Counting down here, not where the time runs out, also covers a patch that is destroyed
    // early.
    OtoFirewalker::aktifIz = std::max(OtoFirewalker::aktifIz - 1, 0);
}
