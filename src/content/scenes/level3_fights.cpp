// Who waits where, what is left for the player after each fight, and the way through.
//
// The fights grow: a patrol in the lane past the village's gate and a second one further up; the
// square, where samurai stand round the well and cursed ones lead the later waves; the lane's
// northern end under the precinct wall; the street west to the sword school; the school's yard,
// where its pupils come out of the hall wave after wave; the bamboo lane back east, where they
// wait among the clumps; and the ambush that the cursed seal wakes at the shrine. Then the
// checkpoint, the torii corridor that stills everything, the temple gate and Zefran in his
// courtyard.

#include "campaign/chapter3/boss_arena_l3.h"
#include "campaign/chapter3/kapi_ardi.h"
#include "campaign/chapter3/kilic_duellosu.h"
#include "campaign/chapter3/lanet_muhru.h"
#include "campaign/chapter3/muhur_gerisi.h"
#include "campaign/chapter3/ronin_boss.h"
#include "campaign/chapter3/tapinak_kapisi.h"
#include "campaign/chapter3/torii_koridoru.h"
#include "campaign/story/kontrol_noktasi_gerisi.h"
#include "content/bosses/samurai.h"
#include "content/levels/level_kit.h"
#include "content/levels/temple.h"
#include "content/scenes/level3.h"
#include "content/weapons/katana.h"
#include "feedback/sound/muzik_hazirlayici.h"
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

void villageGate(LevelKit& kit)
{
    Encounter patrol = kit.encounter("Koy_Girisi", onGround(0, 22), 10);
    patrol.enemy(samurai, onGround(-3, 24), 180)
        .enemy(samurai, onGround(3.5f, 21), 200)
        .enemy(samurai, onGround(0.5f, 28), 170)
        .drops(Supply::Slug);
    kit.supply(Supply::Health, onGround(-6, 30));
    kit.supply(Supply::Slug, onGround(6, 15.5f));
    kit.weapon("Grave Bore", onGround(-3, 8));
    kit.supply(Supply::Bore, onGround(-3.5f, 9.5f));
    kit.walk(onGround(0, 8));
    kit.fight(onGround(0, 18), patrol.cleared());

    // The second patrol, coming down the lane from the square.
    Encounter lane = kit.encounter("Koy_Sokagi", onGround(0, 38), 10);
    lane.enemy(samurai, onGround(-2.5f, 40), 180)
        .enemy(cursed, onGround(2, 42), 190)
        .enemy(samurai, onGround(4.5f, 37), 200);
    kit.supply(Supply::Health, onGround(5.6f, 31));
    kit.walk(onGround(0, 30));
    kit.fight(onGround(0, 36), lane.cleared());
}

/// Behind the west row, between its houses and the next: the secret, with armour and health.
void alley(LevelKit& kit)
{
    kit.secret(onGround(-16.5f, 22));
    kit.supply(Supply::Armor, onGround(-16.5f, 24.5f));
    kit.supply(Supply::Health, onGround(-16.5f, 19.5f));
}

void square(LevelKit& kit)
{
    Encounter square = kit.encounter("Koy_Meydani", onGround(0, 55), 12);
    square.enemy(samurai, onGround(-6, 52), 150)
        .enemy(samurai, onGround(6, 52), 210)
        .enemy(samurai, onGround(-3, 60), 170)
        .enemy(samurai, onGround(4, 61), 190)
        .drops(Supply::Health)
        .enemy(cursed, onGround(0, 63), 180)
        .wave()
        .enemy(cursed, onGround(-9, 64), 150)
        .enemy(samurai, onGround(9, 46), 240)
        .enemy(samurai, onGround(10, 63), 200)
        .drops(Supply::Slug)
        .enemy(samurai, onGround(-10, 47), 120)
        // The last wave comes in down the street from the storehouses.
        .wave()
        .enemy(cursed, onGround(20, 56.5f), 270)
        .enemy(samurai, onGround(23, 55.5f), 270)
        .enemy(samurai, onGround(24, 57.8f), 260)
        .drops(Supply::Health)
        .enemy(cursed, onGround(27, 56.5f), 270);
    kit.weapon("Ash Repeater", onGround(-12.5f, 50));
    kit.supply(Supply::Cell, onGround(-12.5f, 52));
    kit.supply(Supply::Health, onGround(12.5f, 56));
    kit.supply(Supply::Armor, onGround(-12.5f, 60));
    kit.supply(Supply::Slug, onGround(8, 58));
    kit.walk(onGround(0, 40));
    kit.fight(onGround(0, 48), square.cleared());
}

