/*
 * Plays a closing card as one sequence: curtain in, text in, a hold, text out, curtain out, then
 * the overlay is destroyed and the callback runs. The label is kept in a field so that the
 * per-frame update can refit it to the window meanwhile.
 */
#include "campaign/story/bolum_cikis_karti.h"

#include "campaign/story/story_text.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "shell/zivo_font.h"

namespace {

constexpr Vec2 cardSize{1200, 340};
/// Kept between the lines and the screen's sides, where the screen is narrower than the card.
constexpr float sideMargin = 40;

struct ClosingLine {
    int level;
    std::string_view text;
};

constexpr ClosingLine closingLines[] = {
    {1, "Zincirler koptu. Kapinin ardinda ne vardi, bakmadim.\nKadrani cevirdim."},
    {2, "Vizite bitti.\nKadran zaten kendi kendine donuyordu."},
    {3, "Tapinak sustu.\nBir sonraki yuzyil ne olacak, umurumda degil."},
    {4, "Kral dustu. Tac yerde kaldi.\nAlmadim. Tasiyacak yerim yok."},
    {6, "Kolam ısındı. Zincir bende kaldı.\nBekçiler bunu unutmayacak."},
};

}  // namespace

std::string BolumCikisKarti::Varsayilan(int level)
{
    // A level without an entry, such as 5, gets the general line.
    const auto line = std::ranges::find(closingLines, level, &ClosingLine::level);
    return Dil::T(line != std::end(closingLines) ? line->text : "Kadran yine dondu.\nFarketmez.");
}

Sequence BolumCikisKarti::Goster(int level, std::function<void()> onBitti)
{
    const Ref<Object> canvas = ui::overlay("CikisKartiCanvas", 900);
    const Ref<Image> curtain = ui::image(canvas, "Perde", colors::clear).stretch();
    // Curtain and text both start at zero alpha, so nothing shows before its own fade.
    const Ref<Label> card =
        ui::label(canvas, "Kart", metin.empty() ? Varsayilan(level) : storyText(metin))
            .font(ZivoFont::Baslik(), 30)
            .lineSpacing(1.45f)
            .color({0.92f, 0.9f, 0.86f, 0});
    kart = card;
    // Fits the text before the first fade instead of waiting for the next update.
    Sigdir();

    co_await Solum(curtain, 0, 1, 0.55f);
    co_await Solum(card, 0, 1, 0.5f);
    co_await realSeconds(sure);
    co_await Solum(card, 1, 0, 0.45f);
    co_await Solum(curtain, 1, 0, 0.4f);
    destroy(canvas);
    if (onBitti)
        onBitti();
}

// Does nothing before the first card. A canvas 1920 wide keeps the full 1200, as 1840 is free; one
// 1080 wide gives 1000. The height stays 340.
void BolumCikisKarti::Sigdir() const
{
    const Ref<Canvas> canvas = kart ? kart->getInParents<Canvas>() : nullptr;
    if (!canvas)
        return;
    // On a window taller than wide the screen is narrower than the box, and the lines wrap within
    // the screen instead.
    kart->rect()->sizeDelta = {std::min(cardSize.x, canvas->size().x - 2 * sideMargin), cardSize.y};
}
