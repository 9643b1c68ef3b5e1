/*
 * Scans the live images and swaps flat placeholders for two shared nine-slice sprites, one for
 * buttons and one for panels. A single component that outlives scene changes books one scan
 * shortly after a scene loads or the pause or time state changes. In the menu, while paused or
 * while `Durgun` holds, it also scans every half second, which catches images created meanwhile.
 */
#include "hud/ui_kit_uygulayici.h"

#include "platform/render/texture.h"
#include "platform/scene/persistent.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "shell/pause_menu.h"
#include "shell/zaman_yonetici.h"

namespace {

/// Real seconds.
constexpr float scanInterval = 0.5f;
constexpr float delayAfterLoad = 0.1f;
constexpr float delayAfterPause = 0.05f;

constexpr int largestPlaceholder = 8;
constexpr Vec2 smallestButton{40, 28};
constexpr Vec2 smallestPanel{160, 100};
constexpr float faintestAlpha = 0.3f;
/// An image that covers this much of its canvas, both ways, is a backdrop.
constexpr float backdropShare = 0.9f;

bool covers(Vec2 size, Vec2 other)
{
    return all(greaterThanEqual(size, other));
}

bool isFlat(const Image& image)
{
    // Images in other modes are left alone, since `Giydir` would overwrite the mode with `Sliced`.
    const bool whole = image.mode == Image::Mode::Simple || image.mode == Image::Mode::Sliced;
    return whole && UIKitUygulayici::DuzBeyaz(image.sprite) && !image.get<UiClip>();
}

}  // namespace

void UIKitUygulayici::Kur()
{
    if (findFirst<UIKitUygulayici>())
        return;
    createPersistent<UIKitUygulayici>("UIKitUygulayici");
}

bool UIKitUygulayici::DuzBeyaz(const Shared<Sprite>& sprite)
{
    if (!sprite || !sprite->texture)
        return true;
    // The longer side decides: 8 by 8 counts as a placeholder, 4 by 16 does not.
    return std::max(sprite->texture->width(), sprite->texture->height()) <= largestPlaceholder;
}

void UIKitUygulayici::onCreate()
{
    scenes::loaded.subscribe(this, &UIKitUygulayici::Sahne);
    // The scene already open gets its scan too, without waiting for the next load.
    Sahne(scenes::currentName());
}

void UIKitUygulayici::Sahne(const std::string& ad)
{
    islenen.clear();
    menu = ad == "MainMenu";
    gecikmeli = clocks::sinceLaunch() + delayAfterLoad;
}

void UIKitUygulayici::onUpdate()
{
    const float now = clocks::sinceLaunch();
    if (ZamanYonetici::Surum() != sonSurum || PauseMenu::Acik() != sonPause) {
        sonSurum = ZamanYonetici::Surum();
        sonPause = PauseMenu::Acik();
        // A further change overwrites a pending time, so the delay runs from the latest one.
        gecikmeli = now + delayAfterPause;
    }

    const bool delayedDue = gecikmeli && now >= *gecikmeli;
    const bool periodicDue = (menu || sonPause || ZamanYonetici::Durgun()) && now >= sonraki;
    if (delayedDue)
        gecikmeli.reset();
    if (periodicDue)
        sonraki = now + scanInterval;
    if (delayedDue || periodicDue)
        Tara();
}

void UIKitUygulayici::Tara()
{
    if (!buton) {
        buton = resources::load<Sprite>("UIKit/UI_ButonNotr");
        panel = resources::load<Sprite>("UIKit/UI_PanelNotr");
    }
    if (!buton || !panel) {
        setEnabled(false);
        return;
    }
    for (const Ref<Image>& image : findAll<Image>()) {
        // The id is recorded whatever the verdict, so a rejected image is not tried again until
        // `Sahne` clears the set.
        if (islenen.insert(image.id()).second && isFlat(*image))
            Giydir(*image);
    }
}

void UIKitUygulayici::Giydir(Image& image) const
{
    const Vec2 size = image.rect()->size();
    const Ref<Canvas> canvas = image.getInParents<Canvas>();
    if (!canvas || covers(size, canvas->size() * backdropShare) || image.color.a < faintestAlpha)
        return;
    const bool isButton = static_cast<bool>(image.get<Button>());
    if (!covers(size, isButton ? smallestButton : smallestPanel))
        return;
    image.sprite = isButton ? buton : panel;
    image.mode = Image::Mode::Sliced;
    // Borders follow the shorter side: a 200 by 50 button gets 37.5 / 50 = 0.75, while a 300 by
    // 200 panel gets 0.1875, raised to 0.33.
    image.pixelsPerUnitMultiplier = clamp(37.5f / std::min(size.x, size.y), 0.33f, 1.5f);
}
