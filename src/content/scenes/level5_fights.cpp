// Who waits where, what is left for the player after each fight, and the way through and back.
//
// The fights grow and mix: ash guards and runners at the landing; the first post's field, held
// by guards and a howler, with leapers that spring from ambush; the lake's island, reached over a
// bridge that falls into the lava behind the player, where spirits rise round the post; the third
// post on its ridge, locked until its colossus and marksmen are dead; the fourth post, whose
// breaking wakes hell and brings a wave to the gate. Then the gate, the passage and the throne's
// guard in it, the throne room's door and the king before his throne. When he falls hell collapses,
// and the way runs back south to the mouth.

#include "campaign/chapter5/cehennem_cokusu.h"
#include "campaign/chapter5/kral_cehennem.h"
#include "campaign/chapter5/taht_odasi_gerisi.h"
#include "campaign/chapter5/taht_odasi_kapisi.h"
#include "campaign/story/kopru_cokusu.h"
#include "campaign/story/zincir_diregi.h"
#include "campaign/story/zincir_kapisi.h"
#include "content/bosses/hell_king.h"
#include "content/kit/shapes.h"
#include "content/levels/chain_post_site.h"
#include "content/levels/hell.h"
#include "content/levels/level_kit.h"
#include "content/props/campaign_props.h"
#include "content/scenes/level5.h"
#include "platform/audio/audio_clip.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"

using namespace level;
using namespace cehennem;

