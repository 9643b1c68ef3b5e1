/// The duel's own HUD, over the game while the sword duel runs: the player's stamina at the bottom,
/// the samurai's posture at the top, a flashing red glyph while he winds up a strike that cannot
/// be blocked, and the word for the counter-strike while it is ready. It eases in real time, so it
/// moves on through hit-stops and slow motion.
#pragma once

#include "platform/scene/component.h"

class Image;
class KilicDuellosu;
class Label;
class RoninBoss;

/// Its colours, apart from the screen.
namespace duelloHud {

inline constexpr Color staminaRengi{0.35f, 0.85f, 1, 0.95f};
inline constexpr Color staminaAzRengi{1, 0.35f, 0.3f, 0.95f};
inline constexpr Color postureRengi{1, 0.75f, 0.2f, 0.95f};
inline constexpr Color postureDoluRengi{1, 0.35f, 0.15f, 1};

Color StaminaRengi(float oran);
Color PostureRengi(float oran);
float StaminaOrani(float stamina, float enCok);

}  // namespace duelloHud

class DuelloHUD : public Component {
public:
    Ref<KilicDuellosu> duello;  ///< `KilicDuellosu::Instance` when unset.
    Ref<RoninBoss> boss;        ///< The duel's, once it runs.

    void PostureGuncelle(float oran) { postureOran = oran; }
    void TelegraphBasladi(bool bloklanabilir);
    void TelegraphBitti() { uyariBitis = -99; }

    bool Gorunur() const;
    float UyariAlfa() const;

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void Kur();
    static Ref<Image> Cubuk(Ref<Object> ebeveyn, Vec2 anchor, Vec2 poz, Vec2 boyut, Color renk);
    static Ref<Label> Yazi(Ref<Object> ebeveyn, Vec2 poz, int boyut, Color renk);
    void AboneOl();
    void AbonelikBirak();
    void UyariGuncelle(float dt);

    Ref<Object> canvas;
    Ref<Object> kok;
    Ref<Image> staminaFill;
    Ref<Image> postureFill;
    float postureOran = 0;
    Ref<Label> uyariText;
    Ref<Label> riposteText;
    float uyariBitis = -99;
    bool uyariBloklanabilir = false;
    bool abone = false;
};
