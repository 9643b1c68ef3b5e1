/*
 * Shows one or two rewards as sliding strips and then grants them. Goster opens the overlay,
 * records it in acikOlan, takes a hold on ZamanYonetici and lets Kur start one Dondur per reward.
 * The rewards are settled before anything moves, so the strips only reveal them. The last strip to
 * stop waits, applies all rewards and closes the overlay. Ver grants them directly when Goster
 * refuses.
 */
#include "endless/loot/sonsuz_kasa_rulet.h"

#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/loot/loot_kit.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/procedural_sfx.h"
#include "platform/ui/canvas.h"
#include "player/camera_shake.h"
#include "shell/zaman_yonetici.h"

using namespace SonsuzNadirlikVeri;
using SonsuzKasaOdul::Odul;

namespace {

constexpr int GORUNUR_KARE = 5;
constexpr int KARE_SAYISI = 34;
// Five squares follow the winner. The window shows about two on either side of it at rest, so the
// end of the strip stays out of sight.
constexpr int KAZANAN_INDEX = 28;
constexpr float KARE_GENISLIK = 168;
constexpr float SURE = 2.9f;
constexpr float IKINCI_GECIKME = 0.45f;
constexpr std::string_view KILIT = "kasa_rulet";

constexpr int mostStrips = 2;
constexpr Vec2 windowSize{GORUNUR_KARE * KARE_GENISLIK, 190};
constexpr Vec2 squareSize{158, 170};
/// How far from the middle of the winning square the marker may come to rest.
constexpr float stopScatter = 46;
constexpr float resultWidth = 1100;
/// A window taller than wide is narrower than the result texts: they keep this much off its edges.
constexpr float resultMargin = 40;

struct TextLayout {
    int size;
    float height;
    float y;
};

/// Heights on the screen are fractions of it.
struct StripLayout {
    float y;
    TextLayout name;
    TextLayout description;
};

struct ScreenLayout {
    float titleY;
    const char* titleSuffix;
    float readingTime;
    std::array<StripLayout, mostStrips> strips;
};

// The second strip is left zeroed, since this layout is chosen only for a single reward.
constexpr ScreenLayout oneReward{0.72f, "", 1.9f, {{{0.5f, {52, 62, 0.3f}, {30, 76, 0.2f}}}}};
constexpr ScreenLayout twoRewards{
    0.9f,
    "  x2",
    2.4f,
    {{{0.7f, {40, 48, 0.575f}, {24, 56, 0.525f}}, {0.355f, {40, 48, 0.23f}, {24, 56, 0.18f}}}}};

const ScreenLayout& layoutFor(std::span<const Odul> rewards)
{
    return rewards.size() == 1 ? oneReward : twoRewards;
}

void addSquare(Ref<UiRect> row, int index, const Odul& reward)
{
    const int rarity = Kirp(reward.nadirlik);
    const auto tile = ui::image(row, "Kare", Zemin(rarity))
                          .pin(ui::left)
                          .at(KARE_GENISLIK * float(index), 0)
                          .size(squareSize)
                          .outline(Vec2(0.4f * CerceveKalinlik(rarity)), Parlak(rarity));
    if (const Shared<Sprite> icon = SonsuzOtoIkon::Al(reward.IkonId()))
        ui::image(tile, "Ikon", icon).span({0.12f, 0.18f}, {0.88f, 0.92f}).keepAspect();
}

void applyAll(std::span<const Odul> rewards)
{
    for (const Odul& reward : rewards)
        reward.Uygula();
}

}  // namespace

bool SonsuzKasaRulet::Goster(int kademe, Oduller oduller, std::function<void()> bitisCallback)
{
    // A refusal neither applies the rewards nor runs the callback; that is left to the caller, as
    // Ver does.
    if (oduller.empty() || Acik())
        return false;
    // The layouts have room for two strips, and layoutFor and SonucGoster index them by reward.
    oduller.resize(std::min(countOf(oduller), mostStrips));
    acikOlan = ui::overlay("SonsuzKasaRulet", 900).object()->add<SonsuzKasaRulet>();
    acikOlan->kazananlar = std::move(oduller);
    acikOlan->bitince = std::move(bitisCallback);
    ZamanYonetici::Durdur(KILIT, true);
    // Comes after the winners are stored, because the layout and the strips are built from them.
    acikOlan->Kur(kademe);
    return true;
}

void SonsuzKasaRulet::Ver(int kademe, const Oduller& oduller,
                          const std::function<void()>& bitisCallback)
{
    if (Goster(kademe, oduller, bitisCallback))
        return;
    // Same order as in the animated path: rewards first, then the callback.
    applyAll(oduller);
    bitisCallback();
}

