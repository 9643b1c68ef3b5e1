/*
 * Builds an unseen panel in the main menu, asks DunyaSkor for the list, and fades the panel in
 * when a list comes. Kur has to run before Yukle, because the answer is written into the rows and
 * labels that Kur makes. The rows are made once and reused: an answer first hides all five, then
 * fills as many as it has entries for. A button in the panel leads to the full world table.
 */
#include "online/menu_lider_tablosu.h"

#include "endless/arenas/sonsuz_ikonlar.h"
#include "online/dunya_tablo_ui.h"
#include "platform/scene/resources.h"
#include "platform/scene/tween.h"
#include "shell/dil.h"
#include "shell/main_menu_controller.h"
#include "shell/zivo_font.h"

namespace {

constexpr Color ALTIN = SkorSatiri::ALTIN;
constexpr float TABLO_W = 340;
constexpr float SUTUN_Y = 46;
constexpr float SATIR_Y = 74;
constexpr float SATIR_H = 34;
// Rows 34 high start 38 apart: the fifth begins at 74 + 4 * 38 = 226 and ends at 260, just above
// the player's own line at 266.
constexpr float SATIR_ARALIK = 38;
constexpr int SATIR_SAYISI = 5;
constexpr float BENIM_Y = 266;
constexpr float BUTON_Y = 304;
constexpr int smallestFont = 10;
constexpr float fadePerSecond = 4;
constexpr SkorSatiri::Sutunlar columns{{{12, 24}, {40, 168}, {210, 44}, {262, 90}}};

ui::Builder<Label> Yazi(ui::Parent parent, std::string_view tr, int size, Color color)
{
    return ui::label(parent, "Yazi", Dil::T(tr)).font(ZivoFont::Baslik(), size).color(color);
}

/// A sliced sprite of the interface kit, or without it a flat colour.
ui::Builder<Image> kitImage(ui::Parent parent, std::string name, std::string_view path,
                            float multiplier, Color flat)
{
    // The flat colour is set first and stays if the sprite does not load. With a sprite the tint
    // turns white, which leaves the sprite's own colours as they are.
    const auto image = ui::image(parent, std::move(name), flat);
    if (const Shared<Sprite> sprite = resources::load<Sprite>(path))
        image.sprite(sprite).sliced(multiplier).color(colors::white);
    return image;
}

void DunyaButonuEkle(ui::Parent tablo)
{
    const auto button =
        kitImage(tablo, "DunyaButon", "UIKit/UI_Buton", 0.45f, {0.1f, 0.25f, 0.14f, 0.95f});
    button.box(12, BUTON_Y, TABLO_W, 42).onClick(DunyaTabloUI::Ac);
    Yazi(button, "DÜNYA SIRALAMASI", 20, ALTIN).stretch();
}

}  // namespace

void MenuLiderTablosu::onStart()
{
    const Ref<MainMenuController> menu = findFirst<MainMenuController>();
    if (!menu || !menu->anaPanel)
        return;
    Kur(menu->anaPanel);
    Yukle();
}

