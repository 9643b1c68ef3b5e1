/*
 * Shoots a fan of arrows at the nearest enemy, each flown by its own coroutine. onUpdate works out
 * aim, damage and pierce count and passes them to Ucus by value, so arrows in the air keep the
 * strength they were shot with. An arrow ends after its flight length or once it has struck its
 * full number of enemies.
 */
#include "endless/autoweapons/oto_ok.h"

#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/autoweapons/oto_kit.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/render/ribbon.h"

namespace {

constexpr float range = 11;
constexpr float fanStep = 7;
constexpr float speed = 34;
constexpr float flightLength = 30;
constexpr float hitRadius = 0.45f;

Ref<Object> makeArrow(Vec3 from, Vec3 direction)
{
    static const Shared<Material> okMat = Material::lit({0.75f, 0.95f, 1}, 2.6f);
    static const Shared<Material> okIzMat = OtoMat::Toplayici({0.62f, 0.88f, 1}, 1.6f);

    const Ref<Object> arrow = effectShape(OtoMesh2::Ok(), okMat,
                                          {.name = "OtoOk",
                                           .position = from,
                                           .rotation = lookRotation(direction),
                                           .scale = Vec3(0.95f)});
    const Ref<Trail> trail = arrow->add<Trail>();
    trail->setMaterial(okIzMat);
    trail->lifetime = 0.09f;
    trail->setWidth(0.11f, 0);
    return arrow;
}

}  // namespace

void OtoOk::onUpdate()
{
    // The level raises the rate, which divides the period: level 6 gives 1.55 / 1.8 = 0.86 s
    // before the fire rate.
    if (!oto::due(sonraki, 1.55f / ((1 + 0.16f * (seviye - 1)) * oto::fireRate())))
        return;
    const Ref<EnemyAI> target = SonsuzOtoSilah::EnYakinDusman(position(), range);
    if (!target)
        return;

    const Vec3 muzzle = position() + Vec3(0, 1.1f, 0);
    const Vec3 aim = normalized(target->position() + Vec3(0, 0.9f, 0) - muzzle);
    const int count = Adet(seviye);
    for (int i = 0; i < count; ++i) {
        // Centres the fan on the aim: 2 arrows turn by −3.5 and 3.5 degrees, 3 by −7, 0 and 7.
        const Quat turn = aroundAxis((i - 0.5f * (count - 1)) * fanStep, axis::up);
        start(Ucus(muzzle, turn * aim, oto::damage(5 * seviye + 11), Delme(seviye)));
    }
    SonsuzSes::OkAtis();
}

Sequence OtoOk::Ucus(Vec3 baslangic, Vec3 yon, int hasar, int delme)
{
    const Ref<Object> arrow = makeArrow(baslangic, yon);
    const ScopeGuard tidy([arrow] { destroy(arrow); });
    SonsuzVurusSeti vurulan;
    std::array<Ref<Collider>, 32> buffer;

    for (float gidilen = 0; gidilen < flightLength && vurulan.count() < delme;) {
        const Vec3 from = arrow->position();
        gidilen += speed * clocks::delta();
        arrow->setPosition(baslangic + yon * gidilen);
        // Sweeps the whole stretch flown this frame, about 0.57 at 60 frames a second, so a target
        // between the two positions is still met.
        for (const Ref<Collider>& collider : physics::overlapCapsule(
                 from, arrow->position(), hitRadius, buffer, layers::all, Triggers::Ignore)) {
            const Ref<HealthSystem> enemy = oto::livingEnemyOf(collider);
            // The count is tested before add, so enemies met past the limit in the same frame are
            // not struck; add refuses one already struck.
            if (enemy && vurulan.count() < delme && vurulan.add(enemy))
                oto::hit("ok", enemy, hasar);
        }
        co_await nextFrame();
    }
}
