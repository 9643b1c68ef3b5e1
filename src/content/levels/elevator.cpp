/*
 * Builds a two-storey lift from simple solids and wires it to the components that run it.
 * `addLift` puts a fixed shaft and a moving cabin side by side under one root: the door leaves,
 * trigger zone, lamp and hum hang from the cabin and travel with it, while the slots and fuse box
 * stay on the ground landing. The `Elevator` is made after the cabin's parts, which it refers to,
 * and before the slots and fuse box, which refer to it. Models and colliders are written
 * separately from the same constants, so a change to one has to be matched in the other.
 */
#include "content/levels/elevator.h"

#include "campaign/chapter1_2/elevator.h"
#include "campaign/chapter1_2/parca_yuvasi.h"
#include "campaign/chapter1_2/sigorta_kutusu.h"
#include "content/kit/shapes.h"
#include "content/levels/hospital_models.h"
#include "feedback/sound/ses_karisimi.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"

using namespace kit;
using namespace level::hospital;

namespace level {

namespace {

// Equal to the thickness of the cabin's floor slab, so at the lower stop the slab's underside lies
// level with the base: 0.2 - 0.2 = 0. A thicker slab without more lift would sink into the ground
// floor.
constexpr float cabinLift = 0.2f;  ///< The cabin's floor above the floor it serves.
constexpr Vec3 cabinInside{2.6f, 2.5f, 2.6f};
constexpr float cabinWall = 0.15f;
constexpr float doorWidth = 1.8f;  ///< The cabin's doorway; the shaft's is a little wider.
constexpr float leafWidth = 0.95f;
// The leaves run in the gap between the cabin's front face, at 1.3 + 0.15 = 1.45, and the shaft's
// front wall, whose inner face is at 2.15 - 0.25 = 1.9. A leaf 0.1 thick fills 1.55 to 1.65, and
// its window stands out to 1.68, still short of the sill at 1.72.
constexpr float leafZ = 1.6f;
// A shut leaf spans 0.025 past the middle to 0.925 outward. Moved out by 1.3 its inner edge is at
// 1.275, clear of the doorway's 0.9, and its outer edge at 2.225, just inside the shaft wall's
// face at 2.25. A longer slide or a wider leaf would run into that wall.
constexpr float slide = 1.3f;
constexpr float shaftHalfWidth = 2.5f;
constexpr float shaftHalfDepth = 2.15f;
constexpr float shaftWall = 0.25f;
constexpr float shaftDoorWidth = 1.9f;
constexpr float shaftDoorHeight = 2.8f;
// From the upper landing's floor to the top of the shaft's walls. It has to exceed the doorway's
// 2.8, and leaves 0.8 of wall over it.
constexpr float aboveUpperLanding = 3.6f;
constexpr float humVolume = 0.55f;
constexpr float humFade = 2.5f;  ///< Volume a second.

/// The lift's motor, heard from the cabin while it moves.
class AsansorUgultusu : public Component {
public:
    Ref<Object> kabin;
    Ref<AudioSource> kaynak;

private:
    void onUpdate() override
    {
        if (!kabin || !kaynak)
            return;
        const float y = kabin->position().y;
        // Movement is judged from the cabin's height alone, so the hum needs no word from the
        // `Elevator`. The small threshold keeps rounding in a resting cabin from counting as a
        // trip.
        const bool hareket = clocks::delta() > 0 && std::abs(y - sonY) > 1e-4f;
        sonY = y;
        // The level climbs or falls by at most 2.5 a second, so the full 0.55 takes about 0.22 s
        // and the hum neither clicks in nor cuts off. When the clock stands still the step is zero
        // and the level holds.
        const float yeni =
            moveTowards(seviye, hareket ? humVolume : 0.0f, humFade * clocks::delta());
        // The mix owns the volume of every source but music: the level goes through it.
        if (yeni != seviye)
            SesKarisimi::HavuzSeviyesiAyarla(kaynak, seviye = yeni);
    }

