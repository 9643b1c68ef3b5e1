/*
 * Init sets the victim, reach and damage and schedules the removal; each update then shrinks the
 * ending pool and burns a victim within reach, at most once per 0.6 seconds.
 */
#include "enemies/asit_havuzu.h"

#include "enemies/asit_yuzeyi.h"
#include "player/health_system.h"

namespace {

constexpr float burnInterval = 0.6f;
constexpr float greatestRise = 2;
constexpr float dryingTime = 0.6f;
constexpr Vec3 shrinkPerFrame{0.97f, 1, 0.97f};

}  // namespace

void AsitHavuzu::Init(Ref<HealthSystem> playerHp, float r, int dmg, float lifetime)
{
    hedef = playerHp;
    yaricap = r;
    hasar = dmg;
    omur = lifetime;
    destroy(object(), lifetime);
    // Seen as acid, not as a green disc.
    object()->add<AsitYuzeyi>()->yaricap = r;
}

void AsitHavuzu::onUpdate()
{
    omur -= clocks::delta();
    // Paused frames must not shrink it, hence the test for elapsed time.
    if (omur < dryingTime && clocks::delta() > 0)
        object()->setLocalScale(object()->localScale() * shrinkPerFrame);
    // The last burn starts at minus infinity, so the first contact hurts at once.
    if (!hedef || clocks::now() - sonHasarZamani < burnInterval)
        return;

    const Vec3 offset = hedef->position() - position();
    if (std::abs(offset.y) > greatestRise || length(flat(offset)) > yaricap)
        return;
    sonHasarZamani = clocks::now();
    hedef->TakeDamage(hasar);
}
