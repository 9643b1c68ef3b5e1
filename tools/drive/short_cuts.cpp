/*
 * Carries out script commands that put the game straight into a wanted situation. A command reads
 * its arguments in the order in which they are written, finds the player, the run, the horde's
 * spawner or another object, and changes it through the game's own fields and methods. When
 * something it needs is not there it calls failCommand, and the code after that call relies on it
 * not returning. All the commands but invulnerable end with driver.step(), after their last
 * change.
 */
#include "tools/drive/short_cuts.h"

#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "endless/enemies/dalici_varyant.h"
#include "endless/enemies/mutant_varyant.h"
#include "endless/enemies/nisanci_varyant.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/enemies/topcu_varyant.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "player/weapon_system.h"
#include "tools/drive/aim.h"
#include "tools/drive/arguments.h"
#include "tools/drive/driver.h"
#include "tools/drive/game_state.h"

namespace {

// Callers use the result without a test, since a null part has already ended the command.
template <class T>
Ref<T> requirePlayerPart()
{
    const Ref<T> part = playerPart<T>();
    if (!part)
        failCommand("this scene has no player");
    return part;
}

// Gives a reference, so it must be called afresh by each command rather than kept from one run to
// the next.
SonsuzMod& requireRun()
{
    if (!SonsuzMod::Instance)
        failCommand("this is not an endless run");
    return *SonsuzMod::Instance;
}

/// Gives a horde enemy the extra behaviour that the horde's own roll might have given it.
void makeVariant(Object& enemy, std::string_view kind, Ref<Object> original)
{
    using enum MutantVaryant::Tur;
    const Ref<EnemyAI> brain = enemy.get<EnemyAI>();
    const Ref<HealthSystem> health = enemy.get<HealthSystem>();
    // Without a run there is no multiplier to ask for, and 1 leaves the damage unscaled.
    const float damage = SonsuzMod::Instance ? SonsuzMod::Instance->DusmanHasarCarpan() : 1;
    const auto mutant = [&](MutantVaryant::Tur trait) {
        enemy.add<MutantVaryant>()->Kur(trait, brain, health, original, damage);
    };
    if (kind == "sniper")
        enemy.add<NisanciVaryant>()->Kur(health, damage);
    else if (kind == "artillery")
        enemy.add<TopcuVaryant>()->Kur(health, damage);
    else if (kind == "diver")
        enemy.add<DaliciVaryant>()->Kur(brain, health, damage);
    else if (kind == "quick")
        mutant(Cevik);
    else if (kind == "armoured")
        mutant(Zirhli);
    else if (kind == "splitting")
        mutant(Bolunen);
    else if (kind == "exploding")
        mutant(Patlayan);
    else
        failCommand("variants are sniper, artillery, diver, quick, armoured, splitting, exploding");
}

/// False when there is no such upgrade.
template <class Upgrade>
bool raiseTo(int level, const Upgrade* upgrade, int (*levelOf)(std::string_view),
             void (*raise)(const Upgrade*))
{
    // A null upgrade is no failure here: it lets give pass on to the next kind.
    if (!upgrade)
        return false;
    // The counter follows the calls made, not the level reached, so the loop ends even when a
    // raise has no effect. From level 2 to a wanted 5 it makes three calls.
    for (int held = levelOf(upgrade->id); held < level; ++held)
        raise(upgrade);
    // Catches an upgrade that stops short of the wanted level, and also a wanted level below the
    // one already held, for which the loop makes no call.
    if (levelOf(upgrade->id) != level)
        failCommand("it stays at level {}", levelOf(upgrade->id));
    return true;
}

/// Rows of creatures face the player, each filled from its middle outwards.
Vec3 placeInRanks(int index)
{
    constexpr int rowLength = 9;
    constexpr float firstRow = 8;
    constexpr float spacing = 1.8f;
    const int row = index / rowLength;
    const int seat = index % rowLength;
    // Odd seats go to positive columns and even ones to negative: seats 0 to 4 give columns 0, 1,
    // -1, 2 and -2, and a full row reaches from -4 to 4. Index 10 is seat 1 of row 1, which lies
    // 1.8 to the side and 1.8 + 8 = 9.8 ahead.
    const int column = seat % 2 == 0 ? -seat / 2 : (seat + 1) / 2;
    return Vec3(column, 0, row) * spacing + Vec3(0, 0, firstRow);
}

}  // namespace

