/*
 * Runs the card screen from its opening to a confirmed choice. Ac pauses the game, spends one
 * pending card, builds the overlay and has Dagit lay out the faces. Isaretle then selects a card,
 * and Onayla sends it to Sec or YokEt depending on banish mode. Rerolls and banishes deal again on
 * the same overlay, and a button without charges leads to the ad window instead. A set kok means
 * the screen is open; Kapat clears it along with the selection and lifts the pause, so every way
 * out has to go through Kapat.
 */
#include "endless/core/sonsuz_kart_ui.h"

#include "endless/arenas/sonsuz_ikonlar.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_seviye.h"
#include "endless/loot/sonsuz_sandik.h"
#include "endless/screens/sonsuz_lanet_ui.h"
#include "feedback/sound/sonsuz_ses.h"
#include "hud/kanvas_olcegi.h"
#include "online/reklam_yoneticisi.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

namespace {

using SonsuzYukseltmeler::YenilemeHakki;
using SonsuzYukseltmeler::YokEtmeHakki;

constexpr auto Yazi = SonsuzKartYuzu::Yazi;

// Ac sets the pause and Kapat lifts it under this same reason, so the two calls must go on sharing
// it.
constexpr std::string_view pauseReason = "kart";
/// Keeps a double tap, or a finger that was still aiming, from taking a card unread.
constexpr float confirmDelay = 0.25f;

/// Where the cards stand across the screen, by how many there are.
constexpr std::array<std::array<float, 3>, 3> cardPlaces{{
    {0.5f},
    {0.35f, 0.65f},
    {0.24f, 0.5f, 0.76f},
}};

constexpr Color adColor{0.55f, 0.38f, 0.06f, 0.97f};
constexpr Color rerollColor{0.1f, 0.2f, 0.32f, 0.96f};
constexpr Color banishColor{0.28f, 0.08f, 0.1f, 0.96f};
constexpr Color banishingColor{0.85f, 0.2f, 0.15f, 0.98f};

bool cardsPending()
{
    return SonsuzSeviye::Instance && SonsuzSeviye::Instance->bekleyenKart > 0;
}

/// Gone for fingers and for the screen at once, although its button may still be calling.
void dismiss(Ref<Object> element)
{
    if (element)
        element->setActive(false);
    destroy(element);
}

ui::Builder<Button> OnayButonu(Ref<Object> window, const std::string& label, float y, Color color)
{
    const auto button = ui::button(window, "Btn_" + label, color).anchor(0.5f, y).size(520, 84);
    Yazi(button, label, 28, {1, 0.94f, 0.88f}).stretch();
    return button;
}

}  // namespace

void SonsuzKartUI::onCreate()
{
    Instance = this;
    // The player is looked up only here. If there is none yet, ws stays null and is passed on that
    // way.
    if (const Ref<Object> player = findByTag("Player"))
        ws = player->get<WeaponSystem>();
}

void SonsuzKartUI::Ac()
{
    // A refused call spends nothing: the pending card waits for a later call.
    if (Acik() || !cardsPending() || SonsuzSandik::MesgulMu() || SonsuzLanetUI::AcikMi())
        return;
    // Drawn before the pause, so an empty offer leaves the game running. In that case all pending
    // cards are dropped, since there is nothing to spend them on.
    const std::vector<Aday> adaylar = SonsuzYukseltmeler::KartAdaylari(ws);
    if (adaylar.empty()) {
        SonsuzSeviye::Instance->bekleyenKart = 0;
        return;
    }
    ZamanYonetici::Durdur(pauseReason, true);
    SonsuzSes::KartAc();
    // One card pays for one opening. Rerolls and banishes deal again without touching this count.
    --SonsuzSeviye::Instance->bekleyenKart;
    EkranKur();
    Dagit(adaylar);
}

void SonsuzKartUI::Kapat()
{
    // The ad window and the cards are built under kok and go with it, so below only the references
    // to them are dropped.
    dismiss(std::exchange(kok, nullptr));
    reklamPenceresi = nullptr;
    kartlar.clear();
    seciliIndex.reset();
    yokEtmeModu = false;
    ZamanYonetici::Durdur(pauseReason, false);
}

