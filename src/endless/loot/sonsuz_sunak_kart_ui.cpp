/*
 * Freezes the run behind a row of cards, runs the action of the pressed one, and lets the run go
 * on after the last pick. One shared instance holds the options left, and `Kur` builds the whole
 * screen anew from them at the start, after a rewarded ad and between two picks. The screen counts
 * as open while `ekran` is set, which both a new offer and a late ad result check.
 */
#include "endless/loot/sonsuz_sunak_kart_ui.h"

#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/loot/loot_kit.h"
#include "feedback/sound/sonsuz_ses.h"
#include "hud/kanvas_olcegi.h"
#include "hud/ui_manager.h"
#include "online/reklam_yoneticisi.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"

namespace {

constexpr std::string_view pauseReason = "sunak";

/// Where the cards stand across the screen.
std::vector<float> cardPlaces(int options)
{
    if (options == 1)
        return {0.5f};
    if (options == 2)
        return {0.35f, 0.65f};
    return {0.24f, 0.5f, 0.76f};
}

ui::Builder<Label> Yazi(ui::Parent parent, std::string_view text, int size, float y, Vec2 box)
{
    return loot::text(parent, text, size).anchor(0.5f, y).size(box).bestFit(size / 2);
}

}  // namespace

void SonsuzSunakKartUI::Goster(std::vector<Secenek> secenekler)
{
    if (secenekler.empty() || AcikMi())
        return;
    // Closing destroys the screen but not this component, so later altars use it again.
    if (!ornek)
        ornek = Object::create("SonsuzSunakKartUI")->add<SonsuzSunakKartUI>();
    ornek->secenekler = std::move(secenekler);
    ornek->Kur();
}

void SonsuzSunakKartUI::Kur()
{
    EkraniKaldir();
    ZamanYonetici::Durdur(pauseReason, true);
    ekran = ui::overlay("SunakKartEkrani", 3100, {1920, 1080}, 1).touchable().with<KanvasOlcegi>();
    ekran->get<KanvasOlcegi>()->EnDarKoy(KanvasOlcegi::enDarKartSirasi);
    const Ref<Object> panel =
        ui::image(ekran, "SunakKartPanel", {0.02f, 0.05f, 0.03f, 0.88f}).stretch();
    Yazi(panel, Dil::T("SUNAK UYANDI - BİR ARMAĞAN SEÇ"), 34, 0.82f, {900, 50})
        .color({0.42f, 0.95f, 0.52f})
        .bold();
    // The loop runs over places, not options, so the list must not be empty here: `Goster` turns
    // an empty one away, and the ad is offered only with two cards or more.
    const std::vector<float> places = cardPlaces(countOf(secenekler));
    for (int i = 0; i < countOf(places); ++i)
        Kart(panel, i, places[i]);
    if (!ReklamKullanildi && secenekler.size() > 1)
        ReklamButonuEkle(panel);
}

void SonsuzSunakKartUI::Kart(Ref<Object> panel, int sira, float x)
{
    const Secenek& option = secenekler[sira];
    const KanvasOlcegi::Yatay place = KanvasOlcegi::Yatayda(x, {1920, 1080});
    // The card grows upward from its bottom edge: at a height of 1080 it spans about 302 to 682,
    // between the ad button and the title.
    const auto card = ui::button(panel, "SunakKart", option.renk.scaledRgb(0.3f).withAlpha(0.96f))
                          .anchor(place.anchor, 0.28f)
                          .at(place.offset, 0)
                          .pivot(ui::bottom)
                          .size(300, 380)
                          .onClick(this, [this, sira] { Sec(sira); });
    ui::image(card, "Serit", option.renk)
        .anchors(ui::topLeft, ui::topRight)
        .pivot(ui::top)
        .size(0, 6);
    if (const Shared<Sprite> icon = SonsuzOtoIkon::Al(option.ikonId))
        ui::image(card, "Ikon", icon).anchor(0.5f, 0.6f).size(96, 96).keepAspect().untouchable();
    Yazi(card, option.baslik, 26, 0.4f, {280, 60}).bold();
    Yazi(card, option.aciklama, 20, 0.24f, {260, 60}).color({0.78f, 0.8f, 0.76f});
    Yazi(card, Dil::T("SEÇMEK İÇİN DOKUN"), 17, 0.08f, {260, 30}).color({0.55f, 0.58f, 0.54f});
}

void SonsuzSunakKartUI::ReklamButonuEkle(Ref<Object> panel)
{
    const auto button = ui::button(panel, "SunakReklamBtn", {0.55f, 0.38f, 0.06f, 0.97f})
                            .anchor(0.5f, 0.13f)
                            .size(560, 78);
    button.onClick(this, [this, object = button.object()] { ReklamIzle(object); });
    // A button's offer reads as one line, made smaller where it is long.
    Yazi(button, Dil::T("REKLAM İZLE - 2 ARMAĞAN SEÇ"), 24, 0.5f, {540, 78}).bold().noWrap();
}

void SonsuzSunakKartUI::ReklamIzle(Ref<Object> buton)
{
    // Hidden before the ad starts, so that a second press cannot ask for another; it returns if no
    // reward comes.
    buton->setActive(false);
    ReklamYoneticisi::Oynat("sunak", [buton](bool rewarded) {
        // A card taken while the ad was on its way has closed the offer for good.
        if (!buton || !AcikMi())
            return;
        if (!rewarded) {
            buton->setActive(true);
            return;
        }
        // Set before the rebuild, or `Kur` would offer the ad again.
        ReklamKullanildi = true;
        ornek->ekSecim = 1;
        ornek->Kur();
    });
}

void SonsuzSunakKartUI::Sec(int sira)
{
    // Taken out of the list before it is applied, so a second pick cannot offer it again. The
    // later cards' indexes shift, which is why the screen must then be rebuilt or closed.
    const Secenek option = std::move(secenekler[sira]);
    secenekler.erase(secenekler.begin() + sira);
    if (option.uygula)
        option.uygula();
    UIManager::Announce(Dil::T("SUNAK: ") + option.baslik);
    SonsuzSes::SunakTamam();
    // After an ad `ekSecim` is 1: the first pick brings it to 0 and shows the cards left, and the
    // second closes the screen.
    if (ekSecim > 0) {
        --ekSecim;
        Kur();
    } else {
        Kapat();
    }
}

void SonsuzSunakKartUI::EkraniKaldir()
{
    if (const Ref<Object> old = std::exchange(ekran, nullptr)) {
        // Until the frame ends, a second finger could still press one of its cards.
        old->name += "_ESKI";
        old->setActive(false);
        destroy(old);
    }
}

// Also runs when the component is destroyed, so that its pause does not outlast it.
void SonsuzSunakKartUI::Kapat()
{
    EkraniKaldir();
    ZamanYonetici::Durdur(pauseReason, false);
}
