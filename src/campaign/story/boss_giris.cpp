#include "campaign/story/boss_giris.h"

#include "feedback/sound/zombi_ses.h"
#include "platform/audio/audio_source.h"
#include "platform/core/text.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "shell/dil.h"
#include "shell/pause_menu.h"
#include "shell/zivo_font.h"

namespace {

constexpr float BantBoyu = 90;
constexpr float BantGiris = 0.4f;
constexpr float YaziGiris = 0.5f;
constexpr float Bekleme = 1.3f;
constexpr float Cikis = 0.5f;
constexpr float AltYaziOpakligi = 0.9f;
/// How far the name rises into its place, and at what share of its rise the line under it starts
/// to show: the name's glyphs have cleared the line's by then.
constexpr float IsimYukselis = 24;
constexpr float AltBaslangic = 0.5f;
/// What the two lines keep clear of at each side of the screen.
constexpr float YanPay = 40;
constexpr Color IsimRengi{0.9f, 0.15f, 0.12f, 0};
constexpr Color AltRengi{0.8f, 0.8f, 0.8f, 0};
/// The whole HUD lies under the bars and the lines: the readouts, the touch buttons, the weapon
/// slots and the minimap, and a boss's bar with its name. It gives way while the bars are in, as a
/// film's titles leave the screen to the film, and the boss's name is read from the card meanwhile.
/// Only its pictures go: a thumb on the stick or the trigger keeps playing.
constexpr std::string_view hudOkumalari[] = {"Canvas", "BossBar", "KralBarCanvas"};
/// The band behind the two lines, so that a red name reads over a red boss and a grey line over
/// a brown floor.
constexpr float SeritBoyu = 190;
constexpr float SeritOrtasi = -12;
constexpr float SeritOpakligi = 0.74f;
constexpr Color SeritRengi{0.02f, 0.01f, 0.01f, 0};
constexpr Color SeritKenari{1, 0.45f, 0.15f, 0};
constexpr float SeritKenarOpakligi = 0.85f;
constexpr Color IsimCizgisi{0.06f, 0.01f, 0.01f, 0.95f};

ui::Builder<Image> Bant(Ref<Object> canvas, std::string ad, Vec2 kenar)
{
    return ui::image(canvas, std::move(ad), {0, 0, 0, 0.92f})
        .anchors({0, kenar.y}, {1, kenar.y})
        .pivot(kenar)
        .size(0, 0)
        .untouchable();
}

/// A clock in game time: each call adds the frame's length and tells the new total.
float Ilerle(float& saat)
{
    return saat += clocks::delta();
}

}  // namespace

/// A card on the screen: its overlay, its two bars, its two lines, and the HUD's readouts that the
/// bars lie across.
struct BossGiris::Kart {
    Ref<Object> kanvas;
    Ref<UiRect> ustBant;
    Ref<UiRect> altBant;
    Ref<Label> isim;
    Ref<Label> alt;
    Ref<Image> serit;
    std::vector<Ref<Image>> seritKenarlari;
    /// The readouts under the bars, each with the strength it has apart from the card: a HUD that
    /// a cinematic has hidden stays hidden under the card, and one that its owner shows again while
    /// the card runs is faded from there.
    struct Okuma {
        Ref<UiGroup> grup;
        float taban = 1;    ///< Its alpha apart from the card.
        float yazilan = 1;  ///< What the card last wrote: anything else was written by its owner.
    };
    std::vector<Okuma> okumalar;

    /// The lines and their band at `k` of their full strength.
    void YazilariKoy(float k) const
    {
        isim->color.a = k;
        alt->color.a = AltYaziOpakligi * clamp01((k - AltBaslangic) / (1 - AltBaslangic));
        serit->color.a = SeritOpakligi * k;
        for (const Ref<Image>& kenar : seritKenarlari)
            kenar->color.a = SeritKenarOpakligi * k;
    }

    /// Both bars at `boy` high, and the readouts under them hidden while they are in.
    void BantlariKoy(float boy)
    {
        ustBant->sizeDelta.y = altBant->sizeDelta.y = boy;
        Yansit();
    }

    /// Shows the card, or steps it aside for the pause panel, and hides the readouts under its
    /// bars. The pause panel is on the HUD's canvas, under the card's overlay: while it is open
    /// the card waits with the game unseen, and the readouts show again.
    void Yansit()
    {
        const bool acik = !PauseMenu::Acik();
        if (kanvas)
            kanvas->setActive(acik);
        const float boy = ustBant ? ustBant->sizeDelta.y : 0;
        for (Okuma& okuma : okumalar) {
            if (!okuma.grup)
                continue;
            if (okuma.grup->alpha != okuma.yazilan)
                okuma.taban = okuma.grup->alpha;
            // Some readouts stand at the screen's very edge, where the first step of a bar
            // already covers them: they go as the bars come in and show again once they have left.
            okuma.yazilan = acik ? (boy > 0 ? 0 : okuma.taban) : 1;
            okuma.grup->alpha = okuma.yazilan;
        }
    }
};

int BossGiris::IsimBoyutu(std::string_view isim)
{
    const int uzunluk = text::length(isim);
    return uzunluk > 12 ? std::max(46, 108 - 3 * uzunluk) : 72;
}

