#include "content/weapons/gunsmith.h"

namespace weapons {

using namespace kit;

Solid pistolGrip(Color panels, Color frame)
{
    const Solid handle = profile(
        {{-0.036f, -0.06f}, {0.012f, -0.06f}, {0.03f, 0.045f}, {-0.03f, 0.045f}, {-0.018f, 0.02f}},
        0.028f);
    const Solid sides = beam({0, -0.05f, -0.011f}, {0, 0.025f, 0.003f}, {0.034f, 0.03f});
    const Solid guard = beam({0, 0.008f, 0.02f}, {0, 0.008f, 0.07f}, {0.012f, 0.005f}, 0) +
                        beam({0, 0.006f, 0.068f}, {0, 0.045f, 0.08f}, {0.012f, 0.005f}, 0);
    const Solid trigger =
        horn({0, 0.045f, 0.045f}, {0, 0.025f, 0.04f}, {0, 0.015f, 0.054f}, 0.005f);
    return (handle + guard).painted(frame) + sides.painted(panels) + trigger.painted(silver);
}

Solid block(float back, float front, float y, Vec2 section, Paint paint)
{
    return box({section, front - back}).at(0, y, (back + front) / 2).painted(paint);
}

Solid drum(float back, float front, float y, float radius, Paint paint, int sides)
{
    const float lip = std::min(radius, front - back) * 0.18f;
    return barrel({{radius - lip, back},
                   {radius, back + lip},
                   {radius, front - lip},
                   {radius - lip, front}},
                  sides)
        .at(0, y, 0)
        .painted(paint);
}

Solid tube(float back, float front, float y, float radius, Paint paint)
{
    return drum(back, front, y, radius, paint) +
           rod({0, y, front - 0.004f}, {0, y, front + 0.001f}, radius * 0.62f).painted(black);
}

Solid hoops(float z, float y, float radius, int count, float step, Paint paint)
{
    return rod({0, y, z - 0.004f}, {0, y, z + 0.004f}, radius, 10)
        .painted(paint)
        .repeated(count, axis::forward * step);
}

Solid slots(Vec3 first, Vec2 size, int count, float step, Paint paint)
{
    return box({0.003f, size.y, size.x}, 0)
        .at(first)
        .painted(paint)
        .repeated(count, axis::forward * step)
        .mirrored();
}

Solid rivets(Vec3 first, int count, float step, Color color)
{
    return spike(first, first + axis::right * 0.004f, 0.005f, 6)
        .painted(color)
        .repeated(count, axis::forward * step)
        .mirrored();
}

Solid sights(Vec2 rear, Vec2 front, Paint dots)
{
    const Solid post = box({0.007f, 0.014f, 0.012f}, 0).at(0, 0.005f, 0).painted(black) +
                       box(Vec3(0.0045f), 0).at(0, 0.008f, -0.005f).painted(dots);
    return post.at(0.009f, rear.y, rear.x).mirrored() + post.at(0, front.y, front.x);
}

Solid stock(float front, Color color)
{
    const Solid butt = profile({{0, 0.045f},
                                {0, 0.095f},
                                {-0.05f, 0.07f},
                                {-0.17f, 0.06f},
                                {-0.17f, -0.02f},
                                {-0.07f, 0.035f}},
                               0.034f);
    return (butt.painted(color) + block(-0.182f, -0.168f, 0.02f, {0.038f, 0.088f}, black))
        .at(0, 0, front);
}

Solid hose(const std::vector<Vec3>& points, float radius, Paint paint)
{
    std::vector<Section> sections;
    for (const Vec3 point : points)
        sections.push_back({point, radius});
    return loft(sections).painted(paint);
}

GunPart hammer(Vec3 pivot, Color color)
{
    const Solid spur = profile({{0.006f, 0},
                                {0.006f, 0.026f},
                                {-0.022f, 0.036f},
                                {-0.022f, 0.028f},
                                {-0.008f, 0.018f},
                                {-0.008f, 0}},
                               0.01f);
    return {"Hammer", spur.at(pivot).painted(color), pivot};
}

}  // namespace weapons