void SonsuzKartUI::EkranKur()
{
    kok = ui::overlay("SonsuzKartEkrani", 3000, {1920, 1080}, 1).touchable().with<KanvasOlcegi>();
    kok->get<KanvasOlcegi>()->EnDarKoy(KanvasOlcegi::enDarKartSirasi);
    ui::image(kok, "Panel", {0.015f, 0.022f, 0.032f, 0.94f}).stretch();
    // The title and both buttons start without text; Tazele fills them in once the cards are
    // dealt.
    baslikYazi = Yazi(kok, "", 34, {1, 0.82f, 0.25f})
                     .font(ZivoFont::Baslik())
                     .span({0, 0.84f}, {1, 0.84f})
                     .size(0, 90);
    yenileButonu = ButonKur(0.3f, [this] { Yenile(); });
    yokEtButonu = ButonKur(0.7f, [this] { YokEtmeModuDegistir(); });
}

SonsuzKartUI::HakButonu SonsuzKartUI::ButonKur(float x, std::function<void()> action) const
{
    const KanvasOlcegi::Yatay place = KanvasOlcegi::Yatayda(x, {1920, 1080});
    const auto button = ui::button(kok, "Buton")
                            .anchor(place.anchor, 0.115f)
                            .at(place.offset, 0)
                            .size(420, 96)
                            .onClick(this, std::move(action));
    return {.arka = button,
            .yazi = Yazi(button, "", 30, {0.95f, 0.93f, 0.9f}).stretch(),
            .reklam = SonsuzIkonlar::ReklamIkonuEkle(button, 50)};
}

void SonsuzKartUI::HakButonu::Goster(std::string_view ad, int hak, Color renk) const
{
    // With two charges the button reads "YENİLE  (2)" in its own colour. With none it reads
    // "YENİLE  +1", turns to the ad colour and shows the ad icon.
    yazi->text = Dil::T(ad) + (hak > 0 ? fmt::format("  ({})", hak) : "  +1");
    arka->color = hak > 0 ? renk : adColor;
    reklam->setActive(hak <= 0);
}

void SonsuzKartUI::Dagit(const std::vector<Aday>& adaylar)
{
    // The old faces go first, and the selection and banish mode with them, because the index
    // refers to a place in the old row.
    for (const SonsuzKartYuzu& face : kartlar)
        dismiss(face.kart->object());
    kartlar.clear();
    seciliIndex.reset();
    yokEtmeModu = false;

    for (int i = 0; i < countOf(adaylar); ++i) {
        // The row is chosen by the number of cards: two stand at 0.35 and 0.65. More than three
        // would make at() throw; an empty offer never gets into the loop.
        const float x = cardPlaces.at(adaylar.size() - 1)[i];
        const auto& face = kartlar.emplace_back(SonsuzKartYuzu::Kart(kok, adaylar[i], x, ws));
        // The captured i must stay equal to the face's place in kartlar, since Isaretle uses it as
        // an index.
        face.kart->clicked.subscribe(this, [this, i] { Isaretle(i); });
        face.onaySeridi->clicked.subscribe(this, &SonsuzKartUI::Onayla);
    }
    Tazele();
}

void SonsuzKartUI::YenidenDagit()
{
    Dagit(SonsuzYukseltmeler::KartAdaylari(ws));
    // A new offer can come back empty, for example after a banish. The screen then closes instead
    // of holding the game paused with nothing to tap.
    if (kartlar.empty()) {
        Kapat();
        SonsuzMod::ModalSonrasiKoruma();
    }
}

// Derives the whole look from the current state, so it has to run after each change to the
// selection, the mode or the charges.
void SonsuzKartUI::Tazele() const
{
    // An ad can end after the screen has closed, and its callback still calls this.
    if (!Acik())
        return;
    yenileButonu.Goster("YENİLE", YenilemeHakki, rerollColor);
    yokEtButonu.Goster("YOK ET", YokEtmeHakki, yokEtmeModu ? banishingColor : banishColor);
    if (yokEtmeModu) {
        baslikYazi->text = Dil::T("YOK EDİLECEK GÜCÜ SEÇ");
        // Replaces the text that Goster has just set, so it must come after it.
        yokEtButonu.yazi->text = Dil::T("VAZGEÇ");
    } else {
        const int level = SonsuzSeviye::Instance ? SonsuzSeviye::Instance->seviye : 0;
        baslikYazi->text = fmt::format("{}{} - {}", Dil::T("SEVİYE "), level, Dil::T("GÜCÜNÜ SEÇ"));
    }

    using Vurgu = SonsuzKartYuzu::Vurgu;
    // Cards are dimmed only beside a selected one. With no selection, the comparison below is
    // false for each card and all get the plain look.
    const Vurgu unselected = seciliIndex ? Vurgu::Soluk : Vurgu::Yok;
    for (int i = 0; i < countOf(kartlar); ++i)
        kartlar[i].Tazele(i == seciliIndex ? Vurgu::Secili : unselected, yokEtmeModu);
}

