// Who waits where, what is left for the player after each fight, and the way through.
//
// A patrol of knights in the avenue, whose end is fenced off; the charnel field east of it, where
// the dead thrown out of the crypts rise in three waves before the postern to the plaza; and three
// branches, taken in any order, each its own fight and each ending at a skull key: the sunken
// crypts, where armoured skeletons hold the lanes and knights and a priest rise from behind the
// crypts as the green key is taken; the bone garden, where wave after wave of skeleton swordsmen
// and bone hounds swarm between the graves; and the priests' court, where cursed priests cast from
// among the tombs while their guards close in. The plaza between them has its own watch. Once the
// three keys are set the skull door opens on the forecourt, where the king's guard rises as the
// player comes through; then its checkpoint, and the king's arena.

#include "campaign/chapter4/iskelet_kral.h"
#include "campaign/chapter4/kafatasi_kapisi.h"
#include "campaign/story/hedef_pusula.h"
#include "content/bosses/skeleton_king.h"
#include "content/levels/level_kit.h"
#include "content/levels/skull_door.h"
#include "content/scenes/level4.h"
#include "player/health_system.h"

using namespace level;
using namespace nekropol;

namespace {

using Key = DoorAndKeySystem::KeyType;

/// The necropolis's dead: the knight's longsword and shield, the armoured one's maul, the priest's
/// curse, and the bone hound that leaps.
constexpr std::string_view knight = "Creatures/Col_IskeletSovalye";
constexpr std::string_view armoured = "Creatures/Col_IskeletZirhli";
constexpr std::string_view priest = "Creatures/Col_LanetliRahip";
constexpr std::string_view hound = "Creatures/BoneLeaper";

void avenue(LevelKit& kit)
{
    Encounter patrol = kit.encounter("Nekropol_Girisi", onGround(0, 24), 10);
    patrol.enemy(knight, onGround(-2.5f, 25), 180)
        .enemy(knight, onGround(2.5f, 23), 190)
        .enemy(knight, onGround(0, 30), 170)
        .drops(Supply::Slug)
        .enemy(knight, onGround(-1, 35), 180)
        .wave()
        .enemy(armoured, onGround(0, 35.5f), 180)
        .enemy(knight, onGround(-4, 34), 170)
        .enemy(knight, onGround(4, 35), 190);
    kit.weapon("Grave Bore", onGround(0, 6));
    kit.supply(Supply::Bore, onGround(1.5f, 7));
    kit.supply(Supply::Health, onGround(-4, 36));
    kit.walk(onGround(0, 8));
    kit.fight(onGround(0, 20), patrol.cleared());
}

/// West through the side gate: two waves of heavy bone in the lanes between the crypts, a third
/// with the bone hounds from the mausoleum's side, and the ambush that the green key wakes behind
/// them.
Ref<Object> sunkenCrypts(LevelKit& kit)
{
    Encounter lanes = kit.encounter("Batik_Mezarlar", onGround(-34, 16), 13);
    lanes.enemy(armoured, onGround(-34, 17), 90)
        .enemy(knight, onGround(-30, 13.5f), 80)
        .enemy(knight, onGround(-31, 19), 100)
        .enemy(armoured, onGround(-44, 15), 90)
        .drops(Supply::Health)
        .wave()
        .enemy(armoured, onGround(-48, 19), 90)
        .enemy(knight, onGround(-45, 12), 60)
        .enemy(knight, onGround(-46, 21), 120)
        .drops(Supply::Slug)
        .enemy(priest, onGround(-52, 14), 90)
        .wave()
        .enemy(hound, onGround(-50, 4), 30)
        .enemy(hound, onGround(-50, 28), 150)
        .enemy(knight, onGround(-56, 12), 90)
        .enemy(knight, onGround(-56, 20), 90)
        .drops(Supply::Health)
        .enemy(armoured, onGround(-58, 16), 90);
    Encounter risen = kit.encounter("Batik_Pusu", onGround(-52, 16), 0);
    risen.ambush()
        .enemy(knight, onGround(-50, 4), 0)
        .enemy(knight, onGround(-40, 4), 330)
        .enemy(knight, onGround(-50, 27.5f), 180)
        .enemy(armoured, onGround(-40, 27.5f), 200)
        .enemy(priest, onGround(-58, 5), 30);
    const Ref<Object> key = kit.key(Key::VerdantCore, onGround(-54, 16));
    kit.ambushZone(onGround(-54, 16), {3, 3, 3}, risen.ambushers());
    kit.supply(Supply::Armor, onGround(-26, 14.5f));
    kit.supply(Supply::Slug, onGround(-38, 17.8f));
    kit.supply(Supply::Cell, onGround(-44, 13));
    kit.walk(onGround(0, 16));
    kit.walk(onGround(-10, 16));
    kit.walk(onGround(-22, 16));
    kit.fight(onGround(-30, 16), lanes.cleared());
    // Over the key rather than up to it: the way leads on once it is within reach of it.
    kit.walk(onGround(-55.5f, 16));
    kit.fight(onGround(-50, 16), risen.ambushCleared());
    kit.walk(onGround(-22, 16));
    kit.walk(onGround(-10, 16));
    kit.walk(onGround(0, 18));
    return key;
}

/// East through the avenue's gate: the charnel field's dead come at the player between its crypts
/// and bone heaps, the second wave with the bone hounds from its far side, the third from the
/// graves at his back; then the postern in the wall to the plaza.
void charnelField(LevelKit& kit)
{
    Encounter dead = kit.encounter("Kemik_Tarlasi", onGround(34, 28), 13);
    dead.enemy(knight, onGround(27, 29.5f), 270)
        .enemy(knight, onGround(31, 26), 260)
        .enemy(armoured, onGround(39, 28), 270)
        .enemy(knight, onGround(38, 32.5f), 280)
        .drops(Supply::Health)
        .enemy(priest, onGround(46, 32), 270)
        .wave()
        .enemy(hound, onGround(46, 29), 270)
        .enemy(hound, onGround(47, 25), 260)
        .enemy(knight, onGround(44, 33), 270)
        .enemy(knight, onGround(43, 27), 280)
        .drops(Supply::Slug)
        .enemy(priest, onGround(47, 37.5f), 250)
        .wave()
        .enemy(armoured, onGround(48, 33), 270)
        .enemy(armoured, onGround(22, 24.5f), 20)
        .enemy(knight, onGround(19, 30.5f), 40)
        .enemy(knight, onGround(46, 25), 330)
        .drops(Supply::Health)
        .enemy(priest, onGround(35, 25), 0);
    kit.supply(Supply::Armor, onGround(16, 29.5f));
    kit.supply(Supply::Cell, onGround(44, 26));
    kit.supply(Supply::Bore, onGround(54, 31));
    kit.walk(onGround(6, 28));
    kit.walk(onGround(14, 28));
    kit.fight(onGround(32, 28), dead.cleared());
    kit.walk(onGround(13, 33));
    kit.walk(onGround(13, 43));
}

/// The plaza's watch, and a second watch that comes down from the skull door.
void plaza(LevelKit& kit)
{
    Encounter watch = kit.encounter("Nekropol_Meydani", onGround(0, 60), 12);
    watch.enemy(knight, onGround(-4, 56), 180)
        .enemy(knight, onGround(4, 57), 170)
        .enemy(knight, onGround(0, 68), 180)
        .enemy(priest, onGround(-6, 74), 160)
        .drops(Supply::Health)
        .enemy(priest, onGround(6, 74), 200)
        .wave()
        .enemy(armoured, onGround(0, 80), 180)
        .enemy(knight, onGround(-6, 79), 170)
        .enemy(knight, onGround(6, 79), 190)
        .drops(Supply::Slug)
        .enemy(priest, onGround(0, 77), 180);
    kit.weapon("Ash Repeater", onGround(-7, 44));
    kit.supply(Supply::Cell, onGround(-5.5f, 44));
    kit.supply(Supply::Health, onGround(7, 45));
    kit.walk(onGround(6, 47));
    kit.fight(onGround(0, 50), watch.cleared());
}

/// West of the plaza: three waves of swordsmen, the second with the bone hounds, the third led by
/// an armoured one.
Ref<Object> boneGarden(LevelKit& kit)
{
    Encounter swarm = kit.encounter("Kemik_Bahcesi", onGround(-38, armZ), 14);
    swarm.enemy(knight, onGround(-30, armZ - 1), 90)
        .enemy(knight, onGround(-33, armZ + 2), 100)
        .enemy(knight, onGround(-36, armZ - 2), 80)
        .enemy(knight, onGround(-40, armZ + 1), 90)
        .enemy(knight, onGround(-44, armZ - 1), 90)
        .drops(Supply::Slug)
        .wave()
        .enemy(hound, onGround(-52, armZ + 1), 90)
        .enemy(hound, onGround(-50, armZ - 1.5f), 90)
        .enemy(knight, onGround(-34, 72), 130)
        .enemy(knight, onGround(-38, 49), 60)
        .enemy(knight, onGround(-46, 73), 120)
        .drops(Supply::Health)
        .enemy(knight, onGround(-48, 50), 60)
        .wave()
        .enemy(armoured, onGround(-54, armZ), 90)
        .enemy(knight, onGround(-50, 70), 120)
        .enemy(knight, onGround(-50, 54), 60)
        .enemy(knight, onGround(-26, 70), 200)
        .enemy(hound, onGround(-26, 52), 340);
    const Ref<Object> key = kit.key(Key::AmberSigil, onGround(-54, armZ));
    kit.supply(Supply::Health, onGround(-22, armZ + 2.5f));
    kit.supply(Supply::Armor, onGround(-48, armZ + 2.5f));
    kit.supply(Supply::Bore, onGround(-30, armZ - 2.5f));
    kit.walk(onGround(-10, armZ));
    kit.walk(onGround(-20, armZ));
    kit.fight(onGround(-28, armZ), swarm.cleared());
    kit.walk(onGround(-56, armZ));
    kit.walk(onGround(-20, armZ));
    kit.walk(onGround(0, armZ));
    return key;
}

/// East of the plaza: the priests cast from among the raised tombs, their guards come on, the
/// second wave brings more of both, and the third the heavy ones from the mausoleum's steps.
Ref<Object> priestsCourt(LevelKit& kit)
{
    Encounter court = kit.encounter("Rahip_Avlusu", onGround(40, armZ), 15);
    court.enemy(priest, onGround(40, armZ - 8), 270)
        .enemy(priest, onGround(45, armZ + 8), 260)
        .enemy(priest, onGround(52, armZ - 8), 280)
        .enemy(knight, onGround(30, armZ), 270)
        .enemy(knight, onGround(34, armZ + 3), 260)
        .drops(Supply::Health)
        .wave()
        .enemy(priest, onGround(57, armZ + 8), 250)
        .enemy(priest, onGround(33, armZ - 8), 300)
        .drops(Supply::Cell)
        .enemy(armoured, onGround(56, armZ), 270)
        .enemy(knight, onGround(48, armZ + 3), 270)
        .enemy(knight, onGround(48, armZ - 3), 270)
        .enemy(knight, onGround(24, armZ + 6), 240)
        .wave()
        .enemy(armoured, onGround(58, armZ + 4), 270)
        .enemy(armoured, onGround(58, armZ - 4), 270)
        .enemy(priest, onGround(50, armZ + 9), 250)
        .drops(Supply::Health)
        .enemy(priest, onGround(50, armZ - 9), 290)
        .enemy(hound, onGround(60, armZ), 270);
    const Ref<Object> key = kit.key(Key::CobaltSeal, onGround(54, armZ));
    kit.supply(Supply::Armor, onGround(22, armZ - 2.5f));
    kit.supply(Supply::Slug, onGround(36, armZ + 2.5f));
    kit.supply(Supply::Health, onGround(50, armZ - 2.5f));
    kit.walk(onGround(10, armZ));
    kit.walk(onGround(20, armZ));
    kit.fight(onGround(28, armZ), court.cleared());
    kit.walk(onGround(56, armZ));
    kit.walk(onGround(20, armZ));
    kit.walk(onGround(0, armZ));
    return key;
}

/// Through the opened door the king's guard rises from the forecourt's graves behind the player.
void forecourt(LevelKit& kit)
{
    Encounter guard = kit.encounter("Kral_Muhafizlari", onGround(0, 92), 0);
    guard.ambush()
        .enemy(armoured, onGround(-7, 97), 150)
        .enemy(armoured, onGround(7, 97), 210)
        .enemy(knight, onGround(-8, 105), 160)
        .enemy(knight, onGround(8, 105), 200)
        .enemy(knight, onGround(-9, 89), 110)
        .enemy(knight, onGround(9, 89), 250)
        .enemy(priest, onGround(0, 109), 180);
    kit.ambushZone(onGround(0, 89), {7, 3, 2}, guard.ambushers());
    kit.walk(onGround(0, 88));
    kit.fight(onGround(0, 92), guard.ambushCleared());
}

/// Behind the east court's northern crypts, where nobody goes: armour, health and the secret.
void secret(LevelKit& kit)
{
    kit.secret(onGround(46, 81.5f));
    kit.supply(Supply::Armor, onGround(42, 81.5f));
    kit.supply(Supply::Health, onGround(50, 81.5f));
}

/// Puts the compass away once the king's fight begins: his bar takes its place at the top.
class PusulaKaldirici : public Component {
public:
    Ref<IskeletKral> kral;
    Ref<HedefPusula> pusula;

private:
    void onUpdate() override
    {
        if (!kral || !pusula || !kral->SavasBasladi())
            return;
        pusula->object()->setActive(false);
        if (const Ref<Object> ok = pusula->Kok())
            ok->setActive(false);
        setEnabled(false);
    }
};

/// The compass leads to the nearest key still lying, then to the arena.
void compass(const std::vector<Ref<Object>>& keys, const Ref<IskeletKral>& king)
{
    const Ref<Object> holder = Object::create("HedefPusula");
    const Ref<HedefPusula> needle = holder->add<HedefPusula>([&](HedefPusula& it) {
        it.anahtarlar = keys;
        it.cikisNoktasi = arenaCentre;
    });
    Object::create("PusulaKaldirici")->add<PusulaKaldirici>([&](PusulaKaldirici& it) {
        it.kral = king;
        it.pusula = needle;
    });
}

/// What the arena holds for the fight: health, armour and ammunition in its corners and along its
/// side walls, away from the throne.
void arenaSupplies(LevelKit& kit)
{
    const float corner = 16;
    const Vec3 c = arenaCentre;
    const std::pair<Supply, Vec3> supplies[] = {{Supply::Health, {-corner, 0, -corner}},
                                                {Supply::Health, {corner, 0, corner - 4}},
                                                {Supply::Health, {-corner, 0, corner - 4}},
                                                {Supply::Armor, {corner, 0, -corner}},
                                                {Supply::Slug, {-corner, 0, 0}},
                                                {Supply::Slug, {corner, 0, -2}},
                                                {Supply::Cell, {-corner, 0, -6}},
                                                {Supply::Cell, {corner, 0, -8}},
                                                {Supply::Bore, {-corner, 0, 8}},
                                                {Supply::Bore, {corner, 0, 12}},
                                                {Supply::Rift, {0, 0, -corner}}};
    for (const auto& [kind, offset] : supplies)
        kit.supply(kind, c + offset);
}

}  // namespace

