/// Against the temple's samurai, as a player reads them: a blade raised over the head is a cut on
/// its way, so the bot steps back out of reach until it has fallen; one that springs aside is
/// fired at where he lands, not where he stood.
#include "enemies/samurai_klip_surucu.h"
#include "platform/animation/animator.h"
#include "tools/drive/bot_kit.h"
#include "tools/drive/rolled.h"

namespace {

/// A little past the reach of his cut, measured from his feet.
constexpr float cutReach = 3;
/// Faster than any samurai walks: he is springing aside.
constexpr float springSpeed = 3.6f;
constexpr float leadSeconds = 0.15f;

/// A samurai's clips are rolled as they are made, so that where there are none, as everywhere
/// outside the temple, no foe's tree is searched for them.
[[maybe_unused]] const bool samuraiRolled = (keepRoll<SamuraiKlipSurucu>(), true);

Ref<Animator> samuraiFigure(const Object& enemy)
{
    if (!rolled::anyLives<SamuraiKlipSurucu>() || !enemy.getInChildren<SamuraiKlipSurucu>())
        return {};
    return enemy.getInChildren<Animator>();
}

/// The sword hand above the top of the head: the raise before a cut, whichever it is.
bool bladeRaised(const Animator& figure)
{
    const Ref<Object> hand = figure.bone(HumanBone::RightHand);
    const Ref<Object> head = figure.bone(HumanBone::Head);
    return hand && head && hand->position().y > head->position().y;
}

}  // namespace

Vec3 Bot::keepFromCuts(Vec3 body, std::span<const Ref<Object>> enemies, Vec3 heading)
{
    Vec3 away{0};
    for (const Ref<Object>& enemy : enemies) {
        const Ref<Animator> figure = samuraiFigure(*enemy);
        const Vec3 toBot = flat(body - enemy->position());
        if (!figure || length(toBot) > cutReach || length(toBot) < 0.01f || !bladeRaised(*figure))
            continue;
        away += normalized(toBot) / std::max(length(toBot), 0.5f);
    }
    if (away == Vec3(0))
        return heading;
    // Straight back, bent towards where it meant to go when that leads away too.
    const Vec3 back = normalized(away);
    return dot(heading, back) > 0 ? normalized(back * 2.0f + heading) : back;
}

std::optional<Vec3> Bot::leadSamurai(std::span<const Ref<Object>> enemies,
                                     std::optional<Vec3> target)
{
    std::map<Ref<Object>, Vec3> seen;
    std::optional<Vec3> led;
    const float elapsed = clocks::delta();
    for (const Ref<Object>& enemy : enemies) {
        if (!samuraiFigure(*enemy))
            continue;
        const Vec3 now = enemy->position();
        seen[enemy] = now;
        const auto before = samuraiSeen_.find(enemy);
        if (!target || before == samuraiSeen_.end() || elapsed <= 0)
            continue;
        const Vec3 velocity = flat(now - before->second) / elapsed;
        // Only the one being aimed at is led.
        if (length(velocity) > springSpeed && flatDistance(*target, now) < 1)
            led = *target + velocity * leadSeconds;
    }
    samuraiSeen_ = std::move(seen);
    return led ? led : target;
}
