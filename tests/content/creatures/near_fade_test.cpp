#include "enemies/enemy_ai.h"
#include "platform/render/render.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "support/driven_game.h"

namespace {

using NearFade = DrivenGame;

/// The share of the middle third of the screen that the body covers: the picture with it against
/// the same frame without it.
float bodyOverTheMiddle(EnemyAI& enemy)
{
    const std::vector<Ref<Renderer>> body = enemy.getAllInChildren<Renderer>();
    const Shared<Texture> with = render::screenshot();
    for (const Ref<Renderer>& part : body)
        part->setEnabled(false);
    const Shared<Texture> without = render::screenshot();
    for (const Ref<Renderer>& part : body)
        part->setEnabled(true);
    const Int2 size = with->size();
    int covered = 0;
    int all = 0;
    for (int y = size.y / 3; y < size.y * 2 / 3; ++y) {
        for (int x = size.x / 3; x < size.x * 2 / 3; ++x, ++all) {
            const Color a = with->pixel(x, y);
            const Color b = without->pixel(x, y);
            covered += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.06f;
        }
    }
    return float(covered) / float(all);
}

}  // namespace

TEST_F(NearFade, ABodyAgainstTheEyeIsNotDrawnButOneAnArmsLengthAwayIs)
{
    options.size = {480, 270};
    run("load GozArenasi\nwait 1\nspawn Creatures/Zombie 1\nwait 0.3");
    if (!render::isDrawing())
        GTEST_SKIP() << "the measure needs pictures";
    const Ref<EnemyAI> zombie = EnemyAI::Aktifler.front();
    // Looking down a little, at the middle of the body.
    const auto coverAt = [&](float metres) {
        run(fmt::format("stagger {} Zombie\nlook 0 25\nwait 0.05", metres));
        return bodyOverTheMiddle(*zombie);
    };
    EXPECT_GT(coverAt(2), 0.2f);
    EXPECT_LT(coverAt(0.3f), 0.02f);
}