void SonsuzKasaRulet::Kur(int kademe)
{
    const ScreenLayout& layout = layoutFor(kazananlar);
    ui::image(this, "Panel", {0.02f, 0.02f, 0.04f, 0.88f}).stretch();
    loot::text(this, loot::crateTitle(kademe) + layout.titleSuffix, 46, Renk(kademe))
        .bold()
        .noWrap()
        .anchor(0.5f, layout.titleY)
        .size(900, 60);
    for (int i = 0; i < countOf(kazananlar); ++i)
        start(Dondur(i, SeritKur(i, kademe)));
}

Ref<UiRect> SonsuzKasaRulet::SeritKur(int sira, int kademe) const
{
    const auto window = ui::image(this, "Pencere", {0.05f, 0.05f, 0.07f, 0.96f})
                            .anchor(0.5f, layoutFor(kazananlar).strips[sira].y)
                            .size(windowSize)
                            .clipChildren();
    const Ref<UiRect> row =
        ui::node(window, "Serit").pin(ui::left).size(KARE_SAYISI * KARE_GENISLIK, windowSize.y);
    const Oduller strip = SonsuzKasaOdul::RuletSeridi(kazananlar[sira], KARE_SAYISI, KAZANAN_INDEX);
    for (int i = 0; i < countOf(strip); ++i)
        addSquare(row, i, strip[i]);
    // A child of the window and not of the row, so it stands still while the squares pass; being
    // added later, it lies over them.
    ui::image(window, "Isaret", Renk(kademe)).size(5, windowSize.y);
    return row;
}

Sequence SonsuzKasaRulet::Dondur(int sira, Ref<UiRect> serit)
{
    // Starts with the row's left edge at (840 - 168) / 2 = 336, which puts the first square in the
    // middle.
    const float from = (windowSize.x - KARE_GENISLIK) / 2;
    // Centring the winner takes (840 - 158) / 2 - 28 * 168 = -4363. The scatter of up to 46 is
    // less than half a square, 79, so the marker still rests on the winner.
    const float centred = (windowSize.x - squareSize.x) / 2 - KAZANAN_INDEX * KARE_GENISLIK;
    const float to = centred + rng().range(-stopScatter, stopScatter);
    // Runs in real time because the hold on ZamanYonetici is in place. The second strip takes 3.35
    // seconds against 2.9, so they stop one after the other. The curve is steep at first: halfway
    // through, about 97% of the distance is covered.
    co_await realTween(SURE + IKINCI_GECIKME * float(sira), [&](float t) {
        serit->anchoredPosition.x = lerp(from, to, 1 - std::pow(1 - t, 5.0f));
    });

    if (const Ref<AudioManager> sound = AudioManager::Instance())
        sound->Play(ProceduralSfx::Click(), 0.9f, 0.08f);
    CameraShake::Request(0.12f, 0.2f);
    SonucGoster(sira);
    // The strips share this count. With two rewards the first to stop makes it 1 and ends here,
    // and the second goes on to grant both, so the rewards are applied once.
    if (++duran < countOf(kazananlar))
        co_return;

    co_await realSeconds(layoutFor(kazananlar).readingTime);
    // Applied after the results were written, since the descriptions are for the level still to be
    // reached.
    applyAll(kazananlar);
    Kapat();
}

void SonsuzKasaRulet::SonucGoster(int sira) const
{
    const Ref<Canvas> canvas = get<Canvas>();
    // A canvas 1000 wide leaves 920 for the texts; from 1180 upwards they get the full 1100.
    const float width =
        canvas ? std::min(resultWidth, canvas->size().x - 2 * resultMargin) : resultWidth;
    const auto write = [this, width](const std::string& text, TextLayout layout, Color color) {
        return loot::text(this, text, layout.size, color)
            .anchor(0.5f, layout.y)
            .size(width, layout.height)
            .bestFit(layout.size / 2);
    };
    const Odul& reward = kazananlar[sira];
    const StripLayout& layout = layoutFor(kazananlar).strips[sira];
    write(reward.Ad(), layout.name, Parlak(Kirp(reward.nadirlik))).bold();
    write(reward.Aciklama(), layout.description, {0.8f, 0.78f, 0.74f});
}

void SonsuzKasaRulet::Kapat()
{
    // Lifts the hold and clears acikOlan before the callback, which therefore runs with this
    // roulette already released. The object is destroyed last, as bitince is a member of it.
    Birak();
    if (bitince)
        bitince();
    destroy(object());
}

void SonsuzKasaRulet::Birak()
{
    // Only the recorded overlay may lift the hold. A repeated call, or one from another instance,
    // changes nothing.
    if (acikOlan != this)
        return;
    acikOlan = nullptr;
    ZamanYonetici::Durdur(KILIT, false);
}
