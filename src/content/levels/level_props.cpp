#include "content/levels/level_props.h"

#include "content/kit/shapes.h"

using namespace kit;

namespace level::props {
namespace {

Solid ironBands(Vec3 size)
{
    Solid bands = box({size.x + 0.04f, 0.12f, size.z + 0.04f}, 0).at(0, size.y * 0.3f, 0);
    bands += box({size.x + 0.04f, 0.12f, size.z + 0.04f}, 0).at(0, size.y * 0.75f, 0);
    return bands.painted(Color::hex(0x3a3230));
}

Solid crate()
{
    constexpr Vec3 size{1.2f, 1.2f, 1.2f};
    Solid model = box(size).at(0, size.y / 2, 0).painted(Color::hex(0x6a4a32));
    model += ironBands(size);
    return model;
}

Solid barrel()
{
    Solid model = lathe({{0.38f, 0}, {0.46f, 0.5f}, {0.38f, 1.1f}, {0, 1.1f}}, 10)
                      .painted(Color::hex(0x5a4026));
    model += ring(0.44f, 0.05f, 12).at(0, 0.3f, 0).painted(Color::hex(0x2c2624));
    model += ring(0.44f, 0.05f, 12).at(0, 0.8f, 0).painted(Color::hex(0x2c2624));
    model += ball({0.3f, 0.06f, 0.3f}, 8).at(0, 1.1f, 0).painted({Color::hex(0xe8c840), 1.5f});
    return model;
}

Solid spikes()
{
    Solid model = spike({0, 0, 0}, {0, 1.6f, 0}, 0.12f, 5);
    model += spike({0.35f, 0, 0.1f}, {0.55f, 1.1f, 0.2f}, 0.1f, 5);
    model += spike({-0.3f, 0, 0.25f}, {-0.5f, 1.2f, 0.4f}, 0.1f, 5);
    model += spike({0.05f, 0, -0.35f}, {0.1f, 0.9f, -0.6f}, 0.09f, 5);
    return model.painted(Color::hex(0x3d3433));
}

Solid boneHeap(int seed)
{
    Solid model = rock({1.6f, 0.6f, 1.4f}, seed).at(0, 0.2f, 0).painted(Color::hex(0x8c7c62));
    for (int i = 0; i < 3; ++i) {
        const float angle = 2.1f * i + seed;
        const Vec3 at{0.5f * std::cos(angle), 0.5f, 0.5f * std::sin(angle)};
        model += ball(0.2f, 6).scaled({1, 0.9f, 1.15f}).at(at).painted(Color::hex(0xcdbb98));
        model += ball(0.04f, 4).at(at + Vec3{0.07f, 0.03f, 0.17f}).painted(colors::black);
        model += ball(0.04f, 4).at(at + Vec3{-0.07f, 0.03f, 0.17f}).painted(colors::black);
    }
    model += rod({-0.8f, 0.2f, 0}, {0.7f, 0.45f, 0.3f}, 0.06f, 5).painted(Color::hex(0xb8a684));
    return model;
}

Solid chainPile()
{
    Solid model;
    for (int i = 0; i < 9; ++i) {
        const float angle = 0.8f * i;
        const float radius = 0.25f + 0.05f * i;
        model +=
            ring(0.14f, 0.04f, 8)
                .turned(90, angle * radToDeg, 0)
                .at(radius * std::cos(angle), 0.1f + 0.06f * (i % 3), radius * std::sin(angle));
    }
    return model.painted(Color::hex(0x4a4040));
}

Solid anvil()
{
    Solid model = lathe({{0.45f, 0}, {0.4f, 0.55f}, {0, 0.55f}}, 9).painted(Color::hex(0x3b2a20));
    model += box({0.5f, 0.35f, 1}).at(0, 0.72f, 0).painted(Color::hex(0x3a3a40));
    model += spike({0, 0.8f, 0.5f}, {0, 0.78f, 0.95f}, 0.14f, 4).painted(Color::hex(0x3a3a40));
    return model;
}

}  // namespace

Solid brazier(float height)
{
    const Paint iron{Color::hex(0x2f2a2a)};
    Solid model;
    for (int leg = 0; leg < 3; ++leg) {
        const Vec3 foot = onCircle(leg * 2.094f, 0.45f);
        model += rod(foot, Vec3{0, height - 0.3f, 0} + foot * 0.3f, 0.05f, 5).painted(iron);
    }
    model += lathe({{0.15f, height - 0.35f},
                    {0.55f, height},
                    {0.5f, height + 0.05f},
                    {0.12f, height - 0.28f}},
                   10)
                 .painted(iron);
    for (int i = 0; i < 5; ++i) {
        const Vec3 at = onCircle(i * 1.3f, 0.22f) + Vec3{0, height - 0.02f, 0};
        model += rock({0.28f, 0.18f, 0.28f}, i).at(at).painted({Color::hex(0xff7a22), 2.5f});
    }
    return model;
}

Solid prop(Prop kind, int seed)
{
    switch (kind) {
    case Prop::Crate: return crate();
    case Prop::Barrel: return barrel();
    case Prop::Spikes: return spikes();
    case Prop::BoneHeap: return boneHeap(seed);
    case Prop::ChainPile: return chainPile();
    case Prop::Anvil: return anvil();
    }
    return crate();
}

Solid beaconRing(float radius, Color glow)
{
    Solid model = ring(radius, 0.18f, 16).scaled({1, 0.5f, 1}).at(0, 0.05f, 0);
    model = model.painted(Color::hex(0x3a3038));
    model +=
        lathe({{radius * 0.7f, 0}, {radius * 0.7f, 0.03f}, {0, 0.03f}}, 16).painted({glow, 1.8f});
    return model;
}

}  // namespace level::props
