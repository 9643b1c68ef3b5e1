#include "content/weapons/gun_models.h"

#include "content/kit/shapes.h"
#include "platform/core/text.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

using namespace kit;

namespace {

constexpr Color steel{0.42f, 0.44f, 0.48f};
constexpr Color iron{0.17f, 0.17f, 0.2f};
constexpr Color rust{0.48f, 0.24f, 0.12f};
constexpr Color brass{0.72f, 0.52f, 0.2f};
constexpr Color copper{0.7f, 0.33f, 0.16f};
constexpr Color wood{0.33f, 0.18f, 0.09f};
constexpr Color bone{0.78f, 0.72f, 0.58f};
constexpr Color crimson{0.45f, 0.05f, 0.07f};
constexpr Color olive{0.27f, 0.32f, 0.17f};
constexpr Color hazard{0.78f, 0.6f, 0.08f};
constexpr Color frost{0.66f, 0.76f, 0.84f};

const Paint ember{{1, 0.42f, 0.1f}, 2};
const Paint spark{{0.3f, 0.75f, 1}, 2};
const Paint rift{{0.7f, 0.3f, 1}, 2};
const Paint blood{{1, 0.1f, 0.15f}, 2};

/// The height of every barrel above the grip.
constexpr float bore = 0.07f;

Solid block(Vec3 size, float y, float z, Paint paint)
{
    return box(size).at(0, y, z).painted(paint);
}

/// A hollow barrel.
Solid tube(float from, float to, float radius, Paint paint, float y = bore)
{
    return barrel(
               {{radius, from}, {radius, to}, {radius * 0.65f, to}, {radius * 0.65f, to - 0.02f}})
        .at(0, y, 0)
        .painted(paint);
}

/// `count` bands round the barrel.
Solid bands(float from, int count, float pitch, float radius, Paint paint)
{
    return tube(from, from + pitch * 0.4f, radius, paint).repeated(count, {0, 0, pitch});
}

/// A row of slits on both flanks.
Solid vents(float halfWidth, float y, float from, int count, Paint paint)
{
    return box({0.003f, 0.014f, 0.007f}, 0)
        .at(halfWidth, y, from)
        .repeated(count, {0, 0, 0.016f})
        .mirrored()
        .painted(paint);
}

Solid sights(float y, float rear, float front, Paint dot)
{
    return box({0.007f, 0.012f, 0.01f}).at(0.008f, y, rear).mirrored().painted(iron) +
           block({0.005f, 0.012f, 0.01f}, y, front, dot);
}

Solid grip(Color color)
{
    const Solid handle =
        profile({{-0.025f, 0.045f}, {0.025f, 0.045f}, {0.012f, -0.06f}, {-0.042f, -0.06f}}, 0.032f)
            .painted(color);
    const Solid guard = beam({0, 0, 0.02f}, {0, 0, 0.066f}, {0.01f, 0.005f}) +
                        beam({0, 0, 0.066f}, {0, 0.04f, 0.072f}, {0.01f, 0.005f});
    return handle + guard.painted(iron);
}

Solid stock(Color color)
{
    return profile({{-0.04f, 0.085f}, {-0.04f, 0.035f}, {-0.17f, -0.02f}, {-0.17f, 0.06f}}, 0.034f)
        .painted(color);
}

GunModel::Part gripMagazine()
{
    return {"Magazine", block({0.026f, 0.07f, 0.04f}, -0.035f, -0.012f, steel)};
}

GunModel rustPistol()
{
    const Solid slide = block({0.036f, 0.036f, 0.2f}, bore, 0.055f, rust) +
                        vents(0.018f, bore, -0.03f, 3, iron) +
                        block({0.02f, 0.004f, 0.04f}, bore + 0.018f, 0.05f, steel) +
                        sights(bore + 0.023f, -0.035f, 0.145f, ember);
    return {.body = grip(wood) + block({0.032f, 0.02f, 0.17f}, 0.045f, 0.05f, iron) +
                    tube(0.1f, 0.175f, 0.011f, steel),
            .parts = {{"Slide", slide}, gripMagazine()},
            .muzzle = {0, bore, 0.18f}};
}

GunModel coilSpitter()
{
    return {.body = grip(iron) + block({0.046f, 0.055f, 0.13f}, bore - 0.005f, 0.015f, steel) +
                    tube(0.07f, 0.25f, 0.012f, spark) + bands(0.09f, 6, 0.024f, 0.026f, copper) +
                    tube(0.235f, 0.265f, 0.018f, iron) + vents(0.023f, bore, -0.02f, 4, spark) +
                    sights(bore + 0.028f, -0.04f, 0.07f, spark),
            .parts = {gripMagazine()},
            .muzzle = {0, bore, 0.27f}};
}

GunModel graveBore()
{
    const Solid pump =
        block({0.052f, 0.04f, 0.12f}, 0.032f, 0.23f, wood) + vents(0.026f, 0.032f, 0.19f, 6, iron);
    return {.body = grip(wood) + stock(wood) + block({0.05f, 0.07f, 0.17f}, 0.06f, 0.045f, iron) +
                    tube(0.1f, 0.43f, 0.02f, steel) + tube(0.1f, 0.39f, 0.013f, iron, 0.033f) +
                    bands(0.34f, 3, 0.035f, 0.026f, bone) +
                    rod({0.03f, 0.035f, 0}, {0.03f, 0.085f, 0}, 0.008f)
                        .repeated(4, {0, 0, 0.02f})
                        .mirrored()
                        .painted(crimson) +
                    sights(0.1f, -0.02f, 0.42f, ember),
            .parts = {{"PumpSlide", pump}},
            .muzzle = {0, bore, 0.44f},
            .foreGrip = Vec3(0, 0.03f, 0.22f)};
}

GunModel ashRepeater()
{
    const Solid magazine =
        profile({{0.085f, 0.04f}, {0.13f, 0.04f}, {0.165f, -0.075f}, {0.12f, -0.09f}}, 0.026f)
            .painted(rust);
    return {
        .body = grip(iron) + stock(iron) + block({0.044f, 0.062f, 0.2f}, 0.065f, 0.05f, steel) +
                block({0.05f, 0.05f, 0.16f}, bore, 0.23f, iron) +
                vents(0.025f, bore, 0.17f, 8, ember) + tube(0.3f, 0.42f, 0.01f, steel) +
                tube(0.39f, 0.43f, 0.016f, iron) +
                block({0.016f, 0.008f, 0.018f}, 0.1f, 0, iron).repeated(6, {0, 0, 0.026f}) +
                sights(0.11f, -0.03f, 0.3f, ember),
        .parts = {{"Magazine", magazine},
                  {"Bolt", rod({-0.04f, 0.08f, 0.1f}, {0, 0.08f, 0.1f}, 0.007f).painted(brass)}},
        .muzzle = {0, bore, 0.44f},
        .foreGrip = Vec3(0, 0.05f, 0.23f)};
}

GunModel riftCannon()
{
    const Solid rail = box({0.014f, 0.04f, 0.33f})
                           .tapered(axis::forward, {1, 0.35f, 1})
                           .at(0.03f, bore, 0.3f)
                           .mirrored();
    return {
        .body = grip(iron) + stock(steel) + block({0.075f, 0.08f, 0.19f}, bore, 0.045f, iron) +
                rail.painted(steel) + vents(0.038f, bore, -0.02f, 8, rift) +
                bands(0.17f, 3, 0.06f, 0.042f, brass) +
                block({0.03f, 0.025f, 0.12f}, 0.025f, 0.2f, iron),
        .parts = {{"pSphere", ball(0.026f).at(0, 0.115f, 0.06f).painted(rift), {0, 0.115f, 0.06f}},
                  {"pPipe", tube(0.12f, 0.42f, 0.009f, rift)}},
        .muzzle = {0, bore, 0.47f},
        .foreGrip = Vec3(0, 0.025f, 0.2f)};
}

GunModel ironJudge()
{
    const Solid flutes = box({0.006f, 0.006f, 0.04f}, 0)
                             .at(0.027f, 0, 0.045f)
                             .around(6, axis::forward)
                             .at(0, 0.06f, 0);
    return {.body = grip(bone) + block({0.026f, 0.066f, 0.12f}, 0.062f, 0.035f, iron) +
                    tube(0.015f, 0.075f, 0.029f, steel, 0.06f) + flutes.painted(ember) +
                    block({0.026f, 0.044f, 0.16f}, bore, 0.17f, steel) +
                    tube(0.24f, 0.262f, 0.015f, brass) + sights(0.1f, -0.01f, 0.24f, ember),
            .parts = {{"Hammer",
                       beam({0, 0.07f, -0.025f}, {0, 0.1f, -0.05f}, {0.01f, 0.01f}).painted(brass),
                       {0, 0.07f, -0.025f}}},
            .muzzle = {0, bore, 0.27f}};
}

GunModel twinFang()
{
    const Solid side =
        tube(0.08f, 0.36f, 0.019f, iron).at(0.019f, 0, 0) +
        horn({0.02f, 0.05f, 0.33f}, {0.02f, 0.02f, 0.36f}, {0.02f, -0.005f, 0.41f}, 0.011f)
            .painted(bone);
    const Solid hammers = beam({0.018f, 0.085f, 0}, {0.018f, 0.115f, -0.025f}, {0.009f, 0.01f})
                              .mirrored()
                              .painted(steel);
    return {.body = grip(wood) + stock(wood) +
                    block({0.074f, 0.056f, 0.11f}, 0.063f, 0.03f, brass) + side.mirrored() +
                    block({0.066f, 0.028f, 0.15f}, 0.042f, 0.17f, wood) +
                    block({0.008f, 0.008f, 0.27f}, 0.088f, 0.22f, brass),
            .parts = {{"Hammer", hammers, {0, 0.085f, 0}}},
            .muzzle = {0, bore, 0.37f},
            .foreGrip = Vec3(0, 0.035f, 0.18f)};
}

GunModel zivoTube()
{
    constexpr float y = 0.09f;
    const Solid bell =
        barrel({{0.046f, 0.3f}, {0.064f, 0.39f}, {0.052f, 0.39f}, {0.036f, 0.32f}}, 10).at(0, y, 0);
    return {.body = grip(iron) + tube(-0.1f, 0.31f, 0.046f, olive, y) + bell.painted(iron) +
                    tube(-0.1f, -0.085f, 0.051f, hazard, y).repeated(3, {0, 0, 0.18f}) +
                    sights(0.143f, 0, 0.22f, ember) +
                    rod({0, 0.05f, 0.2f}, {0, -0.03f, 0.21f}, 0.015f).painted(wood),
            .parts = {{"Fuse", horn({-0.04f, 0.11f, 0.02f}, {-0.07f, 0.13f, 0.02f},
                                    {-0.06f, 0.16f, 0}, 0.005f)
                                   .painted(ember)}},
            .muzzle = {0, y, 0.4f},
            .foreGrip = Vec3(0, 0.03f, 0.3f)};
}

GunModel tostoparlak()
{
    const Vec3 core{0, 0.085f, 0.13f};
    const Solid cage = ring(0.052f, 0.008f).turned(0, 0, 90).around(3, axis::forward).at(core);
    const Solid prongs = horn({0.03f, 0, 0.17f}, {0.06f, 0, 0.25f}, {0.012f, 0, 0.32f}, 0.01f)
                             .around(3, axis::forward)
                             .at(0, core.y, 0);
    return {.body = grip(iron) + block({0.05f, 0.06f, 0.12f}, bore, 0.02f, brass) +
                    vents(0.025f, bore, -0.02f, 5, spark) + cage.painted(copper) +
                    prongs.painted(steel) + block({0.03f, 0.02f, 0.14f}, 0.028f, 0.13f, iron),
            .parts = {{"pSphere", ball(0.04f, 10).at(core).painted(spark), core},
                      {"pPipe", tube(0.17f, 0.28f, 0.008f, copper, core.y)}},
            .muzzle = {0, core.y, 0.32f},
            .foreGrip = Vec3(0, 0.02f, 0.16f)};
}

GunModel nailDriver()
{
    const Solid nails = spike({0, 0, 0.09f}, {0, 0, 0.2f}, 0.006f)
                            .repeated(4, {0, -0.014f, 0})
                            .at(-0.036f, 0.09f, 0);
    return {.body = grip(iron) + block({0.06f, 0.085f, 0.2f}, 0.075f, 0.04f, hazard) +
                    vents(0.03f, 0.09f, -0.04f, 5, iron) + tube(0.12f, 0.34f, 0.022f, iron) +
                    bands(0.16f, 4, 0.04f, 0.028f, steel) +
                    spike({0, bore, 0.32f}, {0, bore, 0.42f}, 0.011f).painted(frost) +
                    tube(-0.03f, 0.13f, 0.018f, crimson, 0.13f),
            .parts = {{"Magazine", nails.painted(frost)},
                      {"Bolt", tube(0.13f, 0.25f, 0.008f, steel, 0.13f)}},
            .muzzle = {0, bore, 0.42f},
            .foreGrip = Vec3(0, 0.045f, 0.24f)};
}

GunModel flamethrower()
{
    const Solid tank = ball({0.04f, 0.04f, 0.075f}, 10).at(-0.04f, 0.03f, 0.11f).painted(crimson);
    const Solid nozzle =
        barrel({{0.02f, 0.34f}, {0.036f, 0.4f}, {0.028f, 0.4f}, {0.012f, 0.36f}}).at(0, bore, 0);
    return {.body = grip(iron) + block({0.046f, 0.056f, 0.16f}, bore, 0.03f, iron) +
                    tube(0.1f, 0.35f, 0.014f, ember) + bands(0.12f, 7, 0.032f, 0.027f, iron) +
                    nozzle.painted(brass) + tube(0.05f, 0.38f, 0.006f, copper, 0.105f) +
                    spike({0, 0.105f, 0.38f}, {0, 0.09f, 0.41f}, 0.007f).painted(spark),
            .parts = {{"TankMagazine", tank}},
            .muzzle = {0, bore, 0.41f},
            .foreGrip = Vec3(0, 0.04f, 0.24f)};
}

GunModel redTithe()
{
    const Solid spines = spike({0, 0.086f, 0.01f}, {0, 0.108f, -0.005f}, 0.007f)
                             .repeated(5, {0, 0, 0.034f})
                             .painted(bone);
    const Solid blade =
        profile({{0.08f, 0.045f}, {0.28f, 0.045f}, {0.2f, 0.005f}, {0.08f, 0.02f}}, 0.006f)
            .painted(steel);
    return {.body = grip(crimson) + block({0.032f, 0.02f, 0.19f}, 0.045f, 0.06f, brass) + blade +
                    tube(0.15f, 0.22f, 0.011f, brass) +
                    tube(0, 0.12f, 0.007f, blood, 0.052f).at(0.02f, 0, 0).mirrored(),
            .parts = {{"Slide", block({0.036f, 0.036f, 0.23f}, bore, 0.07f, crimson) + spines},
                      gripMagazine()},
            .muzzle = {0, bore, 0.225f}};
}

GunModel hush()
{
    return {.body = grip(iron) + stock(frost) +
                    block({0.042f, 0.056f, 0.2f}, 0.065f, 0.05f, frost) +
                    tube(0.15f, 0.39f, 0.025f, iron) + bands(0.2f, 4, 0.05f, 0.0265f, spark) +
                    vents(0.021f, 0.07f, -0.02f, 4, iron) + sights(0.099f, -0.03f, 0.14f, spark),
            .parts = {{"Magazine", block({0.022f, 0.11f, 0.032f}, -0.01f, 0.11f, steel) +
                                       block({0.024f, 0.07f, 0.008f}, -0.01f, 0.11f, spark)}},
            .muzzle = {0, bore, 0.4f},
            .foreGrip = Vec3(0, 0.045f, 0.21f)};
}

struct Gun {
    std::string_view name;
    GunModel (*model)();
};

constexpr Gun guns[] = {
    {"Rust Pistol", rustPistol},
    {"Coil Spitter", coilSpitter},
    {"Grave Bore", graveBore},
    {"Ash Repeater", ashRepeater},
    {"Rift Cannon", riftCannon},
    {"Iron Judge", ironJudge},
    {"Twin Fang", twinFang},
    {"Zivo Tube", zivoTube},
    {"Tostoparlak", tostoparlak},
    {"Nail Driver", nailDriver},
    {"Flamethrower", flamethrower},
    {"Red Tithe", redTithe},
    {"Hush", hush},
};

float twiceArea(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void fillTriangle(Texture& picture, const std::array<Vec2, 3>& at, Color color)
{
    const Int2 low(min(at[0], min(at[1], at[2])));
    const Int2 high(max(at[0], max(at[1], at[2])));
    const float winding = sign(twiceArea(at[0], at[1], at[2]));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            const Vec3 sides(twiceArea(at[0], at[1], point), twiceArea(at[1], at[2], point),
                             twiceArea(at[2], at[0], point));
            if (all(greaterThanEqual(sides * winding, Vec3(0))))
                picture.setPixel(x, y, color);
        }
    }
}