namespace {

constexpr std::string_view guard = "Creatures/KulMuhafizi";
constexpr std::string_view runner = "Creatures/EmberRunner";
constexpr std::string_view leaper = "Creatures/KorSicrayici";
constexpr std::string_view howler = "Creatures/KulUluyucusu";
constexpr std::string_view spirit = "Creatures/KulRuhu";
constexpr std::string_view colossus = "Creatures/CurufKolosu";
constexpr std::string_view marksman = "Creatures/Nisanci";
constexpr std::string_view wretch = "Creatures/EmberWretch";
constexpr std::string_view priest = "Creatures/VoidPriest";

/// What the last post's break turns hell's lights and picture towards: molten orange rather than
/// blood red, so that under its red sky and fog the lit floor, the demons and their glowing
/// cracks keep a second colour and still stand apart.
constexpr Color hellAwake{1, 0.45f, 0.2f, 1};

/// Each chain comes over the top of the gate's pier on its own side and drops down the gate's
/// face to the hook, so that it crosses the field high, not at the height of the hook.
std::vector<Vec3> overGatePier(float side)
{
    return {{side * 3.6f, 8.1f, gateBase.z - 1.9f}};
}

/// One of hell's posts, on obsidian, with its light on the side away from the way; none stays
/// locked by its guards unless it says so.
ChainPostSite hellPost(Vec3 base, int order)
{
    const float side = base.x < 0 ? -1.0f : 1.0f;
    return {.base = base,
            .order = order,
            .dais = Surface::Obsidian,
            .beacon = {side * 4.5f, 0, 0},
            .chainOver = overGatePier(side),
            .guarded = false};
}

void landing(LevelKit& kit)
{
    Encounter mouth = kit.encounter("Agiz", onGround(0, 26), 12);
    mouth.enemy(guard, onGround(-4, 28))
        .enemy(guard, onGround(4, 30), 200)
        .enemy(runner, onGround(0, 36))
        .wave()
        .enemy(runner, onGround(-8, 38), 160)
        .enemy(runner, onGround(8, 38), 200)
        .enemy(wretch, onGround(0, 40))
        .drops(Supply::Cell);
    kit.weapon("Grave Bore", onGround(-3, 12));
    kit.supply(Supply::Bore, onGround(-3.5f, 13.5f));
    kit.supply(Supply::Health, onGround(6, 32));
    kit.supply(Supply::Slug, onGround(-6, 34));
    kit.walk(onGround(0, 12));
    kit.fight(onGround(0, 22), mouth.cleared());
}

Ref<ZincirDiregi> firstPost(LevelKit& kit, const Ref<ZincirKapisi>& gate)
{
    const Vec3 base = onGround(-28, 42);
    Encounter field = kit.encounter("Direk_1", base + Vec3{6, 0, -4}, 14);
    field.enemy(guard, base + Vec3{3, 0, -5}, 120)
        .enemy(guard, base + Vec3{-4, 0, -4}, 150)
        .enemy(howler, base + Vec3{-8, 0, 6}, 120)
        .drops(Supply::Slug)
        .enemy(runner, base + Vec3{6, 0, 6}, 200)
        .wave()
        .enemy(wretch, base + Vec3{-12, 0, 2}, 90)
        .enemy(guard, base + Vec3{-10, 0, 10}, 140)
        .enemy(runner, base + Vec3{4, 0, 14}, 200)
        .ambush()
        .enemy(leaper, base + Vec3{-10, 0, -8}, 60)
        .enemy(leaper, base + Vec3{-12, 0, 8}, 100)
        .enemy(leaper, base + Vec3{8, 0, 12}, 200);
    const Ref<ZincirDiregi> post = chainPost(kit, gate, field, hellPost(base, 1));
    kit.supply(Supply::Health, base + Vec3{6, 0, 6});
    kit.supply(Supply::Slug, base + Vec3{6, 0, -6});
    kit.supply(Supply::Cell, base + Vec3{-6, 0, 8});
    kit.walk(onGround(-10, 38));
    breakPost(kit, post, field, base + Vec3{5, 0, 0});
    kit.walk(onGround(-4, 50));
    return post;
}

/// The island's post, reached over the causeway to the north of the lake.
Ref<ZincirDiregi> secondPost(LevelKit& kit, const Ref<ZincirKapisi>& gate)
{
    const Vec3 base = onGround(31, 68);
    Encounter island = kit.encounter("Direk_2", base + Vec3{0, 0, 4}, 7);
    island.enemy(guard, base + Vec3{-3, 0, 4}, 180)
        .enemy(guard, base + Vec3{3, 0, 4}, 180)
        .enemy(priest, base + Vec3{-3, 0, -4}, 0)
        .drops(Supply::Cell)
        .wave()
        .enemy(howler, base + Vec3{5, 0, -5}, 300)
        .enemy(guard, base + Vec3{-5, 0, 0}, 90)
        .ambush()
        .enemy(spirit, base + Vec3{4, 0, -4}, 270)
        .enemy(spirit, base + Vec3{-4, 0, 5}, 250)
        .enemy(runner, onGround(30, 86), 180);
    const Ref<ZincirDiregi> post = chainPost(kit, gate, island, hellPost(base, 2));
    kit.supply(Supply::Health, base + Vec3{-5, 0, -5});
    kit.supply(Supply::Armor, base + Vec3{3, 0, -5});
    kit.supply(Supply::Slug, onGround(14, 64));
    kit.walk(onGround(14, 70));
    kit.walk(onGround(18, 84));
    kit.walk(onGround(30, 84));
    kit.walk(onGround(30, 74));
    breakPost(kit, post, island, base + Vec3{0, 0, 4});
    kit.walk(onGround(30, 74));
    kit.walk(onGround(30, 84));
    return post;
}

/// The secret, on an islet in a pool of lava to the east, over a bridge that falls in behind
/// whoever crosses it: the way back is through the lava.
void secretIslet(LevelKit& kit)
{
    kit.secret({40, 0.36f, 40});
    kit.supply(Supply::Armor, {41, 0.36f, 41.5f});
    crumblingBridge(kit, {35.8f, 0.03f, 40}, 90, {2.6f, 0.5f, 4.4f});
}

/// On its ridge, locked until the colossus and the marksmen that guard it are dead.
Ref<ZincirDiregi> thirdPost(LevelKit& kit, const Ref<ZincirKapisi>& gate)
{
    // On the ridge, up its steps from the east.
    const Vec3 base{-41, 1.2f, 91};
    Encounter ridge = kit.encounter("Direk_3", onGround(-28, 92), 16);
    ridge.enemy(colossus, onGround(-26, 96), 120)
        .drops(Supply::Health)
        .enemy(marksman, onGround(-38, 100), 150)
        .enemy(marksman, onGround(-20, 104), 200)
        .wave()
        .enemy(guard, onGround(-14, 96), 240)
        .enemy(guard, onGround(-30, 82), 20)
        .enemy(howler, onGround(-22, 108), 160)
        .ambush()
        .enemy(runner, onGround(-12, 90), 240)
        .enemy(runner, onGround(-16, 110), 220);
    ChainPostSite site = hellPost(base, 3);
    site.guarded = true;
    const Ref<ZincirDiregi> post = chainPost(kit, gate, ridge, std::move(site));
    kit.supply(Supply::Health, onGround(-16, 84));
    kit.supply(Supply::Slug, onGround(-34, 82));
    kit.supply(Supply::Cell, onGround(-20, 100));
    kit.supply(Supply::Armor, {-37, 1.2f, 93});
    kit.walk(onGround(-8, 86));
    kit.fight(onGround(-18, 92), ridge.cleared());
    kit.walk(onGround(-28.5f, 90));
    kit.walk({-35, 1.2f, 90});
    kit.interact(post->position(), [post] { return !post || post->Kirildi(); });
    kit.fight({-35, 1.2f, 90}, ridge.ambushCleared());
    kit.walk(onGround(-28.5f, 90));
    return post;
}

/// The last post wakes hell: whatever still sleeps comes, and a wave rises before the gate.
Ref<ZincirDiregi> fourthPost(LevelKit& kit, const Ref<ZincirKapisi>& gate)
{
    Encounter hell = kit.encounter("Cehennem_Dalgasi", onGround(0, 116), 0);
    hell.ambush()
        .enemy(runner, onGround(-8, 120), 160)
        .enemy(runner, onGround(8, 120), 200)
        .enemy(guard, onGround(-4, 124))
        .enemy(guard, onGround(4, 124))
        .enemy(wretch, onGround(0, 122))
        .drops(Supply::Health);

    const Vec3 base = onGround(30, 108);
    Encounter terrace = kit.encounter("Direk_4", base + Vec3{-8, 0, -4}, 16);
    terrace.enemy(colossus, base + Vec3{4, 0, 6}, 220)
        .charges()
        .drops(Supply::Health)
        .enemy(howler, base + Vec3{-6, 0, 8}, 200)
        .enemy(wretch, base + Vec3{6, 0, -6}, 260)
        .ambush()
        .enemy(leaper, base + Vec3{-10, 0, 4}, 120)
        .enemy(priest, base + Vec3{8, 0, 2});
    ChainPostSite site = hellPost(base, 4);
    site.hellWave = hell.ambushers();
    site.hellColour = hellAwake;
    const Ref<ZincirDiregi> post = chainPost(kit, gate, terrace, std::move(site));
    kit.supply(Supply::Health, base + Vec3{-8, 0, -8});
    kit.supply(Supply::Slug, base + Vec3{-4, 0, 8});
    kit.supply(Supply::Cell, onGround(12, 100));
    kit.supply(Supply::Armor, onGround(10, 112));
    kit.walk(onGround(8, 96));
    breakPost(kit, post, terrace, base + Vec3{-6, 0, 0});
    kit.supply(Supply::Health, onGround(-6, 112));
    kit.supply(Supply::Slug, onGround(6, 112));
    kit.fight(onGround(0, 112), hell.ambushCleared());
    return post;
}

/// The passage beyond the gate, held by the throne's own guard: a colossus, two guards, two
/// marksmen, a howler and a runner wait before the throne room's door, out of sight until the
/// player steps through the gate, so that hell's waking at the last post leaves them where they
/// stand. The last fight before the king; the passage's supplies wait for its end.
void passage(LevelKit& kit)
{
    Encounter held = kit.encounter("Gecit", onGround(0, 136), 0);
    held.ambush()
        .enemy(colossus, onGround(0, 138.5f))
        .charges()
        .drops(Supply::Health)
        .enemy(guard, onGround(-3.5f, 136))
        .enemy(guard, onGround(3.5f, 136))
        .enemy(marksman, onGround(-5, 139.5f), 160)
        .enemy(marksman, onGround(5, 139.5f), 200)
        .enemy(howler, onGround(-2, 140), 180)
        .enemy(runner, onGround(2, 140), 180);
    kit.ambushZone(onGround(0, gateBase.z + 2.5f), {12, 3, 2}, held.ambushers());
    kit.fight(onGround(0, 132), held.ambushCleared());
}

/// The barrier that rises behind the player in the throne room's doorway, hidden until then.
Ref<Object> doorBarrier()
{
    // Between the pillars either side of the doorway, through their middles.
    constexpr Vec3 size{10.2f, 6, 1};
    const Ref<Object> barrier = Object::create("TahtOdasiBariyeri");
    barrier->setPosition({0, size.y / 2, throneRoomZ - 1.5f});
    const kit::Solid slab = kit::box(size, 0.1f).painted(colors::white) +
                            kit::ring(1.4f, 0.16f, 16)
                                .turned(90, 0, 0)
                                .at(0, 0.6f, -size.z / 2 - 0.05f)
                                .painted(kit::Paint{{1, 0.3f, 0.06f}, 2.2f});
    createModel(slab.mesh("TahtOdasiBariyeri"), "Gorsel", barrier, material(Surface::Obsidian));
    barrier->add<BoxCollider>()->setSize(size);
    barrier->add<NavObstacle>([&](NavObstacle& it) { it.size = size; });
    barrier->setActive(false);
    return barrier;
}

Ref<TahtOdasiKapisi> throneRoomDoor()
{
    const Ref<Object> door = Object::create("TahtOdasiKapisi");
    door->setPosition(throneDoor);
    door->add<BoxCollider>([](BoxCollider& it) {
        it.setCenter({0, 1.5f, 0});
        it.setSize({11.6f, 3, 1.6f});
    });
    const Ref<Object> back = Object::create("GeriBirakma", door);
    back->setPosition(onGround(0, 134));
    return door->add<TahtOdasiKapisi>([&](TahtOdasiKapisi& it) {
        it.bariyer = doorBarrier();
        it.arenaZ = throneRoomZ;
        it.geriBirakma = back;
        it.kapanmaSesi = resources::load<AudioClip>("Ses/darbeDuvar");
    });
}

/// The arena before the throne: the king's places, the four statues facing in, and supplies round
/// it within reach of its middle.
struct Arena {
    Ref<Object> centre;
    std::vector<Ref<Object>> statues;
};

Arena throneArena(LevelKit& kit)
{
    Arena arena;
    arena.centre = Object::create("arenaMerkez");
    arena.centre->setPosition(arenaCentre);
    for (const Vec2 corner : {Vec2{-13, -10}, Vec2{13, -10}, Vec2{-13, 9}, Vec2{13, 9}}) {
        const Vec3 base = arenaCentre + Vec3{corner.x, 0, corner.y};
        const Vec3 in = arenaCentre - base;
        arena.statues.push_back(demonStatue(kit, base, glm::degrees(std::atan2(in.x, in.z)), 5.5f));
        // No brazier stands by them: the king's close-ups of the statues would see it between
        // them and the figure, and its foot and the plinth's would make a nook to be cornered in.
        // A glow from the arena's side picks out each figure against the dark wall behind.
        const Vec3 inward = normalize(in);
        // The king's intro looks at each in turn from close by, while the player stands at the
        // door: named for the king, the light stays lit however far the player is.
        addPointLight(Object::create("KralHeykelIsigi", kit.root()), {1, 0.5f, 0.25f, 1}, 3.6f, 8)
            ->object()
            ->setPosition(base + inward * 2.f + axis::up * 3.8f);
    }
    constexpr struct {
        Supply kind;
        float angle;
    } round[] = {{Supply::Health, 60},  {Supply::Slug, 100},  {Supply::Bore, 140},
                 {Supply::Cell, 220},   {Supply::Bore, 260},  {Supply::Health, 300},
                 {Supply::Armor, 180},  {Supply::Cell, 20},   {Supply::Slug, 340},
                 {Supply::Health, 120}, {Supply::Health, 240}};
    for (const auto& supply : round)
        kit.supply(supply.kind, arenaCentre + euler(0, supply.angle, 0) * Vec3{0, 0, 12});
    // Nearer in, for the long fight: ammunition for every gun that the way has offered.
    constexpr Supply inner[] = {Supply::Bore, Supply::Cell, Supply::Slug,
                                Supply::Bore, Supply::Cell, Supply::Slug};
    for (int i = 0; i < countOf(inner); ++i)
        kit.supply(inner[i], arenaCentre + euler(0, 30.0f + 60.0f * i, 0) * Vec3{0, 0, 7});
    return arena;
}

/// The collapse: the exit waits, switched off, behind the mouth's door; the debris is rock torn
/// from hell's molten crust, glowing through its cracks so that it reads against the dark sky.
Ref<CehennemCokusu> collapse(LevelKit& kit, const Ref<Object>& doorBarrier)
{
    const HellDoor door = hellDoor(kit, mouthDoor);
    addExitPortal({0, 0.03f, -11}, 0, false);
    const Vec3 exitSize = CehennemCokusu::CikisBoyutu;
    const Ref<Object> exit =
        kit.exit(CehennemCokusu::CikisKonumu - axis::up * (exitSize.y / 2), exitSize);
    exit->setActive(false);
    return Object::create("CehennemCokusu")->add<CehennemCokusu>([&](CehennemCokusu& it) {
        it.cikis = exit;
        it.kapiKanatL = door.leftWing;
        it.kapiKanatR = door.rightWing;
        it.kapiTikac = door.plug;
        it.kaldirilacakBariyer = doorBarrier;
        it.enkazMat = material(Surface::SulphurRock);
    });
}

/// Back the way he came, down the middle, to the exit in the mouth.
void wayBack(LevelKit& kit)
{
    for (const float z : {150.0f, 138.0f, 126.0f, 100.0f, 70.0f, 40.0f, 10.0f, -2.0f})
        kit.walk(onGround(0, z));
    kit.walk(CehennemCokusu::CikisKonumu - Vec3{0, 1.6f, 0});
}

}  // namespace