    // The cabin's world height at the last update, against which the next one is compared.
    float sonY = 0;
    // The level last handed to the mix. It starts at 0, as does the level `addLift` sets, and the
    // two have to agree because only changes are passed on.
    float seviye = 0;
};

Ref<Object> node(std::string name, Ref<Object> parent, Vec3 at)
{
    const Ref<Object> it = Object::create(std::move(name), parent);
    it->setLocalPosition(at);
    return it;
}

// One leaf about the middle of its foot, so that it can be placed at the height of the cabin's
// floor. It is symmetrical from left to right and serves both sides; the window and kick plate are
// on its +z face, towards the landing.
Solid leafModel()
{
    const Vec3 size{leafWidth, cabinInside.y, 0.1f};
    Solid leaf = framedPanel(size, steel, darkSteel).at(0, size.y / 2, 0);
    // A window at head height, and a kick plate worn bright at the foot.
    leaf += box({0.32f, 0.5f, 0.02f}, 0).at(0, 1.7f, 0.07f).painted(Color::hex(0x1c2a2c));
    leaf += box({size.x - 0.1f, 0.3f, 0.02f}, 0.005f).at(0, 0.2f, 0.07f).painted(steel * 1.2f);
    return leaf;
}

/// The cabin about its floor's top: steel walls with a handrail and a lamp in the ceiling.
Solid cabinModel()
{
    const float h = cabinInside.y;
    // The middle of a wall's thickness, 1.3 + 0.075 = 1.375, which leaves the full 2.6 m clear
    // inside.
    const float half = cabinInside.x / 2 + cabinWall / 2;
    Solid walls = box({cabinInside.x + 2 * cabinWall, h, cabinWall}, 0.02f).at(0, h / 2, -half);
    for (const float x : {-1.0f, 1.0f})
        walls += box({cabinWall, h, cabinInside.z}, 0.02f).at(x * half, h / 2, 0);
    // What remains of the front beside the doorway, out to the cabin's outer face: 0.4 + 0.15 =
    // 0.55, so each jamb spans 0.9 to 1.45 and closes the corner with the side wall.
    const float jamb = (cabinInside.x - doorWidth) / 2 + cabinWall;
    for (const float x : {-1.0f, 1.0f})
        walls += box({jamb, h, cabinWall}, 0.02f).at(x * (doorWidth / 2 + jamb / 2), h / 2, half);
    walls += box({doorWidth, 0.25f, cabinWall}, 0.02f).at(0, h - 0.125f, half);
    Solid model = walls.painted(steel);
    model += box({cabinInside.x + 0.3f, 0.2f, cabinInside.z + 0.3f}, 0.03f)
                 .at(0, -0.1f, 0)
                 .painted(darkSteel);
    model += box({cabinInside.x + 0.3f, 0.15f, cabinInside.z + 0.3f}, 0.03f)
                 .at(0, h + 0.075f, 0)
                 .painted(darkSteel);
    // Rubber tiles on the floor, a kick rail and a handrail round three sides.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            model += box({0.6f, 0.02f, 0.6f}, 0.01f)
                         .at(-0.975f + 0.65f * i, 0.01f, -0.975f + 0.65f * j)
                         .painted((i + j) % 2 ? darkSteel : Color::hex(0x2e3338));
    // Holds the rails 6 cm off the walls. The side rails end 0.3 short of this at the front,
    // before they reach the jambs.
    const float inside = cabinInside.x / 2 - 0.06f;
    model += rod({-inside, 0.95f, -inside}, {inside, 0.95f, -inside}, 0.025f, 6).painted(steel);
    for (const float x : {-inside, inside})
        model += rod({x, 0.95f, -inside}, {x, 0.95f, inside - 0.3f}, 0.025f, 6).painted(steel);
    model += box({0.9f, 0.04f, 0.9f}, 0.01f).at(0, h - 0.02f, 0).painted(lampGlow);
    // Hazard paint on the sill, where the doors meet the landing.
    model += hazardStrip(doorWidth, 0.12f).turned(-90, 0, 0).at(0, 0.005f, half - 0.1f);
    // A framed panel on the back wall, and beside the doors the car's plate: a column of buttons
    // under the lit arrow that tells the way it goes.
    model += framedPanel({1.7f, 1.5f, 0.04f}, Color::hex(0x5a636a), steel)
                 .at(0, 1.55f, -half + cabinWall / 2 + 0.02f);
    // The plate is built facing -x, its buttons and arrow on that side, so it belongs on the +x
    // wall and looks into the cabin. On the other wall it would have to be turned round.
    const float wall = cabinInside.x / 2;
    Solid plate = box({0.03f, 0.75f, 0.28f}, 0.01f).painted(darkSteel);
    for (int i = 0; i < 4; ++i)
        plate += ball(0.028f, 5).at(-0.02f, 0.15f - 0.11f * float(i), 0).painted(amberGlow);
    plate += extrude({{-0.07f, 0}, {0.07f, 0}, {0, 0.1f}}, 0.02f, 0)
                 .turned(0, 90, 0)
                 .at(-0.02f, 0.27f, 0)
                 .painted(greenGlow);
    model += plate.at(wall - 0.02f, 1.25f, half - 0.55f);
    return model;
}

/// The plate over the gap between the cabin's floor and a landing's, its top at the landing's
/// floor: it reaches from outside the cabin's doors to beyond the shaft's front wall.
constexpr float sillFrom = 1.72f;
// The sill belongs to the shaft, so the cabin has to pass it on its way: it begins at 1.72, beyond
// the leaves, and ends 0.6 in front of the shaft's face at 2.15.
constexpr float sillTo = 2.75f;
constexpr float sillDepth = 0.2f;

Solid sill()
{
    return box({shaftDoorWidth + 0.3f, sillDepth, sillTo - sillFrom}, 0.02f)
               .at(0, -sillDepth / 2, (sillFrom + sillTo) / 2)
               .painted(steel) +
           hazardStrip(shaftDoorWidth + 0.2f, 0.1f)
               .turned(-90, 0, 0)
               .at(0, 0.005f, sillFrom + 0.08f);
}

/// The shaft about its base: side and back walls, a front wall with a doorway for each landing,
/// a roof, and steel frames round the doorways.
Solid shaftModel(float upper, float top)
{
    // The middles of the walls' thickness, set inward so that the outer faces lie on the
    // footprint, 5 m by 4.3 m.
    const float wallX = shaftHalfWidth - shaftWall / 2;
    const float wallZ = shaftHalfDepth - shaftWall / 2;
    Solid walls;
    for (const float x : {-1.0f, 1.0f})
        walls += box({shaftWall, top, 2 * shaftHalfDepth}, 0.03f).at(x * wallX, top / 2, 0);
    walls += box({2 * shaftHalfWidth, top, shaftWall}, 0.03f).at(0, top / 2, -wallZ);
    // The front wall on one side of the doorways, running the whole height: 2.5 - 0.95 = 1.55
    // wide.
    const float column = shaftHalfWidth - shaftDoorWidth / 2;
    for (const float x : {-1.0f, 1.0f})
        walls += box({column, top, shaftWall}, 0.03f)
                     .at(x * (shaftDoorWidth / 2 + column / 2), top / 2, wallZ);
    // The front wall from the lower doorway's lintel to the upper landing's floor: with `upper` at
    // 4.5 it is 1.7 high, from 2.8 to 4.5. The upper floor has to lie more than 2.8 above the
    // base, or this height is zero or negative.
    const float between = upper - shaftDoorHeight;
    walls += box({shaftDoorWidth, between, shaftWall}, 0.03f)
                 .at(0, shaftDoorHeight + between / 2, wallZ);
    const float over = top - upper - shaftDoorHeight;
    walls += box({shaftDoorWidth, over, shaftWall}, 0.03f)
                 .at(0, upper + shaftDoorHeight + over / 2, wallZ);
    walls += box({2 * shaftHalfWidth, 0.3f, 2 * shaftHalfDepth}, 0.03f).at(0, top + 0.15f, 0);
    Solid model = walls.painted(paint);
    for (const float floor : {0.0f, upper}) {
        Solid frame;
        for (const float x : {-1.0f, 1.0f})
            frame += box({0.16f, shaftDoorHeight, 0.1f}, 0.02f)
                         .at(x * (shaftDoorWidth / 2 + 0.08f), shaftDoorHeight / 2, 0);
        frame +=
            box({shaftDoorWidth + 0.32f, 0.18f, 0.1f}, 0.02f).at(0, shaftDoorHeight + 0.09f, 0);
        // Trim is layered outward from the wall's face to keep surfaces from coinciding: the frame
        // reaches 0.1 out, and the lit strips, 0.03 thick about 0.11, stand 2.5 cm proud of it.
        model += frame.painted(steel).at(0, floor, shaftHalfDepth + 0.05f);
        // Lit strips down the jambs and under the lintel: the way on is the brightest thing in
        // the hall, without a lamp of its own.
        Solid strips;
        for (const float x : {-1.0f, 1.0f})
            strips += box({0.04f, shaftDoorHeight - 0.1f, 0.03f}, 0)
                          .at(x * (shaftDoorWidth / 2 + 0.02f), shaftDoorHeight / 2, 0);
        strips += box({shaftDoorWidth, 0.04f, 0.03f}, 0).at(0, shaftDoorHeight - 0.02f, 0);
        model += strips.painted({Color::hex(0xffd89a), 1.4f}).at(0, floor, shaftHalfDepth + 0.11f);
        model += hazardStrip(shaftDoorWidth + 0.32f, 0.14f)
                     .at(0, floor + shaftDoorHeight + 0.3f, shaftHalfDepth + 0.02f);
        model += box({0.5f, 0.12f, 0.04f}, 0.01f)
                     .at(0, floor + shaftDoorHeight + 0.55f, shaftHalfDepth + 0.02f)
                     .painted(amberGlow);
        model += box({2 * shaftHalfWidth + 0.1f, 0.25f, 0.08f}, 0.02f)
                     .at(0, floor + 0.125f, shaftHalfDepth + 0.04f)
                     .painted(darkPaint);
        model += sill().at(0, floor, 0);
    }
    return model;
}

/// The socket of a slot, empty: a dark steel cup with a red rim.
Solid socket(Paint rim)
{
    return framedPanel({0.42f, 0.42f, 0.08f}, darkSteel, steel) +
           ring(0.11f, 0.03f, 10).turned(90, 0, 0).at(0, 0, 0.06f).painted(rim) +
           lathe({{0.09f, 0}, {0.07f, 0.05f}}, 8)
               .turned(-90, 0, 0)
               .at(0, 0, 0.04f)
               .painted(Color::hex(0x101214));
}

// Drawn upright about a point on its shaft, its bits towards +x. The same model serves as the part
// to pick up and, in green, as the one fitted in its slot.
Solid keyModel(Paint glow)
{
    const Solid bow = ring(0.09f, 0.035f, 10).turned(90, 0, 0).at(0, 0.2f, 0);
    const Solid shaft = rod({0, 0.12f, 0}, {0, -0.2f, 0}, 0.022f, 6);
    const Solid bits = box({0.07f, 0.04f, 0.02f}, 0.005f).at(0.045f, -0.15f, 0) +
                       box({0.05f, 0.03f, 0.02f}, 0.005f).at(0.035f, -0.08f, 0);
    return (bow + shaft + bits).painted(glow);
}

Solid fuseModel(Paint glow)
{
    const Solid caps =
        lathe({{0.06f, -0.18f}, {0.065f, -0.1f}}, 8) + lathe({{0.065f, 0.1f}, {0.06f, 0.18f}}, 8);
    const Solid glass = lathe({{0.05f, -0.1f}, {0.055f, 0}, {0.05f, 0.1f}}, 8);
    return caps.painted(Color::hex(0xb88a3c)) + glass.painted(glow) +
           rod({0, -0.08f, 0}, {0, 0.08f, 0}, 0.012f, 4).painted({glow.color, glow.glow * 1.5f});
}

/// A slot on the landing's wall, facing +z: the socket, the part when fitted, and a lamp.
Ref<ParcaYuvasi> addSlot(ParcaYuvasi::Tur kind, Ref<Object> landing, Vec3 at, Ref<Elevator> lift)
{
    // A kind other than `Sigorta` gets the key's name and model.
    const bool fuse = kind == ParcaYuvasi::Tur::Sigorta;
    const Ref<Object> slot = node(fuse ? "SigortaYuvasi" : "AnahtarYuvasi", landing, at);
    slot->add<BoxCollider>([](BoxCollider& box) {
        box.setCenter({0, 0, 0.05f});
        box.setSize({0.5f, 0.5f, 0.25f});
    });
    // Both looks are built at once as separate objects, and `ParcaYuvasi` gets a reference to
    // each, so fitting a part needs no new mesh.
    const Ref<Object> empty = show(socket(redGlow), "KapaliGorsel", slot);
    const Solid part = fuse ? fuseModel(greenGlow).turned(0, 0, 90) : keyModel(greenGlow);
    const Ref<Object> fitted = show(socket(greenGlow) + part.at(0, 0, 0.12f), "AcikGorsel", slot);
    const Ref<Light> lamp =
        addPointLight(node("Gosterge", slot, {0, 0.35f, 0.25f}), {1, 0.15f, 0.1f}, 1.5f, 1.4f);
    return slot->add<ParcaYuvasi>([&](ParcaYuvasi& it) {
        it.tur = kind;
        it.asansor = lift;
        it.kapaliGorsel = empty;
        it.acikGorsel = fitted;
        it.gosterge = lamp;
    });
}

Ref<SigortaKutusu> addFuseBox(Ref<Object> landing, Vec3 at, Ref<Elevator> lift)
{
    const Ref<Object> kutu = node("SigortaKutusu", landing, at);
    Solid cabinet = framedPanel({0.7f, 0.9f, 0.2f}, darkPaint, steel);
    cabinet += hazardStrip(0.6f, 0.08f).at(0, 0.36f, 0.14f);
    for (int i = 0; i < 3; ++i)
        cabinet += box({0.08f, 0.2f, 0.04f}, 0.01f)
                       .at(-0.2f + 0.2f * i, -0.18f, 0.13f)
                       .painted(Color::hex(0x1e2226));
    show(cabinet, "Dolap", kutu);
    // Kept out of the cabinet's mesh so that it has a renderer of its own, which is handed over
    // below as `slotRenderer`.
    const Ref<Object> window = show(box({0.4f, 0.14f, 0.03f}, 0.01f).painted(colors::white),
                                    "SigortaPenceresi", kutu, {0, 0.15f, 0.12f});
    const Ref<Light> lamp =
        addPointLight(node("Gosterge", kutu, {0, 0.3f, 0.35f}), {1, 0.15f, 0.1f}, 1.5f, 1.8f);
    return kutu->add<SigortaKutusu>([&](SigortaKutusu& it) {
        it.asansor = lift;
        it.gosterge = lamp;
        it.slotRenderer = window->get<Renderer>();
    });
}

}  // namespace

Lift addLift(Vec3 base, float yaw, const LiftSetup& setup)
{
    // The parts below are placed in the root's own space, so `base` and `yaw` carry the whole
    // lift. Only the `Elevator`'s two stops are given as world heights.
    const Ref<Object> root = Object::create("Asansor");
    root->setPose(base, euler(0, yaw, 0));
    const float top = setup.upperFloor + aboveUpperLanding;

    const Ref<Object> shaft = show(shaftModel(setup.upperFloor, top), "Kuyu", root);
    // The shaft stays put. The cabin is its sibling, not its child, and is left unmarked because
    // it moves.
    shaft->isStatic = true;
    // One object carries all the shaft's boxes. They repeat the sizes of `shaftModel` and leave
    // both doorways open.
    const auto wall = [&](Vec3 centre, Vec3 size) {
        shaft->add<BoxCollider>([&](BoxCollider& box) {
            box.setCenter(centre);
            box.setSize(size);
        });
    };
    const float wallX = shaftHalfWidth - shaftWall / 2;
    const float wallZ = shaftHalfDepth - shaftWall / 2;
    const float column = shaftHalfWidth - shaftDoorWidth / 2;
    for (const float x : {-1.0f, 1.0f}) {
        wall({x * wallX, top / 2, 0}, {shaftWall, top, 2 * shaftHalfDepth});
        wall({x * (shaftDoorWidth / 2 + column / 2), top / 2, wallZ}, {column, top, shaftWall});
    }
    wall({0, top / 2, -wallZ}, {2 * shaftHalfWidth, top, shaftWall});
    const float between = setup.upperFloor - shaftDoorHeight;
    wall({0, shaftDoorHeight + between / 2, wallZ}, {shaftDoorWidth, between, shaftWall});
    for (const float floor : {0.0f, setup.upperFloor})
        wall({0, floor - sillDepth / 2, (sillFrom + sillTo) / 2},
             {shaftDoorWidth + 0.3f, sillDepth, sillTo - sillFrom});

    const Ref<Object> cabin = node("Kabin", root, {0, cabinLift, 0});
    show(cabinModel(), "KabinModel", cabin);
    const float h = cabinInside.y;
    const float half = cabinInside.x / 2 + cabinWall / 2;
    const auto cabinWallAt = [&](Vec3 centre, Vec3 size) {
        cabin->add<BoxCollider>([&](BoxCollider& box) {
            box.setCenter(centre);
            box.setSize(size);
        });
    };
    cabinWallAt({0, -0.1f, 0}, {cabinInside.x + 0.3f, 0.2f, cabinInside.z + 0.3f});
    cabinWallAt({0, h + 0.075f, 0}, {cabinInside.x + 0.3f, 0.15f, cabinInside.z + 0.3f});
    cabinWallAt({0, h / 2, -half}, {cabinInside.x + 0.3f, h, cabinWall});
    for (const float x : {-1.0f, 1.0f})
        cabinWallAt({x * half, h / 2, 0}, {cabinWall, h, cabinInside.z});
    addPointLight(node("KabinIsigi", cabin, {0, h - 0.3f, 0}), {1, 0.93f, 0.8f}, 1.3f, 4.5f);

    const auto leaf = [&](std::string name, float x) {
        const Ref<Object> it =
            show(leafModel(), std::move(name), cabin, {x, 0, leafZ},
                 Bounds::ofSize({0, cabinInside.y / 2, 0}, {leafWidth, cabinInside.y, 0.1f}));
        return it;
    };
    // The shut leaves are centred 0.45 either side of the middle, so they overlap by 5 cm there
    // and cover the doorway's edge by 2.5 cm.
    const Ref<Object> left = leaf("SolKapi", -leafWidth / 2 + 0.025f);
    const Ref<Object> right = leaf("SagKapi", leafWidth / 2 - 0.025f);
    // The box fills the cabin from its floor to 2.4 up. Hanging from the cabin, it follows a rider
    // through the trip.
    const Ref<Object> zoneObject = node("TetikBolge", cabin, {0, 1.2f, 0});
    const Ref<BoxCollider> zone = zoneObject->add<BoxCollider>([](BoxCollider& box) {
        box.setSize({cabinInside.x, 2.4f, cabinInside.z});
        box.setTrigger(true);
    });
    // The zone takes up the whole cabin, so it goes on the layer meant for what rays should pass
    // by.
    zoneObject->setLayer(layers::ignoreRays);

    const Ref<Elevator> lift = root->add<Elevator>([&](Elevator& it) {
        it.kabin = cabin;
        // Both stops are heights of the cabin's floor, not of the landings. With `base.y` at 0 and
        // the upper floor at 4.5 they are 0.2 and 4.7, the first being where the cabin already
        // stands.
        it.altKatY = base.y + cabinLift;
        it.ustKatY = base.y + setup.upperFloor + cabinLift;
        it.solKapi = left;
        it.sagKapi = right;
        it.kapiAcilma = slide;
        it.tetikBolge = zone;
        it.ustKatZombiKok = setup.upperFloorEnemies;
        it.toplucaUyandir = setup.wakeUpperFloorOnTheWay;
    });

    // The loop plays from the start at no volume, and `AsansorUgultusu` only raises and lowers it.
    const Ref<AudioSource> hum = cabin->add<AudioSource>([](AudioSource& it) {
        it.clip = resources::load<AudioClip>("Ses/Hastane/asansorUgultu");
        it.loop = true;
        it.playOnEnable = true;
        it.volume = 0;
        it.makeSpatial(2, 18);
    });
    root->add<AsansorUgultusu>([&](AsansorUgultusu& it) {
        it.kabin = cabin;
        it.kaynak = hum;
    });
    // Tells the mix the starting level, since the component reports nothing until its level first
    // changes.
    SesKarisimi::HavuzSeviyesiAyarla(hum, 0);
    SesKarisimi::OyunlaDurur(hum);

    // The ground landing's wall, 2 cm in front of the shaft's face. The slots at 1.75 either side
    // sit near the middle of the front wall's columns, which run from 0.95 to 2.5.
    const Ref<Object> landing = node("Sahanlik", root, {0, 0, shaftHalfDepth + 0.02f});
    Lift made{.elevator = lift};
    made.keySlot = addSlot(ParcaYuvasi::Tur::Anahtar, landing, {-1.75f, 1.3f, 0}, lift);
    made.fuseSlot = addSlot(ParcaYuvasi::Tur::Sigorta, landing, {1.75f, 1.05f, 0}, lift);
    // Its foot is at 1.95 - 0.45 = 1.5, which leaves room for the fuse slot below, whose socket
    // ends at 1.26 and whose lamp hangs at 1.4.
    made.fuseBox = addFuseBox(landing, {1.75f, 1.95f, 0}, lift);
    return made;
}

Ref<AsansorAnahtari> addLiftPart(AsansorAnahtari::ParcaTuru kind, Vec3 base, Ref<Elevator> lift,
                                 Ref<BolgeUyandirici> trap)
{
    const bool key = kind == AsansorAnahtari::ParcaTuru::Anahtar;
    const Ref<Object> part = Object::create(key ? "AsansorAnahtari" : "AsansorSigortasi");
    // The part has no parent, so `base` is a world position, apart from the lift's root. Its
    // pick-up sphere of 0.6 then spans 0.5 to 1.7 above `base`.
    part->setPosition(base + axis::up * 1.1f);
    const Paint glow = key ? amberGlow : greenGlow;
    show((key ? keyModel(glow) : fuseModel(glow)).scaled(2.2f), "Model", part);
    addPointLight(node("Isik", part, Vec3(0)), glow.color, 1.8f, 4);
    part->add<SphereCollider>()->setRadius(0.6f);
    return part->add<AsansorAnahtari>([&](AsansorAnahtari& it) {
        it.tur = kind;
        it.asansor = lift;
        it.tuzakBolge = trap;
    });
}

}  // namespace level
