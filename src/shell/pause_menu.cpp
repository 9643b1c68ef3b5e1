#include "shell/pause_menu.h"

#include "endless/screens/sonsuz_duraklat_ozet.h"
#include "hud/ayarlar_menu.h"
#include "hud/ekran_cikisi.h"
#include "hud/goruntu_ayar_paneli.h"
#include "hud/hud_yerlesim_editor.h"
#include "hud/kanvas_olcegi.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

namespace {

constexpr std::string_view DuraklatSebebi = "duraklat";

constexpr Color Kehribar{1, 0.72f, 0.25f};
constexpr Color AnaButonRengi{1, 0.55f, 0.12f, 0.95f};
constexpr Color ButonRengi{0.2f, 0.22f, 0.26f, 0.95f};

bool acik = false;

}  // namespace

bool PauseMenu::Acik()
{
    return acik;
}

void PauseMenu::onStart()
{
    canvas = findObject("Canvas");
    if (!canvas) {
        setEnabled(false);
        return;
    }
    hudFont = ZivoFont::Hud(ZivoFont::Govde());
    ButonKur();
}

void PauseMenu::onUpdate()
{
    if (butonGo)
        butonGo->setActive(duraklatildi || clocks::scale() != 0);
    // The shade that stays behind the settings would darken the game that the brightness preview
    // shows.
    if (panel)
        panel->setActive(!GoruntuAyarPaneli::Onizliyor());
    // A window turned while the menu is open lays it out for its new shape, once the settings
    // and the screens that they lead to have closed, for they hide what it shows until then.
    if (panel && dik != Dik() && !AyarlarMenu::KapandiOlayi) {
        destroyNow(panel);
        PanelKur();
    }
    if (input::backPressed() && !GoruntuAyarPaneli::GeriTusunuYonetiyor() &&
        !HudYerlesimEditor::GeriTusunuYonetiyor())
        GeriTusu();
}

void PauseMenu::onDestroy()
{
    if (duraklatildi)
        DevamEt();
}

void PauseMenu::GeriTusu()
{
    if (!duraklatildi)
        Duraklat();
    else if (AyarlarMenu::PanelAcik())
        AyarlarMenu::PanelKapat();
    else
        DevamEt();
}

void PauseMenu::Duraklat()
{
    if (!canvas || duraklatildi || clocks::scale() == 0)
        return;
    duraklatildi = acik = true;
    ZamanYonetici::Durdur(DuraklatSebebi, true);
    AyarlarMenu::KapandiOlayi = nullptr;
    PanelKur();
}

void PauseMenu::DevamEt()
{
    duraklatildi = acik = false;
    ZamanYonetici::Durdur(DuraklatSebebi, false);
    // Its settings go with it, or they would stay open over a running game.
    AyarlarMenu::KapandiOlayi = nullptr;
    AyarlarMenu::PanelKapat();
    destroy(panel);
}

void PauseMenu::YenidenBasla()
{
    SahneyeGec(scenes::currentIndex());
}

void PauseMenu::AnaMenuyeDon()
{
    SahneyeGec(anaMenuIndex);
}

void PauseMenu::SahneyeGec(int index)
{
    if (!scenes::load(index))
        return;
    EkranCikisi::Sec(panel);
    DevamEt();
    clocks::setScale(1);
}

void PauseMenu::AyarlariAc()
{
    // The panel's contents make way for the settings, but its shade stays behind them: without it
    // the settings would stand over a bright HUD, cut through its readouts and leave its buttons
    // open to touches.
    std::vector<Ref<Object>> shown;
    for (const Ref<Object>& child : panel->children()) {
        if (child->isActiveSelf())
            shown.push_back(child);
    }
    AyarlarMenu::KapandiOlayi = [shown] {
        for (const Ref<Object>& child : shown) {
            if (child)
                child->setActive(true);
        }
    };
    if (!AyarlarMenu::PanelAc()) {
        AyarlarMenu::KapandiOlayi = nullptr;
        return;
    }
    for (const Ref<Object>& child : shown)
        child->setActive(false);
}

void PauseMenu::ButonKur()
{
    destroyNow(canvas->findChild("DuraklatButonu"));
    butonGo = ui::button(canvas, "DuraklatButonu", {0.13f, 0.14f, 0.17f, 0.7f})
                  .anchor(ui::topRight)
                  .at(-60, -55)
                  .size(butonBoyut, butonBoyut)
                  .onClick(this, [this] { Duraklat(); });
    for (const float x : {-9.0f, 9.0f})
        ui::image(butonGo, "Cizgi", Kehribar.withAlpha(0.95f)).at(x, 0).size(7, 30).untouchable();
}

bool PauseMenu::Dik()
{
    return screen::size().y > screen::size().x;
}

/// On an upright panel the run's build and statistics stand under the menu, which then stands
/// high, its title as far below the top edge as on a landscape panel, which is as high as the
/// HUD's canvas is laid out.
float PauseMenu::MenuYukari(Vec2 boy) const
{
    constexpr float baslikUstu = 120 + 30;
    const Ref<Canvas> hud = canvas->get<Canvas>();
    const float yatayda = (hud ? hud->referenceSize.y : boy.x) / 2 - baslikUstu;
    return boy.y > boy.x && SonsuzDuraklatOzet::Var() ? boy.y / 2 - baslikUstu - yatayda : 0;
}

void PauseMenu::PanelKur()
{
    struct Secenek {
        std::string_view yazi;
        float y;
        Color renk;
        void (PauseMenu::*islem)();
    };
    static constexpr Secenek secenekler[] = {
        {"DEVAM ET", 60, AnaButonRengi, &PauseMenu::DevamEt},
        {"AYARLAR", -20, ButonRengi, &PauseMenu::AyarlariAc},
        {"YENİDEN BAŞLA", -100, ButonRengi, &PauseMenu::YenidenBasla},
        {"ANA MENÜ", -180, ButonRengi, &PauseMenu::AnaMenuyeDon},
    };

    // Read as large as the menus, whatever the HUD under it does on a window held upright.
    panel = ui::image(canvas, "DuraklatPanel", {0, 0, 0, 0.75f}).with<MenuOlcegi>().object();
    dik = Dik();
    const float yukari = MenuYukari(panel->get<UiRect>()->size());
    ui::label(panel, "Baslik", Dil::T("DURAKLATILDI"))
        .font(hudFont, 34)
        .color(Kehribar)
        .noWrap()
        .at(0, 120 + yukari)
        .size(600, 60);
    for (const Secenek& secenek : secenekler) {
        const std::string yazi = Dil::T(secenek.yazi);
        const auto buton = ui::button(panel, "Btn_" + yazi, secenek.renk)
                               .at(0, secenek.y + yukari)
                               .size(340, 66)
                               .onClick(this, std::bind_front(secenek.islem, this));
        ui::label(buton, "Yazi", yazi).font(hudFont, 22).noWrap().stretch();
    }
    SonsuzDuraklatOzet::Ekle(panel, hudFont);
    SonsuzDuraklatOzet::IstatistikPaneli(panel, hudFont);
}
