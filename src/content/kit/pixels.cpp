/*
 * Paints tiles out of hashed noise. `paintRamp` asks its callback for a level at each texel, and
 * `shade` turns that into one of the ramp's six colours. The patterns keep no state, and
 * `blotches` and `plateAt` repeat because they wrap their cells before hashing.
 */
#include "content/kit/pixels.h"

namespace kit {

namespace {

Int2 wrapped(Int2 cell, int count)
{
    // `%` keeps the sign, so -1 of 4 gives -1, then 3. `count` must be positive.
    return (cell % count + count) % count;
}

}  // namespace

Color shade(const Ramp& ramp, float level, Int2 pixel)
{
    // A level of 0.5 is 2.5 steps up the ramp: even pixels get 2.62 and round to 3, odd ones 2.38
    // and 2.
    const float dither = (pixel.x + pixel.y) % 2 == 0 ? 0.12f : -0.12f;
    const int last = countOf(ramp) - 1;
    return ramp[std::clamp(int(std::round(level * float(last) + dither)), 0, last)];
}

float speckle(Int2 cell, int seed)
{
    auto bits = std::uint32_t(cell.x) * 374761393u + std::uint32_t(cell.y) * 668265263u +
                std::uint32_t(seed) * 2246822519u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return float((bits ^ bits >> 16) & 0xffff) / 0xffff;
}

float grit(Vec2 uv, Int2 size, int seed)
{
    return speckle(Int2(uv * Vec2(size)), seed) - 0.5f;
}

float blotches(Vec2 uv, int count, int seed)
{
    const Vec2 point = uv * float(count);
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto corner = [&](int x, int y) {
        // With a count of 4, the column after 3 is 0 again, so opposite edges meet.
        return speckle(wrapped(Int2(glm::floor(point)) + Int2(x, y), count), seed);
    };
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), t.x),
                     std::lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

Plate plateAt(Vec2 uv, int count, int seed)
{
    const Vec2 point = uv * float(count);
    float nearest = 9;
    float second = 9;
    Plate plate{};
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const Int2 cell = Int2(glm::floor(point)) + Int2(neighbour % 3, neighbour / 3) - 1;
        const Int2 id = wrapped(cell, count);
        // Distance needs the unwrapped cell, the random centre the wrapped one.
        const Vec2 away = point - Vec2(cell) - Vec2(speckle(id, seed), speckle(id, seed + 1));
        const float gap = length(away);
        // Must precede the update of `nearest`, whose old value becomes `second` when this gap is
        // smaller.
        second = std::min(second, std::max(nearest, gap));
        if (gap < nearest) {
            nearest = gap;
            plate.tone = speckle(id, seed + 2);
            plate.facing = dot(away, Vec2(-0.6f, 0.8f)) / std::max(gap, 0.001f);
        }
    }
    plate.inset = (second - nearest) / 2;
    return plate;
}

Shared<Texture> paintRamp(Int2 size, const Ramp& ramp, const std::function<float(Vec2)>& levelAt)
{
    const Shared<Texture> picture = Texture::paint(size.x, size.y, [&](int x, int y) {
        return shade(ramp, levelAt((Vec2(x, y) + 0.5f) / Vec2(size)), {x, y});
    });
    picture->filter = Filter::Point;
    return picture;
}

}  // namespace kit
