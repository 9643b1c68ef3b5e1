/*
 * Sets up the menu on start, then answers its buttons and sliders. Opening the level list rebuilds
 * its rows from the campaign's progress. Playable rows, continuing and a new game without the
 * prologue all lead to `LevelYukle`, which checks that the scene exists before it records the
 * level and loads it. Slider values are read from the preferences on start and written back on
 * each change. The back key is left to the picture settings or the HUD editor while either claims
 * it.
 */
#include "shell/main_menu_controller.h"

#include "campaign/story/tutorial_yonetici.h"
#include "feedback/sound/audio_manager.h"
#include "hud/ayar_ui.h"
#include "hud/goruntu_ayar_paneli.h"
#include "hud/hud_yerlesim_editor.h"
#include "hud/mod_secim_ui.h"
#include "platform/host/device.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "player/mobile_look_controller.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "shell/kayit_uyarisi.h"
#include "shell/progress_manager.h"
#include "shell/zivo_font.h"

namespace {

constexpr std::string_view MasterAnahtari = "masterVolume";
constexpr std::string_view SfxAnahtari = "sfxVolume";
constexpr std::string_view MenuMuzikAnahtari = "ZIVO_MenuMuzikVol";
constexpr std::string_view OyunMuzikAnahtari = "ZIVO_MuzikVol";
constexpr std::string_view PrologAnahtari = "ZIVO_PrologIzlendi";
constexpr std::string_view IsinmaSahnesi = "Tutorial";

constexpr Color BittiRengi{0.55f, 1, 0.45f};
constexpr Color IsinmaRengi{1, 0.85f, 0.35f};

void Kaydet(std::string_view anahtar, float deger)
{
    prefs::setFloat(anahtar, deger);
    prefs::save();
}

// Appends to the text, so the caller must have set it afresh, or the marks pile up.
void BittiIsaretle(Label& yazi)
{
    yazi.text += "  ✓";
    yazi.color = BittiRengi;
}

struct ListeSatiri {
    Ref<Button> buton;
    Ref<Label> yazi;
};

ListeSatiri SatirEkle(Ref<Object> sablon, Ref<Object> liste, std::string metin)
{
    // The copy is switched on by itself, so the template can stay hidden in the scene.
    const Ref<Object> kopya = clone(sablon, liste);
    kopya->setActive(true);
    const ListeSatiri satir{kopya->get<Button>(), kopya->getInChildren<Label>()};
    satir.yazi->text = std::move(metin);
    return satir;
}

std::string LevelYazisi(int level, bool sahnesiVar, bool acik)
{
    // A missing scene outweighs the lock: an unlocked level without one still reads as coming
    // soon, not by its number.
    if (!sahnesiVar)
        return Dil::T("YAKINDA");
    return acik ? Dil::T("BÖLÜM ") + std::to_string(level) : Dil::T("KİLİTLİ");
}

}  // namespace

void MainMenuController::onStart()
{
    // The time scale outlives a scene change, so a game left while frozen or slowed would
    // otherwise carry its speed into the menu.
    clocks::setScale(1);
    GoAna();
    if (devamButton)
        devamButton->interactable = ProgressManager::HasSaveData();
    SliderlariBagla();
    AyarGirisleriniKur();
    AltinYaz(ProgressManager::Gold());
    // The label was filled once just above; from here on it follows each change of the gold.
    Altin::Degisti.subscribe(this, &MainMenuController::AltinYaz);
    // Beside the gold, which is what a player first sees gone when the stored data was reset.
    if (const Ref<Object> ana = goldText ? goldText->object()->parent() : nullptr;
        ana && !ana->get<KayitUyarisi>())
        ana->add<KayitUyarisi>();
}

void MainMenuController::onUpdate()
{
    if (!input::backPressed() || GoruntuAyarPaneli::GeriTusunuYonetiyor() ||
        HudYerlesimEditor::GeriTusunuYonetiyor())
        return;
    const auto shown = [](const Ref<Object>& panel) { return panel && panel->isActive(); };
    if (shown(levelSecPanel) || shown(ayarlarPanel))
        GoAna();
}