/// The street east to the storehouses, and their yard: a patrol in the street, the yard between
/// the rows where the stores' guards come out wave after wave, the back yard behind the stores, a
/// fenced corner of rice sacks with supplies, and a patrol in the lane back west.
void storehouses(LevelKit& kit)
{
    Encounter street = kit.encounter("Dogu_Yolu", onGround(30, 56.5f), 9);
    street.enemy(samurai, onGround(31, 55), 270)
        .enemy(samurai, onGround(33, 58), 260)
        .enemy(cursed, onGround(36, 56.5f), 270);
    kit.walk(onGround(14, 56.5f));
    kit.fight(onGround(24, 56.5f), street.cleared());

    Encounter yard = kit.encounter("Ambar_Avlusu", onGround(58, 56), 13);
    yard.enemy(samurai, onGround(52, 52), 270)
        .enemy(samurai, onGround(56, 59), 260)
        .enemy(samurai, onGround(61, 53), 280)
        .enemy(cursed, onGround(66, 56), 270)
        .wave()
        .enemy(samurai, onGround(56, 50), 300)
        .enemy(samurai, onGround(68, 50), 270)
        .enemy(samurai, onGround(60, 62), 240)
        .drops(Supply::Health)
        .enemy(cursed, onGround(72, 58), 270)
        .wave()
        .enemy(cursed, onGround(56.5f, 63), 200)
        .enemy(samurai, onGround(68, 62.5f), 240)
        .drops(Supply::Slug)
        .enemy(samurai, onGround(76, 56), 270)
        // The stores' masters, last.
        .wave()
        .enemy(cursed, onGround(74, 49), 300)
        .enemy(cursed, onGround(76, 60), 250)
        .enemy(samurai, onGround(77, 54), 270);
    kit.supply(Supply::Health, onGround(45, 50));
    kit.supply(Supply::Slug, onGround(44, 62));
    kit.weapon("Grave Bore", onGround(46, 63));
    kit.walk(onGround(42, 56.5f));
    kit.fight(onGround(52, 56), yard.cleared());

    Encounter back = kit.encounter("Ambar_Arkasi", onGround(60, 80), 9);
    back.enemy(samurai, onGround(58, 82), 180)
        .enemy(cursed, onGround(62, 84), 190)
        .enemy(samurai, onGround(54, 79), 160)
        .enemy(samurai, onGround(66, 78), 200)
        .wave()
        .enemy(samurai, onGround(52, 92), 180)
        .enemy(cursed, onGround(60, 94), 180)
        .drops(Supply::Armor)
        .enemy(samurai, onGround(68, 93), 190);
    kit.walk(onGround(56, 63));
    kit.walk(onGround(56, 74));
    kit.fight(onGround(58, 78), back.cleared());
    // The rice store.
    kit.supply(Supply::Health, onGround(78.5f, 77));
    kit.supply(Supply::Armor, onGround(74, 75));
    kit.supply(Supply::Cell, onGround(76.5f, 79));
    kit.walk(onGround(74, 84));
    kit.walk(onGround(77, 77));
    kit.walk(onGround(70, 95));

    Encounter lane = kit.encounter("Dogu_Sokagi", onGround(28, 96), 9);
    lane.enemy(samurai, onGround(30, 95), 90)
        .enemy(cursed, onGround(26, 97.5f), 80)
        .enemy(samurai, onGround(24, 94.5f), 100)
        .wave()
        .enemy(samurai, onGround(14, 96), 90)
        .enemy(cursed, onGround(16, 98), 80)
        .enemy(samurai, onGround(15, 94), 100);
    kit.supply(Supply::Slug, onGround(34, 93));
    kit.walk(onGround(44, 96));
    kit.fight(onGround(32, 96), lane.cleared());
    kit.walk(onGround(12, 96.5f));
    kit.walk(onGround(4, 96));
}

/// The lane's northern end, between the fence and the precinct wall, come to from the lane
/// from the storehouses.
void northLane(LevelKit& kit)
{
    Encounter lane = kit.encounter("Kuzey_Sokagi", onGround(0, 82), 9);
    lane.enemy(samurai, onGround(-4, 80), 10)
        .enemy(cursed, onGround(4, 78), 0)
        .enemy(samurai, onGround(0, 75), 350)
        .wave()
        .enemy(samurai, onGround(-3, 70), 10)
        .enemy(samurai, onGround(3, 71), 350)
        .enemy(cursed, onGround(0, 69), 0);
    kit.supply(Supply::Health, onGround(-6, 80));
    kit.supply(Supply::Slug, onGround(6, 73));
    kit.walk(onGround(0, 90));
    kit.fight(onGround(0, 84), lane.cleared());
    kit.walk(onGround(0, 93));
}

