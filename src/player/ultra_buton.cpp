/*
 * Builds touch buttons by cloning the jump button, removing its game logic and dressing the clone
 * with another icon. `SablonuBekle` can be awaited before `Olustur`, which returns nothing while
 * neither the named button nor a jump button exists. Presses go to callbacks, and a flag pairs
 * each accepted press with a single end, whether that comes from a release or from the button
 * being disabled.
 */
#include "player/ultra_buton.h"

#include "hud/hud_stil.h"
#include "hud/hud_stil_uygulayici.h"
#include "platform/ui/builder.h"
#include "player/player_rules.h"
#include "shell/zivo_font.h"

namespace {

constexpr std::string_view jumpButtonName = "ZiplaButton";
constexpr int templateAttempts = 30;
constexpr float fadedAlpha = 0.35f;

/// In the order of `UltraButon::Ikon`.
constexpr HudStil::Ikon hudIcons[] = {HudStil::Ikon::Atil, HudStil::Ikon::Cakil,
                                      HudStil::Ikon::Yumruk};

Ref<Object> findJumpButton()
{
    const Ref<UiRect> jump = UltraButon::Bul(jumpButtonName);
    // The clone is hung under the same parent, so a jump button without one is no use as a
    // template.
    return jump && jump->object()->parent() ? jump->object() : nullptr;
}

/// With the jump button's looks and none of its behaviour. Empty when there is none.
Ref<UiRect> copyJumpButton(std::string_view name)
{
    const Ref<Object> jump = findJumpButton();
    if (!jump)
        return {};
    const Ref<Object> copy = clone(jump, jump->parent());
    copy->name = name;
    for (const Ref<Component>& component : copy->getAll<Component>()) {
        if (component->isGameLogic())
            destroyNow(component);
    }
    // The jump button may be faded or locked at the moment of copying, and the clone must not
    // inherit that.
    if (const Ref<UiGroup> group = copy->get<UiGroup>()) {
        group->alpha = 1;
        group->interactable = group->blocksTouches = true;
    }
    // `Bul` finds inactive objects too, so the copied button may have been switched off.
    copy->setActive(true);
    return copy->get<UiRect>();
}

void placeByDefault(Ref<UiRect> rect)
{
    Vec2 offset{0};
    float side = 0;
    if (HudStilUygulayici::Varsayilan(rect->object()->name, offset, side))
        HudStilUygulayici::Yerlestir(rect, offset, side, false);
    else
        HudStilUygulayici::Yerlestir(rect, {-200, 200}, 72, false);
}

}  // namespace

// The name is taken by value because the coroutine outlives the call and still reads it after each
// wait.
Sequence UltraButon::SablonuBekle(std::string ad)
{
    // Checks before waiting, and waits 29 seconds at most. It ends without a result, so the caller
    // has to check what `Olustur` returns.
    for (int attempt = 1; attempt < templateAttempts && !Bul(ad) && !findJumpButton(); ++attempt)
        co_await realSeconds(1);
}

Ref<UltraButon> UltraButon::Olustur(std::string_view ad, Ikon ik, std::function<void()> basildi,
                                    std::function<void()> birakildi)
{
    Ref<UiRect> rect = Bul(ad);
    if (!rect) {
        rect = copyJumpButton(ad);
        if (!rect)
            return {};
        placeByDefault(rect);
    }
    // Calling again for the same name reuses the component and replaces its callbacks; a button
    // that already existed keeps its place.
    const Ref<UltraButon> button = rect->object()->getOrAdd<UltraButon>();
    button->bas = std::move(basildi);
    button->birak = std::move(birakildi);
    button->Giydir(ik);
    return button;
}

Ref<UiRect> UltraButon::Bul(std::string_view ad)
{
    const Ref<Object> found = findObject(ad, Search::IncludeInactive);
    return found ? found->get<UiRect>() : nullptr;
}

void UltraButon::Giydir(Ikon ik)
{
    HudStil::Giydir(get<UiRect>(), hudIcons[static_cast<int>(ik)], false, false);
    // Either image may be missing, which is why `Soluk` checks both.
    cerceve = HudStil::CerceveResmi(get<UiRect>());
    ikon = HudStil::IkonResmi(get<UiRect>());
}

void UltraButon::Soluk(bool s)
{
    if (std::exchange(soluk, s) == s)
        return;
    // The icon is a little fainter than the frame in both states: 0.95 against 1, and about 0.33
    // against 0.35 when faded.
    const float alpha = soluk ? fadedAlpha : 1;
    if (cerceve)
        cerceve->color = colors::white.withAlpha(alpha);
    if (ikon)
        ikon->color = colors::white.withAlpha(0.95f * alpha);
}

Ref<Label> UltraButon::SayacEkle()
{
    if (Sayac)
        return Sayac;
    Sayac = ui::label(this, "Sayac")
                .font(ZivoFont::Baslik(), 20)
                .align(ui::topRight)
                .noWrap()
                .color({1, 0.85f, 0.4f})
                .outline({2, -2}, colors::black.withAlpha(0.9f))
                .pin(ui::topRight)
                .at(-8, -8)
                .size(40, 30);
    return Sayac;
}

void UltraButon::onPress(const PointerEvent& /*event*/)
{
    // A press ignored here leaves `basili` false, so its release calls nothing.
    if (player_rules::isPaused())
        return;
    // Set before the callback, so that if `bas` disables the button, the press still gets its end.
    basili = true;
    if (bas)
        bas();
}

void UltraButon::onRelease(const PointerEvent& /*event*/)
{
    EndPress();
}

void UltraButon::onDisable()
{
    EndPress();
}

void UltraButon::EndPress()
{
    // The flag is cleared before the call, so a release followed by a disable runs `birak` once.
    if (std::exchange(basili, false) && birak)
        birak();
}
