/// The main menu: its three panels, the ways into the campaign, and the sound and look sliders.
/// The scene wires its buttons to these operations. Every reference is optional.
#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

class Button;
class Label;
class Slider;

class MainMenuController : public Component {
public:
    Ref<Object> anaPanel;
    Ref<Object> levelSecPanel;
    Ref<Object> ayarlarPanel;
    Ref<Button> oynaButton;
    Ref<Button> devamButton;
    Ref<Button> uiYerlesimButonu;  ///< Opens the HUD editor. When empty, one is made.
    Ref<Object> levelButonKapsayici;
    Ref<Object> levelButonTemplate;  ///< A button with a label below it.
    Ref<Slider> masterSlider;
    Ref<Slider> sfxSlider;
    Ref<Slider> hassasiyetSlider;
    Ref<Slider> menuMuzikSlider;
    Ref<Slider> oyunMuzikSlider;
    Ref<Label> goldText;
    Ref<Label> kampanyaRozeti;  ///< The badge of a finished campaign. When empty, one is made.

    bool prologAktif = true;  ///< A new game begins with the prologue, until it has been seen.
    /// The scenes of levels 1, 2 and so on. `ProgressManager` supplies those that are missing.
    std::vector<std::string> levelSahneleri{"Level1_Vitrin", "Level2", "Level3"};

    /// Each shows one panel: the main one, the levels, the settings.
    void GoAna();
    void GoLevelSec();
    void GoAyarlar();
    /// Shows the choice of mode, or starts a new game in a scene without one.
    void GoModSec();

    /// Starts a new campaign.
    void YeniOyun();
    /// Continues the campaign.
    void DevamEt();
    /// A level without a scene is a fault of the build: it is logged as an error, and the menu
    /// stays.
    void LevelYukle(int level);
    /// Whether the level has a scene, and that scene is in the game.
    bool SahneVar(int level) const;
    /// Plays the tutorial, which then returns here.
    void IsinmaTuruAc();
    /// Lets the next new game play the prologue again.
    void ProloguSifirla();

    /// Each stores and saves a slider's value.
    void SetMaster(float v);
    void SetSfx(float v);
    void SetMenuMuzik(float v);
    void SetOyunMuzik(float v);
    void SetSens(float v);

    /// Both open the HUD editor, and come back to the settings.
    void KontrolYerlesiminiAc();
    void SagAtesDegistir() { KontrolYerlesiminiAc(); }
    /// Quits the application.
    void CikisButonu();

private:
    void onStart() override;
    /// The back key leaves the level list or the settings for the main panel.
    void onUpdate() override;

    void PanelGoster(Ref<Object> panel);
    void SliderlariBagla();
    void AyarGirisleriniKur();
    void AltinYaz(int miktar);
    std::string_view LevelSahnesi(int level) const;
    void RozetiGuncelle();
    void IsinmaButonuEkle();
    void LevelButonuEkle(int level);
};