/// The street west to the sword school.
void westStreet(LevelKit& kit)
{
    Encounter street = kit.encounter("Bati_Sokagi", onGround(-24, 93), 10);
    street.enemy(samurai, onGround(-21, 91), 90)
        .enemy(samurai, onGround(-25, 95.5f), 100)
        .enemy(cursed, onGround(-28, 92.5f), 90)
        .wave()
        .enemy(samurai, onGround(-37, 91), 90)
        .enemy(samurai, onGround(-38, 96), 80)
        .drops(Supply::Health)
        .enemy(samurai, onGround(-40, 93.5f), 90);
    kit.supply(Supply::Slug, onGround(-17, 96.5f));
    kit.supply(Supply::Armor, onGround(-33.5f, 88.6f));
    kit.walk(onGround(-10, 93));
    kit.fight(onGround(-18, 93), street.cleared());
}

/// The sword school's yard: its pupils stand at the practice posts, and more come out of the hall
/// as each wave falls, the cursed masters last. Its stores, behind the fence, hold what the fight
/// costs.
void swordSchool(LevelKit& kit)
{
    Encounter school = kit.encounter("Dojo_Avlusu", onGround(-55, 90), 13);
    school.enemy(samurai, onGround(-56.5f, 82.5f), 90)
        .enemy(samurai, onGround(-53.3f, 82.5f), 90)
        .enemy(samurai, onGround(-56.5f, 95.5f), 90)
        .enemy(samurai, onGround(-50, 95.5f), 100)
        .wave()
        .enemy(samurai, onGround(-60, 85), 90)
        .enemy(cursed, onGround(-60, 91), 90)
        .enemy(samurai, onGround(-58, 78.5f), 60)
        .drops(Supply::Health)
        .enemy(samurai, onGround(-58, 100), 120)
        .wave()
        .enemy(cursed, onGround(-60, 88), 90)
        .enemy(samurai, onGround(-61, 82), 80)
        .enemy(samurai, onGround(-61, 94), 100)
        .drops(Supply::Slug)
        .enemy(samurai, onGround(-52, 101), 150)
        .wave()
        .enemy(cursed, onGround(-60, 86), 90)
        .drops(Supply::Armor)
        .enemy(cursed, onGround(-60, 90), 90)
        .enemy(samurai, onGround(-54, 88), 90);
    kit.supply(Supply::Cell, onGround(-49, 86));
    // The stores.
    kit.supply(Supply::Health, onGround(-53, 70.5f));
    kit.supply(Supply::Armor, onGround(-51, 72.5f));
    kit.supply(Supply::Slug, onGround(-54.5f, 73.5f));
    kit.supply(Supply::Health, onGround(-49.5f, 74.5f));
    kit.walk(onGround(-40, 93));
    kit.walk(onGround(-48, 93));
    kit.fight(onGround(-52, 90), school.cleared());
    kit.walk(onGround(-50, 80));
    kit.walk(onGround(-52.5f, 73));
    kit.walk(onGround(-50, 84));
    kit.walk(onGround(-59, 101));
}

/// The bamboo lane to the shrine: a group at the school's gate, the grove's watch round the
/// thicket's northern end, and at the lane's end a group with a cursed pair behind it.
void bambooLane(LevelKit& kit)
{
    Encounter gate = kit.encounter("Bambu_Yolu", onGround(-60, 116), 8);
    gate.enemy(samurai, onGround(-63, 115), 180)
        .enemy(samurai, onGround(-57, 117), 190)
        .enemy(cursed, onGround(-60, 120), 180)
        .wave()
        .enemy(samurai, onGround(-63, 129), 180)
        .enemy(samurai, onGround(-59, 130), 190)
        .drops(Supply::Health)
        .enemy(samurai, onGround(-61, 133), 170);
    kit.supply(Supply::Slug, onGround(-66, 112));
    kit.walk(onGround(-59, 110));
    kit.fight(onGround(-60, 114), gate.cleared());

    Encounter grove = kit.encounter("Bambu_Korusu", onGround(-42, 143), 10);
    grove.enemy(samurai, onGround(-44, 141), 270)
        .enemy(samurai, onGround(-41, 145), 260)
        .enemy(cursed, onGround(-38, 142), 270)
        .enemy(samurai, onGround(-36, 145.5f), 260)
        .wave()
        .enemy(samurai, onGround(-31, 141), 240)
        .enemy(samurai, onGround(-30, 135), 220)
        .drops(Supply::Armor)
        .enemy(cursed, onGround(-33, 137), 250)
        .wave()
        .enemy(cursed, onGround(-30, 128), 0)
        .enemy(samurai, onGround(-32, 124), 0);
    kit.supply(Supply::Health, onGround(-58, 142));
    kit.supply(Supply::Cell, onGround(-45, 147.5f));
    kit.walk(onGround(-61, 124));
    kit.walk(onGround(-61, 140));
    kit.fight(onGround(-50, 143), grove.cleared());

    Encounter end = kit.encounter("Bambu_Cikisi", onGround(-24, 109), 9);
    end.enemy(samurai, onGround(-25, 107), 270)
        .enemy(cursed, onGround(-21, 110), 260)
        .enemy(samurai, onGround(-26, 116.5f), 250)
        .enemy(samurai, onGround(-19, 106), 280)
        .wave()
        .enemy(samurai, onGround(-16, 112), 270)
        .enemy(samurai, onGround(-17, 104), 280)
        .enemy(cursed, onGround(-14, 108), 270)
        .wave()
        .enemy(cursed, onGround(-12, 114.5f), 250)
        .enemy(cursed, onGround(-12, 102), 290);
    kit.supply(Supply::Health, onGround(-30, 106.5f));
    kit.supply(Supply::Armor, onGround(-27.5f, 119));
    kit.walk(onGround(-31, 131));
    kit.walk(onGround(-31, 119));
    kit.fight(onGround(-26, 112), end.cleared());
    kit.walk(onGround(-13, 107));
}

