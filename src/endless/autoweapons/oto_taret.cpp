/*
 * Floats a turret beside the player and shoots at the enemy with the most health in range. Each
 * frame eases the body to its place and turns it to the last target; once the cooldown has run
 * out, a shot deals its damage at once. Beam, flash and recoil are for show: a shot sets their
 * timers and later frames run them down.
 */
#include "endless/autoweapons/oto_taret.h"

#include "endless/arenas/kisa_omur.h"
#include "endless/arenas/oto_gorsel3.h"
#include "endless/autoweapons/oto_kit.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/render/ribbon.h"
#include "platform/scene/resources.h"

namespace {

/// The share of the target's maximum health that each shot takes on top.
constexpr float healthShare = 0.0035f;
constexpr Vec3 chest{0, 1.1f, 0};

}  // namespace

void OtoTaret::onStart()
{
    const Ref<Object> model = resources::loadTemplate("SonsuzModel/Taret_Model");
    govde = model ? clone(model)
                  : effectShape(Shape::Sphere, Material::lit({0.3f, 0.9f, 1}, 2.2f),
                                {.scale = Vec3(0.34f)});
    govde->name = "OtoTaret";
    govde->setPosition(position() + Vec3(0, 2, 0));

    iz = govde->add<Line>();
    iz->setMaterial(Material::lit({0.5f, 0.95f, 1}, 3));
    iz->setWidth(0.06f, 0.02f);
    iz->setEnabled(false);

    namluAlev = effectShape(Shape::Sphere, OtoGorsel3::Fitil(), {.scale = Vec3(0.26f)});
    namluAlev->setActive(false);
}

void OtoTaret::onUpdate()
{
    if (!govde)
        return;
    Hover();
    izKapat -= clocks::delta();
    alevKapat -= clocks::delta();
    // With no enemy in range the shot time stays in the past, so the search repeats each frame and
    // the first enemy to come in is shot at once. The hide timers are counted down before this, so
    // a new beam keeps its full 0.07 seconds.
    if (clocks::now() >= sonrakiAtis)
        Shoot();
    iz->setEnabled(izKapat > 0);
    namluAlev->setActive(alevKapat > 0);
}

void OtoTaret::onDestroy()
{
    destroy(govde);
    destroy(namluAlev);
}

void OtoTaret::Hover()
{
    const float dt = clocks::delta();
    const float height = 2 + 0.08f * std::sin(2.2f * clocks::now());
    tepme = moveTowards(tepme, 0, 5.5f * dt);
    const Vec3 rest = position() + object()->right() * 0.55f + axis::up * height;
    // Recoil shifts the goal, not the body: at 1 the goal lies 0.3 further back, and 1 / 5.5 =
    // 0.18 seconds later it has returned.
    govde->setPosition(lerp(govde->position(), rest - govde->forward() * (tepme * 0.3f), 8 * dt));

    if (!izlenen)
        return;
    const Vec3 toAim = izlenen->position() + chest - govde->position();
    if (lengthSquared(toAim) > 0.01f)
        govde->setRotation(slerp(govde->rotation(), lookRotation(toAim), 9 * dt));
}

void OtoTaret::Shoot()
{
    const Ref<EnemyAI> target = SonsuzOtoSilah::EnKalinDusman(position(), 9 + 0.6f * seviye);
    izlenen = target ? target->object() : nullptr;
    if (!target)
        return;
    // Level 1 waits 1.1 seconds and level 5 waits 1.1 / 1.72 = 0.64, before the fire rate.
    sonrakiAtis = clocks::now() + 1.1f / ((1 + 0.18f * (seviye - 1)) * oto::fireRate());

    const Vec3 aim = target->position() + chest;
    const Ref<HealthSystem> health = target->get<HealthSystem>();
    // The health share is added outside oto::damage, so it is not scaled there: 2000 maximum
    // health adds 7.
    oto::hit("taret", health,
             oto::damage(14 * seviye + 20) + roundToInt(healthShare * health->maxHealth));
    SonsuzSes::Taret();
    ShowShot(aim);
}

void OtoTaret::ShowShot(Vec3 aim)
{
    // Hover turns gradually and may lag behind, so the body snaps to the aim before the beam and
    // flash are placed along its forward axis.
    govde->lookAt(aim);
    iz->points = {govde->position() + govde->forward() * 0.4f, aim};
    namluAlev->setPosition(govde->position() + govde->forward() * 0.45f);
    izKapat = 0.07f;
    alevKapat = 0.09f;
    tepme = 1;

    Random& dice = effects::dice();
    for (int i = 0; i < 2; ++i) {
        KisaOmur::Firlat(Shape::Cube, OtoGorsel3::Fitil(), aim, dice.range(0.05f, 0.1f), 0.28f,
                         dice.onSphere() * dice.range(2, 4));
    }
}
