/*
 * Keeps a single overlay button in step with the nearest chest that has asked for it. Chests push
 * themselves in and out through the two static calls. Each frame the button then compares the
 * current offer with the one it last drew. A tap goes straight to the chest, which does the
 * opening.
 */
#include "endless/loot/sonsuz_kasa_tus.h"

#include "endless/loot/loot_kit.h"
#include "endless/loot/sonsuz_kasa.h"
#include "endless/loot/sonsuz_kasa_rulet.h"
#include "endless/loot/sonsuz_kese.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"

void SonsuzKasaTus::Bildir(Ref<SonsuzKasa> kasa, float mesafe)
{
    if (!ornek)
        ornek = ui::overlay("SonsuzKasaTus", 700).touchable().object()->add<SonsuzKasaTus>();
    const Ref<SonsuzKasa> rival = ornek->hedef;
    const Ref<Object> player = loot::player();
    // The rival's distance is measured afresh, so the player's movement since its last call
    // counts. On a tie the present holder stays, which keeps the button from flickering between
    // two chests.
    if (!rival || !player || mesafe < distance(rival->position(), player->position()))
        ornek->hedef = kasa;
}

void SonsuzKasaTus::Birak(Ref<SonsuzKasa> kasa)
{
    // Only the holder may clear the target; a farther chest that lets go must not take the button
    // from a nearer one.
    if (ornek && ornek->hedef == kasa)
        ornek->hedef = nullptr;
}

void SonsuzKasaTus::onCreate()
{
    const auto button = ui::button(this, "Buton", {0.1f, 0.09f, 0.08f, 0.93f})
                            .anchor(0.5f, 0.34f)
                            .size(420, 116)
                            .onClick([this] { Tiklandi(); })
                            .hidden();
    buton = button;
    arka = button;
    yazi = loot::text(button, "", 40).bold().span({0.03f, 0.42f}, {0.97f, 0.98f}).bestFit(16);
    altYazi = loot::text(button, "", 26).span({0.03f, 0.04f}, {0.97f, 0.44f}).bestFit(12);
}

void SonsuzKasaTus::onUpdate()
{
    const bool shown = hedef && !ZamanYonetici::Durgun() && !SonsuzKasaRulet::Acik();
    buton->object()->setActive(shown);
    if (!shown)
        return;
    const int price = hedef->Fiyat();
    // Texts and colours are rebuilt only on a change of chest, price or affordability, so silver
    // earned while standing here enables the button.
    if (const Teklif offer{hedef, price, SonsuzKese::Yeterli(price)}; offer != gosterilen)
        Goster(offer);
}

void SonsuzKasaTus::Goster(const Teklif& teklif)
{
    using namespace SonsuzNadirlikVeri;
    gosterilen = teklif;
    const int tier = Kirp(teklif.kasa->Nadirligi());
    const bool free = teklif.kasa->Bedava();

    buton->interactable = teklif.yeterli;
    yazi->text = Dil::T(teklif.yeterli ? "AÇ" : "YETERSİZ GÜMÜŞ");
    altYazi->text = free ? Dil::T("BEDAVA")
                         : fmt::format("{}   {} {}", Ad(tier), teklif.fiyat, Dil::T("GÜMÜŞ"));
    if (teklif.yeterli) {
        yazi->color = free ? Color{1, 0.84f, 0.36f} : Parlak(tier);
        altYazi->color = {0.8f, 0.78f, 0.74f};
        arka->color = free ? Color{0.3f, 0.22f, 0.05f, 0.95f} : Zemin(tier);
    } else {
        yazi->color = {0.62f, 0.34f, 0.3f};
        altYazi->color = {0.58f, 0.46f, 0.44f};
        arka->color = {0.12f, 0.09f, 0.09f, 0.93f};
    }
}

void SonsuzKasaTus::Tiklandi()
{
    if (const Ref<SonsuzKasa> chest = hedef)
        chest->Ac();
}
