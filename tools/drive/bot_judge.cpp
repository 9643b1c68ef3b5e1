/// The judge of time, as the bot plays him: from what the screen shows of him. It keeps a few
/// metres from his reach; runs out of the time rings that widen round him and round itself, and off
/// the disc where his leap will land; sidesteps his arrows; hides from the minute hand behind
/// whatever stands between it and the clock tower; when his rewind's warning shows it dashes to him
/// and throws the chain as soon as its button shows ready, until the rewind ends, which comes
/// after the warning has left the screen; and when he reels with the diamond over
/// his head it holds its fire and goes to him, so that his execution is offered.
#include "platform/physics/physics.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "shell/dil.h"
#include "tools/drive/bot_kit.h"
#include "tools/drive/screen_search.h"

using namespace bot_kit;

namespace {

constexpr float ringMargin = 1.8f;
constexpr float keepAway = 7;       ///< Past his backhand's reach.
constexpr float hookReach = 15;     ///< Where it stops running in: inside the chain's 17 m.
constexpr float hookThrow = 16.5f;  ///< Beyond this a throw falls short of him.
constexpr float coverSearch = 18;   ///< The hand is long in coming round: there is time to run.
constexpr float finisherReach = 2.4f;
constexpr float arrowForesight = 1;
constexpr float arrowNear = 1.4f;
constexpr std::string_view rewindWarning = "YARGIÇ ZAMANI GERİ SARIYOR - ZİNCİRLE!";
/// How each rewind ends: broken, or his time wound back.
constexpr std::string_view rewindEnds[] = {"GERİ SARMA KESİLDİ", "ZAMAN GERİ SARILDI"};
/// His rewind outlasts its warning, and ends with one of those texts: should neither show, as when
/// he dies in it, it is over by this long after the warning came.
constexpr float rewindLasts = 6;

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

Vec3 away(Vec3 from, Vec3 centre)
{
    const Vec3 out = flat(from - centre);
    return length(out) > 0.1f ? normalized(out) : axis::right;
}

/// His health bar shows while he fights.
bool fighting()
{
    const Ref<Object> bar = findUiObject("Canvas/RumetadraBar");
    return bar && bar->isActive();
}

/// The text, in the game's language, is on the screen.
bool shows(std::string_view text)
{
    const std::string shown = Dil::T(text);
    return std::ranges::any_of(
        ui::visibleLabels(), [&](const Ref<Label>& label) { return label->plainText() == shown; });
}

/// The nearest place within reach that something tall hides from the tower's foot.
std::optional<Vec3> coverFrom(Vec3 body, Vec3 hub)
{
    constexpr LayerMask mask = layers::allBut(layers::enemy, layers::player, layers::ignoreRays);
    std::optional<Vec3> best;
    float nearest = infinity;
    for (int i = 0; i < 24; ++i) {
        const Vec3 way = aroundAxis(15.f * float(i), axis::up) * axis::forward;
        for (float reach = 1; reach <= coverSearch; reach += 1.5f) {
            const Vec3 spot = body + way * reach;
            if (physics::linecast(body + axis::up, spot + axis::up, mask, Triggers::Ignore))
                break;
            if (reach < nearest &&
                physics::linecast(hub, spot + axis::up * 1.1f, mask, Triggers::Ignore)) {
                nearest = reach;
                best = spot;
            }
        }
    }
    return best;
}

}  // namespace

bool bot_kit::judgeReels()
{
    const Ref<Object> judge = findRoot("Rumetadra");
    const Ref<Object> mark = judge ? judge->findInTree("StaggerOk") : nullptr;
    return mark && mark->isActive();
}

bool Bot::judgeRewinds()
{
    const float now = clocks::now();
    if (shows(rewindWarning)) {
        if (!rewindWarned_ || now < *rewindWarned_ || now - *rewindWarned_ > rewindLasts)
            rewindWarned_ = now;
        return true;
    }
    if (!rewindWarned_ || now < *rewindWarned_ || now - *rewindWarned_ > rewindLasts ||
        std::ranges::any_of(rewindEnds, shows)) {
        rewindWarned_.reset();
        return false;
    }
    return true;
}

