#include "hud/kredi_ekrani.h"

#include "hud/krediler.h"
#include "platform/input/input.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr Color orange{1, 0.42f, 0.12f};
constexpr Color light{0.92f, 0.9f, 0.88f};
constexpr Color grey{0.62f, 0.6f, 0.58f};
/// Where the column's bottom starts, from the screen's bottom edge, when the column is short
/// enough to show its top from there.
constexpr float startBelow = -140;
/// The close button's band along the bottom edge: the roll is cut off above it, so that no line
/// passes under the button.
constexpr float closeBottom = 60;
constexpr Vec2 closeSize{340, 96};
/// Kept clear between the top of the close button and the lowest line of the roll.
constexpr float closeGap = 24;
constexpr float bandTop = closeBottom + closeSize.y + closeGap;
/// Lines come out of the band faded and reach their own colour this far above it.
constexpr float fadeHeight = 110;

ui::Builder<Label> Yaz(ui::Parent column, std::string_view text, int size, Color color)
{
    return ui::label(column, "Satir", text)
        .font(ZivoFont::Govde(), size)
        .color(color)
        .align(ui::top)
        .minHeight(float(size + 8));
}

void Bosluk(ui::Parent column, float height)
{
    ui::node(column, "Bosluk").minHeight(height);
}

void addLine(ui::Parent column, const Krediler::Satir& line, bool firstHeading)
{
    switch (line.tur) {
    case Krediler::Tur::Baslik:
        Bosluk(column, firstHeading ? 70 : 60);
        Yaz(column, Dil::T(line.metin), 40, orange).bold();
        break;
    case Krediler::Tur::Ad: Yaz(column, line.metin, 30, light); break;
    case Krediler::Tur::Telif: Yaz(column, line.metin, 26, light); break;
    case Krediler::Tur::Not: Yaz(column, Dil::T(line.metin), 24, grey); break;
    }
}

void fillColumn(ui::Parent column)
{
    Bosluk(column, 60);
    Yaz(column, "ZOOF, MIRVANE", 78, orange).bold();
    Yaz(column, Dil::T("KREDİLER"), 34, grey);
    bool firstHeading = true;
    for (const Krediler::Satir& line : Krediler::Liste()) {
        addLine(column, line, firstHeading);
        firstHeading = firstHeading && line.tur != Krediler::Tur::Baslik;
    }
    Bosluk(column, 60);
    Yaz(column, Dil::T("Oynadığın için teşekkürler."), 28, grey).italic();
    Bosluk(column, 260);
}

}  // namespace

void KrediEkrani::Goster()
{
    if (_acik)
        return;
    _acik = ui::overlay("KrediEkrani", 900, {1080, 1920}).touchable().with<KrediEkrani>();
    _acik->object()->makePersistent();
    _acik->Kur();
}

void KrediEkrani::Kapat()
{
    if (_acik)
        destroy(std::exchange(_acik, {})->object());
}

void KrediEkrani::onUpdate()
{
    if (input::backPressed())
        Kapat();
}

void KrediEkrani::Kur()
{
    ui::button(this, "Arka", {0.02f, 0.01f, 0.01f, 0.97f}).stretch().noTints().onClick([this] {
        duraklat = !duraklat;
    });

    // The rest of the screen, above the close button's band, which the lines roll through.
    pencere = ui::node(this, "Pencere")
                  .anchors(ui::bottomLeft, ui::topRight)
                  .offsets({0, bandTop}, {0, 0})
                  .clipChildren();
    const auto column = ui::column(pencere, "Icerik", 4).pin(ui::bottom).size(940, 0);
    column->fitsHeight = true;
    fillColumn(column);
    column->apply();
    yazi = column;
    for (const Ref<Label> line : yazi->getAllInChildren<Label>())
        satirlar.push_back({line, line->color.a});
    // A column taller than the screen would start with its top, and the title, above it.
    const float screenHeight = get<Canvas>()->size().y;
    yazi->anchoredPosition.y = std::min(startBelow, screenHeight - yazi->height()) - bandTop;
    Soldur();

    const auto close = ui::button(this, "Kapat", {0.16f, 0.06f, 0.05f, 0.95f})
                           .pin(ui::bottom)
                           .at(0, closeBottom)
                           .size(closeSize)
                           .onClick(Kapat);
    ui::label(close, "Yazi", Dil::T("KAPAT"))
        .font(ZivoFont::Govde(), 34)
        .color({1, 0.5f, 0.2f})
        .bold()
        .stretch();
    start(Kaydir());
}

Sequence KrediEkrani::Kaydir()
{
    co_await nextFrame();
    while (yazi) {
        float& y = yazi->anchoredPosition.y;
        if (!duraklat)
            y += hiz * clocks::realDelta();
        // The real screen, which is shorter than the reference one when it lies on its side.
        if (y > pencere->height())
            y = -yazi->height();
        Soldur();
        co_await nextFrame();
    }
}

void KrediEkrani::Soldur()
{
    const float edge = pencere->screenBounds().min().y;
    const float fade = fadeHeight * get<Canvas>()->scaleFactor();
    for (const auto& [line, alpha] : satirlar) {
        const float above = line->get<UiRect>()->screenBounds().center().y - edge;
        line->color.a = alpha * clamp01(above / fade);
    }
}
