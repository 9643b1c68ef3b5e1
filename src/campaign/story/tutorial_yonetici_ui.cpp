// The tutorial's own screen layer: the skip button, the praise flash, the hint line, the title
// card and the black cover. It lies just above the coach marks, and only the skip button takes
// touches, so the HUD stays usable beneath it.

#include "campaign/story/tutorial_yonetici.h"
#include "hud/hud_stil.h"
#include "hud/kanvas_olcegi.h"
#include "platform/host/screen.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "shell/dil.h"
#include "shell/pause_menu.h"
#include "shell/zivo_font.h"

namespace {

constexpr int katman = 45;
constexpr Color atlaZemin{0.06f, 0.045f, 0.06f, 0.88f};
constexpr Color bantRengi{0.04f, 0.03f, 0.04f, 0.82f};
constexpr Color altYaziRengi{0.96f, 0.93f, 0.88f, 1};
constexpr Vec2 atlaYeri{28, -345};
constexpr Vec2 kanvasBoyu{1920, 1080};  ///< The layer's reference screen, matched by its height.
constexpr float kartYeri = 0.555f;      ///< The card band's middle, of the screen's height.
/// The widths of the hint line and the card's subtitle, its band and its title, where the HUD
/// leaves them room.
constexpr float satirGenislik = 1500;
constexpr float kartGenislik = 1700;
constexpr float baslikGenislik = 1600;
constexpr float enUzunKare = 0.05f;
/// The coach marks' layer: the HUD lies below it.
constexpr int rehberKatmani = 40;
/// Kept from the HUD's controls beside a line, and the least that a line narrows to, in the
/// layer's units.
constexpr float kontrolPayi = 16;
constexpr float enDarSatir = 400;

ui::Builder<Label> Yazi(ui::Parent ebeveyn, std::string ad, Shared<Font> font, int boy, Color renk)
{
    return ui::label(ebeveyn, std::move(ad))
        .font(std::move(font), boy)
        .color(renk)
        .outline({3, -3}, {0, 0, 0, 0.92f});
}

void SetA(Graphic& g, float a)
{
    g.color.a = a;
}

}  // namespace

void TutorialYonetici::UIKur()
{
    // Scaled as the HUD beneath it is.
    const auto tuval =
        ui::overlay("TutorialUI", katman, kanvasBoyu, 1).touchable().with<KanvasOlcegi>();
    kok = tuval.rect();

    const auto atla = ui::button(tuval, "TutorialAtla", atlaZemin)
                          .pin(ui::topLeft)
                          .at(atlaYeri)
                          .size(250, 62)
                          .onClick(this, [this] { AtlaBasildi(); });
    atlaRt = atla.rect();
    ui::image(atla, "Cerceve", HudStil::Cerceve(false)).sliced(1.42f).stretch().untouchable();
    atlaYazi = Yazi(atla, "Yazi", ZivoFont::Baslik(), 22, ALTIN)
                   .text(Dil::M("ATLA >>", "SKIP >>", "OMITIR >>"))
                   .bestFit(12, 22)
                   .stretch(HudStil::MetinPayi.x, HudStil::MetinPayi.y);

    flasYazi = Yazi(tuval, "Flas", ZivoFont::Baslik(), 72, YESIL)
                   .anchor(0.5f, 0.6f)
                   .size(1400, 110)
                   .hidden();
    ipucuYazi = Yazi(tuval, "Ipucu", ZivoFont::Baslik(), 30, ALTIN)
                    .anchor(0.5f, 0.42f)
                    .size(satirGenislik, 90)
                    .hidden();
    kartZemin = ui::image(tuval, "KartZemin", bantRengi)
                    .anchor(0.5f, kartYeri)
                    .size(kartGenislik, 250)
                    .untouchable();
    kartZemin->object()->setActive(false);
    // The card's lines keep to their band: they stand where 0.6 and 0.5 of the reference screen's
    // height would put them, measured from the band's middle, so that the band still holds them
    // where the canvas grows taller than the reference, on a screen narrower than 16:9.
    kartBaslik = Yazi(tuval, "KartBaslik", ZivoFont::Baslik(), 84, ALTIN)
                     .anchor(0.5f, kartYeri)
                     .at(0, (0.6f - kartYeri) * kanvasBoyu.y)
                     .size(baslikGenislik, 120)
                     .hidden();
    kartAlt = Yazi(tuval, "KartAlt", ZivoFont::Govde(), 34, altYaziRengi)
                  .bestFit(18, 34)
                  .anchor(0.5f, kartYeri)
                  .at(0, (0.5f - kartYeri) * kanvasBoyu.y)
                  .size(satirGenislik, 90)
                  .hidden();
    karartma = ui::image(tuval, "Karartma", colors::black.withAlpha(0)).stretch().untouchable();
}

float TutorialYonetici::AcikGenislik(Rect serit, std::span<const Rect> engeller, float pay,
                                     float enDar)
{
    return ui::clearWidth(serit, engeller, pay, enDar);
}

/// The HUD's controls and texts, on the screen.
std::vector<Rect> TutorialYonetici::HudAlanlari()
{
    std::vector<Rect> alanlar;
    for (const ui::SeenArea& alan : ui::seenAreas()) {
        if (alan.sortOrder < (alan.control ? katman : rehberKatmani))
            alanlar.push_back(alan.bounds);
    }
    return alanlar;
}

