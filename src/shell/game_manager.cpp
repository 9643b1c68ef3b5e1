#include "shell/game_manager.h"

#include "campaign/story/bolum_cikis_karti.h"
#include "campaign/story/oyun_finali.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_mod.h"
#include "hud/olum_ekrani.h"
#include "hud/ui_manager.h"
#include "online/analitik.h"
#include "online/reklam_yoneticisi.h"
#include "platform/host/device.h"
#include "platform/scene/scenes.h"
#include "shell/altin.h"
#include "shell/goruntu_ayarlari.h"
#include "shell/kontrol_noktasi.h"
#include "shell/pause_menu.h"
#include "shell/progress_manager.h"
#include "shell/zaman_yonetici.h"

namespace {

constexpr std::string_view BolumSonuSebebi = "bolumsonu";

constexpr int BolumAltini = 55;
constexpr int KillAltini = 4;
/// The ending follows this level; the one after it is an epilogue.
constexpr int FinalLeveli = 5;
/// No effect slows time for longer than this, so a slow motion that lasts is stuck.
constexpr float EnUzunYavaslama = 4;

int SahneLeveli()
{
    return ProgressManager::SahnedenLevel(scenes::currentName());
}

bool AgirCekim(float olcek)
{
    return olcek > 0.001f && olcek < 0.9f;
}

template <class Ekran>
Ref<Ekran> BulVeyaKur(std::string ad)
{
    return Ekran::Instance ? Ekran::Instance : Object::create(std::move(ad))->add<Ekran>();
}

}  // namespace

void GameManager::onCreate()
{
    Instance = this;
    baslangicAltini = Altin::Miktar();
    ProgressManager::SahneyeGoreSenkronla(scenes::currentName());
    GoruntuAyarlari::KareSiniriniUygula();
    device::wishes().keepAwake = true;
}

void GameManager::onUpdate()
{
    // The time bend of an endless run slows time for longer on purpose, and ends it itself.
    const bool yavas = AgirCekim(clocks::scale()) && !SonsuzEnvanter::ZamanBukuluyor();
    _yavasSure = yavas ? _yavasSure + clocks::realDelta() : 0;
    if (_yavasSure <= EnUzunYavaslama)
        return;
    logWarning("ZIVO/Bekci: timeScale {:.2f} degerinde takildi, 1'e alindi.", clocks::scale());
    clocks::setScale(1);
    _yavasSure = 0;
}

void GameManager::onApplicationPause(bool paused)
{
    if (paused)
        ArkaPlanaGecti();
}

void GameManager::onApplicationFocus(bool focused)
{
    if (!focused)
        ArkaPlanaGecti();
}

void GameManager::ArkaPlanaGecti() const
{
    if (levelEnded)
        return;
    if (const Ref<PauseMenu> menu = findFirst<PauseMenu>())
        menu->Duraklat();
}

void GameManager::OnLevelComplete()
{
    // Asked for while the player lies dead, behind the death screen, the completion waits for his
    // revival: it is never lost, whoever asks for it.
    if (oyuncuOlu) {
        zaferBekliyor = true;
        return;
    }
    if (std::exchange(levelEnded, true))
        return;
    const int level = SahneLeveli() > 0 ? SahneLeveli() : ProgressManager::LastPlayedLevel();
    ProgressManager::CompleteLevel(level, enemiesKilled * KillAltini + BolumAltini);
    Analitik::Olay("kampanya_bolum_bitti", "bolum", level, "kill", enemiesKilled);
    ZamanYonetici::Durdur(BolumSonuSebebi, true);
    sonBolumBitti = level == FinalLeveli;
    // A boss's victory falls due in real time, so the player may have paused meanwhile: the card
    // and the summary are then the only screens, and the time stays stopped by the level's end.
    if (const Ref<PauseMenu> menu = findFirst<PauseMenu>(); menu && PauseMenu::Acik())
        menu->DevamEt();

    if (const Ref<BolumCikisKarti> kart = BolumCikisKarti::Instance; kart && kart->isRunning())
        start(kart->Goster(level, [this] { OzetiGoster(); }));
    else
        OzetiGoster();
}

int GameManager::KazanilanAltin() const
{
    return std::max(Altin::Miktar() - baslangicAltini, 0);
}

void GameManager::OzetiGoster() const
{
    if (UIManager::Instance)
        UIManager::Instance->ShowLevelComplete(enemiesKilled, secretsFound, totalSecrets);
}

void GameManager::BossZaferi(float gecikme)
{
    start(ZaferiBekle(gecikme));
}

Sequence GameManager::ZaferiBekle(float gecikme)
{
    co_await realSeconds(gecikme);
    OnLevelComplete();
}

void GameManager::OnPlayerDied()
{
    if (const int level = SahneLeveli(); level > 0)
        Analitik::Olay("kampanya_olum", "bolum", level);
    if (std::exchange(levelEnded, true))
        return;
    oyuncuOlu = true;
    ZamanYonetici::Durdur(OlumSebebi, true);
    BulVeyaKur<OlumEkrani>("OlumEkrani")->Goster();
}

void GameManager::OlumSonrasiDevam()
{
    levelEnded = oyuncuOlu = false;
    ZamanYonetici::Durdur(OlumSebebi, false);
    if (std::exchange(zaferBekliyor, false))
        OnLevelComplete();
}

void GameManager::RestartLevel()
{
    if (!SonsuzMod::Aktif())
        KontrolNoktasi::Temizle();
    ZamanYonetici::Durdur(OlumSebebi, false);
    ZamanYonetici::Durdur(BolumSonuSebebi, false);
    clocks::setScale(1);
    scenes::load(scenes::currentIndex());
}

void GameManager::NextLevel()
{
    if (std::exchange(sonBolumBitti, false)) {
        BulVeyaKur<OyunFinali>("OyunFinali")->Baslat();
        return;
    }
    ReklamYoneticisi::GecisGoster("bolum_sonu", 1, [yonetici = Ref(this)] {
        if (yonetici)
            yonetici->SonrakiYukle();
    });
}

void GameManager::SonrakiYukle()
{
    ZamanYonetici::Durdur(BolumSonuSebebi, false);
    clocks::setScale(1);
    if (SahneLeveli() > FinalLeveli)
        scenes::load("MainMenu");
    else if (const int next = scenes::currentIndex() + 1; next < scenes::count())
        scenes::load(next);
    else
        scenes::load(0);
}
