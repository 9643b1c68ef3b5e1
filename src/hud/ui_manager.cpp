#include "hud/ui_manager.h"

#include "hud/kanvas_olcegi.h"
#include "hud/level_ozet.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr float flashPeak = 0.28f;
constexpr float hitMarkerDuration = 0.09f;
constexpr float missingKeyAlpha = 0.15f;
constexpr Color lowHealthColor{1, 0.25f, 0.25f};
constexpr Color weaponNameColor{0.74f, 0.79f, 0.83f};
constexpr int smallestWeaponName = 12;
/// Canvas units between the message line and what it keeps clear of, and the narrowest it gets.
constexpr float messageMargin = 16;
constexpr float narrowestMessage = 300;
/// The furthest the line steps down beneath what narrowing cannot clear, still clear of the
/// crosshair.
constexpr float lowestMessageDrop = 150;
/// The layers drawn just over the HUD that stand still as its own pieces do, such as the style
/// meter's rank and lines: the message line steps down beneath them too.
constexpr int stillLayersAbove = 10;

void HudNumber(Ref<Label> text, Vec2 position, Vec2 size, int fontSize, int smallest)
{
    if (!text)
        return;
    ui::edit(text)
        .font(ZivoFont::Govde(), fontSize)
        .bold()
        .align(ui::left)
        .bestFit(smallest)
        .truncate()
        .untouchable()
        .anchor(ui::bottom)
        .at(position)
        .size(size);
    text->richText = text->wrap = true;
}

void SetKeyIconState(Ref<Image> icon, bool owned)
{
    if (icon)
        icon->color = colors::white.withAlpha(owned ? 1 : missingKeyAlpha);
}

std::string ammoReadout(int ammoCount, int reserve)
{
    if (ammoCount < 0)
        return {};
    if (reserve < 0)
        return std::to_string(ammoCount);
    return fmt::format("{} <size=22><color=#AAB9C7>/ {}</color></size>", ammoCount, reserve);
}

Color ammoColor(int ammoCount, int reserve)
{
    constexpr Color unloaded{1, 0.62f, 0.15f};
    constexpr Color spent{1, 0.22f, 0.18f};
    if (ammoCount > 0)
        return colors::white;
    return ammoCount == 0 && reserve <= 0 ? spent : unloaded;
}

/// How far lines of text, `lines` on the screen, step down to lie beneath everything among
/// `obstacles` that they cross, by `margin`.
float stepDown(Rect lines, std::span<const Rect> obstacles, float margin)
{
    float top = lines.max().y;
    for (const Rect& obstacle : obstacles) {
        if (obstacle.overlaps(lines))
            top = std::min(top, obstacle.min().y - margin);
    }
    return lines.max().y - top;
}

/// Gives a line of text `width` canvas units, less what of it would run into `beside` on the
/// screen, but no narrower than a message gets; `scale` is the canvas's units in pixels.
void narrowLine(UiRect& line, float width, std::span<const Rect> beside, float scale)
{
    line.sizeDelta.x = width;
    const Rect band = line.screenBounds();
    const float open =
        ui::clearWidth(band, beside, messageMargin * scale, narrowestMessage * scale);
    line.sizeDelta.x = width - (band.width - open) / scale;
}

}  // namespace

void UIManager::onCreate()
{
    Instance = this;
    if (const Ref<Object> child = object()->findChild("WeaponName"); child && !weaponNameText)
        weaponNameText = child->get<Label>();
    ApplyHudStyle();
    // The HUD's layout stands whole on a window too narrow for it.
    if (const Ref<Canvas> canvas = get<Canvas>())
        canvas->object()->getOrAdd<KanvasOlcegi>();

    for (const Ref<Object>& panel : {deathPanel, levelCompletePanel}) {
        if (panel)
            panel->setActive(false);
    }
    if (messageText)
        messageText->text.clear();
    if (hitMarker)
        hitMarker->setEnabled(false);
    SetOverlayAlpha(0);
    UpdateKeyIcons({});
}

void UIManager::ApplyHudStyle()
{
    HudNumber(healthText, {-150, 44}, {126, 48}, 40, 35);
    HudNumber(armorText, {-165, 83}, {100, 32}, 25, 20);
    HudNumber(ammoText, {90, 44}, {190, 48}, 38, 33);
    // The longest name with the Spanish reload mark needs this size to stay on its one line.
    HudNumber(weaponNameText, {95, 83}, {210, 28}, 19, smallestWeaponName);
    if (weaponNameText)
        weaponNameText->color = weaponNameColor;
}

void UIManager::onUpdate()
{
    if (damageFlash && flashAlpha > 0) {
        flashAlpha = moveTowards(flashAlpha, 0, flashFadeSpeed * clocks::delta());
        damageFlash->color.a = flashAlpha;
    }
    if (hitMarkerTimer > 0) {
        hitMarkerTimer -= clocks::delta();
        if (hitMarkerTimer <= 0 && hitMarker)
            hitMarker->setEnabled(false);
    }
    SetOverlayAlpha(lowHealth ? 0.2f + 0.1f * std::sin(5 * clocks::now()) : 0);
    FitMessage();
}

void UIManager::SetOverlayAlpha(float alpha)
{
    if (lowHealthOverlay)
        lowHealthOverlay->color.a = alpha;
}

