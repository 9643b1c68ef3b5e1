#include "content/textures/mode_covers.h"

#include "content/kit/pixels.h"
#include "platform/core/noise.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

constexpr Int2 coverSize{164, 100};

constexpr Ramp embers{Color::hex(0x12070b), Color::hex(0x3d0f16), Color::hex(0x801c18),
                      Color::hex(0xcc4418), Color::hex(0xf59030), Color::hex(0xffe39a)};
constexpr Ramp moonlight{Color::hex(0x090714), Color::hex(0x20143f), Color::hex(0x43256e),
                         Color::hex(0x7f3f9c), Color::hex(0xd072b0), Color::hex(0xffe0c8)};

bool inBox(Vec2 p, Vec2 centre, Vec2 half)
{
    return std::abs(p.x - centre.x) <= half.x && std::abs(p.y - centre.y) <= half.y;
}

/// A triangle standing on the origin.
bool inSpire(Vec2 p, float halfWidth, float height)
{
    return p.y >= 0 && std::abs(p.x) < halfWidth * (1 - p.y / height);
}

/// A low sun behind streaks of cloud.
float sky(Vec2 p, Vec2 sun, float radius)
{
    const float away = distance(p, sun);
    const float cloud = clamp01(4 * perlinNoise(p.x / 34, p.y / 5) - 2.2f);
    return (away < radius ? 1 : 0.8f - (away - radius) / 115) - 0.3f * cloud;
}

/// Seen from behind, standing on the origin with a gun held out.
bool inHero(Vec2 p)
{
    const Vec2 side{std::abs(p.x), p.y};
    const bool legs = inBox(side, {5 - p.y / 4, 6}, {1.6f, 7});
    const bool body = inBox(p, {0, 17}, {3.5f + (p.y - 12) / 5, 5.5f});
    const bool arms = inBox(p, {-7, 16.5f}, {1, 5}) || inBox(p, {9, 18 + p.x / 4}, {5, 1.2f});
    const bool gun = inBox(p, {16, 20 + p.x / 4}, {5, 1.6f});
    return legs || body || arms || gun || distance(p, Vec2(0, 26)) < 3.2f;
}

bool inCitadel(Vec2 p)
{
    struct Tower {
        float x, halfWidth, height;
    };
    constexpr Tower towers[] = {{0, 6, 38}, {-13, 4, 27}, {14, 4, 30}, {-26, 3, 17}, {27, 3, 19}};
    const bool wall = std::abs(p.x) < 27 && p.y < (glm::fract(p.x / 4) < 0.5f ? 15 : 13);
    return wall || std::ranges::any_of(towers, [&](const Tower& tower) {
               return inBox(p, {tower.x, 0}, {tower.halfWidth, tower.height}) ||
                      inSpire(p - Vec2(tower.x, tower.height), tower.halfWidth + 2, 20);
           });
}

/// The hero on a ledge, and a river of fire that leads to a citadel.
float story(Vec2 uv)
{
    constexpr float horizon = 34;
    const Vec2 p = uv * Vec2(coverSize);
    const float ledge = 22 - std::max(p.x - 46, 0.0f) * 0.9f + 4 * perlinNoise(p.x / 5, 0.5f);
    if (p.y < ledge || inHero((p - Vec2(32, 23)) / 1.35f))
        return 0;
    if (p.y < horizon) {
        const float nearness = horizon - p.y;
        const float bank = std::abs(p.x - 110 - std::sin(nearness / 4) * nearness / 2);
        const float grain = perlinNoise(p.x / 7, p.y / 1.5f);
        return bank < 3 + nearness / 3 ? 0.6f + 0.45f * grain : 0.08f + 0.35f * grain - bank / 500;
    }
    const Vec2 atGate = p - Vec2(110, horizon);
    if (inCitadel(atGate))
        return inSpire(atGate, 4, 13) || inBox(atGate, {0, 31}, {1, 3}) ? 0.9f : 0.03f;
    if (p.y < horizon + 22 * perlinNoise(p.x / 13, 3.5f) - 3)
        return 0.36f;
    return sky(p, {104, 64}, 24);
}

/// The level of a horned fiend whose head is at the origin, or nothing beside it.
std::optional<float> fiend(Vec2 p, float darkness)
{
    const Vec2 side{std::abs(p.x), p.y};
    if (inBox(side, {2, side.x / 3 - 0.5f}, {1, 0.6f}))
        return 1.0f;
    const bool shoulders = p.y < -3 - square(p.x) / 14;
    if (length(p) < 4.5f || shoulders || inSpire(side - Vec2(3 + p.y / 4, 2), 1.6f, 8))
        return darkness;
    return std::nullopt;
}

/// The hero on a peak against the moon, above rank upon rank of fiends.
float endless(Vec2 uv)
{
    constexpr int ranks = 3;
    const Vec2 p = uv * Vec2(coverSize);
    for (int rank = 0; rank < ranks; ++rank) {
        const float scale = 1.6f - 0.45f * float(rank);
        const float place = p.x / (19 * scale) + 0.37f * float(rank);
        const float head = 8 + 14 * float(rank) + 7 * speckle({int(place), rank});
        const Vec2 local{(glm::fract(place) - 0.5f) * 19, (p.y - head) / scale};
        if (const auto level = fiend(local, 0.2f * float(rank)))
            return *level;
        const float peak = 50 - 1.1f * std::max(std::abs(p.x - 82) - 9, 0.0f);
        if (rank == 1 && (p.y < peak || inHero((p - Vec2(82, 50)) / 1.1f)))
            return 0;
    }
    return sky(p, {84, 66}, 27);
}

void addCover(std::string_view path, const Ramp& ramp, float (*painting)(Vec2))
{
    resources::add<Texture>(path, [=] {
        const Shared<Texture> cover = paintRamp(coverSize, ramp, painting);
        cover->wrap = Wrap::Clamp;
        return cover;
    });
}

}  // namespace

void registerModeCovers()
{
    addCover("ModKapak/hikaye", embers, story);
    addCover("ModKapak/sonsuz", moonlight, endless);
}