void BossGiris::Oynat(Ref<Object> /*boss*/, std::string isim, std::string altYazi)
{
    if (std::exchange(oynatildi, true))
        return;
    const Ref<BossGiris> kart = I();
    kart->start(kart->Sekans(std::move(isim), std::move(altYazi)));
}

Ref<BossGiris> BossGiris::I()
{
    if (!ins)
        ins = Object::create("BossGiris")->add<BossGiris>();
    return ins;
}

void BossGiris::_BayrakSifirla()
{
    ins = {};
    oynatildi = false;
    scenes::loaded.subscribe(&BossGiris::_SahneYuklendi);
}

void BossGiris::_SahneYuklendi(const std::string& /*sahne*/)
{
    ins = {};
    oynatildi = false;
}

/// The card as it starts: its bars closed and its lines unseen. A line too long for the width stays
/// on one line and shrinks to fit.
std::shared_ptr<BossGiris::Kart> BossGiris::KartKur(const std::string& isim,
                                                    const std::string& altYazi)
{
    const Ref<Object> canvas = ui::overlay("BossGirisCanvas", 500);
    const Ref<UiRect> ust = Bant(canvas, "BantUst", ui::top).rect();
    const Ref<UiRect> alt = Bant(canvas, "BantAlt", ui::bottom).rect();
    // The lines stand centred and may run past their boxes, but on a screen held upright the
    // width is short of a long, spaced name: there each line shrinks until it fits the width.
    const float genislik = canvas->get<Canvas>()->size().x - 2 * YanPay;
    const int isimBoyu = IsimBoyutu(isim);
    const auto serit = ui::image(canvas, "BossSerit", SeritRengi)
                           .anchors({0, 0.5f}, {1, 0.5f})
                           .at(0, SeritOrtasi)
                           .size(0, SeritBoyu)
                           .untouchable();
    std::vector<Ref<Image>> kenarlar;
    for (const float kenar : {SeritBoyu / 2, -SeritBoyu / 2}) {
        kenarlar.push_back(ui::image(canvas, "BossSeritKenari", SeritKenari)
                               .anchors({0, 0.5f}, {1, 0.5f})
                               .at(0, SeritOrtasi + kenar)
                               .size(0, 3)
                               .untouchable());
    }
    const auto ad = ui::label(canvas, "BossIsim", isim)
                        .size(900, 120)
                        .font(ZivoFont::Baslik(), isimBoyu)
                        .bold()
                        .noWrap()
                        .outline({3, -3}, IsimCizgisi)
                        .color(IsimRengi);
    const auto alti =
        ui::label(canvas, "BossAlt", altYazi.empty() ? Dil::T("- ÖL YA DA ÖLDÜR -") : altYazi)
            .at(0, -55)
            .size(900, 40)
            .font(ZivoFont::Baslik(), 24)
            // One line, as the name: a long subtitle must not leave a word alone under it.
            .noWrap()
            .color(AltRengi);
    if (ad->preferredWidth() > genislik)
        ad.size(genislik, 120).bestFit(20, isimBoyu);
    if (alti->preferredWidth() > genislik)
        alti.size(genislik, 40).bestFit(12, 24);
    const auto kart = std::make_shared<Kart>(canvas, ust, alt, ad.ref(), alti.ref(), serit.ref(),
                                             std::move(kenarlar));
    for (const std::string_view okumaAdi : hudOkumalari) {
        if (const Ref<Object> okuma = findObject(okumaAdi, Search::IncludeInactive)) {
            const Ref<UiGroup> grup = okuma->getOrAdd<UiGroup>();
            kart->okumalar.push_back({.grup = grup, .taban = grup->alpha, .yazilan = grup->alpha});
        }
    }
    return kart;
}

/// The bars close in and the boss cries out; its name rises between them, holds, and all fade.
Sequence BossGiris::Sekans(std::string isim, std::string altYazi)
{
    const std::shared_ptr<Kart> kart = KartKur(isim, altYazi);
    kartlar.push_back(kart);
    const Ref<Label> ad = kart->isim;

    float saat = 0;
    do {
        kart->BantlariKoy(BantBoyu * clamp01(Ilerle(saat) / BantGiris));
        co_await nextFrame();
    } while (saat < BantGiris);

    object()->getOrAdd<AudioSource>()->playOneShot(ZombiSes::Ciglik(), 0.9f);

    saat = 0;
    do {
        const float k = clamp01(Ilerle(saat) * 2);
        kart->YazilariKoy(k);
        ui::edit(ad).at(0, lerp(10.0f - IsimYukselis, 10.0f, k));
        co_await nextFrame();
    } while (saat < YaziGiris);

    co_await seconds(Bekleme);

    saat = 0;
    do {
        const float k = clamp01(Ilerle(saat) * 2);
        kart->YazilariKoy(1 - k);
        kart->BantlariKoy(BantBoyu * (1 - k));
        co_await nextFrame();
    } while (saat < Cikis);

    destroy(kart->kanvas);
    std::erase(kartlar, kart);
}

void BossGiris::onLateUpdate()
{
    for (const std::shared_ptr<Kart>& kart : kartlar)
        kart->Yansit();
}
