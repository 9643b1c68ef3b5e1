/// The chain hook, as the bot throws it: from its button as the screen shows it, ready when its
/// cooldown's sweep has gone and its glyph is bright, and at the enemy that the bot's aim is on.
/// It tells the enemies apart as a player does, by how they are drawn: a broad body is a heavy
/// one, which the hook only stuns, so it waits for it to come close; a slighter one that keeps its
/// distance is yanked, when no other presses the bot; and a keeper of time whose clock's minute
/// hand spins is winding back its time, which only the chain breaks, so it is chained at once.
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "player/health_system.h"
#include "player/zincir_kanca.h"
#include "tools/drive/bot_kit.h"
#include "tools/drive/screen_search.h"

using namespace bot_kit;

namespace {

constexpr float hookReach = 16;  ///< A little short of the hook's own reach.
constexpr float heavyNear = 7;   ///< A heavy one this near is worth a stun.
constexpr float lightFar = 6;    ///< A light one this far is worth a yank.
constexpr float pressRange = 5;  ///< Enemies this near are on the bot already.
/// Broader than a man, across its shoulders or from front to back: a brute, or a keeper built as
/// a clock case.
constexpr float heavyBreadth = 1.25f;
/// Degrees a second. A keeper's minute hand stands still but while it speaks or winds back its
/// time.
constexpr float spinningHand = 300;
/// Seconds that an enemy reels after the hook has bitten: a second throw would be wasted on it.
constexpr float reelSeconds = 2.5f;

/// How broad the enemy's body is drawn: the larger of its width and its depth, in its own frame,
/// so that it reads the same whichever way it faces.
float breadthOf(const Object& enemy)
{
    float broadest = 0;
    for (const Ref<SkinnedRenderer>& body : enemy.getAllInChildren<SkinnedRenderer>()) {
        if (!body->mesh || !body->isVisible())
            continue;
        const Vec3 size = body->mesh->bounds().size() * body->object()->worldScale();
        broadest = std::max({broadest, size.x, size.z});
    }
    return broadest;
}

/// The enemy whose chest the bot aims at.
Ref<Object> enemyAt(Vec3 chest, std::span<const Ref<Object>> enemies)
{
    Ref<Object> found;
    float nearest = 0.5f;
    for (const Ref<Object>& enemy : enemies) {
        if (const float off = distance(chestOf(*enemy), chest); off < nearest) {
            nearest = off;
            found = enemy;
        }
    }
    return found;
}

int pressing(Vec3 body, std::span<const Ref<Object>> enemies)
{
    return static_cast<int>(std::ranges::count_if(enemies, [&](const Ref<Object>& enemy) {
        return flatDistance(enemy->position(), body) < pressRange;
    }));
}

}  // namespace

namespace bot_kit {

std::optional<Vec2> readyHookButton()
{
    const Ref<ZincirKanca> hook = ZincirKanca::Instance();
    const Ref<UiRect> button = hook ? hook->ButonRect() : nullptr;
    if (!button || !button->object()->isActive())
        return {};
    const Ref<Object> sweep = button->object()->findChild("Dolgu");
    const Ref<Object> glyph = button->object()->findChild("Ikon");
    const Ref<Image> sweepImage = sweep ? sweep->get<Image>() : nullptr;
    const Ref<Image> glyphImage = glyph ? glyph->get<Image>() : nullptr;
    if (!sweepImage || !glyphImage || sweepImage->fillAmount > 0 || glyphImage->color.a < 0.99f)
        return {};
    return tapPointOf(button);
}

bool isHookButton(const Ref<Object>& button)
{
    const Ref<ZincirKanca> hook = ZincirKanca::Instance();
    return hook && hook->ButonRect() && hook->ButonRect()->object() == button;
}

}  // namespace bot_kit

void Bot::watchClockFaces(std::vector<Ref<Object>>& enemies)
{
    rewinding_.clear();
    // Only the last chapter has keepers of time, and the hook with them.
    const Ref<ZincirKanca> hook = ZincirKanca::Instance();
    if (!hook || !hook->ButonRect())
        return;
    std::map<Ref<Object>, Quat> seen;
    const float elapsed = clocks::delta();
    for (const Ref<HealthSystem>& health : findAll<HealthSystem>()) {
        const Ref<Object> body = health->object();
        if (health->IsDead() || health->isPlayer)
            continue;
        const Ref<Object> hand = body->findInTree("Yelkovan");
        if (!hand || !hand->isActive())
            continue;
        // On its face, so that the keeper turning round is no spin.
        const Quat now = hand->localRotation();
        seen[body] = now;
        const auto before = handsSeen_.find(body);
        if (before == handsSeen_.end() || elapsed <= 0)
            continue;
        if (angleBetween(before->second, now) / elapsed < spinningHand)
            continue;
        rewinding_.insert(body);
        if (std::ranges::find(enemies, body) == enemies.end())
            enemies.push_back(body);
    }
    handsSeen_ = std::move(seen);
}

bool Bot::worthHooking(const Ref<Object>& enemy, float range, int pressed) const
{
    if (range > hookReach)
        return false;
    if (rewinding_.contains(enemy))
        return true;
    if (const auto hooked = hookedAt_.find(enemy);
        hooked != hookedAt_.end() && clocks::now() - hooked->second < reelSeconds)
        return false;
    if (breadthOf(*enemy) > heavyBreadth)
        return range < heavyNear;
    return range > lightFar && pressed == 0;
}

void Bot::throwHook(Vec3 body, Vec3 eye, std::span<const Ref<Object>> enemies,
                    std::optional<Vec3> target)
{
    if (!target || !isAimedAt(eye, *target))
        return;
    const std::optional<Vec2> button = readyHookButton();
    if (!button)
        return;
    const Ref<Object> enemy = enemyAt(*target, enemies);
    if (enemy && worthHooking(enemy, distance(eye, *target), pressing(body, enemies))) {
        hookedAt_[enemy] = clocks::now();
        tap(button);
    }
}