namespace nekropol {

void buildFights(LevelKit& kit)
{
    // Its skull and sockets face the plaza, where the keys are brought from.
    const Ref<KafatasiKapisi> door = addSkullDoor(doorBase, 180);

    avenue(kit);
    const Ref<Object> green = sunkenCrypts(kit);
    charnelField(kit);
    plaza(kit);
    const Ref<Object> amber = boneGarden(kit);
    const Ref<Object> cobalt = priestsCourt(kit);
    secret(kit);

    kit.walk(onGround(0, 78));
    kit.fight(onGround(0, 80), [door] { return !door || door->Acildi(); });
    forecourt(kit);

    // Past the skull door and the guard, before the arena: a start here finds the door open
    // behind him.
    kit.checkpoint(onGround(0, 111), {10, 3, 3});
    kit.weapon("Rift Cannon", onGround(-6, 100));
    kit.supply(Supply::Rift, onGround(-6, 102));
    kit.supply(Supply::Health, onGround(6, 100));
    kit.supply(Supply::Armor, onGround(6, 102));
    kit.supply(Supply::Slug, onGround(-3, 106));
    kit.supply(Supply::Cell, onGround(3, 106));
    kit.walk(onGround(0, 100));
    kit.walk(onGround(0, 111));

    const SkeletonKing king = addSkeletonKing(arenaCentre, 0);
    arenaSupplies(kit);
    compass({amber, cobalt, green}, king.kral);
    const Ref<HealthSystem> life = king.kral ? king.kral->get<HealthSystem>() : nullptr;
    kit.walk(onGround(0, 118));
    kit.fight(onGround(0, 124), [life] { return !life || life->IsDead(); });
}

}  // namespace nekropol
