/*
 * Polls the lift each frame until it reports its fuse, then switches lamp and slot to the powered
 * look, once and for good.
 */
#include "campaign/chapter1_2/sigorta_kutusu.h"

#include "campaign/chapter1_2/elevator.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

struct Gorunus {
    Color isik;
    float siddet;
    Color govde;
    float parlama;
};

constexpr Gorunus Guclu{{0.3f, 1, 0.3f}, 2.5f, {0.2f, 0.9f, 0.3f, 1}, 1.2f};
constexpr Gorunus Guclsuz{{1, 0.15f, 0.1f}, 1.5f, {0.6f, 0.1f, 0.08f, 1}, 0.5f};

}  // namespace

void SigortaKutusu::onStart()
{
    // The slot gets a material of its own, so that recolouring it leaves other users of the shared
    // one alone.
    if (slotRenderer)
        slotMat = slotRenderer->ownMaterial();
    Guncelle(false);
}

void SigortaKutusu::onUpdate()
{
    if (guclendi || !asansor || !asansor->SigortaVar())
        return;
    guclendi = true;
    Guncelle(true);
}

void SigortaKutusu::Guncelle(bool guc)
{
    const Gorunus& g = guc ? Guclu : Guclsuz;
    if (gosterge) {
        gosterge->color = g.isik;
        gosterge->intensity = g.siddet;
    }
    if (slotMat) {
        slotMat->setColor(g.govde);
        // The glow is the body colour scaled: green 0.9 times 1.2 gives 1.08 when powered.
        slotMat->setEmission(g.govde * g.parlama);
    }
}
