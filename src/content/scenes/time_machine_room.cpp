/*
 * Builds the workshop and the time machine's console. addRoom makes the light, fog, shell and
 * ring. addConsole makes the arms, desk, screen and hero in turn, and each step writes the parts
 * that will move or change into one Console, which is returned to the caller. KolUzanma bends
 * two-boned arms towards targets late in each frame; it serves both the first-person arms, whose
 * targets rest in the air, and the hero seen from behind, whose targets are fixed to the dial and
 * the lever.
 */
#include "content/scenes/time_machine_room.h"

#include "campaign/story/dar_ekran_gorusu.h"
#include "content/kit/shapes.h"
#include "content/weapons/arms.h"
#include "feedback/ambient/duvar_tile.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/noise.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/ui/builder.h"
#include "platform/ui/world_text.h"

using namespace kit;

namespace workshop {

namespace {

constexpr Color gunmetal{0.2f, 0.25f, 0.27f};
constexpr Color darkSteel{0.11f, 0.13f, 0.15f};
constexpr Color brass{0.72f, 0.52f, 0.24f};
constexpr Color copper{0.66f, 0.32f, 0.17f};
constexpr Color rubber{0.06f, 0.06f, 0.07f};
constexpr Color amber{1, 0.62f, 0.18f};
constexpr Color teal{0.2f, 0.85f, 0.8f};
constexpr Color glass{0.03f, 0.06f, 0.06f};
constexpr Color screenText{1, 0.72f, 0.28f};

constexpr Vec3 eye{0, 1.65f, 0};
/// The arms' rig is a hundredth of a metre to the unit, with z up and y ahead, as the arms'
/// moves are written for; a little less than 100 keeps every reach within the arms' length.
constexpr float rigScale = 80;
/// The rest points of the hands, from the eye: over the keys, and by the lever. The right hand
/// hovers a key's press above the keys (0.0012 units of the rig down), so that each press ends
/// on a key and not inside the desk.
constexpr Vec3 rightRest{0.12f, -0.31f, 0.44f};
constexpr Vec3 leftRest{-0.17f, -0.4f, 0.4f};

/// Reaches the arms' hands for the two targets, with the elbows out and down.
class KolUzanma : public Component {
public:
    // The first three are the joints: turning omuz swings the whole arm, turning dirsek the
    // forearm and hand. The hand is drawn to hedef. If one of these four is empty, the arm is
    // skipped.
    struct Kol {
        Ref<Object> omuz;
        Ref<Object> dirsek;
        Ref<Object> el;
        Ref<Object> hedef;
        Quat elDuzeni{};  ///< The hand's rest rotation, in the frame of the arms.
        float yan = 1;    ///< +1 for the right arm.
    };

    Kol kollar[2];
    static constexpr float birakma = 1.5f;  ///< Beyond this many arm's lengths, a hold is let go.

private:
    // Takes the hand's rotation relative to this object, which Uzan later multiplies back, so the
    // hand keeps its attitude however the arm bends. The arms must be filled in before this runs;
    // otherwise elDuzeni stays at its default.
    void onStart() override
    {
        for (Kol& kol : kollar)
            if (kol.el)
                kol.elDuzeni = conjugate(rotation()) * kol.el->rotation();
    }

    // Late in the frame, so that the reach bends the pose that the clip has already given the arm.
    void onLateUpdate() override
    {
        for (const Kol& kol : kollar)
            Uzan(kol);
    }

