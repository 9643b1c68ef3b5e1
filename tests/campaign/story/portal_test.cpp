/*
 * Checks the portal's materials and the parts it builds under its own object. The fixture
 * registers the portal pictures first, because a material made in code is compared with the
 * picture that resources returns for it. Portals are added bare and given a frame to run before
 * their layers are looked up by path. Movement and light are then measured over a second of game
 * frames.
 */
#include "campaign/story/cikis_portali.h"
#include "content/textures/portal_textures.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

class Portal : public testing::Test {
protected:
    void SetUp() override { registerPortalTextures(); }

    static Ref<CikisPortali> addPortal(Vec3 position)
    {
        const Ref<Object> exit = Object::create("Cikis");
        exit->setPosition(position);
        return exit->add<CikisPortali>();
    }

    static Ref<MeshRenderer> layer(Ref<CikisPortali> portal, std::string_view path)
    {
        return portal->object()->findChild(path)->get<MeshRenderer>();
    }
};

}  // namespace

TEST_F(Portal, AMaterialMadeInCodeTakesThePictureThatItsNameAsksFor)
{
    struct Case {
        std::string_view name;
        std::string_view picture;  ///< Empty: none.
    };
    const Case cases[] = {
        {"matYeniGirdap", "PortalDoku/portal_girdap"},
        {"matYeniHalka", "PortalDoku/portal_halka"},
        {"matYeniDuz", ""},
    };
    for (const Case& c : cases) {
        // The green of 2 lies above 1 on purpose: the colour must come back unclamped.
        const Shared<Material> made = CikisPortali::Mat(c.name, {0.1f, 2, 0.1f, 1});
        EXPECT_EQ(made->texture(), resources::load<Texture>(c.picture)) << c.name;
        EXPECT_EQ(made->color(), (Color{0.1f, 2, 0.1f, 1}));
        EXPECT_TRUE(made->isTransparent());
        EXPECT_EQ(made->queue, Material::transparentQueue);
    }
    // A material under "PortalMat/" is used as it stands.
    EXPECT_EQ(CikisPortali::Mat("matPortalHalkaYeni", colors::red),
              resources::load<Material>("PortalMat/matPortalHalkaYeni"));
}

TEST_F(Portal, ItBuildsItsLayersOnOneSharedQuadAndTurnsItsSwirlsApart)
{
    const Ref<CikisPortali> first = addPortal({0, 0, 10});
    const Ref<CikisPortali> second = addPortal({10, 0, 10});
    runFrames();
    for (const std::string_view path :
         {"CikisPortalGorsel/ArkaDisk", "CikisPortalGorsel/Girdap/GirdapDoku",
          "CikisPortalGorsel/IcDisk/IcGirdapDoku", "CikisPortalGorsel/Cerceve"}) {
        EXPECT_EQ(layer(first, path)->mesh, CikisPortali::QuadMesh()) << path;
        // Comparing the two portals catches a quad made anew for each of them.
        EXPECT_EQ(layer(second, path)->mesh, layer(first, path)->mesh);
    }
    EXPECT_EQ(first->object()->findChild("CikisPortalGorsel")->localScale(), Vec3(1.6f));

    const float outerBefore = first->Girdap()->localEuler().z;
    const float innerBefore = first->IcDisk()->localEuler().z;
    runSeconds(1);
    // The swirls turn opposite ways, 55 and 90 degrees a second. The difference is taken round the
    // circle, so a turn from 330 to 25 still counts as 55.
    EXPECT_NEAR(deltaAngle(outerBefore, first->Girdap()->localEuler().z), 55, 1);
    EXPECT_NEAR(deltaAngle(innerBefore, first->IcDisk()->localEuler().z), -90, 1);
    // The light swings 18% about 5.5, so between 4.51 and 6.49.
    EXPECT_NEAR(first->Isik()->intensity, 5.5f * (1 + 0.18f * std::sin(2.3f * clocks::now())),
                0.02f);
}