void UIManager::ShowMessage(std::string_view msg)
{
    if (!messageText)
        return;
    if (messageHeld)
        waitingMessage = Dil::T(msg);
    else
        StartMessage(Dil::T(msg), false);
}

void UIManager::ShowHeldMessage(std::string_view msg)
{
    if (messageText)
        StartMessage(Dil::T(msg), true);
}

void UIManager::StartMessage(std::string msg, bool held)
{
    messageRoutine.stop();
    messageRoutine = start(MessageRoutine(std::move(msg), held));
    FitMessage();
}

void UIManager::FitMessage()
{
    if (!messageText || messageText->text.empty())
        return;
    const Ref<Canvas> canvas = messageText->getInParents<Canvas>();
    if (!canvas)
        return;
    const Ref<UiRect> line = messageText->rect();
    if (!messageWidth)
        messageWidth = line->sizeDelta.x;
    line->anchoredPosition.y += std::exchange(messageDrop, 0.0f);
    std::vector<Rect> beside;
    // The line steps down only beneath the HUD's own pieces and what stands still just over
    // them: the screens drawn further in front, such as a run's tip, move out of its way
    // themselves.
    std::vector<Rect> under;
    for (const ui::SeenArea& area : ui::seenAreas()) {
        if (area.object == messageText->object().get())
            continue;
        beside.push_back(area.bounds);
        if (area.sortOrder <= canvas->sortOrder + stillLayersAbove)
            under.push_back(area.bounds);
    }
    const float scale = canvas->scaleFactor();
    // Each step down clears one more thing that lies in the lines, and may meet another beneath.
    for (size_t step = 0; step <= under.size(); ++step) {
        narrowLine(*line, *messageWidth, beside, scale);
        const float down =
            stepDown(messageText->screenTextBounds(), under, messageMargin * scale) / scale;
        if (down <= 0)
            return;
        if (messageDrop + down > lowestMessageDrop) {
            line->anchoredPosition.y += std::exchange(messageDrop, 0.0f);
            narrowLine(*line, *messageWidth, beside, scale);
            return;
        }
        messageDrop += down;
        line->anchoredPosition.y -= down;
    }
}

void UIManager::Announce(std::string_view msg)
{
    if (Instance)
        Instance->ShowMessage(msg);
}

void UIManager::AnnounceHeld(std::string_view msg)
{
    if (Instance)
        Instance->ShowHeldMessage(msg);
}

void UIManager::ClearMessage()
{
    messageRoutine.stop();
    messageHeld = false;
    waitingMessage.reset();
    if (messageText)
        messageText->text.clear();
}

Sequence UIManager::MessageRoutine(std::string msg, bool held)
{
    messageHeld = held;
    messageText->text = std::move(msg);
    co_await seconds(messageDuration);
    messageHeld = false;
    if (waitingMessage) {
        messageText->text = *std::exchange(waitingMessage, std::nullopt);
        FitMessage();
        co_await seconds(messageDuration);
    }
    messageText->text.clear();
}

void UIManager::UpdateHealthArmor(int health, int armor)
{
    if (healthText) {
        healthText->text = std::to_string(std::max(health, 0));
        healthText->color = health > lowHealthThreshold ? colors::white : lowHealthColor;
    }
    if (armorText)
        armorText->text = std::to_string(armor);
    lowHealth = health > 0 && health <= lowHealthThreshold;
}

void UIManager::UpdateWeaponInfo(std::string_view weaponName, int ammoCount, int reserve)
{
    if (weaponName == shownWeapon && ammoCount == shownAmmo && reserve == shownReserve)
        return;
    shownWeapon = weaponName;
    shownAmmo = ammoCount;
    shownReserve = reserve;

    if (weaponNameText)
        weaponNameText->text = weaponName;
    if (ammoText) {
        ammoText->text = ammoReadout(ammoCount, reserve);
        ammoText->color = ammoColor(ammoCount, reserve);
    }
}

void UIManager::UpdateKeyIcons(const std::set<DoorAndKeySystem::KeyType>& keys)
{
    using enum DoorAndKeySystem::KeyType;
    SetKeyIconState(amberSigilIcon, keys.contains(AmberSigil));
    SetKeyIconState(cobaltSealIcon, keys.contains(CobaltSeal));
    SetKeyIconState(verdantCoreIcon, keys.contains(VerdantCore));
}

void UIManager::FlashDamage()
{
    flashAlpha = flashPeak;
}

void UIManager::ShowHitMarker()
{
    if (!hitMarker)
        return;
    hitMarker->setEnabled(true);
    hitMarkerTimer = hitMarkerDuration;
}

void UIManager::ShowDeathScreen()
{
    if (deathPanel)
        deathPanel->setActive(true);
}

void UIManager::ShowLevelComplete(int kills, int secrets, int totalSecrets)
{
    // The summary opens with the game frozen, so a message of the level's last moments would
    // never run out and would stay on the line behind its title.
    ClearMessage();
    if (!levelCompletePanel) {
        LevelOzet::LevelOzetKur(kills, secrets, totalSecrets);
        return;
    }
    levelCompletePanel->setActive(true);
    if (levelStatsText) {
        levelStatsText->text =
            Dil::T("ÖLDÜRÜLEN: {0}\nGİZLİ ALAN: {1}/{2}", kills, secrets, totalSecrets);
    }
}
