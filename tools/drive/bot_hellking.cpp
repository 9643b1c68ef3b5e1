/// The king of hell, as the bot plays him: from what the screen shows of him. It walks up to him
/// while he sits on his throne; keeps a few metres from his sword, and round him just beyond it;
/// dashes out of his reach when he has closed on it and across his way when he lunges at it, seen
/// by how fast he comes; runs out of the disc of his slam and out past the circle of fire that his
/// ring will fill, jumping the ring where it cannot outrun it; sidesteps his bones; takes cover
/// from his beam behind whatever can stand between it and his eye, or else gets further away, where
/// the beam passes quicker; and goes to him when he kneels with the diamond over his head, so that
/// his execution is offered. Under his eye shield, which halves every blow, it keeps a magazine
/// back and fires only what it has beyond that, fetching more where it lies beyond his swings; when
/// his sweep leaves the eye open, it comes in close and fires everything at him.
#include "platform/physics/physics.h"
#include "platform/render/ribbon.h"
#include "platform/ui/label.h"
#include "player/ultra_hareket.h"
#include "shell/dil.h"
#include "tools/drive/bot_kit.h"
#include "tools/drive/screen_search.h"

using namespace bot_kit;

namespace {

constexpr float discMargin = 2.2f;
/// From his room's doorway to his throne, with some to spare: seen from further off, through a
/// gate or over a wall, he is no way to walk.
constexpr float throneInReach = 45;
constexpr float ringClear = 11;     ///< Past the 9 m where the fire ring stops widening.
constexpr float ringJump = 1.1f;    ///< How near an oncoming ring must be for a jump.
constexpr float swordRoom = 8;      ///< Past the reach of his heavy swing, 6.3 m.
constexpr float swingReach = 6.5f;  ///< His heavy swing's, and a little more.
constexpr float closeIn = 4.2f;     ///< Within his strike's reach, and a little more.
constexpr float keptBand = 3;       ///< How far beyond his reach it keeps round him.
/// His dash runs at 17 m/s, his walk at 4.3 at most: quicker than this he lunges.
constexpr float lungeSpeed = 9;
constexpr float lungeReach = 10;  ///< His dash runs 9 m at most.
constexpr float headOn = 0.8f;
constexpr float coverSearch = 10;  ///< How far it looks for cover from the beam.
constexpr float finisherReach = 2.4f;
constexpr float boneForesight = 1;
constexpr float boneNear = 1.4f;
/// While his eye is open: near enough for a shotgun's pattern to land whole, and beyond the reach
/// of his ordinary blow and of the swing that he may start as the window closes.
constexpr float openEyeNear = 5;
constexpr float openEyeFar = 7;
constexpr float openEyeDash = 12;
/// How near a target is to his chest to be him.
constexpr float himself = 0.5f;

/// What his bar says under it.
constexpr std::string_view shieldLine = "GÖZ KALKANI - HASARIN %50'Sİ GEÇİYOR";
constexpr std::string_view openEyeLine = "GÖZ AÇIK - ŞİMDİ VUR!";

bool named(const Object& object, std::string_view prefix)
{
    return object.isActive() && object.name.starts_with(prefix);
}

Ref<Object> findRoot(std::string_view prefix)
{
    for (const Ref<Object>& root : rootObjects())
        if (named(*root, prefix))
            return root;
    return {};
}

/// A circle drawn as a closed line: its centre and radius.
std::pair<Vec3, float> circleOf(const Line& line)
{
    Vec3 centre{0};
    for (const Vec3& p : line.points)
        centre += p;
    centre /= float(std::max<std::size_t>(line.points.size(), 1));
    const float radius = line.points.empty() ? 0 : flatDistance(line.points.front(), centre);
    return {centre, radius};
}

Vec3 away(Vec3 from, Vec3 centre)
{
    const Vec3 out = flat(from - centre);
    return length(out) > 0.1f ? normalized(out) : axis::right;
}

/// Away from him, by the way that leads to the most open floor: backed into a corner by him it
/// is cut down, so a way along a wall that opens out beats one straight back into it. The way
/// taken the frame before is kept unless another is clearly better: in a corner, two ways out
/// along its walls score alike, and to flit between them is to stand still under his sword. A way
/// that a wall closes within a step is no way, however straight back from him it leads.
Vec3 retreat(Vec3 body, Vec3 at, Vec3 before)
{
    constexpr float steadiness = 0.5f;
    constexpr float stride = 4;
    constexpr float leastOpen = 2;
    const Vec3 back = away(body, at);
    Vec3 best = back;
    float bestScore = -infinity;
    for (int i = 0; i < 12; ++i) {
        const Vec3 way = aroundAxis(30.f * float(i), axis::up) * back;
        const float ahead = openness(body + axis::up, way, stride);
        if (ahead < leastOpen)
            continue;
        const Vec3 spot = body + way * ahead;
        float room = 0;
        for (int j = 0; j < 8; ++j)
            room +=
                openness(spot + axis::up, aroundAxis(45.f * float(j), axis::up) * axis::forward, 8);
        const float score = ahead / stride + room / 32 + dot(way, back) * 0.9f +
                            steadiness * std::max(dot(way, before), 0.f);
        if (score > bestScore) {
            bestScore = score;
            best = way;
        }
    }
    return best;
}

/// The nearest place within reach that something hides from `eye`, if any. The beam ends where
/// it meets what hides the place, and burns whoever stands within a step of its end: what hides
/// the place must stand more than a step before it.
std::optional<Vec3> cover(Vec3 body, Vec3 eye)
{
    constexpr LayerMask mask = layers::allBut(layers::enemy, layers::player, layers::ignoreRays);
    constexpr float beamBurns = 0.95f;
    constexpr float clearOfItsEnd = beamBurns + 0.6f;
    std::optional<Vec3> best;
    float nearest = infinity;
    for (int i = 0; i < 16; ++i) {
        const Vec3 way = aroundAxis(22.5f * float(i), axis::up) * axis::forward;
        for (const float reach : {1.5f, 3.f, 4.5f, 6.f, 8.f, coverSearch}) {
            const Vec3 spot = body + way * reach;
            if (physics::linecast(body + axis::up, spot + axis::up, mask, Triggers::Ignore))
                break;
            const Vec3 chest = spot + axis::up * 0.9f;
            const std::optional<RayHit> screen =
                physics::linecast(eye, chest, mask, Triggers::Ignore);
            if (reach < nearest && screen && distance(screen->point, chest) > clearOfItsEnd) {
                nearest = reach;
                best = spot;
            }
        }
    }
    return best;
}

}  // namespace

