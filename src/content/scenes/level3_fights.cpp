// Who waits where, what is left for the player after each fight, and the way through.
//
// The fights grow: a patrol in the lane past the village's gate; the square, where samurai stand
// round the well and a cursed one leads the second wave; the lane's northern end among the
// bamboo; and the ambush that the cursed seal wakes at the shrine. Then the checkpoint, the torii
// corridor that stills everything, the temple gate and Zefran in his courtyard.

#include "campaign/chapter3/boss_arena_l3.h"
#include "campaign/chapter3/kilic_duellosu.h"
#include "campaign/chapter3/lanet_muhru.h"
#include "campaign/chapter3/muhur_gerisi.h"
#include "campaign/chapter3/ronin_boss.h"
#include "campaign/chapter3/tapinak_kapisi.h"
#include "campaign/story/kontrol_noktasi_gerisi.h"
#include "content/bosses/samurai.h"
#include "content/levels/level_kit.h"
#include "content/levels/temple.h"
#include "content/scenes/level3.h"
#include "content/weapons/katana.h"
#include "platform/audio/audio_clip.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"

using namespace level;
using namespace koy;

namespace {

/// The village's samurai, and the cursed ones among them.
constexpr std::string_view samurai = "Creatures/Samuray";
constexpr std::string_view cursed = "Creatures/LanetliSamuray";

Vec3 at(float x, float z)
{
    return {x, 0, z};
}

void villageGate(LevelKit& kit)
{
    Encounter patrol = kit.encounter("Koy_Girisi", at(0, 22), 10);
    patrol.enemy(samurai, at(-3, 24), 180)
        .enemy(samurai, at(3.5f, 21), 200)
        .enemy(samurai, at(0.5f, 28), 170)
        .drops(Supply::Slug);
    kit.supply(Supply::Health, at(-6, 30));
    kit.supply(Supply::Slug, at(6, 15.5f));
    kit.weapon("Grave Bore", at(-3, 8));
    kit.supply(Supply::Bore, at(-3.5f, 9.5f));
    kit.walk(at(0, 8));
    kit.fight(at(0, 18), patrol.cleared());
}

/// Behind the west row, between its houses and the next: the secret, with armour and health.
void alley(LevelKit& kit)
{
    kit.secret(at(-16.5f, 22));
    kit.supply(Supply::Armor, at(-16.5f, 24.5f));
    kit.supply(Supply::Health, at(-16.5f, 19.5f));
}

void square(LevelKit& kit)
{
    Encounter square = kit.encounter("Koy_Meydani", at(0, 55), 12);
    square.enemy(samurai, at(-6, 52), 150)
        .enemy(samurai, at(6, 52), 210)
        .enemy(samurai, at(-3, 60), 170)
        .enemy(samurai, at(4, 61), 190)
        .drops(Supply::Health)
        .enemy(cursed, at(0, 63), 180)
        .wave()
        .enemy(cursed, at(-9, 64), 150)
        .enemy(samurai, at(9, 46), 240)
        .enemy(samurai, at(10, 63), 200)
        .drops(Supply::Slug)
        .enemy(samurai, at(-10, 47), 120);
    kit.weapon("Ash Repeater", at(-12.5f, 50));
    kit.supply(Supply::Cell, at(-12.5f, 52));
    kit.supply(Supply::Health, at(12.5f, 56));
    kit.supply(Supply::Armor, at(-12.5f, 60));
    kit.supply(Supply::Slug, at(8, 58));
    kit.walk(at(0, 40));
    kit.fight(at(0, 48), square.cleared());
    kit.walk(at(0, 66));
}

void bambooLane(LevelKit& kit)
{
    Encounter lane = kit.encounter("Bambu_Yolu", at(0, 84), 9);
    lane.enemy(samurai, at(-4, 86), 170)
        .enemy(cursed, at(4, 88), 190)
        .enemy(samurai, at(0, 92), 180)
        .wave()
        .enemy(samurai, at(-3, 98), 170)
        .enemy(samurai, at(3, 99), 190);
    kit.supply(Supply::Health, at(-6, 80));
    kit.supply(Supply::Slug, at(6, 93));
    kit.walk(at(0, 72));
    kit.fight(at(0, 82), lane.cleared());
}

/// The seal on its plinth in the shrine: taking it opens the temple gate and wakes the ambush
/// hidden behind the shrine's lanterns.
Ref<LanetMuhru> shrine(LevelKit& kit, const Ref<TapinakKapisi>& gate)
{
    Encounter ambush = kit.encounter("Muhur_Pusu", at(0, 107), 0);
    ambush.ambush()
        .enemy(samurai, at(-8.5f, 104), 90)
        .enemy(cursed, at(8.5f, 105), 270)
        .enemy(samurai, at(-7, 112.5f), 140)
        .enemy(samurai, at(7, 112.5f), 220);
    const Ref<LanetMuhru> seal = cursedSeal(kit, {0, 0.05f, 106}, gate, ambush.ambushers());
    kit.supply(Supply::Health, at(-4, 101.5f));
    kit.supply(Supply::Armor, at(4, 101.5f));
    kit.supply(Supply::Cell, at(-9, 108));
    kit.walk(at(0, 100));
    // Up to the plinth, within the seal's reach.
    kit.walk(at(0, 103.6f));
    kit.fight(at(0, 104), ambush.ambushCleared());
    return seal;
}

/// The intro's figure reaches for the katana in the ground: from when the arena stands the blade
/// up before him, his right arm swings towards it over 0.45 s, holds there while it flies to his
/// hand, and comes back up with it once it is his. His walking figure has no clip of its own for
/// the pull that the arena asks his animator for.
class KatanaCekisi : public Component {
public:
    Ref<Object> omuz;
    Ref<Object> el;
    Ref<Object> katana;

private:
    static constexpr float uzanma = 0.45f;
    static constexpr float kalkis = 0.6f;

