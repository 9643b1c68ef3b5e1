/// The sword duel, as the bot plays it: from the samurai's blade, its glow and its trail, the ring
/// on the ground, the ring of fire and the duel's HUD, through the four buttons of the duel.
#include "platform/particles/particle_emitter.h"
#include "platform/render/renderer.h"
#include "platform/render/ribbon.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "player/mobile_look_controller.h"
#include "tools/drive/aim.h"
#include "tools/drive/bot_kit.h"
#include "tools/drive/game_state.h"
#include "tools/drive/screen_search.h"

using namespace bot_kit;

namespace {

/// What the glow of his blade says.
enum class Glow { Rest, Blockable, Unblockable };

constexpr float strikeReach = 4.2f;  ///< Well inside the duel's 4.8 m.
constexpr float nearest = 1.8f;
constexpr float farthest = 3.2f;
constexpr float leastStamina = 0.3f;
constexpr float ringShare = 0.8f;  ///< Of the great attack's ring, when the bot dodges it.
constexpr float greatReach = 5.5f;
constexpr float fireMargin = 1.5f;

Glow glowOf(Object& boss)
{
    const Ref<Object> blade = boss.findInTree("KatanaBlade");
    const Ref<Renderer> drawn = blade ? blade->get<Renderer>() : nullptr;
    if (!drawn || !drawn->material())
        return Glow::Rest;
    const Color glow = drawn->material()->emission();
    // Pale gold for a strike that a guard stops, deep red for one that it does not.
    if (glow.r > 1.2f && glow.r < 2 && glow.g > 1.2f)
        return Glow::Blockable;
    if (glow.r > 3.5f && glow.r < 5 && glow.g < 0.3f)
        return Glow::Unblockable;
    return Glow::Rest;
}

bool isSwinging(Object& boss)
{
    const Ref<Object> trail = boss.findInTree("KatanaIz");
    const Ref<Trail> drawn = trail ? trail->get<Trail>() : nullptr;
    return drawn && drawn->emitting;
}

/// How full a bar of the duel's HUD is drawn: 0 stamina, 1 posture.
float barShown(int bar)
{
    const Ref<Object> root = findObject("DuelloHUDCanvas/DuelloHUD");
    if (!root || root->childCount() <= bar)
        return 0;
    const Ref<Object> back = root->child(bar);
    const Ref<UiRect> fill = back->childCount() > 0 ? back->child(0)->get<UiRect>() : nullptr;
    return fill ? fill->anchorMax.x : 0;
}

/// Whether the duel's HUD shows the word for the counter-strike.
bool counterShown()
{
    const Ref<Object> root = findObject("DuelloHUDCanvas/DuelloHUD");
    if (!root)
        return false;
    for (const Ref<Label>& label : root->getAllInChildren<Label>())
        if (label->color.a > 0.5f && label->text != "◇")
            return true;
    return false;
}

}  // namespace

bool Bot::fightDuel()
{
    const std::optional<Vec2> strike = findTapPoint("BtnSaldir");
    const Ref<MobileLookController> player = playerPart<MobileLookController>();
    if (!player)
        return false;
    if (const std::optional<Vec2> finish = findTapPoint("SonDarbeButonu")) {
        lift(Fire);
        if (frame_ % beat(tapPeriod) == 0)
            tap(finish);
        return true;
    }
    // Only the duel shows the strike's button: elsewhere the boss is not worth a walk of the scene.
    if (!strike)
        return false;
    const Ref<Object> boss = findObject("Zefran");
    if (!boss)
        return false;

    const Vec3 body = player->position();
    const Vec3 eye = player->cameraPivot->position();
    const Vec3 chest = boss->position() + axis::up * 1.3f;
    const Vec3 toBoss = flat(boss->position() - body);
    const float range = length(toBoss);
    turn(*player, anglesOf(chest - eye));

    const Glow glow = glowOf(*boss);
    const bool swinging = isSwinging(*boss);
    const Ref<Object> ring = boss->findInTree("UltimateHalka");
    const bool charging = ring && ring->isActive();

    // Where to stand: at sword's length, out of the great attack, inside the ring of fire.
    Vec3 heading{0};
    if (charging)
        heading = -normalized(toBoss);
    else if (range > farthest)
        heading = normalized(toBoss);
    else if (range < nearest)
        heading = -normalized(toBoss);
    if (const Ref<Object> fire = findObject("AlevCemberi")) {
        const Ref<Object> border = fire->findChild("SinirAlev");
        const Ref<ParticleEmitter> flames = border ? border->get<ParticleEmitter>() : nullptr;
        const float safe = flames ? flames->settings.shape.radius - fireMargin : 6;
        if (flatDistance(body, fire->position()) > safe)
            heading = normalized(flat(fire->position() - body));
    }
    const Vec3 local = conjugate(player->rotation()) * heading;
    walk({local.x, local.z});

    const std::optional<Vec2> guard = findTapPoint("BtnBlok");
    // The guard goes up as the blade comes down, so that it meets the blow as a parry.
    if (glow == Glow::Blockable && swinging && guard) {
        hold(Fire, *guard);
        return true;
    }
    lift(Fire);
    const bool dodgeNow =
        (glow == Glow::Unblockable && swinging) ||
        (charging && range < greatReach && ring->localScale().x > 2 * greatReach * ringShare);
    if (dodgeNow) {
        tap(findTapPoint("BtnKacin"));
        return true;
    }
    if (glow != Glow::Rest || charging)
        return true;
    if (counterShown() && range < strikeReach + 1.5f) {
        tap(strike);
        return true;
    }
    const bool fresh = barShown(0) > leastStamina;
    if (range < strikeReach && fresh && frame_ % beat(tapPeriod) == 0) {
        // A full posture bar is worth the heavy strike that breaks it.
        tap(barShown(1) > 0.7f ? findTapPoint("BtnAgir") : strike);
    }
    return true;
}