std::optional<Vec3> Bot::judgeAim(Vec3 eye)
{
    const Ref<Object> judge = findRoot("Rumetadra");
    if (!judge || !fighting() || !judgeRewinds())
        return std::nullopt;
    const Vec3 chest = chestOf(*judge);
    // Aimed at him, the chain's button throws at him as soon as it shows ready.
    if (isAimedAt(eye, chest) && distance(eye, chest) < hookThrow && frame_ % beat(tapPeriod) == 0)
        if (const std::optional<Vec2> button = readyHookButton())
            tap(button);
    return chest;
}

Vec3 Bot::fightJudge(Vec3 body, Vec3 heading)
{
    const Ref<Object> judge = findRoot("Rumetadra");
    if (!judge)
        return heading;
    const Vec3 at = judge->position();
    const float d = flatDistance(body, at);
    const auto go = [&](Vec3 way) { return avoidWalls(body + axis::up, way); };

    // Asleep, he is the route's: it leads to him once his gate and his guards are behind.
    if (!fighting())
        return heading;

    // The minute hand: behind cover from the tower's foot, or else as far off as it can.
    if (findRoot("RumetadraYelkovan")) {
        const Ref<Object> tower = findObject("SaatKulesi");
        const Vec3 hub = (tower ? tower->position() : at) + axis::up * 1.2f;
        if (const std::optional<Vec3> hide = coverFrom(body, hub))
            return flatDistance(*hide, body) > 0.3f ? go(normalized(flat(*hide - body))) : Vec3(0);
    }
    for (const char* ring : {"ZamanHalkasi", "ZamanHalkasi2", "RumetadraSicramaIsaret"}) {
        const Ref<Object> disc = findRoot(ring);
        if (!disc)
            continue;
        // The ring round him widens to 7.5 m, the one round the bot to three quarters of it.
        const float widest = std::string_view(ring) == "ZamanHalkasi"    ? 7.5f
                             : std::string_view(ring) == "ZamanHalkasi2" ? 5.7f
                                                                         : 3.6f;
        if (flatDistance(body, disc->position()) < widest + ringMargin)
            return go(away(body, disc->position()));
    }

    // His arrows, from how each moved since the frame before.
    std::map<Ref<Object>, Vec3> seen;
    std::optional<Vec3> aside;
    for (const Ref<Object>& root : rootObjects()) {
        if (!named(*root, "ZamanOku"))
            continue;
        const Vec3 now = root->position();
        seen[root] = now;
        const auto before = arrowsSeen_.find(root);
        if (before == arrowsSeen_.end() || clocks::delta() <= 0)
            continue;
        const Vec3 velocity = (now - before->second) / clocks::delta();
        const Vec3 offset = body + axis::up - now;
        const float soonest = std::clamp(
            dot(offset, velocity) / std::max(lengthSquared(velocity), 1e-4f), 0.f, arrowForesight);
        const Vec3 miss = flat(offset - velocity * soonest);
        if (length(miss) < arrowNear && !aside && lengthSquared(flat(velocity)) > 0.01f) {
            const Vec3 side = cross(axis::up, normalized(flat(velocity)));
            aside = dot(side, miss) >= 0 ? side : -side;
        }
    }
    arrowsSeen_ = std::move(seen);
    if (aside)
        return go(*aside);

    // Reeling with the diamond over his head: the execution is offered from near him.
    if (judgeReels())
        return d > finisherReach ? go(normalized(flat(at - body))) : Vec3(0);
    // Rewinding, he is to be chained: within the chain's reach of him, dashing to get there, as
    // the rewind is short.
    if (judgeRewinds()) {
        if (d <= hookReach)
            return Vec3(0);
        if (frame_ % beat(tapPeriod) == beat(tapPeriod) * 3 / 4)
            tap(findTapPoint("AtilButonu"));
        return go(normalized(flat(at - body)));
    }
    if (d < keepAway)
        return go(away(body, at));
    return d > 2 * keepAway ? go(normalized(flat(at - body))) : heading;
}