void SonsuzKartUI::Isaretle(int index)
{
    // A limit break cannot be banished, so in banish mode it cannot be selected either.
    if (index < 0 || index >= countOf(kartlar) || (yokEtmeModu && kartlar[index].aday.LimitMi()))
        return;
    seciliIndex = index;
    // Real time, because the game is paused meanwhile. A card tapped at 10.0 can be confirmed from
    // 10.25, and tapping it again starts the wait anew.
    onayAcilma = clocks::realNow() + confirmDelay;
    SonsuzSes::Secim();
    Tazele();
}

void SonsuzKartUI::Onayla()
{
    if (!seciliIndex || clocks::realNow() < onayAcilma)
        return;
    // A copy, because both paths clear kartlar, and a reference into it would be left dangling.
    const Aday aday = kartlar[*seciliIndex].aday;
    if (yokEtmeModu)
        YokEt(aday);
    else
        Sec(aday);
}

void SonsuzKartUI::Sec(const Aday& aday)
{
    SonsuzSes::Secim();
    // Applied before Ac can run again, so the next offer is drawn with this upgrade in place.
    // Kapat must also come first, as Ac does nothing while the screen is open.
    aday.Uygula(ws);
    Kapat();
    if (cardsPending())
        Ac();
    else
        SonsuzMod::ModalSonrasiKoruma();
}

void SonsuzKartUI::YokEt(const Aday& aday)
{
    // The charges may have been taken since banish mode began; a limit break always stays.
    if (YokEtmeHakki <= 0 || aday.LimitMi()) {
        yokEtmeModu = false;
        seciliIndex.reset();
        Tazele();
        return;
    }
    const std::string id = AdayId(aday);
    // Without an id there is nothing to put in Yasakli, so no charge is taken.
    if (id.empty())
        return;
    --YokEtmeHakki;
    SonsuzYukseltmeler::Yasakli.insert(id);
    SonsuzSes::Secim();
    YenidenDagit();
}

void SonsuzKartUI::Yenile()
{
    if (YenilemeHakki <= 0) {
        ReklamlaHak(true);
        return;
    }
    --YenilemeHakki;
    SonsuzSes::KartAc();
    YenidenDagit();
}

void SonsuzKartUI::YokEtmeModuDegistir()
{
    if (YokEtmeHakki <= 0) {
        ReklamlaHak(false);
        return;
    }
    // Switching is free; the charge is taken in YokEt. The selection is dropped so that a card
    // selected for picking cannot be confirmed as a banish.
    yokEtmeModu = !yokEtmeModu;
    seciliIndex.reset();
    SonsuzSes::Secim();
    Tazele();
}

void SonsuzKartUI::ReklamlaHak(bool yenilemeMi)
{
    if (reklamPenceresi)
        return;
    const char* headline = yenilemeMi ? "YENİLEME HAKKIN BİTTİ" : "YOK ETME HAKKIN BİTTİ";
    const char* offer =
        yenilemeMi ? "REKLAM İZLE - 1 YENİLEME KAZAN" : "REKLAM İZLE - 1 YOK ETME KAZAN";
    const Ref<Object> window = ui::image(kok, "ReklamOnay", {0.02f, 0.02f, 0.04f, 0.88f}).stretch();
    Yazi(window, Dil::T(headline), 40, {1, 0.82f, 0.3f}).anchor(0.5f, 0.62f).size(900, 70);
    Yazi(window, Dil::T(offer), 26, {0.78f, 0.8f, 0.82f}).anchor(0.5f, 0.53f).size(900, 50);

    // Goes through the member, not the local window, and empties it, so that a later request can
    // open a new window.
    const auto close = [this] { dismiss(std::exchange(reklamPenceresi, nullptr)); };
    OnayButonu(window, Dil::T("REKLAM İZLE"), 0.4f, adColor)
        .onClick(this, close)
        .onClick(this, [this, yenilemeMi] { ReklamIzle(yenilemeMi); });
    OnayButonu(window, Dil::T("VAZGEÇ"), 0.28f, {0.16f, 0.16f, 0.2f, 0.95f}).onClick(this, close);
    reklamPenceresi = window;
}

void SonsuzKartUI::ReklamIzle(bool yenilemeMi)
{
    // The screen may be gone when the ad ends, and then nothing is granted. If only the cards have
    // closed, the charge still counts and Tazele does nothing.
    ReklamYoneticisi::Oynat("kart_hak", [screen = Ref(this), yenilemeMi](bool earned) {
        if (!earned || !screen)
            return;
        ++(yenilemeMi ? YenilemeHakki : YokEtmeHakki);
        SonsuzSes::Ding();
        screen->Tazele();
    });
}
