/*
 * Leads from the player's death to a revival, a restart, the main menu or an endless run's
 * summary. Goster starts Akis, which builds the screen, fades it in, counts the offer down and
 * then asks for the ad or goes on to YenidenBaslaAdimi. The ad's callback leads to Dirilt or back
 * to YenidenBaslaAdimi. The steps share `kok`, which is empty once an ad has been asked for, and
 * `secildi`, which a tap sets and each new screen clears.
 */
#include "hud/olum_ekrani.h"

#include "campaign/story/level_intro.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/screens/sonsuz_altin_ozet.h"
#include "endless/screens/sonsuz_kosu_ozeti.h"
#include "enemies/finishers/finisher_system.h"
#include "feedback/sound/sonsuz_ses.h"
#include "hud/dokunulmazlik_gostergesi.h"
#include "hud/ekran_cikisi.h"
#include "hud/kanvas_olcegi.h"
#include "hud/ui_manager.h"
#include "online/reklam_yoneticisi.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "player/player_controller.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/kontrol_noktasi.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

namespace {

constexpr float offerSeconds = 5;
constexpr float revivedHealthShare = 0.6f;
constexpr float revivedImmunity = 2;
constexpr int deathsPerInterstitial = 3;
constexpr int mainMenuIndex = 0;

constexpr std::string_view replikler[] = {
    "ÖLDÜN. CEHENNEM BİLE SENİ GERİ İSTEMEDİ.",
    "BU KADAR HIZLI ÖLMEK İÇİN YETENEK GEREKİR. TEBRİKLER.",
    "ZAMAN MAKİNESİ SENİ BURAYA GETİRDİ. BEN SADECE İZLİYORUM.",
    "MERAK ETME, ACINI KİMSE DUYMADI. MİKROFON KAPALIYDI.",
    "BİR DAHA DENE. İSTATİSTİKLER ZATEN BOZULDU.",
    "ÖLÜM DOĞAL BİR SÜREÇ. SENDE BİRAZ FAZLA DOĞAL.",
    "SANA BİR SİLAH VERDİM. SEN ONA GÜVENDİN. İKİMİZ DE HATA YAPTIK.",
};

constexpr std::string_view endlessTips[] = {
    "SÜREKLİ HAREKET ET - DURAN HEDEF ÖLÜ HEDEFTİR",
    "ELİT AVLA - SANDIK BIRAKIR VE GÜMÜŞ VERİR",
    "SUNAKLARIN İÇİNDE DUR - KALICI STAT KAZANDIRIR",
    "KIRMIZI ELMAS AĞIR DÜŞMANDAN DÜŞER - DAHA ÇOK XP",
    "GÜMÜŞÜ BİRİKTİR - ÜST KADEMEDEKİ KASALAR DAHA İYİ EŞYA VERİR",
    "AYNI EŞYAYI TEKRAR AL - SEVİYESİ ARTAR, YENİSİNDEN GÜÇLÜDÜR",
    "ARKANDAN GELEN UYARISINA DİKKAT ET - KUŞATILMA ÖLDÜRÜR",
    "TEK EKSENE YATIRIM YAP - DAĞITILMIŞ BUILD ZAYIF KALIR",
};

constexpr std::string_view campaignTips[] = {
    "DÜŞMAN SENDELEDİĞİNDE FİNİSHER KULLAN - CAN GERİ KAZANDIRIR",
    "BOSS SAVURMA HAZIRLIĞINDA YANA KAÇ - VURUŞLAR YÖNE KİLİTLENİR",
    "AĞIR SAVURMADAN SONRA BOSS AÇIK KALIR - O AN SALDIR",
    "SÜREKLİ HAREKET ET - DURAN HEDEF ÖLÜ HEDEFTİR",
    "FİNİSHER SIRASINDA HASAR ALMAZSIN - KALABALIKTA KULLAN",
    "SİLAH ÇARKINI BASILI TUT - ZAMAN YAVAŞLAR, DOĞRU SİLAHI SEÇ",
    "PATLAYICI VARİLLERİ KALABALIĞIN ORTASINDA PATLAT",
    "MERMİN BİTTİYSE ÇARKTAN BAŞKA SİLAHA GEÇ - ŞARJÖR BEKLEME",
};

ui::Builder<Image> Panel(ui::Parent ebeveyn, Color renk)
{
    return ui::image(ebeveyn, "Panel", Sprite::white(), renk);
}

ui::Builder<Label> Yazi(ui::Parent ebeveyn, std::string_view metin, int punto, Color renk)
{
    return ui::label(ebeveyn, "Yazi", metin).font(ZivoFont::Baslik(), punto).color(renk);
}

Ref<Object> Buton(ui::Parent ebeveyn, const std::string& metin, float ankraj, Color renk,
                  std::function<void()> tiklama)
{
    const auto button = ui::button(ebeveyn, "Buton_" + metin, renk)
                            .sprite(Sprite::white())
                            .anchor(0.5f, ankraj)
                            .size(560, 96)
                            .onClick(std::move(tiklama));
    Yazi(button, metin, 32, {1, 0.92f, 0.88f}).stretch();
    return button;
}

void leaveFor(int sceneIndex)
{
    // The death's pause and the time scale are both undone before leaving, so that the next scene
    // does not start frozen.
    ZamanYonetici::Durdur(GameManager::OlumSebebi, false);
    clocks::setScale(1);
    // The load waits in the callback, which copies `sceneIndex` because it may run after this
    // function has returned.
    ReklamYoneticisi::GecisGoster("kampanya_olum", deathsPerInterstitial,
                                  [sceneIndex] { scenes::load(sceneIndex); });
}

void restartLevel()
{
    // The main menu button goes straight to leaveFor, so only a campaign restart clears
    // KontrolNoktasi.
    if (!SonsuzMod::Aktif())
        KontrolNoktasi::Temizle();
    leaveFor(scenes::currentIndex());
}

template <class Control>
void enableAll(Ref<Object> player)
{
    for (const Ref<Control>& control : player->getAll<Control>())
        control->setEnabled(true);
}

void standUp(Ref<Object> player)
{
    // A player without a HealthSystem still gets the controls back. With a `maxHealth` of 100,
    // Dirilt is given 60.
    if (const Ref<HealthSystem> health = player->get<HealthSystem>()) {
        health->Dirilt(roundToInt(float(health->maxHealth) * revivedHealthShare));
        health->UpdatePlayerUI();
        health->GeciciDokunulmazlik(revivedImmunity);
        DokunulmazlikGostergesi::Goster(health);
    }
    enableAll<PlayerController>(player);
    enableAll<MobileLookController>(player);
    enableAll<WeaponSystem>(player);
    enableAll<FinisherSystem>(player);
}

}  // namespace