    void onLateUpdate() override
    {
        if (!omuz || !el || !katana)
            return;
        // Stood up out of the ground, the blade is ready to be taken.
        if (acilis < 0 && katana->position().y > dikili)
            acilis = clocks::now();
        if (acilis < 0)
            return;
        const float t = clocks::now() - acilis;
        const bool elinde = katana->parent() == el;
        if (elinde && tutus < 0)
            tutus = t;
        const float agirlik =
            elinde ? 1 - ease::smooth((t - tutus) / kalkis) : ease::smooth(t / uzanma);
        if (agirlik <= 0)
            return;
        // The grip lies about the blade's middle, a little up from the ground.
        const Vec3 hedef = elinde ? el->position() : katana->position();
        const Vec3 kol = el->position() - omuz->position();
        const Quat donus = rotationBetween(kol, hedef - omuz->position());
        omuz->rotateWorld(slerp(Quat(), donus, agirlik));
    }

    static constexpr float dikili = 0.4f;

    float acilis = -1;
    float tutus = -1;
};

/// What the duel needs beside the samurai: the intro's figure of the player with the katana that
/// he pulls from the ground, both hidden, and the barrier that keeps enemies out of the gateway.
void introProps()
{
    const Ref<Object> figure = clone(resources::loadTemplate("Creatures/Kahraman"));
    figure->name = "SinematikKarakter";
    figure->setActive(false);
    const Ref<Object> katana = weapons::buildKatana("YerKatana", {});
    katana->setActive(false);
    figure->add<KatanaCekisi>([&](KatanaCekisi& it) {
        it.omuz = figure->findInTree("UpperArm.R");
        it.el = figure->findInTree("Hand.R");
        it.katana = katana;
    });
    const Ref<Object> barrier = Object::create("L3ArenaDusmanBariyeri");
    barrier->setPosition(gateBase + Vec3{0, 1.7f, 0});
    barrier->add<NavObstacle>([](NavObstacle& it) { it.size = {6, 3.4f, 1.6f}; });
    barrier->setActive(false);
}

Ref<BossArenaL3> arena(const Ref<TapinakKapisi>& gate)
{
    const SamuraiDuel duel = addSamuraiDuel(arenaCentre, 180);
    // Wholly inside the gate, across the courtyard's whole width, and far enough in that the duel
    // begins with room behind the player: with his back to the shut gate he could not give ground.
    const Ref<Object> volume = Object::create("BossArenaL3");
    volume->setPosition({0, 1.5f, 156.5f});
    volume->add<BoxCollider>()->setSize({34, 3, 3});
    return volume->add<BossArenaL3>([&](BossArenaL3& it) {
        it.boss = duel.boss;
        it.girisKapisi = gate;
        it.duello = duel.duello;
        it.bossBarKok = duel.bossBarKok;
        it.bossBarFill = duel.bossBarFill;
        it.finisherButonu = duel.finisherButonu;
        it.bossMuzigi = resources::load<AudioClip>("Muzik/Boss");
    });
}

}  // namespace

namespace koy {

void buildFights(LevelKit& kit)
{
    const Ref<TapinakKapisi> gate = templeGate(kit, gateBase, 0, 17.5f);
    for (int i = 0; i < 4; ++i) {
        const float a = glm::radians(45.0f + 90.0f * float(i));
        breakablePillar(arenaCentre + Vec3{std::sin(a), 0, std::cos(a)} * 10.0f -
                        Vec3{0, 0.12f, 0});
    }

    villageGate(kit);
    alley(kit);
    square(kit);
    bambooLane(kit);
    const Ref<LanetMuhru> seal = shrine(kit, gate);

    // Past the seal and its ambush, before the corridor: a start here finds the gate open.
    const Ref<Object> checkpoint = kit.checkpoint({0, 0.05f, 114.5f}, {6, 3, 3});
    checkpoint->add<MuhurGerisi>([&](MuhurGerisi& it) {
        it.gerisi = checkpoint->get<KontrolNoktasiGerisi>();
        it.muhur = seal;
        it.kapi = gate;
    });
    kit.supply(Supply::Health, at(-2, 115));
    kit.supply(Supply::Slug, at(2, 115));

    // Every fight lies behind it: the corridor stills what is left of the village for good.
    toriiCorridor(kit, corridorStart, corridorEnd, 7);
    kit.walk(at(0, 114.5f));
    kit.walk(at(0, 130));
    kit.walk(at(0, 147));

    introProps();
    const Ref<BossArenaL3> duel = arena(gate);
    const Ref<HealthSystem> life = duel->boss ? duel->boss->get<HealthSystem>() : nullptr;
    kit.walk(at(0, 158));
    kit.fight(at(0, 160), [life] { return !life || life->IsDead(); });
}

}  // namespace koy
