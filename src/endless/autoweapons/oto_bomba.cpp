/*
 * Lobs a glowing ball at the thickest crowd within range and bursts it there. onUpdate looks for
 * the crowd only when a throw is due, and if there is none that turn passes without a ball. The
 * coroutine Firlat owns the ball and the marker on the ground during the flight, then calls
 * Patlat. The aim is fixed at the throw, so enemies can walk out from under it.
 */
#include "endless/autoweapons/oto_bomba.h"

#include "endless/arenas/kisa_omur.h"
#include "endless/arenas/oto_gorsel3.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/enemies/sonsuz_flas.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

constexpr float range = 10;
constexpr float throwSpeed = 11;
constexpr float sparkInterval = 0.045f;

void shedSpark(Vec3 ball)
{
    Random& dice = effects::dice();
    KisaOmur::Firlat(Shape::Cube, OtoGorsel3::Fitil(), ball + dice.insideSphere() * 0.16f,
                     dice.range(0.05f, 0.11f), 0.3f, {0, 0.7f, 0}, dice.rotation());
}

}  // namespace

void OtoBomba::onUpdate()
{
    // At level 6 and a fire rate of 1 this is 3.6 / 1.4, about 2.6 seconds.
    if (!oto::due(sonraki, 3.6f / ((1 + 0.08f * (seviye - 1)) * oto::fireRate())))
        return;
    if (const std::optional<Vec3> crowd = SonsuzOtoSilah::EnYogunNokta(position(), range))
        start(Firlat(*crowd));
}

Sequence OtoBomba::Firlat(Vec3 aim)
{
    static const Shared<Material> korMat = Material::lit({1, 0.45f, 0.1f}, 3);
    const Vec3 from = position() + Vec3(0, 1.6f, 0);
    const Vec3 to = aim + Vec3(0, 0.2f, 0);
    // The arc rises with the distance: a throw of 10 goes 3 high, while one of 2 is raised from
    // 0.6 to 1.2 so that it still looks lobbed.
    const float height = clamp(0.3f * distance(from, to), 1.2f, 4.5f);

    const Ref<Object> ball =
        effectShape(Shape::Sphere, korMat, {.name = "KorTopu", .scale = Vec3(0.44f)});
    const Ref<Object> telegraf =
        effectShape(OtoMesh::Halka(0.72f, 0.06f), OtoGorsel3::Telegraf(),
                    {.name = "KorTelegraf", .position = to + Vec3(0, 0.06f, 0)});
    // Removes both objects whether the flight runs to its end or the coroutine is destroyed on the
    // way. The references are captured by value, so the guard does not depend on other locals.
    const ScopeGuard tidy([=] {
        destroy(ball);
        destroy(telegraf);
    });

    // Lives in the coroutine, so each ball in the air counts its own sparks and the lambda's
    // reference holds from frame to frame.
    float kivilcimSayac = 0;
    // A throw of 5.5 takes half a second. The lower limit keeps a ball thrown at close range in
    // sight for a moment.
    co_await tween(clamp(distance(from, aim) / throwSpeed, 0.35f, 1.3f), [&](float t) {
        ball->setPosition(oto::arc(from, to, height, t));
        ball->rotateLocal(euler(Vec3(210, 150, 90) * clocks::delta()));
        // The marker grows from 1.045 to its full 1.9 as the ball comes down.
        oto::setRadius(*telegraf, 1.9f * (0.55f + 0.45f * t));
        telegraf->rotateLocal(euler(0, 90 * clocks::delta(), 0));
        if (oto::tick(kivilcimSayac, sparkInterval))
            shedSpark(ball->position());
    });
    Patlat(to);
}

void OtoBomba::Patlat(Vec3 point) const
{
    // At level 2 the radius is 5.44 times Alan, and the damage before oto::damage is 32.
    const float radius = (4.6f + 0.42f * seviye) * SonsuzStat::Alan();
    oto::strikeOnce("bomba", {.center = point, .radius = radius, .slots = 16},
                    oto::damage(7 * seviye + 18));
    SonsuzFlas::Patlama(point);
    SonsuzSes::Patlama();
}
