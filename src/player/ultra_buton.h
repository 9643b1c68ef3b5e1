/// Ultra button: the HUD's dash, pound or punch button, made by copying the jump button.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

#include <functional>
#include <string>
#include <string_view>

class Image;
class Label;
class UiRect;

class UltraButon : public Component, public PressHandler {
public:
    enum class Ikon { Atil, Cakil, Yumruk };

    std::function<void()> bas;    ///< Called on a press.
    std::function<void()> birak;  ///< Called when the press ends.
    Ref<Label> Sayac;             ///< The counter, once `SayacEkle` has made it.

    /// Finds or makes the button named `ad`. Empty when there is no "ZiplaButton" to copy.
    static Ref<UltraButon> Olustur(std::string_view ad, Ikon ik, std::function<void()> basildi,
                                   std::function<void()> birakildi = {});
    /// The scene's first rectangle with this name, active or not.
    static Ref<UiRect> Bul(std::string_view ad);

    /// Dresses it in the HUD's style.
    void Giydir(Ikon ik);
    /// Shows it faded, or normal.
    void Soluk(bool s);
    Ref<Label> SayacEkle();

    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;

    /// Waits a while for the button named `ad`, or a jump button to copy, as a HUD may be built
    /// late.
    static Sequence SablonuBekle(std::string ad);

private:
    void onDisable() override;

    void EndPress();

    Ref<Image> cerceve;
    Ref<Image> ikon;
    bool basili = false;
    bool soluk = false;
};
