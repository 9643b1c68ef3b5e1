/*
 * Builds the village's scenery pieces from simple solids and places them in a level. Each public
 * function hands the kit a name and a builder; the builder models the piece about its own origin
 * and returns solids grouped by surface, and base and yaw then place it. Colliders and lights
 * mostly go in separately, as objects of their own under the level's root. The name marks models
 * that can be shared, so it must carry each value that changes the builder's shape. Collider sizes
 * and light heights are written apart from the models, so a change to a model's size needs the
 * matching change there.
 */
#include "content/levels/village.h"

#include "content/kit/shapes.h"
#include "content/levels/level_props.h"
#include "feedback/lights/isik_titreme.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"

using namespace kit;

namespace level {

namespace {

using props::PropPart;

// Parts take their colour from their surface's picture; the paint only deepens or warms it.
const Color pale = Color::hex(0xf0ece4);
const Color darkTimber = Color::hex(0x7a6458);
const Color blackFoot = Color::hex(0x303030);
const Paint paperGlow{{1, 0.78f, 0.5f}, 1.3f};
const Paint redPaper{{1, 0.32f, 0.16f}, 1.6f};
const Paint whitePaper{{1, 0.88f, 0.66f}, 1.5f};
const Paint fireBox{{1, 0.6f, 0.25f}, 2.2f};
// The light a lantern casts is set apart from the paint of its paper, so recolouring a lantern
// means changing both.
constexpr Color laneGlow{1, 0.55f, 0.26f};
constexpr Color shrineLight{1, 0.72f, 0.42f};

/// A box collider round a part of a piece, on a static object of its own under the level.
void solidPart(LevelKit& kit, std::string_view name, Vec3 base, float yaw, Vec3 centre, Vec3 size)
{
    const Ref<Object> part = Object::create(std::string(name), kit.root());
    // The centre is given in the piece's own unturned space: yaw turns it about the base first,
    // and then turns the box itself, so the collider stays lined up with the model at any yaw.
    part->setPose(base + euler(0, yaw, 0) * centre, euler(0, yaw, 0));
    part->isStatic = true;
    part->add<BoxCollider>()->setSize(size);
}

/// The roof's side view across its ridge: it falls from the ridge in a sagging curve and lifts a
/// little at the eaves. (z, y) points, walked round.
std::vector<Vec2> roofSection(float halfSpan, float rise, float thickness)
{
    constexpr int steps = 6;
    std::vector<Vec2> top;
    for (int i = -steps; i <= steps; ++i) {
        const float s = float(i) / steps;
        // A power below 1 drops fast by the ridge and flattens outwards. Halfway down, 0.5 to the
        // 0.75 is about 0.59, so the roof is at 0.41 of its rise, where a straight slope would be
        // at 0.5.
        const float sag = std::pow(std::abs(s), 0.75f);
        // With six steps a side, only the outermost point is past 0.85, so it alone lifts: to
        // 0.135 of the rise, just over the 0.128 of the point before it. Fewer or more steps
        // change how the eaves turn up.
        const float lift = std::abs(s) > 0.85f ? (std::abs(s) - 0.85f) * 0.9f : 0;
        top.push_back({s * halfSpan, rise * (1 - sag) + lift * rise});
    }
    std::vector<Vec2> outline = top;
    // The underside is walked backwards, so that the outline closes as one loop without crossing
    // itself. Drawing it in by 3% makes the eaves' edge slope inwards going down.
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        outline.push_back({it->x * 0.97f, it->y - thickness});
    return outline;
}

// Models a house about the middle of its plinth's foot, its front to +z. The walls end at 3.05 m
// whatever the size, while the roof's rise follows the depth: a house 5 m deep rises 2.25 m, which
// puts the tiles' ridge at 5.2 m.
std::vector<PropPart> houseParts(float width, float depth)
{
    constexpr float plinth = 0.35f;
    constexpr float wall = 2.7f;
    constexpr float eaves = 0.9f;
    constexpr float post = 0.22f;
    const float top = plinth + wall;

    const Solid stone = box({width + 0.4f, plinth, depth + 0.4f}, 0.05f).at(0, plinth / 2, 0);
    const Solid plaster = box({width, wall, depth}, 0).at(0, plinth + wall / 2, 0).painted(pale);

    Solid timber;
    // Whole bays of at least 2.2 m, and never fewer than two: a front of 7 m gives 3 bays and 4
    // posts, at -3.5, -1.17, 1.17 and 3.5.
    const int bays = std::max(2, int(width / 2.2f));
    for (int i = 0; i <= bays; ++i) {
        const float x = -width / 2 + width * float(i) / bays;
        for (const float z : {-depth / 2, depth / 2})
            timber += box({post, wall, post}, 0).at(x, plinth + wall / 2, z);
    }
    // The loop above has set the corner posts already, so each end wall needs only its middle one.
    for (const float x : {-width / 2, width / 2})
        timber += box({post, wall, post}, 0).at(x, plinth + wall / 2, 0);
    // Sill, top plate and a rail at the door's head. They are 0.26 deep against the posts' 0.22,
    // so they stand 2 cm proud of them and the faces don't coincide and flicker.
    for (const float y : {plinth + 0.12f, top - 0.15f, plinth + 1.9f}) {
        for (const float z : {-depth / 2, depth / 2})
            timber += box({width + 0.1f, 0.18f, 0.26f}, 0).at(0, y, z);
        for (const float x : {-width / 2, width / 2})
            timber += box({0.26f, 0.18f, depth + 0.1f}, 0).at(x, y, 0);
    }
    // The sliding door in the middle of the front, of boards in a frame.
    const float front = depth / 2 + 0.04f;
    // Half its thickness is the 4 cm in `front`, so the door's back lies on the wall's face and
    // its whole depth shows.
    Solid door = box({1.5f, 1.85f, 0.08f}, 0).at(0, plinth + 0.95f, front);
    for (const float x : {-0.5f, 0.0f, 0.5f})
        door += box({0.06f, 1.85f, 0.1f}, 0).at(x, plinth + 0.95f, front + 0.02f);
    timber += door;
    timber = timber.painted(darkTimber);

    // Paper windows either side of the door, lit from inside, behind a lattice.
    Solid paper;
    // Gathered apart from the timber, which has had its paint by now; the lattice gets the same
    // paint before it joins.
    Solid lattice;
    for (const float side : {-1.0f, 1.0f}) {
        // Windows sit 2 m out, or nearer on a narrow front to stay clear of the corner. At 5 m
        // wide they are 1.4 m out, and their inner edge, at 0.75, just meets the door's.
        const float x = side * std::min(width / 2 - 1.1f, 2.0f);
        paper += box({1.3f, 0.9f, 0.06f}, 0).at(x, plinth + 1.35f, front);
        for (const float dx : {-0.22f, 0.22f})
            lattice += box({0.05f, 0.95f, 0.08f}, 0).at(x + dx, plinth + 1.35f, front + 0.03f);
        lattice += box({1.35f, 0.05f, 0.08f}, 0).at(x, plinth + 1.35f, front + 0.03f);
    }
    timber += lattice.painted(darkTimber);

    const float halfSpan = depth / 2 + eaves;
    const float rise = 0.45f * depth;
    Solid roof = profile(roofSection(halfSpan, rise, 0.22f), width + 2 * eaves, 0)
                     .at(0, top - 0.1f, 0)
                     .painted(pale);
    // The ridge beam hides the seam where the slopes meet: it spans from 0.2 below to 0.1 above
    // `top + rise`, and the tiles' ridge is 0.1 below.
    roof += box({width + 2 * eaves + 0.3f, 0.3f, 0.4f}, 0.04f)
                .at(0, top + rise - 0.05f, 0)
                .painted(darkTimber);
    // The gables under the roof's ends, filled with plaster.
    const Solid gable =
        profile({{-depth / 2, 0}, {depth / 2, 0}, {0, rise - 0.15f}}, 0.16f, 0).painted(pale);
    // The gable's peak, 0.15 below `top + rise`, ends inside the roof's thickness, which there
    // runs from 0.32 to 0.1 below. Raising the peak by more than 5 cm would push it through the
    // tiles.
    Solid gables = gable.at(-width / 2, top, 0) + gable.at(width / 2, top, 0);

    return {{Surface::Flagstone, stone},
            {Surface::Plaster, plaster + gables},
            {Surface::Wood, timber},
            {Surface::Plaster, paper.painted(paperGlow)},
            {Surface::RoofTile, roof}};
}

// Modelled about its middle, not its foot, and 0.8 m tall with its caps, so whatever holds it must
// end 0.4 m above the point it hangs at.
Solid lanternBody(const Paint& paper)
{
    Solid body = lathe({{0.06f, -0.34f},
                        {0.2f, -0.3f},
                        {0.27f, -0.16f},
                        {0.29f, 0},
                        {0.27f, 0.16f},
                        {0.2f, 0.3f},
                        {0.06f, 0.34f}},
                       8)
                     .painted(paper);
    // The rib round its middle shows dark through the paper: a lantern is a few pixels across
    // from the lane, and the village hangs dozens of them.
    body += ring(0.292f, 0.015f, 8).painted(blackFoot);
    // Each cap overlaps the paper's end by 1 cm, so no gap opens between them.
    body += lathe({{0.13f, -0.4f}, {0.13f, -0.33f}, {0, -0.33f}}, 6).painted(blackFoot);
    body += lathe({{0.13f, 0.33f}, {0.13f, 0.4f}, {0, 0.4f}}, 6).painted(blackFoot);
    return body;
}

void hangLight(LevelKit& kit, Vec3 at, Color color)
{
    // Counts on through the whole run and is not reset for a new level, so each light's name is
    // its own. It has no lock, so pieces must be built on one thread at a time.
    static int count = 0;
    const Ref<Object> glow = Object::create(fmt::format("FenerIsik{}", ++count), kit.root());
    glow->setPosition(at);
    addPointLight(glow, color, 2.1f, 9);
    glow->add<IsikTitreme>([](IsikTitreme& it) {
        it.minCarpan = 0.8f;
        it.hiz = 5;
        it.sonmeSansi = 0;
    });
}

std::vector<PropPart> stoneLanternParts()
{
    // Each course starts a little below the top of the one under it, as the post does at 0.3
    // inside a foot that ends at 0.36, so the stack shows no gaps.
    Solid stone = lathe({{0.5f, 0}, {0.5f, 0.18f}, {0.32f, 0.3f}, {0.16f, 0.36f}, {0, 0.36f}}, 6);
    stone += lathe({{0.14f, 0.3f}, {0.12f, 1.05f}, {0, 1.05f}}, 6);
    stone += lathe({{0.4f, 1.0f}, {0.4f, 1.12f}, {0, 1.12f}}, 6);
    // The fire box's four corners, the light showing between them: too thin for a bevel to show.
    for (int i = 0; i < 4; ++i) {
        // Quarter turns starting from 45 degrees put the corners at about 0.17 either way. They
        // stand from 1.12 to 1.54, exactly between the plate's top and the roof's lower edge, so
        // these heights move together.
        const float a = float(i) * 1.5708f + 0.785f;
        stone += box({0.1f, 0.42f, 0.1f}, 0).at(0.24f * std::cos(a), 1.33f, 0.24f * std::sin(a));
    }
    stone += lathe({{0.62f, 1.54f}, {0.6f, 1.62f}, {0.22f, 1.88f}, {0, 1.9f}}, 6);
    stone += lathe({{0.08f, 1.88f}, {0.12f, 1.98f}, {0.06f, 2.08f}, {0, 2.1f}}, 6);
    const Solid fire = box({0.3f, 0.34f, 0.3f}, 0).at(0, 1.33f, 0).painted(fireBox);
    return {{Surface::Flagstone, stone.painted(pale)}, {Surface::Ember, fire}};
}

/// The top beam: a curved lintel whose ends sweep up, seen from the front, (x, y) walked round.
std::vector<Vec2> kasagi(float span, float thickness)
{
    constexpr int steps = 8;
    std::vector<Vec2> top;
    for (int i = -steps; i <= steps; ++i) {
        const float s = float(i) / steps;
        // The fourth power keeps the middle nearly level and sweeps only the ends: 1.6 cm up at
        // half way, 25 cm at the tip, whatever the span. The underside's middle comes out at y 0,
        // which lets the beam be set straight on what carries it.
        top.push_back({s * span / 2, 0.25f * s * s * s * s + thickness});
    }
    std::vector<Vec2> outline = top;
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        outline.push_back({it->x * 0.96f, it->y - thickness});
    return outline;
}

std::vector<PropPart> toriiParts(float width, float height)
{
    constexpr float radius = 0.24f;
    // `width` is the clear way between the shafts at their top, so the pillars' centres stand a
    // radius further out: 2.24 for a width of 4. `torii` repeats this sum for its colliders.
    const float x = width / 2 + radius;
    Solid lacquer;
    Solid black;
    for (const float side : {-1.0f, 1.0f}) {
        // The shaft starts at 0.5, inside the black foot that reaches 0.55, so the join is hidden.
        lacquer += lathe({{radius * 1.1f, 0.5f}, {radius, height - 0.6f}, {0, height - 0.6f}}, 8)
                       .at(side * x, 0, 0);
        black +=
            lathe({{radius * 1.35f, 0}, {radius * 1.3f, 0.55f}, {0, 0.55f}}, 8).at(side * x, 0, 0);
    }
    // The tie beam runs through the pillars; the top beam sits on them over a second one.
    lacquer += box({width + 4 * radius + 0.7f, 0.28f, 0.3f}, 0.03f).at(0, height - 1.2f, 0);
    // Its top is at `height - 0.2`, where the curved beam's underside is set. The short strut
    // below runs into both this beam and the tie beam, so its ends don't show.
    lacquer += box({width + 4 * radius + 0.9f, 0.3f, 0.36f}, 0.03f).at(0, height - 0.35f, 0);
    lacquer += box({0.3f, 0.75f, 0.26f}, 0.02f).at(0, height - 0.8f, 0);
    black += extrude(kasagi(width + 4 * radius + 2, 0.32f), 0.24f, 0).at(0, height - 0.2f, 0);
    return {{Surface::Lacquer, lacquer.painted(pale)}, {Surface::Wood, black.painted(blackFoot)}};
}

std::vector<PropPart> bambooParts(float radius, int seed)
{
    // The same seed and radius give the same clump each time. Any draw added, dropped or moved
    // below reshuffles the later culms of each clump already placed. Seeds must stay under about
    // 271,000 for the product to fit an int.
    Random random(seed * 7919 + 13);
    Solid culms;
    Solid leaves;
    const int count = 4 + int(radius * 2.2f);
    for (int i = 0; i < count; ++i) {
        const float a = random.range(0, 6.2832f);
        // The root spreads the culms evenly over the disc; without it they would crowd the middle.
        // A draw of 0.25 gives half the radius, and that inner circle does hold a quarter of the
        // area.
        const float r = radius * std::sqrt(random.value());
        const Vec3 foot{r * std::cos(a), 0, r * std::sin(a)};
        const float tall = random.range(5, 8);
        // Braces fix the order of the two draws from left to right; as plain function arguments
        // their order would be up to the compiler.
        const Vec3 lean{random.range(-0.6f, 0.6f), 0, random.range(-0.6f, 0.6f)};
        const Vec3 tip = foot + lean + axis::up * tall;
        culms += rod(foot, tip, random.range(0.05f, 0.08f), 4);
        // Sprays of leaves hanging from the top third.
        for (int j = 0; j < 3; ++j) {
            const Vec3 at = lerp(foot, tip, 0.7f + 0.1f * j);
            const float turn = random.range(0, 6.2832f);
            const Vec3 out{std::cos(turn), 0, std::sin(turn)};
            leaves +=
                sheet({at, at + out * 0.9f + axis::up * 0.2f, at + out * 1.3f - axis::up * 0.35f,
                       at + out * 0.4f - axis::up * 0.3f});
        }
    }
    return {{Surface::Bamboo, culms.painted(pale)},
            {Surface::Bamboo, leaves.painted(Color::hex(0x9ac070))}};
}

std::vector<PropPart> wellParts()
{
    Solid stone = lathe({{1.2f, 0}, {1.2f, 0.8f}, {0.95f, 0.8f}, {0.95f, 0.2f}}, 10).painted(pale);
    Solid timber;
    // At 1.1 out, the posts rise from within the stone ring, which runs from 0.95 to 1.2.
    for (const float x : {-1.1f, 1.1f})
        timber += box({0.16f, 2.6f, 0.16f}, 0.02f).at(x, 1.3f, 0);
    timber += box({2.6f, 0.14f, 0.14f}, 0.02f).at(0, 2.4f, 0);
    const Solid roof =
        profile({{-1.1f, 0}, {1.1f, 0}, {0, 0.6f}}, 2.8f, 0.02f).at(0, 2.55f, 0).painted(pale);
    const Solid water = lathe({{0.95f, 0.15f}, {0, 0.15f}}, 10).painted(Color::hex(0x203040));
    return {{Surface::Flagstone, stone + water},
            {Surface::Wood, timber.painted(darkTimber)},
            {Surface::RoofTile, roof}};
}

const Color straw = Color::hex(0xc8b078);
const Color rope = Color::hex(0x8a7048);

std::vector<PropPart> practicePostParts()
{
    Solid wood = box({0.7f, 0.14f, 0.7f}, 0.03f).at(0, 0.07f, 0);
    wood += box({0.14f, 1.75f, 0.14f}, 0.02f).at(0, 0.87f, 0);
    // The straw bundle, tied at three places; a cut in it where the blades land.
    Solid bundle =
        lathe({{0.1f, 0.9f}, {0.17f, 0.98f}, {0.18f, 1.3f}, {0.16f, 1.5f}, {0.1f, 1.58f}}, 7)
            .painted(straw);
    Solid ties;
    for (const float y : {1.0f, 1.24f, 1.48f})
        ties += ring(0.18f, 0.025f, 7).at(0, y, 0);
    return {{Surface::Wood, wood.painted(darkTimber)},
            {Surface::Bamboo, bundle},
            {Surface::Wood, ties.painted(rope)}};
}

std::vector<PropPart> fenceParts(float length, float height)
{
    Solid culms;
    Solid lashing;
    // At least two posts, which also keeps the division by `posts - 1` from being by zero. A
    // length of 5 gives 3 posts, 2.5 m apart; a length of 1 gives its two ends.
    const int posts = std::max(2, int(length / 2) + 1);
    for (int i = 0; i < posts; ++i) {
        const float z = -length / 2 + length * float(i) / float(posts - 1);
        culms += rod({0, 0, z}, {0, height + 0.1f, z}, 0.06f, 5);
        for (const float y : {0.3f, 0.7f, 1.1f}) {
            if (y < height)
                lashing += ring(0.075f, 0.02f, 5).at(0, y * height / 1.3f, z);
        }
    }
    for (const float y : {0.3f, 0.7f, 1.1f}) {
        // The rails' heights are laid out for a fence 1.3 high and scaled to this one: at 0.65
        // high they run at 0.15, 0.35 and 0.55.
        const float at = y * height / 1.3f;
        for (const float side : {-1.0f, 1.0f})
            culms +=
                rod({side * 0.07f, at, -length / 2}, {side * 0.07f, at, length / 2}, 0.035f, 4);
    }
    return {{Surface::Bamboo, culms.painted(pale)}, {Surface::Wood, lashing.painted(rope)}};
}

std::vector<PropPart> swordRackParts()
{
    Solid frame;
    for (const float x : {-0.8f, 0.8f})
        frame += box({0.1f, 1.3f, 0.3f}, 0.02f).at(x, 0.65f, 0);
    for (const float y : {0.35f, 1.1f})
        frame += box({1.7f, 0.08f, 0.3f}, 0.01f).at(0, y, 0);
    // Wooden swords standing in it, leaning back against the wall.
    Solid swords;
    for (int i = 0; i < 6; ++i) {
        const float x = -0.6f + 0.24f * float(i);
        // The swords lean towards −z, from 0.05 at the foot to -0.1 at the tip, so that side goes
        // to the wall.
        swords += rod({x, 0.05f, 0.05f}, {x + 0.03f, 1.25f, -0.1f}, 0.025f, 4);
    }
    return {{Surface::Wood, frame.painted(darkTimber)}, {Surface::Wood, swords.painted(straw)}};
}

}  // namespace

void practicePost(LevelKit& kit, Vec3 base, float yaw)
{
    kit.furnish("Makivara", practicePostParts, base, yaw, false);
    // The box takes in the stake and its straw but not the wider foot, which sticks out past it.
    solidPart(kit, "Makivara", base, yaw, {0, 0.85f, 0}, {0.4f, 1.7f, 0.4f});
}

void bambooFence(LevelKit& kit, Vec3 from, Vec3 to, float height)
{
    const Vec3 along = to - from;
    const float length = glm::length(along);
    // The model runs along z, so this is the turn that brings +z onto the fence's line: one going
    // along +x gets 90 degrees. Only yaw is turned, so the fence stays level at its middle's
    // height, and both ends should be on the same level.
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    const Vec3 middle = lerp(from, to, 0.5f);
    // Rounded to the decimetre, so that fences of one length share a model.
    const float size = std::round(length * 10) / 10;
    kit.furnish(
        fmt::format("Bambu Cit {} {}", size, height),
        [size, height] { return fenceParts(size, height); }, middle, yaw, false);
    // The collider keeps the exact length; only the model is rounded, by 5 cm at most.
    solidPart(kit, "BambuCit", middle, yaw, {0, height / 2, 0}, {0.3f, height, length});
}

void swordRack(LevelKit& kit, Vec3 base, float yaw)
{
    kit.furnish("Kilic Rafi", swordRackParts, base, yaw, true);
}

void well(LevelKit& kit, Vec3 base)
{
    kit.furnish("Kuyu", wellParts, base, 0, true);
}

void timberHouse(LevelKit& kit, Vec3 base, float yaw, float width, float depth)
{
    kit.furnish(
        fmt::format("Ev {}x{}", width, depth), [=] { return houseParts(width, depth); }, base, yaw,
        false);
    // The box matches the plinth's footprint and ends at 3.2 m, just over the walls: 7.4 by 5.4
    // for the default house. The roof above has no collider.
    solidPart(kit, "EvDuvari", base, yaw, {0, 1.6f, 0}, {width + 0.4f, 3.2f, depth + 0.4f});
}

void paperLantern(LevelKit& kit, Vec3 at, Lantern kind)
{
    const bool red = kind == Lantern::Red;
    kit.furnish(
        red ? "Fener Kirmizi" : "Fener Beyaz",
        [red] {
            return std::vector<PropPart>{
                {Surface::Plaster, lanternBody(red ? redPaper : whitePaper)}};
        },
        at, 0, false);
    hangLight(kit, at, red ? laneGlow : shrineLight);
}

void lanternPost(LevelKit& kit, Vec3 base, float yaw, Lantern kind)
{
    constexpr float height = 3.2f;
    constexpr float reach = 0.8f;
    kit.furnish(
        "Fener Diregi",
        [] {
            Solid post = box({0.16f, height, 0.16f}, 0.02f).at(0, height / 2, 0);
            post += box({0.1f, 0.1f, reach + 0.1f}, 0.01f).at(0, height - 0.1f, reach / 2);
            post += rod({0, height - 0.15f, reach}, {0, height - 0.5f, reach}, 0.015f, 4);
            return std::vector<PropPart>{{Surface::Wood, post.painted(darkTimber)}};
        },
        base, yaw, false);
    solidPart(kit, "FenerDiregi", base, yaw, {0, height / 2, 0}, {0.2f, height, 0.2f});
    // The lantern is a piece of its own, so its place on the arm is turned by yaw here. Its middle
    // is at 2.3 m and its top at 2.7, just where the cord ends.
    paperLantern(kit, base + euler(0, yaw, 0) * Vec3{0, height - 0.9f, reach}, kind);
}

void stoneLantern(LevelKit& kit, Vec3 base, float yaw)
{
    kit.furnish("Tas Fener", stoneLanternParts, base, yaw, false);
    solidPart(kit, "TasFener", base, yaw, {0, 1, 0}, {0.9f, 2, 0.9f});
    // 1.4 m up is inside the fire box, which spans 1.16 to 1.5.
    hangLight(kit, base + axis::up * 1.4f, shrineLight);
}

void torii(LevelKit& kit, Vec3 base, float yaw, float width, float height)
{
    kit.furnish(
        fmt::format("Torii {}x{}", width, height), [=] { return toriiParts(width, height); }, base,
        yaw, false);
    // Must stay equal to the pillar offset in `toriiParts`, whose radius is this 0.24; otherwise
    // the colliders drift off the pillars.
    const float x = width / 2 + 0.24f;
    for (const float side : {-1.0f, 1.0f})
        solidPart(kit, "ToriiDiregi", base, yaw, {side * x, height / 2, 0}, {0.6f, height, 0.6f});
}

void bambooClump(LevelKit& kit, Vec3 base, float radius, int seed)
{
    kit.furnish(
        fmt::format("Bambu {} {}", radius, seed), [=] { return bambooParts(radius, seed); }, base,
        0, false);
    // The box is only 1.2 radii wide, so the outer culms can be walked through: at a radius of 2
    // it reaches 1.2 m from the middle. It is 4 m high, though the culms go on to 5 m or more.
    solidPart(kit, "Bambu", base, 0, {0, 2, 0}, {radius * 1.2f, 4, radius * 1.2f});
}

}  // namespace level
