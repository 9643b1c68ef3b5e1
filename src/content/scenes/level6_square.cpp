// The clock-tower square at the north end of the city: a paved court 70 m by 72 m, walled on
// three sides and open to the south through one gate, which a barrier of time closes. The clock
// tower stands at its far end with the judge's throne before it; the judge waits in the middle.

#include "campaign/chapter6/arena_girisi.h"
#include "campaign/chapter6/bolge_tetik.h"
#include "campaign/chapter6/meydan_kapisi.h"
#include "campaign/chapter6/rumetadra.h"
#include "campaign/chapter6/zaman_donmus.h"
#include "campaign/story/cikis_portali.h"
#include "content/bosses/time_judge.h"
#include "content/creatures/keeper.h"
#include "content/kit/kit.h"
#include "content/levels/level_kit.h"
#include "content/props/campaign_props.h"
#include "content/scenes/level6.h"
#include "enemies/enemy_ai.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"

using namespace level;
using namespace sehir;
using enum BekciTuru;

namespace {

constexpr float wallHeight = 9;
constexpr float gateWidth = 14;
constexpr Vec3 towerBase{125, 0, 254};
constexpr Vec3 towerSize{8, 26, 8};
constexpr float faceHeight = 28.5f;
constexpr Vec3 throne{125, 0, 231};
constexpr Vec3 exitAt{125, 0.03f, 246};
constexpr Vec3 judgeAt{125, 0, 224.5f};
constexpr Color timeCyan{0.45f, 0.95f, 1, 1};
constexpr Color timeGold{1, 0.78f, 0.35f, 1};

float west()
{
    return squareCentre.x - squareSize.x / 2;
}
float east()
{
    return squareCentre.x + squareSize.x / 2;
}
float south()
{
    return squareCentre.z - squareSize.y / 2;
}
float north()
{
    return squareCentre.z + squareSize.y / 2;
}

/// The paving and the three walls, and the south wall either side of the gate.
void court(LevelKit& kit)
{
    kit.floor({west(), south()}, {east(), north()}, 0.03f, Surface::Flagstone);
    kit.inlay({west() + 6, south() + 6}, {east() - 6, north() - 10}, 0.03f, Surface::Concrete,
              1.2f);
    kit.trimWith(Surface::Concrete);
    kit.wall({west(), 0, south()}, {west(), 0, north()}, wallHeight, Surface::Plaster);
    kit.wall({east(), 0, south()}, {east(), 0, north()}, wallHeight, Surface::Plaster);
    kit.wall({west(), 0, north()}, {east(), 0, north()}, wallHeight, Surface::Plaster);
    kit.wall({west(), 0, south()}, {east(), 0, south()}, wallHeight, Surface::Plaster,
             {{.at = squareMouth.x - west(), .width = gateWidth, .height = 7}});
    for (const float side : {-1.f, 1.f})
        kit.pillar({squareMouth.x + side * (gateWidth / 2 + 0.8f), 0, south()}, 8.5f,
                   Surface::Concrete, 1.6f);
}

/// Waist-high and taller blocks about the court, behind which the minute hand does not reach.
void cover(LevelKit& kit)
{
    struct Piece {
        Vec3 at;
        Vec3 size;
        float yaw;
    };
    const Piece pieces[] = {
        {{108, 0, 212}, {4, 1.7f, 1.2f}, 0},     {{142, 0, 212}, {4, 1.7f, 1.2f}, 0},
        {{100, 0, 228}, {1.2f, 1.8f, 4}, 0},     {{150, 0, 228}, {1.2f, 1.8f, 4}, 0},
        {{114, 0, 236}, {3.2f, 1.6f, 1.2f}, 30}, {{136, 0, 236}, {3.2f, 1.6f, 1.2f}, -30},
        {{134, 0, 203}, {3, 1.5f, 1.0f}, 0},     {{104, 0, 248}, {3, 2.2f, 3}, 0},
        {{146, 0, 248}, {3, 2.2f, 3}, 0},
    };
    for (const Piece& p : pieces)
        kit.block(p.at, p.size, Surface::Concrete, p.yaw);
    for (const Vec3 at : {Vec3(96, 0, 196), Vec3(154, 0, 196), Vec3(96, 0, 256), Vec3(154, 0, 256)})
        kit.pillar(at, 5, Surface::Concrete, 1.4f);
}

/// A glowing band of time set into a wall or the ground.
Ref<Object> glowPlate(std::string name, Ref<Object> parent, Vec3 local, Vec3 size, Color color,
                      float glow)
{
    const Ref<Object> o =
        createShape(Shape::Cube, std::move(name), parent, Material::lit(color, glow));
    o->setLocalPosition(local);
    o->setLocalScale(size);
    o->get<Renderer>()->castsShadows = false;
    return o;
}

/// What breaks up the tower's shaft: a plinth, buttresses at the corners, string courses between
/// its storeys, and slit windows, those toward the square lit with the colour of time.
kit::Solid towerDressing()
{
    const Color stone = Color::hex(0x5e6672);
    const Color course = Color::hex(0x3c4450);
    const kit::Paint lit{timeCyan, 1.6f};
    const Color dark = Color::hex(0x141820);
    const float half = towerSize.x / 2;
    kit::Solid shaft = kit::box({towerSize.x + 1.4f, 1.6f, towerSize.z + 1.4f}, 0.12f)
                           .at(0, 0.8f, 0)
                           .painted(course);
    for (const float x : {-half, half})
        for (const float z : {-half, half})
            shaft +=
                kit::box({1.3f, towerSize.y, 1.3f}, 0.1f).at(x, towerSize.y / 2, z).painted(stone);
    for (const float y : {6.5f, 13.f, 19.5f})
        shaft += kit::box({towerSize.x + 0.5f, 0.45f, towerSize.z + 0.5f}, 0.08f)
                     .at(0, y, 0)
                     .painted(course);
    // Two slits a storey on each face; the south face's glow.
    for (const float y : {3.6f, 10.1f, 16.6f, 23.1f})
        for (const float x : {-1.6f, 1.6f}) {
            shaft += kit::box({0.7f, 2.6f, 0.12f}, 0).at(x, y, -half - 0.02f).painted(lit);
            shaft += kit::box({0.7f, 2.6f, 0.12f}, 0).at(x, y, half + 0.02f).painted(dark);
            shaft += kit::box({0.12f, 2.6f, 0.7f}, 0).at(-half - 0.02f, y, x).painted(dark);
            shaft += kit::box({0.12f, 2.6f, 0.7f}, 0).at(half + 0.02f, y, x).painted(dark);
        }
    return shaft;
}

/// The clock tower: a masonry shaft with a clock stage over it, a dial to the south whose hands
/// turn, three rings of brass gears about its top, a spire and one light on the dial.
void clockTower()
{
    const Ref<Object> root = Object::create("SaatKulesi");
    root->setPosition(towerBase);
    const Ref<Object> body = createShape(Shape::Cube, "Govde", root, material(Surface::CryptStone));
    body->setPosition(towerBase + axis::up * (towerSize.y / 2));
    body->setLocalScale(towerSize);
    body->isStatic = true;
    body->add<BoxCollider>();

    const float top = towerSize.y;
    const Ref<Object> dressing = createModel(towerDressing().weathered().mesh("SaatKulesiGovdesi"),
                                             "Kaplama", root, Material::lit());
    dressing->isStatic = true;
    const Ref<Object> stage =
        createShape(Shape::Cube, "SaatKati", root, material(Surface::Concrete));
    stage->setLocalPosition({0, top + 2.5f, 0});
    stage->setLocalScale({9.2f, 5, 9.2f});
    stage->isStatic = true;
    for (const float y : {top + 0.1f, top + 5})
        glowPlate("Kusak", root, {0, y, 0}, {9.6f, 0.35f, 9.6f}, timeGold, 0.6f);

    const kit::Solid spireSolid = kit::lathe({{4.4f, 0}, {3.8f, 0.6f}, {0.4f, 9}, {0.1f, 10.5f}}, 4)
                                      .turned(0, 45, 0)
                                      .painted(Color::hex(0x2a3a4a));
    const Ref<Object> spire =
        createModel(spireSolid.weathered().mesh("SaatKulesiCatisi"), "Cati", root, Material::lit());
    spire->setLocalPosition({0, top + 5, 0});
    glowPlate("Tepe", root, {0, top + 15.7f, 0}, Vec3(0.5f), timeGold, 2.5f);

    // The dial faces the court, its centre at the face's height.
    const Ref<Object> dial = Object::create("Kadran", root);
    dial->setLocalPosition({0, faceHeight, -4.65f});
    const Ref<Object> disc = createShape(Shape::Cylinder, "KadranYuzu", dial,
                                         Material::lit({0.1f, 0.22f, 0.3f, 1}, 0.8f));
    disc->setLocalRotation(euler(90, 0, 0));
    disc->setLocalScale({4.2f, 0.05f, 4.2f});
    const kit::Solid rim = kit::ring(2.15f, 0.22f, 24).turned(90, 0, 0).painted(timeGold);
    createModel(rim.mesh("KadranCercevesi"), "Cerceve", dial, Material::lit(colors::white, 0.4f))
        ->setLocalPosition({0, 0, -0.05f});
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * 30 * degToRad;
        glowPlate("Saat", dial, {std::sin(a) * 1.75f, std::cos(a) * 1.75f, -0.08f},
                  i % 3 == 0 ? Vec3(0.28f, 0.5f, 0.08f) : Vec3(0.16f, 0.3f, 0.06f), timeGold, 1.5f);
    }
    struct Hand {
        const char* name;
        float length;
        float width;
        float spin;
    };
    for (const Hand h : {Hand{"Akrep", 1.1f, 0.26f, -6}, Hand{"Yelkovan", 1.7f, 0.16f, -40}}) {
        const Ref<Object> pivot = Object::create(h.name, dial);
        pivot->setLocalPosition({0, 0, -0.14f});
        glowPlate("Kol", pivot, {0, h.length / 2, 0}, {h.width, h.length, 0.06f}, timeCyan, 2);
        pivot->add<ZamanDonmus>([&](ZamanDonmus& it) {
            it.donusHizi = {0, 0, h.spin};
            it.salinim = 0;
        });
    }
    // Gears in brass turn about the stage and bob as they float.
    const kit::Solid cog = (kit::ring(1.3f, 0.18f, 16) + kit::ring(0.5f, 0.12f, 8))
                               .painted(Color::hex(0x9a7436))
                               .turned(90, 0, 0);
    const Shared<Mesh> cogMesh = cog.weathered().mesh("SaatKulesiCarki");
    for (int i = 0; i < 3; ++i) {
        const float a = float(i) * 120 * degToRad + 0.5f;
        const Ref<Object> gear =
            createModel(cogMesh, "Cark", root, Material::lit(colors::white, 0.3f));
        gear->setLocalPosition({std::sin(a) * 6.5f, top + 8 + float(i) * 1.5f, std::cos(a) * 6.5f});
        gear->setLocalRotation(euler(0, a * radToDeg, 0));
        gear->add<ZamanDonmus>([&](ZamanDonmus& it) {
            it.donusHizi = {0, 0, i % 2 == 0 ? 12.f : -16.f};
            it.salinim = 0.35f;
            it.salinimHiz = 0.6f;
        });
    }
    const Ref<Object> light = Object::create("KuleIsik", dial);
    light->setLocalPosition({0, -1.5f, -3});
    addPointLight(light, timeCyan, 3.5f, 34)->castsShadows = false;
}