/// The seal on its plinth in the shrine: taking it opens the temple gate and wakes the ambush
/// hidden behind the shrine's lanterns.
Ref<LanetMuhru> shrine(LevelKit& kit, const Ref<TapinakKapisi>& gate)
{
    Encounter ambush = kit.encounter("Muhur_Pusu", onGround(0, 107), 0);
    ambush.ambush()
        .enemy(samurai, onGround(-8.5f, 104), 90)
        .enemy(cursed, onGround(8.5f, 105), 270)
        .enemy(samurai, onGround(-7, 112.5f), 140)
        .enemy(samurai, onGround(7, 112.5f), 220)
        .enemy(cursed, onGround(0, 113), 180);
    const Ref<LanetMuhru> seal = cursedSeal(kit, {0, 0.05f, 106}, gate, ambush.ambushers());
    kit.supply(Supply::Health, onGround(-4, 101.5f));
    kit.supply(Supply::Armor, onGround(4, 101.5f));
    kit.supply(Supply::Cell, onGround(-9, 108));
    kit.walk(onGround(-6, 106));
    // Up to the plinth, within the seal's reach.
    kit.walk(onGround(0, 103.6f));
    kit.fight(onGround(0, 104), ambush.ambushCleared());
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
    const Ref<BossArenaL3> arena = volume->add<BossArenaL3>([&](BossArenaL3& it) {
        it.boss = duel.boss;
        it.girisKapisi = gate;
        it.duello = duel.duello;
        it.bossBarKok = duel.bossBarKok;
        it.bossBarFill = duel.bossBarFill;
        it.finisherButonu = duel.finisherButonu;
        it.bossMuzigi = resources::load<AudioClip>("Muzik/Boss");
    });
    MuzikHazirlayici::Ekle(volume, {arena->bossMuzigi});
    return arena;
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
    storehouses(kit);
    northLane(kit);
    westStreet(kit);
    swordSchool(kit);
    bambooLane(kit);
    const Ref<LanetMuhru> seal = shrine(kit, gate);

    // Past the seal and its ambush, before the corridor: a start here finds the gate open.
    const Ref<Object> checkpoint = kit.checkpoint({0, 0.05f, 114.5f}, {6, 3, 3});
    checkpoint->add<MuhurGerisi>([&](MuhurGerisi& it) {
        it.gerisi = checkpoint->get<KontrolNoktasiGerisi>();
        it.muhur = seal;
        it.kapi = gate;
    });
    kit.supply(Supply::Health, onGround(-2, 115));
    kit.supply(Supply::Slug, onGround(2, 115));

    // Every fight lies behind it: the corridor stills what is left of the village for good. It
    // waits for the seal, as the gate at its end does, and takes the whole way between the
    // bamboo, so that nobody walks up beside its torii unstilled.
    const Ref<ToriiKoridoru> corridor = toriiCorridor(kit, corridorStart, corridorEnd, 7, 28);
    corridor->object()->setActive(false);
    gate->object()->add<KapiArdi>([&](KapiArdi& it) {
        it.kapi = gate;
        it.bekleyenler = {corridor->object()};
    });
    // On the gate, which stands while the corridor waits, so that its song is ready by then.
    MuzikHazirlayici::Ekle(gate->object(), {corridor->koridorMuzik});
    kit.walk(onGround(0, 114.5f));
    kit.walk(onGround(0, 130));
    kit.walk(onGround(0, 147));

    introProps();
    const Ref<BossArenaL3> duel = arena(gate);
    const Ref<HealthSystem> life = duel->boss ? duel->boss->get<HealthSystem>() : nullptr;
    kit.walk(onGround(0, 158));
    kit.fight(onGround(0, 160), [life] { return !life || life->IsDead(); });
}

}  // namespace koy
