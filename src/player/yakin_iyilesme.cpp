/*
 * Gives the player a little health for a hit landed at close range. Vurus turns away the hits that
 * cannot heal before it touches the shared bucket, so they use up none of it.
 */
#include "player/yakin_iyilesme.h"

#include "endless/core/sonsuz_mod.h"
#include "feedback/effects/piksel_efekt.h"
#include "player/health_system.h"

namespace {

constexpr float reach = 4.5f;
constexpr float chestHeight = 1.2f;
constexpr float healShare = 0.2f;
constexpr int largestHeal = 6;
constexpr float bucketSize = 18;
constexpr float refillPerSecond = 18;
constexpr Color CAN{1, 0.32f, 0.22f};

float kova = bucketSize;
clocks::Moment sonZaman{-infinity};

/// As much of `wanted` as the bucket holds.
int drawFromBucket(int wanted)
{
    // The first call sees an infinite gap since `sonZaman`, and the cap leaves a full bucket. The
    // fraction that floorToInt drops stays in the bucket.
    kova = std::min(bucketSize, kova + (clocks::now() - sonZaman) * refillPerSecond);
    sonZaman = clocks::now();
    const int drawn = std::min(wanted, floorToInt(kova));
    kova -= static_cast<float>(drawn);
    return drawn;
}

}  // namespace

void YakinIyilesme::Vurus(Ref<Object> oyuncu, Vec3 nokta, int hasar)
{
    if (SonsuzMod::Aktif() || hasar < 1 || !oyuncu)
        return;
    const Vec3 toChest = oyuncu->position() + axis::up * chestHeight - nokta;
    if (lengthSquared(toChest) > square(reach))
        return;
    const Ref<HealthSystem> health = oyuncu->get<HealthSystem>();
    if (!health || health->IsDead() || health->currentHealth >= health->maxHealth)
        return;

    // A hit of 12 asks for 2, a hit of 1 is raised to 1, and a hit of 40 is cut from 8 to 6.
    const int wanted = clamp(roundToInt(static_cast<float>(hasar) * healShare), 1, largestHeal);
    const int heal = drawFromBucket(wanted);
    if (heal < 1)
        return;
    health->AddHealth(heal);
    PikselEfekt::Kivilcim(nokta, normalized(toChest), 0.35f, CAN, 3, 5, 9, 0.12f, 0.2f);
}
