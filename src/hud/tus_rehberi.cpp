// The controls guide's life: it opens over the HUD, pauses the game if it is modal, gives way to
// the wheel, the pause menu and any other pause if it is not, pulses its rings while it is open,
// and fades out when it is tapped, told to or its time is up.

#include "hud/tus_rehberi.h"

#include "hud/kanvas_olcegi.h"
#include "hud/rehber_parcalari.h"
#include "hud/weapon_wheel.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "shell/dil.h"
#include "shell/pause_menu.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

#include <functional>

using namespace rehber;

namespace {

constexpr std::string_view KILIT = "rehber";
constexpr int mostMarks = 16;
constexpr float placementInterval = 0.25f;
constexpr float tapGuard = 0.7f;  ///< A finger that was still playing must not dismiss it.

}  // namespace

Ref<TusRehberi> TusRehberi::Ac(const std::vector<Isaret>& isaretler, std::string_view baslik,
                               std::string_view aciklama, bool modal,
                               std::function<void()> kapaninca)
{
    if (Aktif)
        Aktif->Bitir(false);
    // Scaled as the HUD that it points at is.
    Aktif = ui::overlay("TusRehberi", modal ? 3950 : 40, {1920, 1080}, 1)
                .touchable(modal)
                .with<KanvasOlcegi>()
                .with<TusRehberi>();
    Aktif->modal = modal;
    Aktif->kapaninca = std::move(kapaninca);
    Aktif->Kur(isaretler, baslik, aciklama);
    return Aktif;
}

void TusRehberi::KapatAktif()
{
    if (Aktif)
        Aktif->Kapat();
}

Ref<TusRehberi> TusRehberi::OtoKapat(float sn)
{
    otoKapat = clocks::realNow() + sn;
    return this;
}

void TusRehberi::Kur(const std::vector<Isaret>& isaretler, std::string_view baslik,
                     std::string_view aciklama)
{
    acilis = clocks::realNow();
    kok = ui::edit(this);
    grup = ui::edit(this).group(0, modal);
    if (modal) {
        ui::button(this, "Perde", {0, 0, 0, 0.3f}).stretch().noTints().onClick([this] {
            Dokunuldu();
        });
        ZamanYonetici::Durdur(KILIT, true);
    }

    katCizgi = ui::node(this, "Cizgiler").stretch();
    katHalka = ui::node(this, "Halkalar").stretch();
    katBalon = ui::node(this, "Balonlar").stretch();
    for (int i = 0; i < std::min(countOf(isaretler), mostMarks); ++i)
        ParcaKur(isaretler[i]);

    baslikVar = !baslik.empty();
    if (baslikVar)
        BaslikKur(baslik, aciklama);
    if (modal) {
        const std::string prompt =
            Dil::M("DEVAM ETMEK İÇİN DOKUN", "TAP TO CONTINUE", "TOCA PARA CONTINUAR");
        dokunYazi = Yazi(this, "Dokun", prompt, ALTIN)
                        .font(ZivoFont::Baslik(), 24)
                        .pin(ui::top)
                        .at(0, baslikVar ? -176 : -40)
                        .size(900, 40);
    }
}

void TusRehberi::ParcaKur(const Isaret& isaret)
{
    Parca& parca = parcalar.emplace_back();
    parca.ad = isaret.hedef;
    if (isaret.hedef == SAG_ALAN) {
        sagAlanVar = true;
        parca.ok = OkKur(katHalka);
    } else {
        parca.cizgiGolge = CizgiKur(katCizgi, "CizgiGolge", GOLGE);
        parca.cizgi = CizgiKur(katCizgi, "Cizgi", ALTIN);
        parca.halka = HalkaKur(katHalka);
    }
    parca.balon = BalonKur(katBalon, isaret.hedef, isaret.baslik, isaret.alt);
}

void TusRehberi::onUpdate()
{
    const float now = clocks::realNow();
    // A new screen size moves every control at once: the marks follow in the same frame.
    if (now - sonYerlesim >= placementInterval || kok->size() != sonBoy) {
        sonYerlesim = now;
        sonBoy = kok->size();
        Yerlestir();
    }
    if (now >= otoKapat)
        Kapat();

    if (kapaniyor) {
        solma -= 5 * clocks::realDelta();
        grup->alpha = clamp01(solma);
        if (solma <= 0)
            return Bitir(true);
    } else {
        YolVer();
    }
    Canlandir();
}

/// A guide that lets touches through fades out while the game is paused, and back in after.
void TusRehberi::YolVer()
{
    if (!modal && (WeaponWheel::AcikVar() || PauseMenu::Acik())) {
        // The wheel's slices stand where the balloons do, and the pause panel holds every
        // overlay back: both are given way at once, not after a fade across them.
        grup->alpha = 0;
    } else {
        const bool yields = !modal && (ZamanYonetici::Durgun() || clocks::scale() <= 0);
        grup->alpha = moveTowards(grup->alpha, yields ? 0 : 1, 4 * clocks::realDelta());
    }
}

/// The rings pulse, the look area's arrow swings under its balloon and the tap prompt glows.
void TusRehberi::Canlandir()
{
    const float now = clocks::realNow();
    for (const Parca& parca : parcalar) {
        if (parca.ok)
            parca.ok->anchoredPosition = parca.balonPoz + Vec2(26 * std::sin(3 * now), -102);
        else
            parca.halka->setScale(1 + (HALKA_NABZI - 1) * std::sin(6 * now));
    }
    if (dokunYazi)
        dokunYazi->color.a = 0.55f + 0.45f * std::sin(4 * now);
}

/// A tap on a modal guide's veil.
void TusRehberi::Dokunuldu()
{
    if (clocks::realNow() - acilis >= tapGuard)
        Kapat();
}

/// Ends it at once; its close action runs only with `geriCagir`.
void TusRehberi::Bitir(bool geriCagir)
{
    Birak();
    object()->setActive(false);
    destroy(object());
    if (const auto handler = std::exchange(kapaninca, nullptr); handler && geriCagir)
        handler();
}

/// A guide that was replaced must not release the pause that its successor holds.
void TusRehberi::Birak()
{
    if (Aktif != Ref(this))
        return;
    Aktif = {};
    if (modal)
        ZamanYonetici::Durdur(KILIT, false);
}
