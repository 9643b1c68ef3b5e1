/*
 * Fills an inner ring towards an outer one and, once it is full, hurts and freezes the enemies
 * around. onUpdate adds to the charge and draws it, and Patlat does the harm and starts a wave
 * that is only for show. Radius, charging time, damage and freeze delay are worked out from seviye
 * on each call, so a new level counts at once, even halfway through a charge.
 */
#include "endless/autoweapons/oto_buz.h"

#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/autoweapons/buz_donma_etkisi.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/core/sonsuz_denge.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

// Works on its own copies of centre and radius, so the wave stays where the burst was while the
// player walks on.
Sequence BuzDalgasi(Vec3 center, float radius)
{
    static const Shared<Material> patlamaMat = OtoMat::Toplayici({0.62f, 0.86f, 1}, 0);
    const Ref<Object> wave =
        effectShape(OtoMesh::Halka(0.72f, 0.07f), patlamaMat,
                    {.name = "BuzDalgasi", .position = center + Vec3(0, 0.1f, 0)});
    const ScopeGuard tidy([wave] { destroy(wave); });
    // For a radius of 3 the wave spreads from 0.2 to 3.45, a little past the enemies that were
    // hit.
    co_await tween(0.45f,
                   [&](float t) { oto::setRadius(*wave, lerp(0.2f, 1.15f * radius, t), 0.2f); });
}

}  // namespace

void OtoBuz::onUpdate()
{
    if (!oto::runIsLive())
        return;
    // The charge is a share, not a time: with 5 seconds to fill, each second adds 0.2. What has
    // been gained is kept when the charging time changes.
    dolum += clocks::delta() / DolumSuresi();
    const float pulse = std::sin(clocks::now() * lerp(1.4f, 7, dolum));
    // The inner ring ends at 0.96 of the radius, close to the outer one, just as the burst comes.
    oto::setRadius(*icHalka, lerp(0.15f, 0.96f * Yaricap(), dolum));
    oto::setRadius(*halka, Yaricap() * (1 + 0.02f * pulse));
    oto::layOnGround(*halka, 0.12f);
    oto::layOnGround(*icHalka, 0.11f);
    if (dolum >= 1) {
        dolum = 0;
        Patlat();
    }
}

float OtoBuz::Yaricap() const
{
    return (1.8f + 0.4f * seviye) * SonsuzStat::Alan();
}

float OtoBuz::DolumSuresi() const
{
    // There are two floors. From level 6 on the level's part stays at 3, and after the fire rate
    // has divided it the result is held at 2: a rate of 2 would give 1.5, but 2 is used.
    return std::max(std::max(5.4f - 0.4f * seviye, 3.0f) / oto::fireRate(), 2.0f);
}

int OtoBuz::PatlamaHasari() const
{
    return oto::damage(14 + 8 * seviye);
}

float OtoBuz::DonmaGecikmesi() const
{
    // Level 5 gives 0.95 seconds; from level 6 on the floor of 0.8 holds.
    return std::max(2.2f - 0.25f * seviye, 0.8f);
}

void OtoBuz::HalkaKur()
{
    // The scales given here last until the run is live, since onUpdate returns before its own
    // sizing until then.
    halka = effectShape(oto::bendable(OtoMesh::Halka(0.88f, 0.05f)),
                        OtoMat::Toplayici({0.3f, 0.62f, 0.85f}, 0),
                        {.name = "BuzHalka",
                         .parent = object(),
                         .position = {0, 0.06f, 0},
                         .scale = {Yaricap(), 1, Yaricap()}});
    icHalka = effectShape(oto::bendable(OtoMesh::Halka(0.8f, 0.03f)),
                          OtoMat::Toplayici({0.12f, 0.28f, 0.45f}, 0),
                          {.name = "BuzDolum",
                           .parent = object(),
                           .position = {0, 0.05f, 0},
                           .scale = {0.1f, 1, 0.1f}});
}

void OtoBuz::Patlat()
{
    const int damage = PatlamaHasari();
    const float freezeDelay = DonmaGecikmesi();
    // One area serves both the search and the wave, so what is shown starts from the same centre
    // and radius as the harm.
    const oto::Area area{.center = position(),
                         .radius = Yaricap(),
                         .slots = 48,
                         .cap = SonsuzDenge::AlanHedefTavani(seviye)};
    oto::forEachEnemy(area, [&](Ref<HealthSystem> enemy) {
        oto::hit("buz", enemy, damage);
        BuzDonmaEtkisi::Uygula(enemy->object(), freezeDelay, 4 + 0.5f * seviye);
    });
    start(BuzDalgasi(area.center, area.radius));
    SonsuzSes::BuzPatlama();
}