void MainMenuController::SliderlariBagla()
{
    const auto bagla = [this](Ref<Slider> slider, float deger,
                              void (MainMenuController::*ayarla)(float)) {
        if (!slider)
            return;
        // Set silently and before subscribing, so that showing the stored value does not count as
        // a change and write it back.
        slider->setValueSilently(deger);
        slider->changed.subscribe(this, ayarla);
    };
    using Menu = MainMenuController;
    bagla(masterSlider, prefs::getFloat(MasterAnahtari, 1), &Menu::SetMaster);
    bagla(sfxSlider, prefs::getFloat(SfxAnahtari, 0.8f), &Menu::SetSfx);
    bagla(menuMuzikSlider, prefs::getFloat(MenuMuzikAnahtari, 1), &Menu::SetMenuMuzik);
    bagla(oyunMuzikSlider, prefs::getFloat(OyunMuzikAnahtari, 1), &Menu::SetOyunMuzik);
    bagla(hassasiyetSlider, MobileLookController::SensCarpani(), &Menu::SetSens);
}

void MainMenuController::AyarGirisleriniKur()
{
    // The scene's own button is styled even when there is no settings panel; the rows below need
    // the panel.
    if (uiYerlesimButonu) {
        ui::edit(uiYerlesimButonu).color({0.18f, 0.27f, 0.35f});
        if (const Ref<Label> yazi = uiYerlesimButonu->getInChildren<Label>())
            ui::edit(yazi)
                .font(AyarUI::Font())
                .bold()
                .text(AyarUI::T("KONTROL YERLEŞİMİ", "CUSTOMIZE HUD"));
    }
    if (!ayarlarPanel)
        return;
    if (!uiYerlesimButonu)
        HudYerlesimEditor::GirisEkle(ayarlarPanel, 0, -255, 560, 62);
    AyarUI::FontUygula(ayarlarPanel);
    if (const Ref<Object> geri = ayarlarPanel->findChild("Geri"))
        ui::edit(geri).at(0, -420);
    GoruntuAyarPaneli::GirisEkle(ayarlarPanel, 0, -335, 560, 62);
}

void MainMenuController::AltinYaz(int miktar)
{
    if (goldText)
        goldText->text = Dil::T("ALTIN: ") + std::to_string(miktar);
}

void MainMenuController::PanelGoster(Ref<Object> panel)
{
    // Empty references are skipped. If `panel` itself is empty it matches none of those present,
    // and they are all hidden.
    for (const Ref<Object>& aday : {anaPanel, levelSecPanel, ayarlarPanel}) {
        if (aday)
            aday->setActive(aday == panel);
    }
}

void MainMenuController::GoAna()
{
    PanelGoster(anaPanel);
}

void MainMenuController::GoAyarlar()
{
    PanelGoster(ayarlarPanel);
}

void MainMenuController::GoModSec()
{
    if (const Ref<ModSecimUI> secim = findFirst<ModSecimUI>())
        secim->Goster();
    else
        YeniOyun();
}

void MainMenuController::GoLevelSec()
{
    PanelGoster(levelSecPanel);
    if (!levelButonKapsayici || !levelButonTemplate)
        return;
    RozetiGuncelle();
    // The old rows go at once, before new ones are added, so opening the list again does not
    // double it and shows progress made since.
    for (const Ref<Object>& eski : levelButonKapsayici->children())
        destroyNow(eski);
    if (scenes::exists(IsinmaSahnesi))
        IsinmaButonuEkle();
    for (int level = 1; level <= ProgressManager::SonLevel; ++level)
        LevelButonuEkle(level);
}

void MainMenuController::RozetiGuncelle()
{
    const bool bitti = ProgressManager::KampanyaBitti();
    if (bitti && !kampanyaRozeti) {
        // Without a level panel, the badge goes beside the rows' container, under the same parent.
        const Ref<Object> yer = levelSecPanel ? levelSecPanel : levelButonKapsayici->parent();
        kampanyaRozeti = ui::label(yer, "KampanyaRozeti")
                             .font(ZivoFont::Baslik(), 28)
                             .noWrap()
                             .shadow({2, -2})
                             .pin(ui::top)
                             .at(0, -18)
                             .size(720, 46);
    }
    if (!kampanyaRozeti)
        return;
    kampanyaRozeti->object()->setActive(bitti);
    // The badge is kept between visits, so its text is written anew before the mark is appended.
    kampanyaRozeti->text = Dil::T("KAMPANYA TAMAMLANDI");
    BittiIsaretle(*kampanyaRozeti);
}

void MainMenuController::IsinmaButonuEkle()
{
    const auto [buton, yazi] = SatirEkle(levelButonTemplate, levelButonKapsayici,
                                         Dil::M("ISINMA TURU", "WARM-UP", "CALENTAMIENTO"));
    buton->object()->name = "IsinmaTuruButonu";
    yazi->color = IsinmaRengi;
    if (prefs::getInt("ZIVO_TutorialBitti") == 1)
        BittiIsaretle(*yazi);
    buton->interactable = true;
    buton->clicked.subscribe(this, &MainMenuController::IsinmaTuruAc);
}

