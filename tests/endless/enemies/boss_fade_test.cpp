#include "platform/particles/particle_emitter.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "player/health_system.h"
#include "support/driven_game.h"

namespace {

const Property nearFade = "_ZivoYakinSolma";
const Property nearFadeScale = "_ZivoYakinOlcek";

/// How much farther out than a plain body's the material fades what it draws; null where it
/// never fades.
std::optional<float> fadeOf(const Material& material)
{
    const auto& globals = material.shader()->recipe().globals;
    if (std::ranges::find(globals, nearFade, &PropertyEntry::property) == globals.end())
        return std::nullopt;
    const PropertyValue* own = material.find(nearFadeScale);
    return own && std::holds_alternative<float>(*own) ? std::get<float>(*own) : 1.0f;
}

Ref<Object> boss()
{
    for (const Ref<Object>& root : rootObjects()) {
        const Ref<HealthSystem> health = root->get<HealthSystem>();
        if (root->name.starts_with("ELIT_") && root->findInTree("BossEklenti") && health &&
            !health->IsDead())
            return root;
    }
    return nullptr;
}

class BossFade : public DrivenGame {};

}  // namespace

// The volcano's bosses wear horns, plates and rings of stones. Each of them fades near the eye as
// the grown body that wears it does, which fades farther out than the horde's bodies.
TEST_F(BossFade, WhatABossWearsFadesWithItsBody)
{
    options.prefs = {"ZIVO_HARITA=2", "ZIVO_H_COL=1", "ZIVO_H_VOLKAN=1"};
    // The four bosses of the map, each in its own dress.
    for (const float minute : {7.98f, 15.98f, 23.98f, 31.98f}) {
        SCOPED_TRACE(minute);
        if (minute < 8)
            run("load SonsuzMod\ninvulnerable on\nautoplay 3");
        run(fmt::format("clock {}\nautoplay 3\nexpect text HAS ARRIVED", minute));
        const Ref<Object> dressed = boss();
        ASSERT_TRUE(dressed);
        const Ref<Object> model = dressed->findChild("Model");
        ASSERT_TRUE(model);
        const Ref<Renderer> body = model->getInChildren<SkinnedRenderer>();
        ASSERT_TRUE(body);
        const std::optional<float> bodyFade = fadeOf(*body->material());
        ASSERT_TRUE(bodyFade);
        EXPECT_GT(*bodyFade, 1.0f);
        int fittings = 0;
        for (const Ref<Renderer>& part :
             dressed->findInTree("BossEklenti")->getAllInChildren<Renderer>()) {
            if (part.as<ParticleEmitter>())
                continue;
            ++fittings;
            EXPECT_EQ(fadeOf(*part->material()), bodyFade) << part->object()->name;
        }
        EXPECT_GT(fittings, 2);
        run(fmt::format("wound \"{}\" 999999\nwait 2", dressed->name));
    }
}
