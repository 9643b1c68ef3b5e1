/// The skeleton king, as the bot plays him: from the curse's green shapes on the ground and the
/// bones that fly at it, as a player reads them. It runs out of a disc that widens round him or
/// round where he will land, steps off the line of a crack that races along the ground, sidesteps
/// a fan of bones, and keeps a little way from his sword between his special attacks. When he
/// reels, glowing with the diamond over his head, it walks up to him for his execution.
#include "player/ultra_hareket.h"
#include "tools/drive/bot_kit.h"
#include "tools/drive/screen_search.h"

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

/// Out of his sword's reach by the way that opens the distance most and is open for a few steps
/// at the knee as at the waist: straight back from him may be into a wall, or a nook between its
/// buttresses, where he would cut it down.
Vec3 backOff(Vec3 body, Vec3 king)
{
    constexpr int bearings = 16;
    constexpr float step = 2;
    constexpr float roomNeeded = 1.6f;
    std::optional<Vec3> best;
    float bestScore = -infinity;
    for (int i = 0; i < bearings; ++i) {
        const Vec3 way = euler(0, 360.0f * float(i) / bearings, 0) * axis::forward;
        const float open = std::min(openness(body + axis::up * 0.4f, way, step + 1),
                                    openness(body + axis::up * 1.2f, way, step + 1));
        if (open < roomNeeded)
            continue;
        const float score = flatDistance(body + way * std::min(open, step), king) + 0.3f * open;
        if (score > bestScore) {
            bestScore = score;
            best = way;
        }
    }
    return best.value_or(normalized(flat(body - king)));
}

/// The way it was going, pushed off the walls near it and clear of them: against a wall, or in a
/// nook between its buttresses, he pins it and cuts it down.
Vec3 offTheWalls(Vec3 body, Vec3 heading)
{
    constexpr int bearings = 12;
    constexpr float wallRoom = 4;
    constexpr float push = 2.5f;
    Vec3 want = heading;
    for (int i = 0; i < bearings; ++i) {
        const Vec3 way = euler(0, 360.0f * float(i) / bearings, 0) * axis::forward;
        const float open = openness(body + axis::up, way, wallRoom);
        want -= way * (push * (wallRoom - open) / wallRoom);
    }
    if (length(flat(want)) < 0.1f)
        return heading;
    return avoidWalls(body + axis::up, normalized(flat(want)));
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
            return escapeKing(body, enemy->position());
        if (length(out) < kingReach)
            return offTheWalls(body, heading);
    }
    return heading;
}

Vec3 Bot::escapeKing(Vec3 body, Vec3 king)
{
    // Checked every few frames: held still beside him, it is wedged between him and a wall.
    constexpr int checkPeriod = 15;
    constexpr float moved = 0.3f;
    constexpr int pinnedAfter = 2;
    const Vec3 way = backOff(body, king);
    if (frame_ % beat(checkPeriod) == 0) {
        kingPinned_ = distance(body, std::exchange(kingSpot_, body)) < moved ? kingPinned_ + 1 : 0;
        const Ref<UltraHareket> moves = UltraHareket::Ornek;
        if (kingPinned_ >= pinnedAfter && moves && moves->Sarj() >= 1)
            tap(findTapPoint("AtilButonu"));
        else if (kingPinned_ >= pinnedAfter)
            tap(findTapPoint("ZiplaButton"));
    }
    return way;
}