void MenuLiderTablosu::Kur(Ref<Object> anaPanel)
{
    panelGrup = ui::node(anaPanel, "SonsuzKose")
                    .pin(ui::bottomLeft)
                    .at(28, 28)
                    .size(376, 364)
                    .group(0, false);
    const auto tablo =
        kitImage(panelGrup, "Tablo", "UIKit/UI_Panel", 0.32f, {0.04f, 0.04f, 0.06f, 0.72f})
            .stretch();
    ui::image(tablo, "KuruKafa", SonsuzIkonlar::KuruKafa()).box(12, 8, 36, 36);
    Yazi(tablo, "EN ÇOK ÖLDÜREN", 20, ALTIN).align(ui::left).box(52, 6, 300, 34);

    const auto heads = ui::node(tablo, "Basliklar").box(0, SUTUN_Y, TABLO_W, 20);
    SkorSatiri::Kur(heads, columns, 14, smallestFont).BasliklariYaz({0.52f, 0.5f, 0.46f});
    ui::image(tablo, "Ayirac", {1, 1, 1, 0.14f}).box(12, 68, TABLO_W, 1);
    for (int i = 0; i < SATIR_SAYISI; ++i) {
        const auto row = ui::node(tablo, "Satir")
                             .box(0, SATIR_Y + SATIR_ARALIK * float(i), TABLO_W, SATIR_H)
                             .hidden();
        // Starting 2 above the row and 38 high, a highlight fills the whole row pitch, so those of
        // neighbouring rows meet without a gap.
        vurgular.push_back(
            ui::image(row, "Vurgu", colors::clear).box(8, -2, 348, SATIR_ARALIK).untouchable());
        satirlar.push_back(SkorSatiri::Kur(row, columns, 19, smallestFont));
    }

    durum = Yazi(tablo, "YÜKLENİYOR...", 20, {0.6f, 0.56f, 0.5f}).box(12, 104, TABLO_W, 70);
    benim =
        Yazi(tablo, "", 17, ALTIN).bestFit(smallestFont).truncate().box(12, BENIM_Y, TABLO_W, 34);
    DunyaButonuEkle(tablo);
}

void MenuLiderTablosu::Yukle()
{
    // The answer may come after this component has gone, or after a newer request: with `istek` at
    // 2, the answer to request 1 is dropped.
    DunyaSkor::Getir([self = Ref(this), request = ++istek](const auto&... answer) {
        if (self && self->istek == request)
            self->ListeyiYaz(answer...);
    });
}

void MenuLiderTablosu::ListeyiYaz(const std::vector<DunyaSkor::Kayit>& kayitlar, int siram,
                                  const DunyaSkor::Hata& hata)
{
    for (int i = 0; i < SATIR_SAYISI; ++i)
        SatirGizle(i);
    // Without a list, the way to the full ranking stays closed for this visit of the menu.
    if (hata)
        return Goster(false);

    durum->text = kayitlar.empty() ? SkorSatiri::BosListeMetni() : "";
    for (int i = 0; i < std::min(countOf(kayitlar), SATIR_SAYISI); ++i)
        SatirYaz(i, kayitlar[i]);
    benim->text = SkorSatiri::BenimMetni(siram);
    Goster(true);
}

void MenuLiderTablosu::SatirGizle(int konum)
{
    satirlar[konum].go->setActive(false);
    vurgular[konum]->object()->setActive(false);
}

void MenuLiderTablosu::SatirYaz(int konum, const DunyaSkor::Kayit& kayit)
{
    const auto show = [&](Color ink, std::optional<float> highlight) {
        satirlar[konum].Yaz(konum, kayit, ink);
        vurgular[konum]->object()->setActive(highlight.has_value());
        vurgular[konum]->color = SkorSatiri::VURGU.withAlpha(highlight.value_or(0));
    };
    // The player's own entry is tested first, so a player in first place gets the gold ink and the
    // stronger highlight, not the look of BIRINCI.
    if (SkorSatiri::Benim(kayit))
        show(ALTIN, 0.18f);
    else if (konum == 0)
        show(SkorSatiri::BIRINCI, 0.1f);
    else
        show({0.8f, 0.77f, 0.7f}, std::nullopt);
}

void MenuLiderTablosu::Goster(bool acik)
{
    if (!panelGrup)
        return;
    // Two fades at once would pull the same alpha in different directions.
    solma.stop();
    solma = start(Sol(acik ? 1 : 0));
}

/// On real time, so that it runs in a paused game as well.
Sequence MenuLiderTablosu::Sol(float hedef)
{
    // Touches switch at the start of the fade, so a panel on its way out no longer blocks them.
    panelGrup->blocksTouches = hedef > 0.5f;
    // The panel can go while the fade waits for a frame, so it is tested again on each round. At 4
    // per second a full fade takes a quarter of a second.
    while (panelGrup && !approximately(panelGrup->alpha, hedef)) {
        panelGrup->alpha =
            moveTowards(panelGrup->alpha, hedef, fadePerSecond * clocks::realDelta());
        co_await nextFrame();
    }
}
