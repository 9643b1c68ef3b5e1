/// The skeleton king, as the bot plays him: from the curse's green shapes on the ground and the
/// bones that fly at it, as a player reads them. It runs out of a disc that widens round him or
/// round where he will land, steps off the line of a crack that races along the ground, sidesteps
/// a fan of bones, and keeps a little way from his sword between his special attacks. When he
/// reels, glowing with the diamond over his head, it walks up to him for his execution.
#include "tools/drive/bot_kit.h"

using namespace bot_kit;

namespace {

constexpr float discMargin = 2.5f;  ///< Beyond the disc's edge as drawn: it is still widening.
constexpr float crackHalf = 2.2f;   ///< Half the width of a crack's lane, with room to spare.
constexpr float crackAhead = 22;    ///< How far ahead of its start a crack runs.
constexpr float boneForesight = 1;  ///< Seconds of a bone's flight that it heeds.
constexpr float boneNear = 1.4f;
constexpr float swordRoom = 4.5f;  ///< It backs off when the king is nearer than this.
constexpr float kingReach = 30;
/// Near enough for the finisher's button to show, which is a little further off.
constexpr float executionRoom = 2;

bool named(const Object& object, std::string_view prefix)
{
    return object.isActive() && object.name.starts_with(prefix);
}

/// The king, reeling: the diamond of a stagger shows over his head.
bool reels(const Object& king)
{
    const Ref<Object> diamond = king.findChild("StaggerOk");
    return diamond && diamond->isActive();
}

}  // namespace

Vec3 Bot::dodgeKing(Vec3 body, std::span<const Ref<Object>> enemies, Vec3 heading)
{
    const float elapsed = clocks::delta();
    std::map<Ref<Object>, Vec3> seen;
    std::optional<Vec3> away;
    for (const Ref<Object>& root : rootObjects()) {
        if (named(*root, "SlamTelegraf") || named(*root, "SicramaTelegraf")) {
            // A disc, as wide as its scale: get off it, and past where it will grow to.
            const Vec3 out = flat(body - root->position());
            const float radius = root->localScale().x / 2;
            if (length(out) < radius + discMargin)
                away = length(out) > 0.1f ? normalized(out) : axis::right;
        } else if (named(*root, "LanetYarik")) {
            // A crack that runs from its start along its length: step across its lane.
            const Vec3 along = flat(root->forward());
            const Vec3 start = root->position() - along * (root->localScale().z / 2);
            const Vec3 offset = flat(body - start);
            const float ahead = dot(offset, normalized(along));
            const Vec3 side = cross(axis::up, normalized(along));
            const float across = dot(offset, side);
            if (ahead > -1 && ahead < crackAhead && std::abs(across) < crackHalf)
                away = across >= 0 ? side : -side;
        } else if (named(*root, "KemikMermi")) {
            const Vec3 now = root->position();
            seen[root] = now;
            const auto before = bonesSeen_.find(root);
            if (before == bonesSeen_.end() || elapsed <= 0)
                continue;
            const Vec3 velocity = (now - before->second) / elapsed;
            const Vec3 offset = body + axis::up - now;
            const float soonest =
                std::clamp(dot(offset, velocity) / std::max(lengthSquared(velocity), 1e-4f), 0.f,
                           boneForesight);
            const Vec3 miss = flat(offset - velocity * soonest);
            if (length(miss) < boneNear && !away) {
                const Vec3 side = cross(axis::up, normalized(flat(velocity)));
                away = dot(side, miss) >= 0 ? side : -side;
            }
        }
    }
    bonesSeen_ = std::move(seen);
    if (away)
        return avoidWalls(body + axis::up, *away);

    // Between his attacks it stays out of his sword's reach while it shoots him.
    for (const Ref<Object>& enemy : enemies) {
        if (!enemy->name.starts_with("IskeletKral"))
            continue;
        const Vec3 out = flat(body - enemy->position());
        if (reels(*enemy))
            return length(out) > executionRoom ? steerTo(body, enemy->position()) : Vec3(0);
        if (length(out) < swordRoom && length(out) > 0.1f)
            return avoidWalls(body + axis::up, normalized(out));
        if (length(out) < kingReach)
            return heading;
    }
    return heading;
}
