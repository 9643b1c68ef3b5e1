/*
 * Offers gold for watching an ad through a single menu button, whose label shows the offer, the
 * cooldown or a short message. A click goes through Tikla to the ad, and its outcome through Sonuc
 * to Mesaj. `mesajBitis` keeps the regular repainting off the label while a message stands.
 */
#include "hud/menu_reklam_butonu.h"

#include "hud/reklam_damgasi.h"
#include "online/reklam_yoneticisi.h"
#include "platform/scene/scenes.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

/// Counted from the scene's load.
constexpr int framesPerRefresh = 30;
constexpr float messageSeconds = 2;

}  // namespace

void MenuReklamButonu::onStart()
{
    Kur();
    Tazele();
}

void MenuReklamButonu::onUpdate()
{
    if (scenes::frame() % framesPerRefresh == 0)
        Tazele();
}

void MenuReklamButonu::Kur()
{
    const Ref<Canvas> canvas = findFirst<Canvas>();
    if (!canvas)
        return;
    btn = ui::button(canvas, "ReklamButonu")
              .pin(ui::topRight)
              .at(-26, -26)
              .size(330, 84)
              .onClick(this, [this] { Tikla(); });
    ui::image(btn, "Cerceve", {1, 0.72f, 0.2f, 0.55f}).stretch(-2);
    yaziAlan = ui::label(btn, "Yazi").font(ZivoFont::Baslik(), 19).bestFit(12).stretch(6, 0);
}

void MenuReklamButonu::Goster(bool acik)
{
    // Without a canvas no button was built, and there is nothing to switch.
    if (btn)
        btn->object()->setActive(acik);
}

void MenuReklamButonu::Tazele()
{
    if (!btn || clocks::realNow() < mesajBitis)
        return;
    ReklamDamgasi::ButonuBoya(btn, yaziAlan, sogumaSuresi, Dil::T("REKLAM HAZIR DEĞİL") + "\n",
                              Dil::T("REKLAM İZLE") + "\n" + OdulMetni());
}

void MenuReklamButonu::Tikla()
{
    if (ReklamDamgasi::KalanSoguma(sogumaSuresi) > 0)
        return;
    // The reward is copied at the click, so that it can be paid even if this component is gone
    // when the ad ends.
    ReklamYoneticisi::Oynat("menu_altin", [self = Ref(this), gold = odul](bool earned) {
        if (earned)
            ReklamDamgasi::OdulVer(gold);
        if (self)
            self->Sonuc(earned);
    });
}

void MenuReklamButonu::Sonuc(bool kazandi)
{
    // A component that is not running starts no message and only repaints.
    if (!isRunning())
        Tazele();
    else if (kazandi)
        start(Mesaj(OdulMetni(), {0.55f, 1, 0.55f}));
    else
        start(Mesaj(Dil::T("REKLAM ŞU AN YÜKLENEMEDİ"), {0.85f, 0.55f, 0.4f}));
}

// Takes the text by value, since a sequence may outlive the temporary that its caller passes.
Sequence MenuReklamButonu::Mesaj(std::string metin, Color renk)
{
    mesajBitis = clocks::realNow() + messageSeconds;
    ui::edit(yaziAlan).text(metin).color(renk);
    co_await realSeconds(messageSeconds);
    Tazele();
}

std::string MenuReklamButonu::OdulMetni() const
{
    return fmt::format("+{}{}", odul, Dil::T(" ALTIN"));
}
