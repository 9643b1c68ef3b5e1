#include "enemies/asit_tukuren.h"

#include "enemies/asit_havuzu.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/effect_shape.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "player/health_system.h"

namespace {

constexpr Vec3 mouthOffset{0, 1.5f, 0};
constexpr Vec3 chestOffset{0, 0.9f, 0};
constexpr float greatestRise = 3;
constexpr float flightSpeed = 14;
constexpr float arcHeight = 1.8f;
constexpr float splashRadius = 1.7f;
constexpr int splashDroplets = 6;
constexpr float puddleRadius = 0.95f;
constexpr int puddleDamage = 4;
constexpr float puddleLife = 3.5f;
/// A droplet nearer the eye than this is not drawn: a ball at the lens would hide the view.
constexpr float clearOfEye = 1;

/// Droplets keep out of the player's eyes.
class GozdenUzak : public Component {
    void onLateUpdate() override
    {
        const Ref<Camera> camera = Camera::main();
        if (const Ref<Renderer> drawn = get<Renderer>(); drawn && camera)
            drawn->setEnabled(distance(position(), camera->position()) > clearOfEye);
    }
};

const Shared<Material>& asitMat()
{
    static const Shared<Material> material = [] {
        const Shared<Material> made = Material::lit({0.35f, 0.9f, 0.2f});
        made->setEmission({0.42f, 1.4f, 0.21f});
        return made;
    }();
    return material;
}

Ref<Object> createDroplet(Vec3 position, float size, float lifetime)
{
    const Ref<Object> droplet =
        effectShape(Shape::Sphere, asitMat(),
                    {.position = position, .scale = Vec3(size), .lifetime = lifetime});
    droplet->add<GozdenUzak>();
    return droplet;
}

/// Splash: a droplet that falls freely.
class Sicra : public Component {
public:
    Vec3 hiz{0};

private:
    void onUpdate() override
    {
        hiz += physics::gravity * clocks::delta();
        object()->move(hiz * clocks::delta());
    }
};

/// The drop in flight. It flies itself, so that it lands even when its spitter is gone.
class AsitDamlasi : public Component {
public:
    Ref<HealthSystem> playerHp;
    int direktHasar = 0;

    Sequence Tukur(Vec3 bas, Vec3 hedef)
    {
        const float sure = clamp(distance(bas, hedef) / flightSpeed, 0.35f, 0.9f);
        co_await tween(sure, [&](float t) {
            FlyTo(lerp(bas, hedef, t) + axis::up * (arcHeight * std::sin(pi * t)));
        });
        // The drop bursts where it lands, but its droplets leap from the ground below it: a drop
        // that lands on the player splashes round his feet, not up into his face.
        const Vec3 ground = GroundBelow();
        Splash(ground);
        if (playerHp && distance(position(), playerHp->position() + chestOffset) < splashRadius)
            playerHp->TakeDamage(direktHasar);
        LeavePuddle(ground);
        destroy(object());
    }

private:
    void FlyTo(Vec3 point)
    {
        const Vec3 step = point - position();
        object()->setPosition(point);
        object()->setLocalScale({0.28f, 0.28f, 0.5f + 0.05f * std::sin(30 * clocks::now())});
        if (length(step) <= 0.01f)
            return;
        object()->setRotation(lookRotation(step));
        if (rng().chance(0.5f))
            createDroplet(point - step * 0.5f, rng().range(0.08f, 0.16f), 0.4f);
    }

    void Splash(Vec3 ground) const
    {
        for (int i = 0; i < splashDroplets; ++i) {
            const Ref<Object> droplet =
                createDroplet(ground + Vec3(0, 0.2f, 0), rng().range(0.1f, 0.2f), 0.5f);
            droplet->add<Sicra>()->hiz = {rng().range(-2.5f, 2.5f), rng().range(2, 4),
                                          rng().range(-2.5f, 2.5f)};
        }
    }

    /// The floor under the landing, or the landing itself where no floor is near.
    Vec3 GroundBelow() const
    {
        // The ray passes through bodies, or the puddle would lie on the player's head.
        constexpr LayerMask floors =
            layers::allBut(layers::ignoreRays, layers::player, layers::enemy);
        const auto ground =
            physics::raycast(position() + axis::up, axis::down, 5, floors, Triggers::Ignore);
        return ground ? ground->point : position();
    }

    void LeavePuddle(Vec3 ground) const
    {
        const Ref<Object> puddle = effectShape(Shape::Cylinder, asitMat(),
                                               {.name = "AsitHavuzu",
                                                .position = ground + Vec3(0, 0.03f, 0),
                                                .scale = Vec3(1.5f, 0.03f, 1.5f)});
        puddle->add<AsitHavuzu>()->Init(playerHp, puddleRadius, puddleDamage, puddleLife);
    }
};

}  // namespace

void AsitTukuren::onStart()
{
    ai = get<EnemyAI>();
    player = findByTag("Player");
    sonZaman = clocks::now() + rng().range(0, 2);
}

void AsitTukuren::onUpdate()
{
    if (!player || !ai || !ai->isEnabled() || clocks::now() - sonZaman < cooldown)
        return;
    const Vec3 toPlayer = player->position() - position();
    const float range = length(toPlayer);
    if (range < minMenzil || range > maxMenzil || std::abs(toPlayer.y) > greatestRise)
        return;

    const Vec3 mouth = position() + mouthOffset;
    const Vec3 target = player->position() + chestOffset;
    const auto hit =
        physics::raycast(mouth, target - mouth, range + 1, layers::defaultRays, Triggers::Ignore);
    if (hit && !hit->object()->isWithin(player))
        return;

    sonZaman = clocks::now();
    const Ref<AsitDamlasi> damla =
        effectShape(Shape::Sphere, asitMat(), {.position = mouth})->add<AsitDamlasi>();
    damla->playerHp = player->get<HealthSystem>();
    damla->direktHasar = direktHasar;
    damla->start(damla->Tukur(mouth, target));
}
