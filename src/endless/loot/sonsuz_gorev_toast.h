/// Toast: a card that slides in at the bottom right, and out again. It moves in real time.
#pragma once

#include "platform/scene/component.h"

#include <span>

class UiGroup;
class UiRect;
struct Sprite;

namespace ui {
struct SeenArea;
}

namespace SonsuzGorev {
struct Gorev;
}

class SonsuzGorevToast : public Component {
public:
    /// The lines are already translated. The third may be empty, and the icon null.
    static void Metin(std::string_view ustSatir, std::string_view altSatir,
                      std::string_view altSatir2, Shared<Sprite> ikon);
    /// Announces a completed quest. `ilkKez`: it has never been claimed.
    static void Goster(const SonsuzGorev::Gorev* gorev, bool ilkKez);

    /// Where the stack of cards stands at the bottom right.
    struct Yigin {
        float taban;  ///< The lowest card's height above the bottom edge, in canvas units.
        int yer;      ///< How many cards it shows at once.
    };
    /// What the stack makes room for has moved, come or gone: it is measured again at the next
    /// update, not at its next look.
    static void YerDegisti();
    /// Where the cards' left edges stand, in pixels, once they have slid in on a screen of size
    /// `ekran`.
    static float SolKenar(Vec2 ekran);
    /// The stack for what the screen shows (`areas`, in pixels), where a canvas unit is `scale`
    /// pixels: clear of the HUD's controls and texts at the right edge, and never over a button
    /// where a gap between the buttons holds a card.
    static Yigin YiginHesapla(std::span<const ui::SeenArea> areas, Vec2 screenSize, float scale);

private:
    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;
    bool SirasiBekler(const Yigin& stack) const;
    void SlotunaKay(const Yigin& stack);

    Ref<UiRect> rt;
    Ref<UiGroup> grup;
    float yas = 0;
    int sira = 0;      ///< Its place in the line, counted from the bottom slot.
    float hedefY = 0;  ///< Its height above the bottom edge, moving to its slot's.
    float taban = 0;   ///< The foot of the stack that it last stood in.
};