/// Narrows a line centred across the screen, of `genislik` at most, to leave the HUD's controls
/// and texts beside it in view: on a wide screen the hint's band reaches the dash and jump
/// buttons. It wraps onto more lines instead.
void TutorialYonetici::Sigdir(const Ref<UiRect>& rt, float genislik,
                              std::span<const Rect> engeller) const
{
    const Ref<Canvas> tuval = kok ? kok->get<Canvas>() : nullptr;
    if (!rt || !tuval)
        return;
    const float olcek = tuval->scaleFactor();
    const Vec2 boy = Vec2(genislik, rt->sizeDelta.y) * olcek;
    const Vec2 orta = Vec2(rt->anchorMin) * screen::size() + rt->anchoredPosition * olcek;
    const float acik = AcikGenislik(Rect::between(orta - boy / 2.0f, orta + boy / 2.0f), engeller,
                                    kontrolPayi * olcek, enDarSatir * olcek);
    rt->sizeDelta.x = acik / olcek;
}

Vec2 TutorialYonetici::AtlaKonumu(Vec2 koseYerel, Vec2 kokBoyu)
{
    constexpr float altPay = 18;
    constexpr float enAzSol = 20;
    constexpr float enAzUst = -200;
    const float x = koseYerel.x + kokBoyu.x / 2;
    const float y = koseYerel.y - kokBoyu.y / 2 - altPay;
    return {std::max(x, enAzSol), std::min(y, enAzUst)};
}

void TutorialYonetici::AtlaYerlestir()
{
    const Ref<Object> cerceve = findObject("MinimapFrame");
    const Ref<UiRect> rt = cerceve ? cerceve->get<UiRect>() : nullptr;
    if (!rt || !atlaRt || !kok)
        return;
    const Vec2 kose = kok->toLocal(rt->screenCorners()[0]);
    atlaRt->anchoredPosition = AtlaKonumu(kose, kok->size());
}

Sequence TutorialYonetici::Kart(std::string baslik, std::string alt, float sure)
{
    if (!kartBaslik || !kartAlt || !kartZemin)
        co_return;
    kartBaslik->text = baslik;
    kartAlt->text = alt;
    for (const Ref<Graphic> g :
         {Ref<Graphic>(kartBaslik), Ref<Graphic>(kartAlt), Ref<Graphic>(kartZemin)})
        g->object()->setActive(true);

    for (float t = 0;;) {
        if (t >= sure)
            break;
        if (!PauseMenu::Acik())
            t += std::min(clocks::realDelta(), enUzunKare);
        const float a = clamp01(std::min(4 * t, (sure - t) / 0.35f));
        const std::vector<Rect> hud = HudAlanlari();
        Sigdir(kartZemin->rect(), kartGenislik, hud);
        Sigdir(kartBaslik->rect(), baslikGenislik, hud);
        Sigdir(kartAlt->rect(), satirGenislik, hud);
        SetA(*kartBaslik, a);
        SetA(*kartAlt, a);
        SetA(*kartZemin, bantRengi.a * a);
        kartBaslik->rect()->setScale(1 + 0.12f * clamp01(1 - 4 * t));
        co_await nextFrame();
    }
    for (const Ref<Graphic> g :
         {Ref<Graphic>(kartBaslik), Ref<Graphic>(kartAlt), Ref<Graphic>(kartZemin)})
        g->object()->setActive(false);
}

void TutorialYonetici::Flas(std::string metin)
{
    flasCo.stop();
    flasCo = start(FlasAkis(std::move(metin)));
}

Sequence TutorialYonetici::FlasAkis(std::string metin)
{
    if (!flasYazi)
        co_return;
    flasYazi->text = metin;
    flasYazi->object()->setActive(true);
    for (float t = 0; t < 0.75f;) {
        t += clocks::realDelta();
        flasYazi->rect()->setScale(1 + 0.35f * clamp01(1 - t / 0.12f));
        SetA(*flasYazi, clamp01(4 * (0.75f - t)));
        co_await nextFrame();
    }
    flasYazi->object()->setActive(false);
}

void TutorialYonetici::Ipucu(std::string metin, float sure)
{
    ipucuCo.stop();
    ipucuCo = start(IpucuAkis(std::move(metin), sure));
}

Sequence TutorialYonetici::IpucuAkis(std::string metin, float sure)
{
    if (!ipucuYazi)
        co_return;
    ipucuYazi->text = metin;
    ipucuYazi->object()->setActive(true);
    for (float t = 0; t < sure;) {
        t += clocks::realDelta();
        Sigdir(ipucuYazi->rect(), satirGenislik, HudAlanlari());
        SetA(*ipucuYazi, clamp01(std::min(t / 0.2f, (sure - t) / 0.4f)));
        co_await nextFrame();
    }
    ipucuYazi->object()->setActive(false);
}

std::string TutorialYonetici::JoystickHedefi()
{
    return findObject("Joystickbg", Search::IncludeInactive) ? "Joystickbg" : "JoystickZone";
}
