/*
 * Finds targets for the auto-weapons among the spawner's living enemies. The searches share one
 * walk, forEachInRange, which drops enemies that are gone, out of range or dead, and differ in
 * what they keep from it. HedefKirp stands apart: it trims a list of colliders that the caller
 * already has.
 */
#include "endless/autoweapons/oto_kit.h"
#include "endless/core/sonsuz_denge.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"

#include <type_traits>

namespace SonsuzOtoSilah {

namespace {

constexpr float crowdRadius = 4.5f;
/// A random pick is drawn from this many candidates for each one wanted.
constexpr int candidatesPerPick = 3;

float reachSquared(float menzil)
{
    // The factor is applied before squaring, so the result compares with squared distances and
    // needs no root: a factor of 1.2 on a range of 10 gives 144.
    return square(SonsuzDenge::OtoMenzil() * menzil);
}

/// Calls `visit(health, squared distance)` in spawn order, until a visit that returns false. It
/// must not hurt anyone.
void forEachInRange(Vec3 poz, float menzil, auto&& visit)
{
    const Ref<SonsuzSpawner> spawner = Spawner();
    if (!spawner)
        return;
    const float limit = reachSquared(menzil);
    for (const Ref<Object>& enemy : spawner->canlilar) {
        // An enemy that is gone counts as infinitely far, so the range test drops it before it is
        // used.
        const float away = enemy ? distanceSquared(enemy->position(), poz) : infinity;
        if (away > limit)
            continue;
        const Ref<HealthSystem> health = oto::living(enemy);
        if (!health)
            continue;
        // A visitor that returns nothing sees the whole list; one that returns bool can end the
        // walk early.
        if constexpr (std::is_same_v<decltype(visit(*health, away)), bool>) {
            if (!visit(*health, away))
                return;
        } else {
            visit(*health, away);
        }
    }
}

}  // namespace

Ref<SonsuzSpawner> Spawner()
{
    static Ref<SonsuzSpawner> cached;
    // The cached reference turns empty when its spawner is destroyed, which leads to a new search.
    // While there is none, each call searches.
    if (!cached)
        cached = findFirst<SonsuzSpawner>();
    return cached;
}

Ref<EnemyAI> EnYakinDusman(Vec3 poz, float menzil)
{
    Ref<EnemyAI> chosen;
    float nearest = reachSquared(menzil);
    forEachInRange(poz, menzil, [&](const HealthSystem& enemy, float away) {
        if (away < nearest) {
            nearest = away;
            chosen = enemy.get<EnemyAI>();
        }
    });
    return chosen;
}

Ref<EnemyAI> EnKalinDusman(Vec3 poz, float menzil)
{
    Ref<EnemyAI> chosen;
    // Starts below zero so that the first living enemy is taken. On equal health the strict
    // comparison keeps the one that spawned earlier.
    int most = -1;
    forEachInRange(poz, menzil, [&](const HealthSystem& enemy, float) {
        if (enemy.currentHealth > most) {
            most = enemy.currentHealth;
            chosen = enemy.get<EnemyAI>();
        }
    });
    return chosen;
}

std::optional<Vec3> EnYogunNokta(Vec3 poz, float menzil)
{
    // Kept between calls to reuse its memory, so it must be cleared first.
    static std::vector<Vec3> yogunlukTampon;
    yogunlukTampon.clear();
    forEachInRange(poz, menzil, [](const HealthSystem& enemy, float) {
        yogunlukTampon.push_back(enemy.position());
    });

    std::optional<Vec3> densest;
    std::ptrdiff_t most = 0;
    for (const Vec3 point : yogunlukTampon) {
        // Each point counts itself, so a lone enemy scores 1 and is still a result; with nobody in
        // range the result is empty. The work grows with the square of the crowd: 100 enemies take
        // 10,000 distance tests.
        const auto crowd = std::ranges::count_if(yogunlukTampon, [&](Vec3 other) {
            return distanceSquared(point, other) <= square(crowdRadius);
        });
        if (crowd > most) {
            most = crowd;
            densest = point;
        }
    }
    return densest;
}

void RastgeleDusmanlar(Vec3 poz, float menzil, int adet, std::vector<Ref<Object>>& sonuc)
{
    sonuc.clear();
    forEachInRange(poz, menzil, [&](const HealthSystem& enemy, float) {
        sonuc.push_back(enemy.object());
        // Stops the walk once there are enough candidates: for 2 wanted, the first 6 in range.
        // Later spawns are then not in the draw.
        return countOf(sonuc) < candidatesPerPick * adet;
    });
    // Shuffling and then cutting gives different enemies, where separate draws could repeat one.
    rng().shuffle(sonuc);
    sonuc.resize(std::min(countOf(sonuc), adet));
}

std::span<Ref<Collider>> HedefKirp(Vec3 merkez, std::span<Ref<Collider>> tampon, int tavan)
{
    if (tavan > 0 && tavan >= countOf(tampon))
        return tampon;
    const auto away = [&](const Ref<Collider>& collider) {
        // Empty entries sort to the end, so they are the first to be cut.
        return collider ? distanceSquared(collider->position(), merkez) : infinity;
    };
    // An insertion sort is stable and allocates nothing.
    for (auto next = tampon.begin(); next != tampon.end(); ++next)
        std::rotate(std::ranges::upper_bound(tampon.begin(), next, away(*next), {}, away), next,
                    next + 1);
    // The result is a view into the caller's buffer, whose order has changed, and lasts no longer
    // than that buffer.
    return tavan > 0 ? tampon.first(tavan) : tampon;
}

}  // namespace SonsuzOtoSilah