    // Solves the arm as a triangle whose sides are the upper arm a, the forearm b and the line to
    // the target. The lengths are measured from the current pose at each call, so rigs of
    // different sizes need no settings. The target's position is used, but not its rotation.
    void Uzan(const Kol& kol) const
    {
        if (!kol.omuz || !kol.dirsek || !kol.el || !kol.hedef)
            return;
        const Vec3 omuz = kol.omuz->position();
        const float a = distance(omuz, kol.dirsek->position());
        const float b = distance(kol.dirsek->position(), kol.el->position());
        const Vec3 hedef = kol.hedef->position();
        // A hold left far behind, as when the body is taken elsewhere, is let go: the arm keeps
        // the pose that its clip gives it rather than pointing at it.
        if (distance(omuz, hedef) > birakma * (a + b))
            return;
        // Keeps the triangle solvable: its third side cannot be longer than both bones together
        // nor shorter than their difference. With a = 0.3 and b = 0.25 the range is 0.051 to
        // 0.549, so a target at 0.7 gives a nearly straight arm pointing at it, while one beyond
        // 0.825 was let go above.
        const float uzaklik = clamp(distance(omuz, hedef), std::abs(a - b) + 1e-3f, a + b - 1e-3f);
        const Vec3 yon = normalized(hedef - omuz);
        // The elbow is to go sideways by yan, down and a little back, in this object's frame.
        // Taking away the part along yon leaves a direction square to the line of the arm, which
        // the elbow's offset needs.
        const Vec3 disari = object()->toWorldDirection({kol.yan, -1.2f, -0.3f});
        const Vec3 bukum = normalized(disari - yon * dot(disari, yon));
        // By the law of cosines, x is how far along the line the elbow's foot lies. For a = 0.3, b
        // = 0.25 and a distance of 0.5 it is 0.2775, and the elbow stands about 0.114 off the
        // line. The max keeps rounding from putting a negative number under the root.
        const float x = (a * a + uzaklik * uzaklik - b * b) / (2 * uzaklik);
        const Vec3 dirsek = omuz + yon * x + bukum * std::sqrt(std::max(0.0f, a * a - x * x));
        // The shoulder goes first: it carries the elbow to its new place, and the next turn reads
        // the elbow's and the hand's positions afresh from there.
        kol.omuz->rotateWorld(rotationBetween(kol.dirsek->position() - omuz, dirsek - omuz));
        kol.dirsek->rotateWorld(rotationBetween(kol.el->position() - kol.dirsek->position(),
                                                omuz + yon * uzaklik - kol.dirsek->position()));
        // Last, because both turns above have also turned the hand.
        kol.el->setRotation(rotation() * kol.elDuzeni);
    }
};

Shared<Material> painted(Shared<Texture> texture)
{
    texture->filter = Filter::Point;
    const Shared<Material> material = Material::lit();
    material->setTexture(std::move(texture));
    return material;
}

/// Riveted plates with seams, for the walls.
Shared<Material> plating()
{
    // The picture holds two plates by two, 32 pixels a side, so at half a metre to the picture a
    // plate is 0.25 wide. Rivets run down both edges, 8 pixels apart, and the row just after a
    // seam is lightened like a lit lip.
    return painted(Texture::paint(64, 64, [](int x, int y) {
        const bool seam = x % 32 == 0 || y % 32 == 0;
        const bool rivet = (x % 32 == 3 || x % 32 == 29) && (y % 8 == 4);
        const float grain = perlinNoise(float(x) * 0.21f, float(y) * 0.21f);
        if (seam)
            return Color::grey(0.32f);
        if (rivet)
            return Color::grey(0.95f);
        return Color::grey(0.62f + std::floor(grain * 4) * 0.06f + (y % 32 == 1 ? 0.18f : 0));
    }));
}

/// A grating over darkness, for the floor.
Shared<Material> grating()
{
    return painted(Texture::paint(32, 32, [](int x, int y) {
        const bool bar = x % 8 < 2 || y % 8 < 2;
        const float wear = perlinNoise(float(x) * 0.3f, float(y) * 0.3f);
        return Color::grey(bar ? 0.55f + wear * 0.3f : 0.12f);
    }));
}

Ref<Object> place(const Solid& solid, std::string name, Vec3 at, Ref<Object> parent,
                  const Shared<Material>& material)
{
    const Ref<Object> object = createModel(solid.mesh(name), name, parent, material);
    object->setLocalPosition(at);
    return object;
}

/// Racks along the side walls, their indicator lamps lit at random.
void addCabinets()
{
    // A seed of its own keeps the lamp pattern the same whatever else in the room changes.
    Random dice(4211);
    Solid racks;
    for (const float side : {-1.0f, 1.0f}) {
        for (int rack = 0; rack < 3; ++rack) {
            const float z = -2.2f + 1.35f * float(rack);
            // Subtracting side times an offset moves a part towards the room on both walls. On the
            // right the panel's face is at 2.34 and the lamps reach 2.325, so they stand just
            // proud of it.
            const float x = side * 2.62f;
            racks += box({0.5f, 2.1f, 1.1f}).at(x, 1.05f, z).painted(gunmetal) +
                     box({0.04f, 1.7f, 0.9f}).at(x - side * 0.26f, 1.15f, z).painted(darkSteel);
            for (int row = 0; row < 9; ++row) {
                for (int column = 0; column < 5; ++column) {
                    // One draw per lamp picks its state by rising limits: below 0.18 amber, below
                    // 0.3 teal, below 0.34 red, else dark. A roll of 0.25 is teal.
                    const float roll = dice.value();
                    const Paint lamp = roll < 0.18f   ? Paint{amber, 2}
                                       : roll < 0.3f  ? Paint{teal, 2}
                                       : roll < 0.34f ? Paint{Color{1, 0.25f, 0.15f}, 2}
                                                      : Paint{rubber};
                    racks += box({0.02f, 0.05f, 0.09f}, 0)
                                 .at(x - side * 0.285f, 0.55f + 0.16f * float(row),
                                     z - 0.3f + 0.15f * float(column))
                                 .painted(lamp);
                }
            }
        }
    }
    place(racks.weathered(), "Dolaplar", {}, {}, Material::lit());
}

void addShell(const Shared<Material>& walls, const Shared<Material>& floor)
{
    // The floor's and the walls' pictures repeat every half metre.
    constexpr float halfMetre = 0.5f;
    DuvarTile::Ekle(
        *place(box({8, 0.1f, 8}, 0).at(0, -0.05f, 0).painted(gunmetal), "Zemin", {}, {}, floor),
        halfMetre);
    // Inner faces are at x 2.9 either way and at z 2.1 and -2.9, with the ceiling at 3.2. The
    // ribs, pipes and racks are placed to suit these numbers and do not follow if the walls move.
    const Solid shell = box({8, 0.2f, 8}, 0).at(0, 3.3f, 0).painted(darkSteel) +
                        box({0.2f, 3.4f, 8}, 0).at(-3, 1.65f, 0).painted(gunmetal) +
                        box({0.2f, 3.4f, 8}, 0).at(3, 1.65f, 0).painted(gunmetal) +
                        box({8, 3.4f, 0.2f}, 0).at(0, 1.65f, 2.2f).painted(gunmetal) +
                        box({8, 3.4f, 0.2f}, 0).at(0, 1.65f, -3).painted(gunmetal);
    DuvarTile::Ekle(*place(shell, "Duvarlar", {}, {}, walls), halfMetre);

    Solid ribs;
    for (const float z : {-2.0f, -0.6f, 0.8f})
        ribs += beam({-2.9f, 0, z}, {-2.9f, 3.2f, z}, {0.18f, 0.24f}).painted(darkSteel) +
                beam({2.9f, 0, z}, {2.9f, 3.2f, z}, {0.18f, 0.24f}).painted(darkSteel) +
                beam({-2.9f, 3.15f, z}, {2.9f, 3.15f, z}, {0.24f, 0.16f}).painted(darkSteel);
    for (const float x : {-2.6f, -2.45f, 2.5f})
        ribs += rod({x, 3.05f, -3}, {x, 3.05f, 2.1f}, 0.05f, 6).painted(copper);
    ribs += rod({-2.75f, 0.2f, 2.0f}, {-2.75f, 3.1f, 2.0f}, 0.07f, 6).painted(copper);
    for (const float y : {0.8f, 1.6f, 2.4f})
        ribs += kit::ring(0.09f, 0.03f, 8).at(-2.75f, y, 2.0f).painted(brass);
    place(ribs.weathered(), "Iskelet", {}, {}, Material::lit());
    addCabinets();
}

/// The coils of the machine: a great ring behind the console, its gap glowing.
void addMachineRing()
{
    const Ref<Object> ring = Object::create("ZamanHalkasi");
    ring->setLocalPosition({0, 1.75f, 1.75f});
    // Modelled lying flat round y, then stood upright by the turn of 90 about x when placed.
    Solid coils = kit::ring(1.35f, 0.2f, 24).painted(gunmetal) +
                  kit::ring(1.56f, 0.05f, 24).painted(copper) +
                  kit::ring(1.2f, 0.06f, 24).at(0, 0.06f, 0).painted(brass);
    for (int i = 0; i < 12; ++i) {
        const float angle = 360.0f * float(i) / 12;
        coils += box({0.3f, 0.34f, 0.22f}).at(1.35f, 0, 0).painted(brass).turned(0, angle, 0);
    }
    place(coils.turned(90, 0, 0).weathered(), "Bobinler", {}, ring, Material::lit());
    place(kit::ring(1.12f, 0.03f, 24).turned(90, 0, 0).painted({teal, 2.2f}), "IcHalka", {}, ring,
          Material::lit(colors::white, 1));
    // Feet that hold it off the floor, and the cables that feed it from the console.
    Solid stand;
    // Heights are from the ring's centre, 1.75 above the floor, so -1.75 here is floor level.
    for (const float side : {-1.0f, 1.0f})
        stand += beam({side * 0.85f, -1.75f, 0}, {side * 0.95f, -0.95f, 0}, {0.32f, 0.4f})
                     .painted(darkSteel) +
                 box({0.7f, 0.12f, 0.7f}).at(side * 0.85f, -1.7f, 0).painted(gunmetal) +
                 box({0.5f, 0.04f, 0.5f}).at(side * 0.85f, -1.63f, -0.36f).painted({amber, 1});
    for (int i = 0; i < 3; ++i) {
        const float x = -0.3f + 0.3f * float(i);
        // Runs from the ring down to just off the floor and up again to z 0.5 in the room, which
        // is inside the desk when deskHeight is 0. The factors on x fan the cables out and then
        // gather them.
        stand += loft({{{x, -1.05f, -0.1f}, 0.035f},
                       {{x * 1.3f, -1.55f, -0.45f}, 0.035f},
                       {{x * 0.8f, -1.72f, -0.9f}, 0.035f},
                       {{x * 0.6f, -0.95f, -1.25f}, 0.035f}},
                      6)
                     .painted(rubber);
    }
    place(stand.weathered(), "Ayaklar", {}, ring, Material::lit());
    const Ref<Light> glow = addPointLight(Object::create("HalkaIsik", ring), teal, 1.4f, 5);
    glow->object()->setLocalPosition({0, 0, -0.3f});
    createParticles("HalkaKivilcim", ring, Material::particle(Blend::Additive),
                    {.lifetime = {0.6f, 1.4f},
                     .speed = 0.05f,
                     .size = {0.01f, 0.03f},
                     .color = teal.scaledRgb(1.5f),
                     .rate = 24,
                     .shape = EmitterShape::box({2.2f, 2.2f, 0.05f}),
                     .noise = {.strength = 0.3f, .frequency = 1}});
}

/// The desk, the keys, the dial and the lever. Returns the console's root.
Ref<Object> addDesk(const ConsoleLayout& layout, Console& parts)
{
    const Ref<Object> console = Object::create("Konsol");
    // The parts below hang from the console, so deskHeight lifts them together, and the layout's
    // positions are measured from this root, not from the floor.
    console->setLocalPosition({0, layout.deskHeight, 0});
    const Solid desk =
        box({1.5f, 0.9f, 0.5f}).at(0, 0.45f, 0.55f).painted(gunmetal) +
        box({1.62f, 0.08f, 0.62f}).at(0, 0.94f, 0.52f).painted(darkSteel) +
        box({1.5f, 0.06f, 0.02f}).at(0, 0.84f, 0.28f).painted({amber, 1.5f}) +
        box({1.3f, 0.1f, 0.22f}).turned(-28, 0, 0).at(0, 1.03f, 0.72f).painted(darkSteel) +
        box({0.42f, 0.05f, 0.2f}).turned(-8, 0, 0).at(0.1f, 1.04f, 0.475f).painted(darkSteel);
    Solid keys;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 7; ++column)
            keys += box({0.045f, 0.025f, 0.045f})
                        .at(-0.05f + 0.052f * float(column), 1.075f, 0.42f + 0.055f * float(row))
                        .painted(row == 0 && column == 6 ? Paint{amber, 1.4f} : Paint{rubber});
    Solid gauges;
    // The turn of -118 is the needles' -28 and a further quarter turn, which lays the round body's
    // axis along the needle's thin side. The last gauge has the red needle.
    for (int i = 0; i < 4; ++i)
        gauges += lathe({{0.045f, 0}, {0.045f, 0.02f}}, 10)
                      .painted(brass)
                      .turned(-118, 0, 0)
                      .at(-0.2f + 0.13f * float(i), 1.08f, 0.66f) +
                  box({0.06f, 0.012f, 0.004f})
                      .turned(-28, 0, 0)
                      .at(-0.2f + 0.13f * float(i), 1.085f, 0.645f)
                      .painted({i == 3 ? Color{1, 0.3f, 0.2f} : teal, 2});
    Solid stands;
    if (layout.leverOnPost) {
        // A post of the machine's steel from the floor to just under the lever's frame.
        const Vec3 foot{layout.lever.x, -layout.deskHeight, layout.lever.z};
        // The lever's base block reaches 0.115 below the lever, so the post stops just short of
        // it. The foot is at -deskHeight, undoing the console's lift to reach the floor: with
        // deskHeight 0.2 and lever.y 1, the post is 0.88 + 0.2 = 1.08 high.
        const float top = layout.lever.y - 0.12f;
        stands += box({0.22f, top - foot.y, 0.22f})
                      .at(foot.x, (foot.y + top) / 2, foot.z)
                      .painted(gunmetal)
                      .tapered({0, 1, 0}, 0.7f) +
                  box({0.3f, 0.04f, 0.3f}).at(foot.x, foot.y + 0.02f, foot.z).painted(darkSteel) +
                  box({0.02f, 0.3f, 0.012f})
                      .at(foot.x, top - 0.3f, foot.z - 0.085f)
                      .painted({amber, 1.2f});
    }
    if (layout.screenOnNeck) {
        // The frame's half height is 0.28, so the neck stops just under an upright screen. It
        // starts at 0.95, inside the desk top, and needs screen.y above 1.25 to have any height.
        const float bottom = layout.screen.y - 0.3f;
        stands += box({0.14f, bottom - 0.95f, 0.1f})
                      .at(layout.screen.x, (bottom + 0.95f) / 2, layout.screen.z + 0.08f)
                      .painted(darkSteel) +
                  rod({-0.3f, bottom, layout.screen.z + 0.12f},
                      {-0.3f, 0.98f, layout.screen.z - 0.05f}, 0.018f, 6)
                      .painted(rubber) +
                  rod({0.32f, bottom, layout.screen.z + 0.12f},
                      {0.36f, 0.98f, layout.screen.z - 0.1f}, 0.018f, 6)
                      .painted(copper);
    }
    place((desk + keys + gauges + stands).weathered(), "Masa", {}, console, Material::lit());

