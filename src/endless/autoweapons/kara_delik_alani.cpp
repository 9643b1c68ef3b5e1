/*
 * Drags enemies towards a centre, wears them down at fixed ticks and ends in one wider blast. The
 * public fields have to be filled in before onStart, which sizes the disc from yaricap just once,
 * while the core and the pull read it again each frame. Every update counts kalan down first, and
 * when it runs out the blast takes the place of that frame's pull and tick.
 */
#include "endless/autoweapons/kara_delik_alani.h"

#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/enemies/sonsuz_flas.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

constexpr float tickInterval = 0.4f;
/// Enemies this near the middle are not moved.
constexpr float stillRadius = 0.4f;
constexpr float blastReach = 1.25f;
constexpr int mostBlasted = 12;
/// Stands the flat ring up, 18 degrees short of upright, across the way that the opener looked.
/// It then swirls about its own axis.
const Quat discTilt = euler(72, 0, 0);
constexpr float swirlSpeed = 190;

}  // namespace

void KaraDelikAlani::onStart()
{
    static const Shared<Material> cekirdekMat = Material::lit({0.05f, 0.02f, 0.09f}, 0.15f);
    static const Shared<Material> diskMat = OtoMat::Toplayici({0.28f, 0.1f, 0.42f}, 0);
    cekirdek = effectShape(Shape::Sphere, cekirdekMat, {.parent = object()});
    disk = effectShape(OtoMesh::Halka(0.55f, 0.06f), diskMat,
                       {.name = "YutmaDiski", .parent = object(), .rotation = discTilt});
    oto::setRadius(*disk, 0.75f * yaricap);
}

void KaraDelikAlani::onUpdate()
{
    const float dt = clocks::delta();
    kalan -= dt;
    if (kalan <= 0) {
        Patla();
        return;
    }
    // The core throbs by 6 percent either way: with a radius of 4 its scale runs from 1.128 to
    // 1.272.
    cekirdek->setLocalScale((1 + 0.06f * std::sin(5 * clocks::now())) * 0.3f * yaricap);
    swirl = std::fmod(swirl + swirlSpeed * dt, 360.0f);
    disk->setLocalRotation(discTilt * euler(0, swirl, 0));

    // Asked once, ahead of the loop, so that all enemies visited in this frame get the same
    // answer.
    const bool ticks = oto::tick(tikSayac, tickInterval);
    oto::forEachEnemy({.center = position(), .radius = yaricap, .slots = 48},
                      [&](Ref<HealthSystem> enemy) {
                          const Vec3 inwards = flat(position() - enemy->position());
                          // Besides letting enemies rest in the middle, this keeps a zero vector
                          // out of normalized().
                          if (length(inwards) > stillRadius)
                              enemy->object()->move(normalized(inwards) * (cekim * dt));
                          if (ticks)
                              oto::hit("karadelik", enemy, tikHasar);
                      });
}

void KaraDelikAlani::Patla()
{
    // With a radius of 4 the blast reaches 5, so it can hit enemies that the pull never touched.
    oto::strike(
        "karadelik",
        {.center = position(), .radius = blastReach * yaricap, .slots = 48, .cap = mostBlasted},
        patlamaHasari);
    SonsuzFlas::Patlama(position());
    SonsuzSes::KaraDelikPatla();
    destroy(object());
}