/// The judge's throne on a low dais before the tower, where his rewind takes him.
Ref<Object> judgesThrone(LevelKit& kit)
{
    kit.block(throne + Vec3(0, 0, 1), {8, 0.3f, 5}, Surface::Flagstone);
    kit.block(throne + Vec3(0, 0.3f, 2.6f), {2.6f, 5.6f, 0.6f}, Surface::Concrete);
    kit.block(throne + Vec3(0, 0.3f, 2), {2.2f, 0.9f, 1.2f}, Surface::Concrete);
    const Ref<Object> back = Object::create("TahtIsigi");
    // High on its back, over his own dial as he stands before it.
    back->setPosition(throne + Vec3(0, 5, 2.2f));
    const kit::Solid dial = kit::ring(0.75f, 0.12f, 16).turned(90, 0, 0).painted({timeCyan, 1.8f});
    createModel(dial.mesh("TahtKadrani"), "TahtKadrani", back, Material::lit());
    const Ref<Object> point = Object::create("TahtNoktasi");
    point->setPosition(throne);
    return point;
}

/// The veil across the gate: solid, and glowing the colour of time.
Ref<Object> barrier()
{
    const Ref<Object> veil = createShape(Shape::Cube, "MeydanBariyeri", {},
                                         Material::unlit({0.3f, 0.85f, 1, 0.32f}, Blend::Additive));
    veil->setPose({squareMouth.x, 3.5f, south()}, Quat());
    veil->setLocalScale({gateWidth, 7, 0.2f});
    veil->get<Renderer>()->castsShadows = false;
    veil->add<BoxCollider>();
    veil->add<NavObstacle>([](NavObstacle& it) { it.size = {1, 1, 3}; });
    return veil;
}