/// The gun's right side, painted face by face from the back to the front.
Shared<Sprite> sideView(GunModel model)
{
    constexpr Vec2 size{128, 64};
    for (const GunModel::Part& part : model.parts)
        model.body += part.solid;
    std::vector<Solid::Face>& faces = model.body.faces;
    const Bounds bounds = model.body.bounds();
    const float scale = 0.94f * std::min(size.x / bounds.size().z, size.y / bounds.size().y);
    std::erase_if(faces, [](const Solid::Face& face) { return face.areaNormal().x <= 0; });
    std::ranges::sort(faces, {}, [](const Solid::Face& face) { return face.centre().x; });

    const Shared<Texture> picture = Texture::create(Int2(size).x, Int2(size).y);
    picture->filter = Filter::Point;
    for (const Solid::Face& face : faces) {
        std::array<Vec2, 3> corners;
        for (int i = 0; i < 3; ++i) {
            const Vec3 offset = (face.corners[i].position - bounds.center) * scale;
            corners[i] = size / 2.0f + Vec2(offset.z, offset.y);
        }
        const float light = 1.45f + 0.6f * normalized(face.areaNormal()).y;
        fillTriangle(*picture, corners, face.corners[0].paint.color.scaledRgb(light));
    }
    return Sprite::create(picture);
}

}  // namespace

GunModel gunModel(std::string_view weaponName)
{
    const auto gun = std::ranges::find(guns, weaponName, &Gun::name);
    if (gun == std::end(guns))
        throw std::invalid_argument("no gun is named " + std::string(weaponName));
    return gun->model();
}

void registerGunIcons()
{
    for (const Gun& gun : guns) {
        const auto paint = [model = gun.model] { return sideView(model()); };
        resources::add<Sprite>("SilahIkon/" + text::replace(gun.name, " ", "_"), paint);
        resources::add<Sprite>("MagazaIkon/" + text::replace(gun.name, " ", ""), paint);
    }
}