void OlumEkrani::onCreate()
{
    Instance = this;
}

void OlumEkrani::Goster()
{
    // Sets the flag and tests its old value in one step, so a second call does not start another
    // Akis. Dirilt and the endless branch of YenidenBaslaAdimi clear it; the campaign's buttons
    // leave it set, as a scene load follows them.
    if (std::exchange(acik, true))
        return;
    // The game stays frozen behind the screen, so the last message would never run out and would
    // run through the title.
    if (UIManager::Instance)
        UIManager::Instance->ClearMessage();
    // Nor is a level's opening fly-through left to speak between the buttons.
    for (const Ref<LevelIntro>& intro : findAll<LevelIntro>())
        intro->Kes();
    start(Akis());
}

void OlumEkrani::EkraniKur()
{
    kok = ui::overlay("OlumEkraniKok", 4000, {1920, 1080}, 1).touchable().with<KanvasOlcegi>();
    perde = Panel(kok, {0.28f, 0.01f, 0.01f, 0}).stretch();
    baslik = Yazi(kok, Dil::T("ÖLDÜN"), 96, {0.85f, 0.1f, 0.08f})
                 .anchors({0, 0.8f}, {1, 0.8f})
                 .size(0, 130)
                 .shadow({4, -4});
    // Both lists must keep the same length, now 8. Arrays of different sizes would turn into
    // pointers in this conditional, and `tips` would lose the count that the pick needs.
    const auto& tips = SonsuzMod::Aktif() ? endlessTips : campaignTips;
    Yazi(kok, Dil::T(rng().pick(tips)), 26, {1, 0.78f, 0.35f})
        .anchors({0.08f, 0.485f}, {0.92f, 0.485f})
        .size(0, 60)
        .lineSpacing(1.25f)
        .shadow({2, -2});
    replik = Yazi(kok, Dil::T(rng().pick(replikler)), 30, {0.8f, 0.72f, 0.66f})
                 .anchors({0.1f, 0.63f}, {0.9f, 0.63f})
                 .size(0, 84)
                 .lineSpacing(1.25f);
    TeklifKur();
}

void OlumEkrani::TeklifKur()
{
    teklif = ui::node(kok, "Teklif").anchor(0.5f, 0.245f).size(700, 140);
    const Ref<Image> panel = Panel(teklif, {0.1f, 0.06f, 0.05f, 0.92f}).stretch();
    const auto caption = Yazi(teklif, Dil::T("REKLAM İZLE - AYAĞA KALK"), 30, {1, 0.8f, 0.3f})
                             .span({0.03f, 0.42f}, {0.97f, 1})
                             .noWrap()
                             .bestFit(18);
    sayac = Yazi(teklif, "", 22, {0.7f, 0.65f, 0.6f}).span({0, 0}, {1, 0.42f});
    cubuk = Panel(teklif, {1, 0.55f, 0.12f, 0.9f})
                .filled(1)
                .anchors(ui::bottomLeft, ui::bottomRight)
                .at(0, 3)
                .size(0, 6);

    // Clears the tap of an earlier screen. After a failed ad the screen is built again, and a tap
    // left set would end the new countdown at once and ask for another ad.
    secildi = false;
    if (TeklifVar())
        ui::edit(teklif).onClick(this, [this] { secildi = true; }).set(&Control::target, panel);
    else
        caption.text(Dil::T("DİRİLME HAKKI KULLANILDI")).color({0.5f, 0.45f, 0.45f});
}