void lights(LevelKit& kit)
{
    for (const float x : {west() + 3, east() - 3})
        for (const float z : {204.f, 222.f, 240.f})
            kit.lamp({x, 0, z}, timeCyan, 2.2f);
    for (const float side : {-1.f, 1.f})
        kit.lamp({squareMouth.x + side * (gateWidth / 2 + 2.5f), 0, south() + 2}, timeGold, 2.2f);
}

/// The keepers who hold the gate from outside, shown as the player comes up the street; the gate
/// lowers the barrier once they are dead.
Ref<BolgeTetik> gateGuards(LevelKit& kit, const Ref<Rumetadra>& judge)
{
    const Ref<Object> guards =
        keeperWave("L6_Dalga_Meydan", {squareMouth.x, 0, south() - 3},
                   {Hafif, GeriSarici, Agir, GeriSarici, Hafif}, {squareMouth.x, 0, 170}, 6);
    for (const Ref<EnemyAI>& keeper : guards->getAllInChildren<EnemyAI>(Search::IncludeInactive))
        keeper->sightRange = creatures::heldKeeperSight;
    const Ref<Object> zone = addZone(squareGuardZone, {guards});
    kit.passBy(zone);
    kit.passBy(guards);
    const Ref<BolgeTetik> trigger = zone->get<BolgeTetik>();
    Object::create("MeydanKapisi")->add<MeydanKapisi>([&](MeydanKapisi& gate) {
        gate.boss = judge;
        gate.muhafizTetigi = trigger;
    });
    return trigger;
}

}  // namespace

