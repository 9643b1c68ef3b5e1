/*
 * Holds the model at a hover point above its rest position and leans it by its root's speed,
 * measured from the distance the root covers between late updates. One eased fraction a frame
 * drives both height and lean.
 */
#include "endless/enemies/sonsuz_hayalet_suzulme.h"

#include "enemies/enemy_ai.h"

namespace {

constexpr float shortestFrame = 1e-5f;
constexpr float swayRate = 0.6f;  ///< As a share of the bob's.

}  // namespace

void SonsuzHayaletSuzulme::onCreate()
{
    baslangic = object()->localPosition();
    faz = rng().range(0, tau);
    const Ref<EnemyAI> brain = object()->getInParents<EnemyAI>();
    kok = brain ? brain->object() : object()->parent();
    if (kok)
        oncekiKokPoz = kok->position();
}

void SonsuzHayaletSuzulme::HavuzSifirla()
{
    egim = 0;
    faz = rng().range(0, tau);
    // The root is read again only at the next late update, so the jump to a new place is not
    // measured as speed.
    kokPozTazele = true;
}

void SonsuzHayaletSuzulme::onLateUpdate()
{
    if (std::exchange(kokPozTazele, false) && kok)
        oncekiKokPoz = kok->position();
    const float dt = clocks::delta();
    if (dt < shortestFrame)
        return;

    // Exponential easing keeps the pace independent of frame rate: 6 at 1/60 s closes about 0.095
    // of the gap.
    const float follow = 1 - std::exp(-yumusatma * dt);
    const float bob = clocks::now() * salinimHiz + faz;
    if (kok) {
        const float speed = length(flat(kok->position() - oncekiKokPoz)) / dt;
        oncekiKokPoz = kok->position();
        egim = lerp(egim, yatmaAcisi * clamp01(speed / std::max(tamYatmaHizi, 0.1f)), follow);
    }
    const Vec3 hover = baslangic + axis::up * (yukseklik + std::sin(bob) * salinimGenlik);
    object()->setLocalPose(lerp(object()->localPosition(), hover, follow),
                           euler(egim, 0, std::sin(swayRate * bob) * yalpaAcisi));
}