void MainMenuController::LevelButonuEkle(int level)
{
    const bool sahnesiVar = SahneVar(level);
    const bool acik = ProgressManager::IsLevelUnlocked(level);
    const auto [buton, yazi] =
        SatirEkle(levelButonTemplate, levelButonKapsayici, LevelYazisi(level, sahnesiVar, acik));
    buton->interactable = sahnesiVar && acik;
    if (ProgressManager::LevelBitirildi(level)) {
        // The mark goes with a playable level's number; a finished level is green in any case.
        if (buton->interactable)
            yazi->text += "  ✓";
        yazi->color = BittiRengi;
    }
    // The level is captured by value, so each row keeps its own number. Locked rows and those
    // without a scene get no handler at all.
    if (buton->interactable)
        buton->clicked.subscribe(this, [this, level] { LevelYukle(level); });
}

void MainMenuController::YeniOyun()
{
    // Recorded here because the prologue branch does not pass through `LevelYukle`, which would
    // otherwise do it.
    ProgressManager::SetLastPlayedLevel(1);
    if (prologAktif && !prefs::getBool(PrologAnahtari))
        scenes::load("Prolog");
    else
        LevelYukle(1);
}

void MainMenuController::DevamEt()
{
    // Past the last chapter that this build holds, continue replays that one rather than doing
    // nothing at all.
    int level = ProgressManager::DevamLeveli();
    // With scenes for levels 1 to 3 and 5 due next, this steps 5, 4, 3 and loads 3. It stops at 1
    // without checking it; `LevelYukle` does that.
    while (level > 1 && !SahneVar(level))
        --level;
    LevelYukle(level);
}

void MainMenuController::LevelYukle(int level)
{
    // Checked before anything is stored, so a level that cannot load does not become the last one
    // played.
    if (!SahneVar(level)) {
        logError("ZIVO: Level {} icin sahne yok. MainMenuController.levelSahneleri listesini veya "
                 "Build Settings'i kontrol et.",
                 level);
        return;
    }
    ProgressManager::SetLastPlayedLevel(level);
    scenes::load(LevelSahnesi(level));
}

std::string_view MainMenuController::LevelSahnesi(int level) const
{
    // Levels count from 1 and the list from 0: level 2 reads entry 1, "Level2". With the three
    // default names, level 4 falls through to `ProgressManager`, as does an empty entry. The view
    // returned may point into the list, so it must not outlive a change to it.
    if (level >= 1 && level <= countOf(levelSahneleri) && !levelSahneleri[level - 1].empty())
        return levelSahneleri[level - 1];
    return ProgressManager::LevelSahneAdi(level);
}

bool MainMenuController::SahneVar(int level) const
{
    return scenes::exists(LevelSahnesi(level));
}

void MainMenuController::IsinmaTuruAc()
{
    clocks::setScale(1);
    // Takes the result of the load, so the flag is not left set when the tutorial fails to open.
    TutorialYonetici::MenudenAcildi = scenes::load(IsinmaSahnesi);
}

void MainMenuController::ProloguSifirla()
{
    prefs::remove(PrologAnahtari);
    prefs::save();
}

void MainMenuController::SetMaster(float v)
{
    // Stored first, so the choice is kept even when no audio manager exists to apply it.
    Kaydet(MasterAnahtari, v);
    if (const Ref<AudioManager> ses = AudioManager::Instance())
        ses->SetMasterVolume(v);
}

void MainMenuController::SetSfx(float v)
{
    Kaydet(SfxAnahtari, v);
    if (const Ref<AudioManager> ses = AudioManager::Instance())
        ses->SetSfxVolume(v);
}

void MainMenuController::SetMenuMuzik(float v)
{
    // Only the stored value changes here; the audio manager is not called.
    Kaydet(MenuMuzikAnahtari, v);
}

void MainMenuController::SetOyunMuzik(float v)
{
    Kaydet(OyunMuzikAnahtari, v);
}

void MainMenuController::SetSens(float v)
{
    MobileLookController::SetSensCarpani(v);
    prefs::save();
}

void MainMenuController::KontrolYerlesiminiAc()
{
    if (ayarlarPanel)
        ayarlarPanel->setActive(false);
    // The callback holds its own reference to the panel and tests it, since the panel may be gone
    // by the time the editor closes.
    HudYerlesimEditor::Ac([panel = ayarlarPanel] {
        if (panel)
            panel->setActive(true);
    });
}

void MainMenuController::CikisButonu()
{
    device::quit();
}