void sehir::buildSquare(LevelKit& kit)
{
    court(kit);
    cover(kit);
    clockTower();
    lights(kit);
    const Ref<Object> point = judgesThrone(kit);
    kit.supply(Supply::Health, {97, 0, 241});
    kit.supply(Supply::Cell, {153, 0, 241});
    kit.supply(Supply::Armor, {153, 0, 200});
    kit.supply(Supply::Slug, {97, 0, 200});
    // His fight is long: more along the side walls, away from where he stands.
    kit.supply(Supply::Health, {94, 0, 213});
    kit.supply(Supply::Health, {156, 0, 231});
    kit.supply(Supply::Bore, {156, 0, 213});
    kit.supply(Supply::Rift, {94, 0, 231});
    // Inside the gate, by his checkpoint: a start there has guns to face him with.
    kit.weapon("Grave Bore", {squareMouth.x - 7, 0, squareCheckpoint.z - 5});
    kit.weapon("Rift Cannon", {squareMouth.x + 7, 0, squareCheckpoint.z - 5});

    const Ref<Rumetadra> judge = addTimeJudge(judgeAt);
    judge->arenaMerkez = squareCentre;
    judge->arenaBoyut = squareSize;
    judge->arenaDogum = squareCheckpoint;
    judge->tahtNoktasi = point;
    // From the square's far corners the throne is some 40 m off: long enough a rewind to get
    // within the chain's reach of it.
    judge->geriSarmaTelegraf = 4.5f;
    judge->arenaBariyeri = barrier();

    const Ref<CikisPortali> portal = addExitPortal(exitAt, 180);
    portal->object()->setActive(false);
    judge->acilacak = {portal->object()};

    const Ref<Object> entrance = Object::create("ArenaGirisi");
    entrance->setPosition({squareMouth.x, 1.5f, squareMouth.z});
    entrance->add<BoxCollider>()->setSize({gateWidth, 3, 2});
    entrance->add<ArenaGirisi>()->boss = judge;

    kit.walk({squareMouth.x, 0, squareGuardZone.centre.z});
    gateGuards(kit, judge);
    // Just past the barrier's line and short of the entrance: reached once the gate has opened,
    // and from within the square too.
    kit.fight({squareMouth.x, 0, south() + 1}, [] { return zoneCleared(squareGuardZone.name); });
    // Started again from the judge's checkpoint, the guards are long dead and the square sealed.
    kit.behind(squareCheckpoint);
    kit.walk({squareMouth.x, 0, squareMouth.z + 4});
    const auto fallen = [judge] { return !judge || judge->Bitti(); };
    kit.fight(squareCentre, fallen);
    // Through the portal's arch, past its veil, once he has fallen.
    kit.fight({exitAt.x, 0, exitAt.z + 1.5f}, fallen);
}
