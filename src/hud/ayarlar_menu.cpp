/*
 * Builds the settings panel hidden when the component starts, and shows it on request. Static
 * calls reach the scene's menu through `ins`, so until `onStart` has run `PanelAc` returns false
 * and `PanelKapat` does nothing. Sliders and switches read their setting from its service as they
 * are built and pass changes straight back. Closing hides the panel, saves the preferences and
 * then runs the waiting handler.
 */
#include "hud/ayarlar_menu.h"

#include "feedback/sound/muzik_sistemi.h"
#include "feedback/sound/ses_karisimi.h"
#include "feedback/titresim.h"
#include "hud/ayar_ui.h"
#include "hud/goruntu_ayar_paneli.h"
#include "hud/hud_yerlesim_editor.h"
#include "hud/kanvas_olcegi.h"
#include "platform/audio/audio.h"
#include "platform/storage/prefs.h"
#include "player/kamera_hissi.h"
#include "player/mobile_look_controller.h"
#include "shell/dil.h"

namespace {

constexpr float leastSensitivity = 0.35f;
constexpr float mostSensitivity = 2.5f;

ui::Builder<Label> Yazi(ui::Parent parent, std::string_view tr, int size, Vec2 position, Vec2 box)
{
    return ui::label(parent, "t", Dil::T(tr)).font(AyarUI::Font(), size).at(position).size(box);
}

/// A slider under its caption, which stands at `y`.
ui::Builder<Slider> Kaydirici(ui::Parent panel, std::string_view caption, float y, float min,
                              float max)
{
    constexpr ui::SliderLook look{.track{0.15f, 0.15f, 0.18f},
                                  .fill{1, 0.6f, 0.2f},
                                  .handle = colors::white,
                                  .trackHeight = 7.8f,
                                  .margin{0, 0},
                                  .handleWidth = 26};
    Yazi(panel, caption, 19, {-60, y}, {300, 30}).align(ui::left);
    // Captions at 105, 30 and -45 put their sliders at 70, -5 and -80, so each row takes 75 units.
    return ui::slider(panel, "sl", min, max, look).at(0, y - 35).size(300, 26);
}

void addSwitch(ui::Parent panel, std::string name, float x, std::string_view prefix, bool (*isOn)(),
               void (*set)(bool))
{
    const auto button = ui::button(panel, std::move(name)).at(x, -130).size(236, 44);
    const auto label = Yazi(button, "", 17, {0, 0}, {232, 44});
    // Copies the widget handles and function pointers, since clicks come after `addSwitch` has
    // returned.
    const auto refresh = [=] {
        button.color(isOn() ? Color{0.15f, 0.4f, 0.2f} : Color{0.3f, 0.15f, 0.15f});
        label.text(Dil::T(prefix) + Dil::T(isOn() ? "AÇIK" : "KAPALI"));
    };
    refresh();
    button.onClick([=] {
        set(!isOn());
        refresh();
    });
}

}  // namespace

bool AyarlarMenu::PanelAc()
{
    if (!ins || !ins->panel)
        return false;
    // On top of its own siblings and of whatever the HUD canvas built after the menu's object,
    // such as a compass that a level adds when it starts.
    for (Ref<Object> above = ins->panel; above && !above->get<Canvas>(); above = above->parent())
        above->moveToLastSibling();
    ins->panel->setActive(true);
    return true;
}

bool AyarlarMenu::PanelAcik()
{
    return ins && ins->panel && ins->panel->isActiveSelf();
}

void AyarlarMenu::PanelKapat()
{
    // A panel already hidden is left alone, so that a waiting `KapandiOlayi` is not used up.
    if (PanelAcik())
        ins->Kapat();
}

void AyarlarMenu::Kapat()
{
    panel->setActive(false);
    prefs::save();
    // Emptied before the call, so that it runs once and may itself set a handler for the next
    // closing.
    if (const auto handler = std::exchange(KapandiOlayi, nullptr))
        handler();
}

void AyarlarMenu::onStart()
{
    ins = this;
    // Read as large as the menus, whatever the HUD around it does on a window held upright.
    object()->getOrAdd<MenuOlcegi>();
    audio::setListenerVolume(1);
    Kur();
}

void AyarlarMenu::Kur()
{
    panel = ui::image(this, "AyarPanel", {0.07f, 0.08f, 0.1f, 0.96f}).size(520, 620).hidden();
    Yazi(panel, "AYARLAR", 28, {0, 260}, {400, 40});
    GoruntuAyarPaneli::GirisEkle(panel, 0, 200, 360, 48);

    // The current value goes in before the handler is attached, so filling it in is not taken for
    // a change by the player.
    Kaydirici(panel, "Bakış Hassasiyeti", 105, leastSensitivity, mostSensitivity)
        .value(MobileLookController::SensCarpani())
        .onChange(MobileLookController::SetSensCarpani);
    Kaydirici(panel, "Ses", 30, 0, 1).value(SesKarisimi::SfxVol()).onChange(SesKarisimi::SetSfxVol);
    Kaydirici(panel, "Müzik", -45, 0, 1)
        .value(MuzikSistemi::MuzikVol())
        .onChange(MuzikSistemi::SetMuzikVol);

    // Centres 122 to either side and a width of 236 leave 8 units between the two buttons, and 20
    // to each edge of the panel, which is 520 wide.
    addSwitch(panel, "TitBtn", -122, "Titreşim: ", Titresim::Acik, Titresim::SetAcik);
    addSwitch(panel, "KamBtn", 122, "Kamera Hareketi: ", KameraHissi::Acik, KameraHissi::SetAcik);
    HudYerlesimEditor::GirisEkle(panel, 0, -180, 360, 44);

    const auto close = ui::button(panel, "Kapat", {0.7f, 0.3f, 0.1f}).at(0, -235).size(200, 46);
    close.onClick(this, [this] { Kapat(); });
    Yazi(close, "DEVAM ET", 20, {0, 0}, {200, 46});
}