Sequence OlumEkrani::Akis()
{
    EkraniKur();
    // At a `t` of 0.5 the veil's alpha is 0.39 and the title stands 30 units below its place. A
    // tap during this tween already counts, as the offer takes touches from the start.
    co_await realTween(0.5f, [&](float t) {
        perde->color.a = 0.78f * t;
        baslik->rect()->anchoredPosition.y = lerp(-60, 0, t);
        baslik->color.a = replik->color.a = t;
    });
    // With the revival spent there is no countdown, and `secildi` stays false, so the flow goes
    // straight on to YenidenBaslaAdimi.
    if (TeklifVar())
        co_await GeriSay();

    if (secildi) {
        ReklamIste();
    } else {
        // The offer goes first because the buttons take its place: centred at 0.245 of the height
        // and 140 units high, it would overlap both on a canvas of 1080.
        destroy(teklif);
        YenidenBaslaAdimi();
    }
}

std::string OlumEkrani::SayacYazisi(int saniye)
{
    // Turkish keeps the one form after a number; English and Spanish say "1 SECOND".
    const std::string unit =
        saniye == 1 ? Dil::M(" SANİYE", " SECOND", " SEGUNDO") : Dil::T(" SANİYE");
    return std::to_string(saniye) + unit;
}

Sequence OlumEkrani::GeriSay()
{
    // Ends on a tap as well as at zero, and counts real time because the game is frozen. With 3.2
    // seconds left the bar stands at 0.64 and the text says 4, as the number is rounded up.
    for (float left = offerSeconds; left > 0 && !secildi;) {
        left -= clocks::realDelta();
        cubuk->fillAmount = clamp01(left / offerSeconds);
        sayac->text = SayacYazisi(ceilToInt(left));
        co_await nextFrame();
    }
}

void OlumEkrani::ReklamIste()
{
    // Forgotten at once: the result may arrive before the frame ends.
    destroy(std::exchange(kok, {}));
    // `self` is tested because the component may be gone when the ad answers. A reward revives
    // whether or not the component is running; a failure goes on only while isRunning() holds.
    ReklamYoneticisi::Oynat("dirilme", [self = Ref(this)](bool rewarded) {
        if (self && rewarded)
            self->Dirilt();
        else if (self && self->isRunning())
            self->YenidenBaslaAdimi();
    });
}

void OlumEkrani::YenidenBaslaAdimi()
{
    if (SonsuzMod::Aktif()) {
        SonsuzAltinOzet::BayrakSifirla();
        acik = false;
        destroy(kok);
        SonsuzKosuOzeti::Goster();
        return;
    }
    SonsuzAltinOzet::GosterErtelenmis();
    // With no screen left, an ad has failed: the offer is made again.
    start(kok ? ButonlariGoster() : Akis());
}

Sequence OlumEkrani::ButonlariGoster()
{
    // Both buttons hold the same root and ask EkranCikisi::Sec with it before they leave. `leave`
    // is a plain function pointer, so a lambda passed for it may capture nothing.
    const auto onlyOnce = [screen = kok](void (*leave)()) {
        return [screen, leave] {
            if (EkranCikisi::Sec(screen))
                leave();
        };
    };
    const Ref<Object> restart = Buton(kok, Dil::T("YENİDEN BAŞLA"), 0.3f,
                                      {0.55f, 0.1f, 0.06f, 0.95f}, onlyOnce(restartLevel));
    const Ref<Object> menu = Buton(kok, Dil::T("ANA MENÜ"), 0.2f, {0.14f, 0.14f, 0.17f, 0.95f},
                                   onlyOnce([] { leaveFor(mainMenuIndex); }));
    co_await realTween(0.35f, [&](float t) {
        restart->setLocalScale(lerp(0.85f, 1, t));
        menu->setLocalScale(lerp(0.85f, 1, t));
    });
}

void OlumEkrani::Dirilt()
{
    // Uses up the revival: from now on TeklifVar() is false while `bolumBasinaTekDirilme` is set,
    // as nothing in this class sets the flag back.
    dirildi = true;
    SonsuzSes::Dirilis();
    acik = false;
    stopAllSequences();
    destroy(kok);

    if (const Ref<Object> player = findByTag("Player"))
        standUp(player);
    if (SonsuzMod::Instance)
        SonsuzMod::Instance->Dirildi();
    if (GameManager::Instance)
        GameManager::Instance->OlumSonrasiDevam();
    // The death's pause is lifted only after the player stands and both managers have been told.
    ZamanYonetici::Durdur(GameManager::OlumSebebi, false);
    UIManager::Announce("BİR ŞANS DAHA. HARCAMA.");
}
