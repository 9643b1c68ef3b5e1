/*
 * Builds the ward under one root object whose origin is the middle of the doorway. Three model
 * functions shape the door, the room and the housing; addLockedWard() shows them, adds box
 * colliders, and then places the lamp, the exit point and the zombies. The KilitliOda component
 * comes last because it is handed the leaf, lamp, exit and zombies. Models and colliders are
 * worked out separately from the same constants, so a changed formula on one side needs the same
 * change on the other.
 */
#include "content/levels/locked_ward.h"

#include "campaign/chapter1_2/kilitli_oda.h"
#include "content/kit/shapes.h"
#include "content/levels/hospital_models.h"
#include "enemies/ayak_yere_bas.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/scene/resources.h"

using namespace kit;
using namespace level::hospital;

namespace level {

namespace {

constexpr Vec3 room{5, 3.2f, 4.6f};
constexpr float wall = 0.25f;
constexpr Vec2 door{2.4f, 2.6f};
// How far the door slides up. Its foot then hangs at 3.0 and its top at 2.6 + 3 = 5.6, still below
// the end of the housing at 6.2.
constexpr float rise = 3;
constexpr float housingTop = 6.2f;
constexpr float exitAhead = 2.5f;

Solid doorModel()
{
    Solid leaf = framedPanel({door.x, door.y, 0.14f}, paint, darkSteel).at(0, door.y / 2, 0);
    // A wired window, a red stencilled band and a push bar.
    leaf += box({0.5f, 0.35f, 0.02f}, 0).at(0, 1.8f, 0.09f).painted(Color::hex(0x1a2624));
    for (const float x : {-0.15f, 0.0f, 0.15f})
        leaf += box({0.015f, 0.35f, 0.01f}, 0).at(x, 1.8f, 0.1f).painted(steel);
    leaf +=
        box({door.x - 0.2f, 0.16f, 0.02f}, 0).at(0, 1.25f, 0.09f).painted({{0.7f, 0.1f, 0.06f}});
    leaf += box({0.9f, 0.06f, 0.08f}, 0.02f).at(0, 1.0f, 0.12f).painted(steel);
    leaf += hazardStrip(door.x - 0.1f, 0.14f).at(0, 0.12f, 0.08f);
    return leaf;
}

/// The room about its doorway: walls of tile up to a painted dado, a ceiling, the front wall with
/// its doorway, and the housing over it that the door rises into.
Solid roomModel()
{
    const float back = -room.z - wall / 2;
    const float halfX = room.x / 2 + wall / 2;
    Solid shell = box({room.x + 2 * wall, room.y, wall}, 0.02f).at(0, room.y / 2, back);
    for (const float x : {-1.0f, 1.0f})
        shell += box({wall, room.y, room.z}, 0.02f).at(x * halfX, room.y / 2, -room.z / 2);
    // Each front piece reaches from the doorway's edge to the side wall's outer face: (5 − 2.4) /
    // 2 + 0.25 = 1.55, which spans x 1.2 to 2.75.
    const float jamb = (room.x - door.x) / 2 + wall;
    for (const float x : {-1.0f, 1.0f})
        shell += box({jamb, room.y, wall}, 0.02f).at(x * (door.x / 2 + jamb / 2), room.y / 2, 0);
    shell += box({door.x, room.y - door.y, wall}, 0.02f).at(0, (room.y + door.y) / 2, 0);
    shell += box({room.x + 2 * wall, 0.2f, room.z + wall}, 0.02f).at(0, room.y + 0.1f, -room.z / 2);
    // The shell is painted by height before the rail, lamp and beds are added, so that those keep
    // their own colours.
    Solid model = shell.paintedBy([](const Solid::Corner& corner) {
        return corner.position.y < 1.2f ? Paint(paint) : Paint(tile);
    });
    model += box({room.x, 0.08f, 0.06f}, 0.01f).at(0, 1.2f, -room.z + 0.03f).painted(darkPaint);
    // A red lamp's cage inside.
    model += box({0.5f, 0.12f, 0.5f}, 0.02f).at(0, room.y - 0.06f, -room.z / 2).painted(darkSteel);
    model += ball({0.16f, 0.1f, 0.16f}, 6).at(0, room.y - 0.14f, -room.z / 2).painted(redGlow);
    // Two beds, one overturned, against the side walls.
    const Solid bed =
        box({0.9f, 0.12f, 1.9f}, 0.03f).at(0, 0.55f, 0).painted(Color::hex(0xd8d6c8)) +
        box({0.95f, 0.06f, 2.0f}, 0.02f).at(0, 0.45f, 0).painted(steel) +
        rod({-0.42f, 0, -0.9f}, {-0.42f, 0.45f, -0.9f}, 0.025f, 4)
            .repeated(2, {0.84f, 0, 0})
            .repeated(2, {0, 0, 1.8f})
            .painted(steel);
    model += bed.at(-room.x / 2 + 0.6f, 0, -room.z + 1.2f);
    // Tipped 80 degrees about its length, the bed's lower edge swings almost half its width below
    // the origin; raising it by 0.45 brings that edge back to the floor.
    model += bed.turned(0, 0, 80).at(room.x / 2 - 0.5f, 0.45f, -room.z + 1.4f);
    return model;
}

/// The housing over the doorway that the door rises into: two steel cheeks and a front plate,
/// with hazard paint and the quarantine sign.
Solid housingModel()
{
    const float housing = housingTop - door.y;
    Solid model;
    for (const float x : {-1.0f, 1.0f})
        model += box({0.2f, housing, 0.5f}, 0.02f)
                     .at(x * (door.x / 2 + 0.1f), door.y + housing / 2, 0.3f)
                     .painted(darkSteel);
    // The plate starts 0.3 above the doorway and ends level with the cheeks at housingTop. The
    // hazard strip sits in the gap left below it.
    model += box({door.x + 0.4f, housing - 0.3f, 0.08f}, 0.02f)
                 .at(0, door.y + 0.3f + (housing - 0.3f) / 2, 0.52f)
                 .painted(steel);
    model += hazardStrip(door.x + 0.4f, 0.16f).at(0, door.y + 0.15f, 0.56f);
    model += box({1.2f, 0.3f, 0.04f}, 0.01f).at(0, door.y + 0.55f, 0.58f).painted(redGlow);
    return model;
}

// Centre and size are in the object's own space. Repeated calls give one object several box
// colliders, which is how the shell gets its walls.
void solidBox(Ref<Object> object, Vec3 centre, Vec3 size)
{
    object->add<BoxCollider>([&](BoxCollider& it) {
        it.setCenter(centre);
        it.setSize(size);
    });
}

}  // namespace

Ref<KilitliOda> addLockedWard(Vec3 doorway, float yaw, const WardSetup& setup)
{
    const Ref<Object> root = Object::create("KilitliOda");
    root->setPose(doorway, euler(0, yaw, 0));
    const Ref<Object> shell =
        show(setup.room ? roomModel() + housingModel() : housingModel(), "Oda", root);
    shell->isStatic = true;
    if (setup.room) {
        const float halfX = room.x / 2 + wall / 2;
        const float jamb = (room.x - door.x) / 2 + wall;
        // These boxes repeat the walls, lintel and ceiling of roomModel(). They leave the doorway
        // open from x −1.2 to 1.2 and up to 2.6, so only the leaf closes it.
        solidBox(shell, {0, room.y / 2, -room.z - wall / 2}, {room.x + 2 * wall, room.y, wall});
        for (const float x : {-1.0f, 1.0f}) {
            solidBox(shell, {x * halfX, room.y / 2, -room.z / 2}, {wall, room.y, room.z});
            solidBox(shell, {x * (door.x / 2 + jamb / 2), room.y / 2, 0}, {jamb, room.y, wall});
        }
        solidBox(shell, {0, (room.y + door.y) / 2, 0}, {door.x, room.y - door.y, wall});
        solidBox(shell, {0, room.y + 0.1f, -room.z / 2}, {room.x + 2 * wall, 0.2f, room.z + wall});
    }
    const float housing = housingTop - door.y;
    // Needed with or without the room. It starts at the top of the doorway, so it leaves the way
    // through open.
    solidBox(shell, {0, door.y + housing / 2, 0.3f}, {door.x + 0.4f, housing, 0.55f});

    const Ref<Object> leaf = show(doorModel(), "Kapi", root, {0, 0, 0.04f},
                                  Bounds::ofSize({0, door.y / 2, 0}, {door.x, door.y, 0.2f}));
    // Shut, it cuts the way in; risen, it hangs clear of the floor.
    leaf->add<NavObstacle>([](NavObstacle& it) {
        // Measured in the leaf's own space, like its bounds, but 0.8 deep where the door itself is
        // 0.14.
        it.center = {0, door.y / 2, 0};
        it.size = {door.x, door.y, 0.8f};
    });
    const Ref<Object> lampObject = Object::create("IcIsik", root);
    lampObject->setLocalPosition({0, room.y - 0.5f, -room.z / 2});
    const Ref<Light> lamp = addPointLight(lampObject, {0.8f, 0.1f, 0.1f}, 0.6f, 7);
    const Ref<Object> exit = Object::create("CikisNoktasi", root);
    exit->setLocalPosition({0, 0, exitAhead});

    std::vector<Ref<Object>> zombies;
    for (const auto& [kind, feet] : setup.zombies) {
        // The feet are turned from the ward's space into the world's: with the doorway at (10, 0,
        // 4) and yaw 0, feet at (1, 0, −3) stand at (11, 0, 1). Sharing the ward's yaw, the zombie
        // looks out through the door.
        const Ref<Object> zombie =
            clone(resources::loadTemplate(kind), root->toWorldPoint(feet), euler(0, yaw, 0));
        zombie->add<AyakYereBas>();
        // Its growl as it steps out.
        zombie->add<AudioSource>([](AudioSource& voice) { voice.makeSpatial(2, 22); });
        zombies.push_back(zombie);
    }
    return root->add<KilitliOda>([&](KilitliOda& it) {
        it.kapi = leaf;
        it.kapiAcikOfset = {0, rise, 0};
        it.zombiler = zombies;
        it.icIsik = lamp;
        it.cikisNoktasi = exit;
    });
}

}  // namespace level
