/*
 * Sets up a courtyard, the player and the samurai, then leaves the duel to one component that
 * carries it from approach to victory. That component waits for the player to come within range,
 * starts the fight, and from then on reacts to the boss's two events: ready for the finishing
 * blow, and dead. Meanwhile it eases the boss's health bar towards his real health after each
 * frame's updates.
 */
#include "content/scenes/duel_trial.h"

#include "campaign/chapter3/kilic_duellosu.h"
#include "campaign/chapter3/ronin_boss.h"
#include "content/bosses/samurai.h"
#include "content/kit/kit.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "shell/game_manager.h"

namespace {

// The player starts at the origin, 12 m away and so outside the trigger distance of 8: the duel
// begins after about 4 m of walking.
constexpr Vec3 bossBase{0, 0, 12};
constexpr float courtyardRadius = 14;

/// Starts the duel when the player comes near, offers the finishing blow when he kneels, and
/// completes the scene after his fall, as his arena in the temple will.
class DuelDenemesi : public Component {
public:
    SamuraiDuel duel;
    float tetikMesafesi = 8;

private:
    void onUpdate() override
    {
        // Looked up again each frame until an object with the tag exists, then kept.
        if (!player)
            player = findByTag("Player");
        if (basladi || !player || !duel.boss)
            return;
        if (flatDistance(player->position(), duel.boss->position()) <= tetikMesafesi) {
            // Set before the coroutine starts, so that later frames in range do not start the duel
            // again. Nothing clears it: one duel for each component.
            basladi = true;
            start(Baslat());
        }
    }

    void onLateUpdate() override
    {
        const Ref<HealthSystem> can = duel.boss ? duel.boss->get<HealthSystem>() : nullptr;
        // The bar stays untouched until the duel has begun, and a maximum of zero never reaches
        // the division below.
        if (!basladi || !can || !duel.bossBarFill || can->maxHealth <= 0)
            return;
        const float hedef = clamp01(float(can->currentHealth) / float(can->maxHealth));
        const float dt = clocks::delta();
        // Two steps: the lerp closes a share of the gap, and the constant speed after it makes the
        // bar arrive instead of creeping closer for ever. At 60 frames a second a gap of 0.3
        // shrinks by a sixth to 0.25, then by 0.015 to 0.235. The clamp keeps a frame longer than
        // 0.1 s from overshooting.
        const float yaklasan = lerp(duel.bossBarFill->fillAmount, hedef, clamp01(dt * 10));
        duel.bossBarFill->fillAmount = moveTowards(yaklasan, hedef, dt * 0.9f);
    }

    Sequence Baslat()
    {
        if (duel.duello)
            duel.duello->DuelloBaslat(duel.boss);
        co_await seconds(0.9f);
        if (duel.bossBarKok)
            duel.bossBarKok->setActive(true);
        // Both handlers are in place before the fight starts, so that neither event can be missed.
        duel.boss->OnFinisherHazir.subscribe(this, [this] { FinisherHazir(); });
        duel.boss->OnOldu.subscribe(this, [this] { start(Bitis()); });
        duel.boss->DovusBaslat();
    }

    void FinisherHazir()
    {
        const Ref<Button> buton =
            duel.finisherButonu ? duel.finisherButonu->get<Button>() : Ref<Button>();
        // Without a button there is nothing to press, so the blow lands at once and the duel can
        // still end.
        if (!buton) {
            duel.boss->FinisherUygula();
            return;
        }
        duel.finisherButonu->setActive(true);
        // The event may come more than once; without clearing, the handlers would pile up and one
        // press would strike several times. This drops listeners added elsewhere as well.
        buton->clicked.clear();
        buton->clicked.subscribe(this, [this] {
            duel.finisherButonu->setActive(false);
            duel.boss->FinisherUygula();
        });
    }

    Sequence Bitis()
    {
        if (duel.bossBarKok)
            duel.bossBarKok->setActive(false);
        if (GameManager::Instance)
            GameManager::Instance->OnEnemyKilled();
        // The kill is reported at once; the pause holds back only the end of the duel and the
        // victory.
        co_await realSeconds(2.5f);
        if (duel.duello)
            duel.duello->DuelloBitir();
        if (GameManager::Instance)
            GameManager::Instance->BossZaferi(0.5f);
    }

    Ref<Object> player;
    bool basladi = false;
};

void addCourtyard()
{
    using namespace kit;
    const Shared<Material> stone = resources::load<Material>("Seviye/KanTasi");
    const Ref<Object> floor = createModel(
        lathe({{courtyardRadius, -0.5f}, {courtyardRadius, 0}, {0, 0}}, 32).mesh("Avlu", 3), "Avlu",
        {}, stone);
    floor->setPosition(bossBase);
    floor->isStatic = true;
    const Ref<BoxCollider> ground = floor->add<BoxCollider>();
    // A square of 2 * 14 + 30 = 58 m, far wider than the round paving, so that stepping off its
    // edge is no fall. One metre thick and centred at -0.5, its top is level with the paving.
    ground->setSize({2 * courtyardRadius + 30, 1, 2 * courtyardRadius + 30});
    ground->setCenter({0, -0.5f, 0});
    const Ref<Object> plain =
        createShape(Shape::Plane, "Ova", {}, resources::load<Material>("Seviye/Kul"));
    // 3 cm below the paving, so that the two surfaces do not flicker through each other.
    plain->setPosition(bossBase + Vec3(0, -0.03f, 0));
    plain->setLocalScale({8, 1, 8});
    plain->isStatic = true;
    // Braziers round the edge, so that the duel is lit from all sides.
    for (int i = 0; i < 6; ++i) {
        // Sixty degrees apart. The half radian turns the ring: without it the lamp at i = 3 would
        // hang at x = 0, z = 12 - 13 = -1, right behind the player's start.
        const float a = float(i) * tau / 6 + 0.5f;
        const Ref<Object> lamp = Object::create("AvluIsigi");
        lamp->setPosition(bossBase + Vec3(std::sin(a), 0, std::cos(a)) * (courtyardRadius - 1) +
                          Vec3(0, 2.6f, 0));
        addPointLight(lamp, {1, 0.55f, 0.25f}, 2.2f, 12);
    }
}

}  // namespace

void buildDuelTrial()
{
    level::applyAtmosphere({.sky = "Gok/Kizil",
                            .fog = {0.2f, 0.1f, 0.09f},
                            .fogDensity = 0.015f,
                            .ambientSky = {0.46f, 0.36f, 0.38f},
                            .ambientEquator = {0.32f, 0.24f, 0.22f},
                            .ambientGround = {0.14f, 0.1f, 0.08f},
                            .sun = {1, 0.74f, 0.56f},
                            .sunIntensity = 0.9f,
                            .sunAngles = {38, -30, 0}});
    addCourtyard();
    addPlayable({.start = {0, 0.05f, 0},
                 .music = "Muzik/Level1",
                 .hud = {.mapMin = {-20, -10}, .mapSize = 40}});
    // Turned by 180 degrees, he looks down -z towards the player.
    const SamuraiDuel duel = addSamuraiDuel(bossBase, 180);
    Object::create("DuelDenemesi")->add<DuelDenemesi>()->duel = duel;
    Object::create("Navigasyon")->add<NavSurface>();
}