namespace cehennem {

void buildFights(LevelKit& kit)
{
    // The gate's HUD button and compass need the HUD: the player is in place by now.
    const Ref<ZincirKapisi> gate = addChainGate(gateBase, 0, 6);
    // Beyond it lie the passage and the throne room, walled off from the fields.
    gate->muhurluAlan = Bounds::between({-23, -5, gateBase.z + 0.5f}, {23, 30, 200});
    landing(kit);
    firstPost(kit, gate);
    secondPost(kit, gate);
    thirdPost(kit, gate);
    fourthPost(kit, gate);
    kit.fight(onGround(0, 122), [gate] { return !gate || gate->TamamenAcik(); });
    secretIslet(kit);
    passage(kit);

    kit.walk(onGround(0, 134));
    const Ref<TahtOdasiKapisi> door = throneRoomDoor();
    // Inside the door, as it records its checkpoint.
    kit.behind(throneDoor + Vec3{0, 0.4f, TahtOdasiKapisi::IcerisiMesafesi});
    kit.supply(Supply::Health, onGround(-3, 146));
    kit.supply(Supply::Slug, onGround(3, 146));
    kit.supply(Supply::Bore, onGround(-4, 136));
    kit.supply(Supply::Cell, onGround(4, 136));
    // A heavier gun for the king, by the way in.
    kit.weapon("Ash Repeater", onGround(-4, 131));
    kit.supply(Supply::Cell, onGround(-4, 132.5f));

    const Arena arena = throneArena(kit);
    // His entry barrier closes the doorway behind the player as his intro begins.
    const HellKing king = addHellKing(arena.centre, arena.statues, throneRoomZ, 11.8f);
    const Ref<CehennemCokusu> cokus = collapse(kit, door->bariyer);
    const Vec3 fallen = arenaCentre + Vec3{0, 0.1f, 0};
    kit.behind(fallen);
    if (king.kral) {
        // His fall starts hell's collapse, and the escape is played: the level completes at its
        // exit, not with his death.
        king.kral->olumKancasi = [cokus] {
            if (cokus)
                cokus->Baslat();
        };
        king.kral->olumdeKaldir = {door->bariyer};
    }
    const Ref<TahtOdasiGerisi> room =
        Object::create("TahtOdasiGerisi")->add<TahtOdasiGerisi>([&](TahtOdasiGerisi& it) {
            it.kral = king.kral ? king.kral->get<HealthSystem>() : Ref<HealthSystem>();
            it.cokus = cokus;
            it.kapi = door;
            it.bariyerler = {door->bariyer, king.girisBariyer};
            it.kontrolNoktasi = fallen;
            it.arenaMerkez = arenaCentre;
            it.varisYaricapi = arenaWakeRadius;
        });
    kit.walk(onGround(0, 148));
    kit.fight(arenaCentre, [room] { return !room || room->KralOldu(); });
    wayBack(kit);
}

}  // namespace cehennem