    const Ref<Object> dialBase =
        place(lathe({{0.11f, 0}, {0.1f, layout.dialSeatHeight}}, 12).painted(darkSteel),
              "KadranYuva", layout.dialSeat, console, Material::lit());
    Solid dial = lathe({{0.085f, 0}, {0.08f, 0.05f}}, 16).painted(brass);
    for (int i = 0; i < 10; ++i)
        dial += box({0.012f, 0.02f, 0.03f})
                    .at(0, 0.05f, 0.072f)
                    .turned(0, 36.0f * float(i), 0)
                    .painted(i == 0 ? Paint{amber, 2.5f} : Paint{darkSteel});
    // A separate object on top of its seat, so that it can be turned without the base. The hero's
    // right hand is later hung on this same reference.
    parts.kadranGovde = place(dial.weathered(), "KadranGovde", {0, layout.dialSeatHeight, 0},
                              dialBase, Material::lit());

    // Its frame is turned half round, so that a turn about its own x pulls the handle home.
    const Ref<Object> leverFrame = Object::create("KolYuvasi", console);
    leverFrame->setLocalPose(layout.lever, euler(0, 180, 0));
    place((box({0.14f, 0.07f, 0.16f}).at(0, -0.08f, 0).painted(darkSteel) +
           rod({-0.06f, 0, 0}, {0.06f, 0, 0}, 0.025f).painted(brass))
              .weathered(),
          "KolTaban", {}, leverFrame, Material::lit());
    // The pivot lies on the axle and the handle is built up from it, so turning the pivot swings
    // the knob, whose centre is 0.17 up. The left grip in addHeroAndRearView repeats that number.
    parts.kolPivot = Object::create("KolPivot", leverFrame);
    place((rod({0, 0, 0}, {0, 0.15f, 0}, 0.012f).painted(darkSteel) +
           ball(0.03f).at(0, 0.17f, 0).painted({Color{0.85f, 0.12f, 0.08f}, 0.8f}))
              .weathered(),
          "KolSap", {}, parts.kolPivot, Material::lit());

