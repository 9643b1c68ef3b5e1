#include "endless/arenas/zemine_oturtma.h"

#include "content/props/arena_props.h"
#include "endless/arenas/sonsuz_kit_dagitici.h"
#include "platform/render/shapes.h"

#include <gtest/gtest.h>

namespace {

/// Rises 45 degrees towards +x.
float steepGround(float x, float)
{
    return x;
}

/// A ridge that runs along z, falling away on either side.
float ridge(float x, float)
{
    return 1 - 0.5f * std::abs(x);
}

TEST(GroundFit, APieceOnASteepSlopeLeansFourteenDegreesDownhillWhateverItsYaw)
{
    for (const float yaw : {0.0f, 70.0f, 200.0f}) {
        const Ref<Object> piece = Object::create("Piece");
        piece->setRotation(euler(0, yaw, 0));
        ZemineOturtma::EgimeOtur(*piece, steepGround);

        EXPECT_NEAR(angleBetween(piece->up(), axis::up), 14, 0.01f) << yaw;
        EXPECT_LT(piece->up().x, 0) << yaw;
        // A pure tilt about the slope's level line: the piece's own heading is kept.
        const Quat tilt = piece->rotation() * conjugate(euler(0, yaw, 0));
        EXPECT_LT(distance(tilt * axis::forward, axis::forward), 1e-4f) << yaw;
    }
}

/// A floor slab laid across a ridge, sunk into it as the ruins sink theirs, goes deeper until no
/// edge of its underside stands on air; over a sharp ridge only so far that its top still shows at
/// its middle.
TEST(GroundFit, ASlabOverARidgeSinksUntilNoEdgeStandsOnAir)
{
    registerArenaProps();
    const Shared<Mesh> slab = SonsuzKitDagitici::KitteBul("Kit/Sonsuz_Kit", "SKit_ZeminPlaka");
    ASSERT_TRUE(slab);
    constexpr float sunk = 0.12f;
    const std::tuple<const char*, arazi::Yukseklik, bool> grounds[] = {
        {"gentle", [](float x, float) { return 1 - 0.15f * std::abs(x); }, true},
        {"sharp", ridge, false},
    };
    for (const auto& [name, ground, closes] : grounds) {
        SCOPED_TRACE(name);
        const Ref<Object> piece = createModel(slab, "Plaka", {}, Material::lit());
        piece->setPosition({0, ground(0, 0) - sunk, 0});
        ZemineOturtma::EgimeOtur(*piece, ground);
        ZemineOturtma::KenariniGom(*piece, *slab, ground, sunk);

        float standsOut = -1000;
        for (const Vec3& corner : slab->positions) {
            const Vec3 world = piece->toWorldPoint(corner);
            if (corner.y < slab->bounds().min().y + 0.15f)
                standsOut = std::max(standsOut, world.y - ground(world.x, world.z));
        }
        const float top = piece->toWorldPoint({0, slab->bounds().max().y, 0}).y - ground(0, 0);
        if (closes) {
            EXPECT_NEAR(standsOut, 0, 1e-4f);
            EXPECT_GT(top, 0.1f);
        } else {
            EXPECT_GT(standsOut, 0.1f) << "the ridge is too sharp for the slab to reach down";
            EXPECT_NEAR(top, 0.04f, 1e-4f);
        }
    }
}

}  // namespace
