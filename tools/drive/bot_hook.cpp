/// The chain hook, as the bot throws it: from its button as the screen shows it, ready when its
/// cooldown's sweep has gone and its glyph is bright, and at the enemy that the bot's aim is on.
/// It chains a rewinding enemy at once, since only the chain breaks a rewind; stuns a heavy one
/// that comes close; and yanks a light one that keeps its distance, when no other presses it.
#include "enemies/enemy_ai.h"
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

/// Whether the enemy's brain is off for a rewind that the chain would break.
bool isRewinding(const Object& enemy)
{
    const Ref<IZincirHedefi> rewinder = enemy.get<IZincirHedefi>();
    const Ref<EnemyAI> brain = enemy.get<EnemyAI>();
    return rewinder && rewinder->ZincireAcik() && brain && !brain->isEnabled();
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

void addRewinding(std::vector<Ref<Object>>& enemies)
{
    // Only the last chapter has rewinders, and the hook with them.
    if (!ZincirKanca::Instance())
        return;
    for (const Ref<HealthSystem>& health : findAll<HealthSystem>()) {
        const Ref<Object> body = health->object();
        if (!health->IsDead() && !health->isPlayer && isRewinding(*body) &&
            std::ranges::find(enemies, body) == enemies.end())
            enemies.push_back(body);
    }
}

bool worthHooking(const Object& enemy, float range, int pressed)
{
    if (range > hookReach)
        return false;
    if (isRewinding(enemy))
        return true;
    const Ref<EnemyAI> brain = enemy.get<EnemyAI>();
    if (!brain || !brain->isEnabled() || brain->Sersem())
        return false;
    if (ZincirKanca::Agir(*brain, ZincirKanca::Instance()->agirCanEsigi))
        return range < heavyNear;
    return range > lightFar && pressed == 0;
}

}  // namespace bot_kit

void Bot::throwHook(Vec3 body, Vec3 eye, std::span<const Ref<Object>> enemies,
                    std::optional<Vec3> target)
{
    if (!target || !isAimedAt(eye, *target))
        return;
    const std::optional<Vec2> button = readyHookButton();
    if (!button)
        return;
    const Ref<Object> enemy = enemyAt(*target, enemies);
    if (enemy && worthHooking(*enemy, distance(eye, *target), pressing(body, enemies)))
        tap(button);
}