void short_cuts::teleport(Driver& driver, Arguments& arguments)
{
    const Vec3 place = arguments.vec3();
    const Ref<CharacterController> body = requirePlayerPart<CharacterController>();
    // The controller is off only while its object is moved, and must be on again before the step.
    body->setEnabled(false);
    body->object()->setPosition(place);
    body->setEnabled(true);
    driver.step();
}

void short_cuts::look(Driver& driver, Arguments& arguments)
{
    // The controller owns the pitch, and sticky aim shortens a drag: close in by several.
    constexpr int drags = 12;
    const Vec2 angles = arguments.vec2();
    const Ref<MobileLookController> controller = requirePlayerPart<MobileLookController>();
    for (int i = 0; i < drags; ++i) {
        // The drag is worked out anew on each pass from where the last one left the controller, so
        // the passes close in on the angles instead of repeating one turn. No step runs between
        // them.
        const Vec2 drag = dragFor(*controller, turnTo(*controller, angles));
        controller->HariciBakis(drag.x, drag.y);
    }
    driver.step();
}

void short_cuts::invulnerable(Driver&, Arguments& arguments)
{
    requirePlayerPart<HealthSystem>()->invulnerable = arguments.either("on", "off");
}

void short_cuts::hurt(Driver& driver, Arguments& arguments)
{
    requirePlayerPart<HealthSystem>()->TakeDamage(arguments.integer());
    driver.step();
}

void short_cuts::wound(Driver& driver, Arguments& arguments)
{
    const std::string name = arguments.word();
    const Ref<Object> target = findObject(name);
    // A missing object and an object without health end in the same message.
    const Ref<HealthSystem> health = target ? target->get<HealthSystem>() : nullptr;
    if (!health)
        failCommand("nothing named {} has health", name);
    health->TakeDamage(arguments.integer());
    driver.step();
}

void short_cuts::clock(Driver& driver, Arguments& arguments)
{
    // The argument is scaled by 60: 2.5 sets the field to 150.
    requireRun().Sure = arguments.number() * 60;
    driver.step();
}

void short_cuts::give(Driver& driver, Arguments& arguments)
{
    requireRun();
    const std::string id = arguments.word();
    const int level = arguments.integer();
    const std::string kind = arguments.empty() ? "" : arguments.word();
    if (!kind.empty() && kind != "auto" && kind != "ring" && kind != "item")
        failCommand("the kinds are auto, ring and item");

    // The spinning axes and the executioner's axe are both "balta".
    const auto* weapon = kind.empty() || kind == "auto" ? SonsuzOtoSilah::Bul(id) : nullptr;
    // Without a kind the id is looked up in all three tables. A kind leaves the other two pointers
    // null.
    const auto* ring = kind.empty() || kind == "ring" ? SonsuzYuzuk::Bul(id) : nullptr;
    const auto* item = kind.empty() || kind == "item" ? SonsuzEsyaVeri::Bul(id) : nullptr;
    // Each comparison counts as 0 or 1, so the sum is the number of tables that know the id.
    if ((weapon != nullptr) + (ring != nullptr) + (item != nullptr) > 1)
        failCommand("'{}' names more than one upgrade: add auto, ring or item", id);
    // At most one pointer is set by now, so at most one of these calls raises anything, and the
    // message is reached only when all three are null.
    if (!raiseTo(level, weapon, SonsuzOtoSilah::Seviye, SonsuzOtoSilah::SeviyeVer) &&
        !raiseTo(level, ring, SonsuzYuzuk::Seviye, SonsuzYuzuk::SeviyeVer) &&
        !raiseTo(level, item, SonsuzEnvanter::Seviye, SonsuzEnvanter::SeviyeVer))
        failCommand("no {} has that id", kind.empty() ? "auto-weapon, ring or item" : kind);
    driver.step();
}

