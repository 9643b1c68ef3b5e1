/// HUD layout applier: finds each scene's touch controls by name, remembers where the scene put
/// them, and places, scales and fades them as the player's layout says. It outlives the scenes.
#pragma once

#include "hud/hud_yerlesimi.h"
#include "platform/scene/component.h"

#include <map>
#include <optional>

class UiGroup;
class UiRect;

class HudYerlesimUygulayici : public Component {
public:
    /// After everything that places a control.
    static constexpr int executionOrder = 10'000;

    /// Start-up hook, before the first scene.
    static void Baslat();
    /// Reads the layout again, and applies it in this frame or the next.
    static void Tazele();
    /// The element that stands for a control where the running scene put it; for another mode, or a
    /// control that the scene lacks, the table's default.
    static HudYerlesimi::Oge Varsayilan(const HudYerlesimi::Tanim& tanim, std::string_view mod);
    /// The size in pixels that the running scene gives a control, before any layout; for another
    /// mode, or a control that the scene lacks, the size that the HUD gives it.
    static Vec2 Olcu(const HudYerlesimi::Tanim& tanim, std::string_view mod);
    /// The centre nearest to `nokta` at which a control of half size `yarim` lies inside `alan`.
    static Vec2 Sinirla(Rect alan, Vec2 nokta, Vec2 yarim);

private:
    static inline Ref<HudYerlesimUygulayici> ins;

    /// A control, as the scene gave it.
    struct Bag {
        Ref<UiRect> rt;
        Vec3 scale;
        Vec2 anchoredPos;
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 pivot;
        Vec2 defaultPoint;  ///< In fractions of the safe area.
        Vec2 olcu;          ///< On the screen, in pixels.
        Ref<UiGroup> grup;
        float alpha;
    };

    /// The bound control of a row in this mode, or null.
    static const Bag* BagBul(const HudYerlesimi::Tanim& tanim, std::string_view mod);

    void onCreate() override;
    void onLateUpdate() override;
    void Sahne(const std::string& ad);
    bool TaramaZamani();
    void Tara();
    void Bagla(const HudYerlesimi::Tanim& tanim, Ref<UiRect> rt);
    /// Changes when an object is added to or removed from an interface that has been seen.
    unsigned KokImza();
    void Uygula(std::string_view id, Bag& bag);
    void Yerlestir(const Bag& bag, const HudYerlesimi::Oge* oge) const;
    static void Soldur(Bag& bag, const HudYerlesimi::Oge* oge);

    std::map<std::string_view, Bag> baglar;  ///< By the control's id.
    HudYerlesimi::Profil profil;
    Rect alan;  ///< The safe area and the screen at the last application.
    Vec2 ekran{0};
    float sonrakiTarama = 0;
    float sonrakiImzaKontrol = 0;
    std::optional<unsigned> kokImza;
    std::vector<Ref<Object>> uiKokleri;
    float sahneBas = 0;
    bool degisti = false;
};