    const Ref<Light> lamp = addPointLight(Object::create("KonsolIsigi", console), amber, 1.6f, 4);
    lamp->object()->setLocalPosition({0, 1.4f, 0.25f});
    parts.konsolIsigi = lamp;
    return console;
}

/// The console's screen: a dark pane in the world, with the target and the warning lines.
void addScreen(const ConsoleLayout& layout, Console& parts, Ref<Object> console)
{
    const Ref<Object> mount = Object::create("Ekran", console);
    mount->setLocalPose(layout.screen, euler(layout.screenTilt, 0, 0));
    place((box({0.82f, 0.56f, 0.06f}).at(0, 0, 0.03f).painted(darkSteel) +
           box({0.74f, 0.48f, 0.01f}).at(0, 0, -0.005f).painted({glass, 0.4f}))
              .weathered(),
          "EkranCerceve", {}, mount, Material::lit());

    const auto canvas = ui::node(mount, "EkranCanvas").size(720, 460);
    canvas.object()->add<WorldCanvas>();
    // A thousandth of a metre to the pixel makes 720 by 460 into 0.72 by 0.46, just inside the
    // pane of 0.74 by 0.48. The pane's front is at -0.010, so -0.012 floats the text 2 mm before
    // it and avoids flicker.
    canvas.object()->setLocalPose({0, 0, -0.012f}, Quat{}, Vec3(0.001f));
    canvas.object()->setLayerOfTree(layers::world);
    parts.hedefYazi = ui::label(canvas, "HedefYazi")
                          .pin(ui::top)
                          .at(0, -30)
                          .size(680, 70)
                          .fontSize(46)
                          .bold()
                          .color(screenText);
    parts.uyariYazi = ui::label(canvas, "UyariYazi")
                          .pin(ui::top)
                          .at(0, -120)
                          .size(680, 320)
                          .fontSize(26)
                          .align(ui::top)
                          .lineSpacing(1.3f)
                          .color({1, 0.42f, 0.3f});
    // Repeated because the labels were not yet in the tree at the first call.
    canvas.object()->setLayerOfTree(layers::world);

    const Ref<Light> glow =
        addPointLight(Object::create("EkranParilti", mount), screenText, 1.1f, 3);
    glow->object()->setLocalPosition({0, 0, -0.35f});
    parts.ekranParilti = glow;
}

/// The camera at the hero's eyes, looking down at his hands, and the arms themselves.
void addEyesAndArms(Console& parts)
{
    const Ref<Object> head = Object::create("Bas");
    head->setLocalPosition(eye);
    const Ref<Object> camera = Object::create("Kamera", head);
    camera->tag = Camera::mainTag;
    camera->setLocalRotation(euler(20, 0, 0));
    camera->add<Camera>([](Camera& lens) {
        lens.fieldOfView = 70;
        lens.nearClip = 0.03f;
        lens.farClip = 40;
    });
    // The console's screen fills the view across: upright, the warnings would run off its sides.
    camera->add<DarEkranGorusu>();
    camera->add<AudioListener>();

    // The arms hang from the head and not from the camera, so turning the camera leaves the hands
    // where they are.
    const Ref<Object> arms = Object::create("Kollar", head);
    weapons::buildBareArms(arms);
    const Ref<Object> rig = Object::create("Rig", arms);
    // Turned and mirrored so that x is right, y ahead and z up.
    rig->setLocalPose({}, euler(-90, 0, 0), {rigScale, -rigScale, rigScale});
    const Ref<KolUzanma> reach = arms->add<KolUzanma>();
    const std::pair<const char*, Vec3> sides[] = {{"R", rightRest}, {"L", leftRest}};
    for (int i = 0; i < 2; ++i) {
        const auto [side, rest] = sides[i];
        const Ref<Object> target = Object::create(fmt::format("handIK.{}", side), rig);
        // The rests are measured from the eye in the arms' frame, while the target is a child of
        // the scaled rig, so it is placed by its world point.
        target->setPosition(arms->toWorldPoint(rest));
        reach->kollar[i] = {.omuz = arms->findInTree(fmt::format("upper_arm.{}", side)),
                            .dirsek = arms->findInTree(fmt::format("forearm.{}", side)),
                            .el = arms->findInTree(fmt::format("hand.{}", side)),
                            .hedef = target,
                            .yan = i == 0 ? 1.0f : -1.0f};
    }
    parts.kollar = arms;
}

void addHeroAndRearView(Console& parts)
{
    const Ref<Object> hero = clone(resources::loadTemplate("Creatures/Kahraman"));
    hero->name = "Adam";
    hero->setPose({0, 0, -0.05f}, Quat{});
    if (const Ref<Animator> animator = hero->getInChildren<Animator>(Search::IncludeInactive))
        animator->play("Bekle");
    // Seen from behind, his hands are where the first-person ones were: the right on the dial,
    // the left on the lever's knob, following it as it is pulled.
    const Ref<KolUzanma> reach = hero->add<KolUzanma>();
    const std::pair<const char*, Ref<Object>> holds[] = {{"R", parts.kadranGovde},
                                                         {"L", parts.kolPivot}};
    // In each holder's own frame: on the dial's top face near its rim, and at the centre of the
    // lever's knob.
    const Vec3 grips[] = {{0, 0.05f, -0.07f}, {0, 0.17f, 0}};
    for (int i = 0; i < 2; ++i) {
        const auto [side, holder] = holds[i];
        // A missing holder leaves that arm's entry empty, which Uzan skips, so the clip alone
        // moves it.
        if (!holder)
            continue;
        const Ref<Object> grip = Object::create(fmt::format("AdamTutus.{}", side), holder);
        grip->setLocalPosition(grips[i]);
        reach->kollar[i] = {.omuz = hero->findInTree(fmt::format("UpperArm.{}", side)),
                            .dirsek = hero->findInTree(fmt::format("Forearm.{}", side)),
                            .el = hero->findInTree(fmt::format("Hand.{}", side)),
                            .hedef = grip,
                            .yan = i == 0 ? 1.0f : -1.0f};
    }
    // Hidden once his arms are wired; parts.adam is the handle for showing him.
    hero->setActive(false);
    parts.adam = hero;

    // A bare pose with no camera component added here, up and behind his right shoulder. It is
    // moved into place before lookAt, which turns it from there.
    const Ref<Object> rear = Object::create("KameraArka");
    rear->setPosition({0.85f, 2.15f, -1.55f});
    rear->lookAt({0, 1.35f, 0.75f});
    parts.kameraArka = rear;
}

void addAtmosphere()
{
    Environment& world = environment();
    world.fog = {.enabled = true, .color = {0.02f, 0.035f, 0.04f}, .density = 0.08f};
    world.ambient = {{0.1f, 0.14f, 0.16f}, {0.08f, 0.09f, 0.1f}, {0.05f, 0.04f, 0.04f}};

    const Ref<Light> key = Object::create("TavanLambasi")->add<Light>();
    key->type = LightType::Spot;
    key->color = {0.6f, 0.8f, 0.9f};
    key->intensity = 2.2f;
    key->range = 7;
    key->spotAngle = 70;
    key->castsShadows = true;
    key->object()->setPose({0.4f, 3.1f, -0.6f}, euler(70, 10, 0));
    addPointLight(Object::create("KoseLambasi"), copper, 0.9f, 4)
        ->object()
        ->setPosition({-2.5f, 0.6f, 1.6f});
    createParticles("Toz", {}, Material::particle(Blend::Additive),
                    {.lifetime = {4, 8},
                     .speed = 0,
                     .size = {0.006f, 0.012f},
                     .color = Color(0.7f, 0.8f, 0.8f, 0.5f),
                     .gravity = -0.005f,
                     .rate = 14,
                     .shape = EmitterShape::box({3, 2, 2.5f}, {0, 1.5f, 0.3f}),
                     .noise = {.strength = 0.1f, .frequency = 0.4f}});
}

}  // namespace

void addRoom()
{
    addAtmosphere();
    addShell(plating(), grating());
    addMachineRing();
}

Console addConsole(const ConsoleLayout& layout)
{
    Console parts;
    addEyesAndArms(parts);
    const Ref<Object> console = addDesk(layout, parts);
    addScreen(layout, parts, console);
    // Last, because the grips are hung on the dial and the lever's pivot, which addDesk has to
    // have put into parts.
    addHeroAndRearView(parts);
    return parts;
}

}  // namespace workshop
