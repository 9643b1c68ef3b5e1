/*
 * Turns a boss's phase event into a look on the body's material and an ember emitter. onCreate
 * fetches the material, keeps its starting base colour as the reference for darkening and builds
 * the embers idle. Each phase event then replaces the running transition with a new one, which
 * flares the emission and settles it on the phase's colour.
 */
#include "campaign/chapter3/ronin_faz_gorsel.h"

#include "campaign/chapter3/duello_efekt.h"
#include "campaign/chapter3/ronin_boss.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/renderer.h"

namespace {

constexpr Color flasRengi{3.5f, 3.2f, 2.8f, 1};
constexpr float flasSure = 0.07f;
constexpr float parlama = 2.2f;  ///< How far the glow overshoots as a phase begins.
constexpr float kozHizi = 22;

float yumusak(float x)
{
    // Smoothstep: 0 and 1 map to themselves and 0.25 gives about 0.16, so the change starts and
    // ends gently.
    x = clamp01(x);
    return x * x * (3 - 2 * x);
}

}  // namespace

void RoninFazGorsel::onCreate()
{
    if (!boss)
        boss = get<RoninBoss>();
    if (!govde)
        govde = getInChildren<SkinnedRenderer>(Search::IncludeInactive);
    if (govde) {
        mat = govde->ownMaterial();
        mat->emissive = true;
        // Without a base colour property the material's colour is neither read nor written; only
        // the emission changes.
        bazRenkVar = mat->has(Property::baseColor);
        if (bazRenkVar)
            bazRenk = mat->color();
        mat->setEmission(faz1);
    }
    KozKur();
}

void RoninFazGorsel::KozKur()
{
    const Shared<Material> kozMat = DuelloParcacik(3000);
    koz = createParticles("KozAura", object(), kozMat,
                          {.playsOnEnable = false,
                           .worldSpace = true,
                           .maxParticles = 30,
                           .lifetime = {0.6f, 1.4f},
                           .speed = {0.3f, 1.1f},
                           .size = {0.03f, 0.09f},
                           .color = {1, 0.5f, 0.15f, 1},
                           .gravity = -0.25f,
                           .rate = 0,
                           .shape = EmitterShape::box({0.9f, 1.6f, 0.5f})});
    koz->object()->setLocalPosition({0, 1.1f, 0});
    koz->stop();
}

void RoninFazGorsel::onEnable()
{
    // The flag keeps one subscription per enabled spell.
    if (boss && !abone) {
        boss->OnFazDegisti.subscribe(this, &RoninFazGorsel::FazDegisti);
        abone = true;
    }
}

void RoninFazGorsel::onDisable()
{
    if (boss && abone)
        boss->OnFazDegisti.unsubscribe(this);
    abone = false;
}

void RoninFazGorsel::FazDegisti(int yeniFaz)
{
    // Two transitions at once would both write the same material.
    gecisCo.stop();
    gecisCo = start(GecisAkis(yeniFaz));
}

Sequence RoninFazGorsel::GecisAkis(int faz)
{
    if (!mat)
        co_return;
    const Color hedef = faz <= 1 ? faz1 : faz3;
    const float carpan = faz <= 1 ? 1 : faz3Karartma;
    // Taken from the starting colour, not the current one, so repeated phases don't darken
    // further: 0.8 halves to 0.4 each time.
    const Color hedefBaz{bazRenk.r * carpan, bazRenk.g * carpan, bazRenk.b * carpan, bazRenk.a};
    const Color basBaz = bazRenkVar ? mat->color() : colors::white;
    if (koz) {
        koz->settings.rate = faz <= 1 ? 0 : kozHizi;
        if (faz > 1 && !koz->isPlaying())
            koz->play();
    }
    const Color parlak = hedef * parlama;
    mat->setEmission(parlak);
    co_await tween(gecisSure, [&](float x) {
        const float u = yumusak(x);
        mat->setEmission(lerp(parlak, hedef, u));
        if (bazRenkVar)
            mat->setColor(lerp(basBaz, hedefBaz, u));
    });
    mat->setEmission(hedef);
    if (bazRenkVar)
        mat->setColor(hedefBaz);
}

void RoninFazGorsel::VurusFlash()
{
    if (mat)
        start(FlashAkis());
}

Sequence RoninFazGorsel::FlashAkis()
{
    const Color onceki = mat->emission();
    mat->setEmission(flasRengi);
    // Real time, so slow motion doesn't stretch the flash.
    co_await realSeconds(flasSure);
    if (mat)
        mat->setEmission(onceki);
}