HellEye bot_kit::hellEye()
{
    const Ref<Object> line = findUiObject("KralBarCanvas/KralBar/Faz");
    const Ref<Label> label = line && line->isActive() ? line->get<Label>() : nullptr;
    if (!label)
        return HellEye::Unseen;
    const std::string said = label->plainText();
    return said == Dil::T(shieldLine)    ? HellEye::Shielded
           : said == Dil::T(openEyeLine) ? HellEye::Open
                                         : HellEye::Unseen;
}

std::optional<Vec3> Bot::openEyeAim(Vec3 eye) const
{
    const Ref<Object> king = findRoot("KralCehennem");
    if (!king || hellEye() != HellEye::Open)
        return std::nullopt;
    return chooseTarget(eye, std::span(&king, 1));
}

bool Bot::savesForTheEye(Vec3 target) const
{
    const Ref<Object> king = findRoot("KralCehennem");
    return king && hellEye() == HellEye::Shielded && isShort() &&
           distance(target, chestOf(*king)) < himself;
}

Vec3 Bot::fightHellKing(Vec3 body, std::span<const Ref<Object>> enemies, Vec3 heading)
{
    const Ref<Object> king = findRoot("KralCehennem");
    if (!king)
        return heading;
    const Vec3 at = king->position();
    const float d = flatDistance(body, at);
    const auto go = [&](Vec3 way) { return avoidWalls(body + axis::up, way); };
    const auto jump = [&] {
        if (frame_ % beat(tapPeriod) == 0)
            tap(findTapPoint("ZiplaButton"));
    };
    const Ref<UltraHareket> moves = UltraHareket::Ornek;
    const auto dash = [&] {
        if (moves && moves->Sarj() >= 1 && frame_ % beat(tapPeriod) == 0)
            tap(findTapPoint("AtilButonu"));
    };
    // Lunging at it, far quicker than he walks: across his way, at a dash. A lunge that ends with
    // it against a wall pins it there under his sword.
    const Vec3 before = std::exchange(hellKingSeen_, at);
    if (clocks::delta() > 0 && before != Vec3(0)) {
        const Vec3 velocity = flat(at - before) / clocks::delta();
        const Vec3 toBot = flat(body - at);
        if (length(velocity) > lungeSpeed && length(toBot) < lungeReach &&
            dot(normalized(velocity), normalized(toBot)) > headOn) {
            const Vec3 side = cross(axis::up, normalized(velocity));
            // At once: his run is over in half a second.
            if (moves && moves->Sarj() >= 1 && frame_ - hellDashed_ > beat(tapPeriod)) {
                tap(findTapPoint("AtilButonu"));
                hellDashed_ = frame_;
            }
            return go(dot(side, toBot) >= 0 ? side : -side);
        }
    }

    // Asleep on his throne he is in plain view and nothing else is: it goes to him. Far off, or
    // out of its sight behind the walls of his room, the way there is the level's to show; and
    // once hell's countdown runs, he is dead and the way is out.
    const LayerMask solid = layers::allBut(layers::player, layers::enemy, layers::ignoreRays);
    // The front of the throne he sits in stands between it and his head from anywhere on the
    // floor; that hides nothing of him.
    const std::optional<RayHit> screen =
        physics::linecast(body + axis::up * 1.6f, at + axis::up * 3.0f, solid, Triggers::Ignore);
    const bool inView = !screen || flatDistance(screen->point, at) < 2.5f;
    if (enemies.empty() && !findRoot("KralBarCanvas") && !countdownShown() && inView &&
        d < throneInReach)
        return go(normalized(flat(at - body)));

    if (const Ref<Object> beam = findRoot("GozLazer")) {
        const Ref<Line> line = beam->get<Line>();
        const Vec3 eye = line && !line->points.empty() ? line->points.front() : at + axis::up * 2.f;
        if (const std::optional<Vec3> hide = cover(body, eye))
            return flatDistance(*hide, body) > 0.3f ? go(normalized(flat(*hide - body))) : Vec3(0);
        // In the open the beam crosses it the quicker the further it is.
        hellRetreat_ = retreat(body, at, hellRetreat_);
        return go(hellRetreat_);
    }
    if (const Ref<Object> disc = findRoot("TehlikeHalkasi")) {
        if (flatDistance(body, disc->position()) < disc->localScale().x / 2 + discMargin)
            return go(away(body, disc->position()));
    }
    for (const char* ring : {"AlevTelegraf", "AlevHalka"}) {
        const Ref<Object> drawn = findRoot(ring);
        const Ref<Line> line = drawn ? drawn->get<Line>() : nullptr;
        if (!line)
            continue;
        const auto [centre, radius] = circleOf(*line);
        const float out = flatDistance(body, centre);
        if (std::string_view(ring) == "AlevHalka" && out > radius - 0.3f && out - radius < ringJump)
            jump();
        if (out < ringClear && (out > radius || std::string_view(ring) == "AlevTelegraf"))
            return go(away(body, centre));
    }

    // His bones, from how each moved since the frame before.
    std::map<Ref<Object>, Vec3> seen;
    std::optional<Vec3> aside;
    for (const Ref<Object>& root : rootObjects()) {
        if (!named(*root, "CehennemKemik"))
            continue;
        const Vec3 now = root->position();
        seen[root] = now;
        const auto before = hellBonesSeen_.find(root);
        if (before == hellBonesSeen_.end() || clocks::delta() <= 0)
            continue;
        const Vec3 velocity = (now - before->second) / clocks::delta();
        const Vec3 offset = body + axis::up - now;
        const float soonest = std::clamp(
            dot(offset, velocity) / std::max(lengthSquared(velocity), 1e-4f), 0.f, boneForesight);
        const Vec3 miss = flat(offset - velocity * soonest);
        if (length(miss) < boneNear && !aside && lengthSquared(flat(velocity)) > 0.01f) {
            const Vec3 side = cross(axis::up, normalized(flat(velocity)));
            aside = dot(side, miss) >= 0 ? side : -side;
        }
    }
    hellBonesSeen_ = std::move(seen);
    if (aside)
        return go(*aside);

    // Kneeling with the diamond over his head: the execution is offered from near him. Round his
    // throne or a statue, the way to him is the floor's.
    if (const Ref<Object> mark = king->findInTree("StaggerOk"); mark && mark->isActive())
        return d > finisherReach ? go(steerTo(body, at)) : Vec3(0);
    // Spent by his sweep, he stands with his eye open and strikes at nothing beyond his arm's
    // length: every shot counts in full, from close by, and the window is short enough to dash
    // to him from afar.
    if (hellEye() == HellEye::Open) {
        if (d > openEyeDash && moves && moves->Sarj() >= 2 && frame_ % beat(tapPeriod) == 0)
            tap(findTapPoint("AtilButonu"));
        if (d > openEyeFar)
            return go(steerTo(body, at));
        if (d > openEyeNear)
            return Vec3(0);
        hellRetreat_ = retreat(body, at, hellRetreat_);
        return go(hellRetreat_);
    }
    // A supply that it needs and that lies beyond the reach of his swings is worth the walk,
    // though the way there passes nearer him than it keeps: the fight is lost without it.
    if (supplyWanted_ && flatDistance(*supplyWanted_, at) > swingReach && d > closeIn)
        return heading;
    if (d < swordRoom) {
        // Caught within his reach, where his blows land before a step takes it out: at a dash.
        if (d < closeIn)
            dash();
        hellRetreat_ = retreat(body, at, hellRetreat_);
        return go(hellRetreat_);
    }
    hellRetreat_ = Vec3(0);
    // Just out of his reach it keeps there, round him, rather than step back in and out of it: a
    // lunge aimed where it stood then passes it by. What it goes for away from him, it goes for.
    const Vec3 toKing = normalized(flat(at - body));
    if (d < swordRoom + keptBand && dot(heading, toKing) > 0.3f) {
        const Vec3 round = cross(axis::up, toKing) * hellCircling_;
        if (openness(body + axis::up, round, 2) < 2)
            hellCircling_ = -hellCircling_;
        return go(cross(axis::up, toKing) * hellCircling_);
    }
    return heading;
}