void short_cuts::arm(Driver& driver, Arguments& arguments)
{
    const std::string name = arguments.text();
    const Ref<WeaponSystem> gun = requirePlayerPart<WeaponSystem>();
    const auto record = std::ranges::find(gun->weapons, name, &WeaponData::weaponName);
    if (record == gun->weapons.end())
        failCommand("the player has no weapon of that name");
    // The weapon's position in the list is the index that both calls below take.
    const int index = static_cast<int>(record - gun->weapons.begin());
    gun->UnlockWeapon(index);
    gun->EquipWeaponIndex(index);
    driver.step();
}

void short_cuts::spawn(Driver& driver, Arguments& arguments)
{
    const std::string name = arguments.word();
    // A bare name is looked for under Creatures/, while one with a slash is used as it stands.
    const Ref<Object> original =
        resources::loadTemplate(name.find('/') == std::string::npos ? "Creatures/" + name : name);
    if (!original)
        failCommand("there is no such template");

    const Ref<Object> player = requirePlayerPart<CharacterController>()->object();
    const Ref<SonsuzSpawner> spawner = findFirst<SonsuzSpawner>();
    const int count = arguments.integer();
    const std::string variant = arguments.empty() ? "" : arguments.word();
    // Tested before the loop, so that nothing has been made when the command fails.
    if (!variant.empty() && !spawner)
        failCommand("only a horde enemy can be a variant");
    for (int i = 0; i < count; ++i) {
        // The ranks turn with the player, so they stand ahead of wherever the player faces.
        const Vec3 place = player->position() + player->rotation() * placeInRanks(i);
        if (!spawner) {
            // Outside a horde the creature is a plain copy, turned half round to face the player.
            clone(original, place, player->rotation() * euler(0, 180, 0))->setActive(true);
            continue;
        }
        const Ref<Object> enemy =
            spawner->KopyaUret(original, SonsuzSpawner::ZeminHizala(place), 1);
        // The index equals the number made so far: a null at index 3 means that three were made.
        // Those stay in the scene.
        if (!enemy)
            failCommand("the spawner made only {}", i);
        if (!variant.empty())
            makeVariant(*enemy, variant, original);
    }
    driver.step();
}

void short_cuts::stagger(Driver& driver, Arguments& arguments)
{
    const Ref<Object> player = requirePlayerPart<CharacterController>()->object();
    const float metres = arguments.number();
    const std::string name = arguments.empty() ? "" : arguments.word();
    Ref<EnemyAI> nearest;
    for (const Ref<EnemyAI>& enemy : EnemyAI::Aktifler) {
        const Ref<HealthSystem> health = enemy ? enemy->get<HealthSystem>() : nullptr;
        // An empty name is the start of every name, so without one any living enemy will do.
        if (!health || health->IsDead() || !enemy->object()->name.starts_with(name))
            continue;
        // The strict comparison keeps the first of two enemies that are equally near.
        if (!nearest || distance(enemy->position(), player->position()) <
                            distance(nearest->position(), player->position()))
            nearest = enemy;
    }
    if (!nearest)
        failCommand("no such enemy is alive");
    // The enemy is put in front of the player and turned to face them before it staggers, with no
    // step between the two.
    nearest->object()->setPose(player->position() + player->rotation() * Vec3(0, 0, metres),
                               player->rotation() * euler(0, 180, 0));
    nearest->EnterStagger();
    driver.step();
}

void short_cuts::crowd(Driver& driver, Arguments& arguments)
{
    requireRun();
    const Ref<SonsuzSpawner> spawner = findFirst<SonsuzSpawner>();
    if (!spawner)
        failCommand("this run has no horde");
    // Every cap the horde keeps, the early, the steady and the late one, rises by the same count.
    const int more = arguments.integer();
    // The count is added to what the caps hold now, so repeated commands add up: 10 and then 5
    // raise each cap by 15.
    spawner->baslangicTavan += more;
    spawner->mutlakTavan += more;
    spawner->GEC_TAVAN += more;
    driver.step();
}
