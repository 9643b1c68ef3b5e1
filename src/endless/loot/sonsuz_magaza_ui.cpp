/*
 * Builds the shop panel in code and keeps handles to the parts that change. Kur lays out the
 * header, one row per power and the tabs, but leaves the changing texts empty; Yenile then fills
 * them from the gold balance and the stored levels. Opening and a change of canvas size both go
 * through the shared page helpers, which are given Kur as the builder. A purchase goes to
 * SonsuzMeta, and the rows are redrawn from what it stored.
 */
#include "endless/loot/sonsuz_magaza_ui.h"

#include "endless/loot/magaza_sekmeleri.h"
#include "endless/loot/sonsuz_meta.h"
#include "platform/input/input.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr Color accent{0.35f, 0.85f, 1};
constexpr Color buyColor{0.12f, 0.4f, 0.55f};
constexpr Color maxedColor{0.2f, 0.5f, 0.2f};
/// A price out of reach: a greyed caption on a dull button.
constexpr Color shortColor{0.13f, 0.17f, 0.2f};
constexpr Color shortCaption{0.6f, 0.62f, 0.64f};
constexpr float headerHeight = 156;
constexpr float footerHeight = 118;
constexpr float rowGap = 12;
constexpr float buyWidth = 190;

ui::Builder<Label> YaziYap(ui::Parent parent, std::string_view text, int size)
{
    return ui::label(parent, "Yazi", text).font(ZivoFont::Govde(), size);
}

Vec2 rowSize(Vec2 canvas, int rows)
{
    // A canvas under 100 units is taken as not yet measured, and the fallbacks are what a 1920 by
    // 1080 canvas would give: 1920 - 60 = 1860 and 1080 - 156 - 118 = 806.
    const float width = canvas.x < 100 ? 1860 : canvas.x - 60;
    const float room = canvas.y < 100 ? 806 : canvas.y - headerHeight - footerHeight;
    // Shares the room left after the gaps. Eight rows in 806 have 7 gaps of 12, so each gets (806
    // - 84) / 8 = 90.25.
    const float height = (room - float(rows - 1) * rowGap) / float(rows);
    return {std::min(width, 1100.0f), std::min(height, 150.0f)};
}

std::string levelText(const SonsuzMeta::Guc& power, int level)
{
    if (power.sonsuz)
        return Dil::T("SV ") + std::to_string(level);
    std::vector<std::string> marks(power.maxSeviye, "-");
    // Level 2 of 5 reads "# # - - -". The clamp keeps a stored level beyond the cap from writing
    // past the end of the marks.
    std::fill_n(marks.begin(), clamp(level, 0, power.maxSeviye), "#");
    return text::join(marks, " ");
}

}  // namespace

void SonsuzMagazaUI::Ac()
{
    if (MagazaSayfasiniAc(panel, boy, [this] { Kur(); }))
        Yenile();
}

void SonsuzMagazaUI::onUpdate()
{
    // Back is tested first, so a page that is being closed is not laid out again in the same
    // frame.
    if (input::backPressed() && panel && panel->isActive())
        Kapat();
    else if (MagazaSayfasiniTazele(panel, boy, [this] { Kur(); }))
        Yenile();
}

void SonsuzMagazaUI::Kapat()
{
    MagazaSayfasiniKapat(panel);
}

void SonsuzMagazaUI::Kur()
{
    const Ref<Canvas> canvas = findFirst<Canvas>();
    if (!canvas)
        return;
    panel = ui::image(canvas, "SonsuzMagazaPanel", {0.04f, 0.05f, 0.07f, 0.96f}).stretch().object();
    const auto [gold, lower] =
        SatisBasligiKur(panel, Dil::T("SONSUZ GÜÇLER"), accent, canvas->size().x);
    altinYazi = gold;
    YaziYap(panel, Dil::T("SONSUZ MODDA HER ÖLDÜRME ALTIN KAZANDIRIR - BU GÜÇLER KALICIDIR"), 16)
        .anchor(ui::top)
        .at(0, -120 - lower)
        .size(900, 26)
        .color({0.55f, 0.6f, 0.65f});

    // Must be emptied before the loop: SatirKur takes each row's place from the number of rows
    // already stored, and the old handles belong to the earlier layout.
    satirlar.clear();
    const Vec2 size = rowSize(canvas->size() - Vec2(0, lower), countOf(SonsuzMeta::Gucler()));
    for (const SonsuzMeta::Guc& power : SonsuzMeta::Gucler())
        SatirKur(power, size, lower);

    KapatButonuYap(panel).onClick(this, [this] { Kapat(); });
    MagazaSekmeleriniKur(object(), panel, MagazaSekmesi::SonsuzMod, buyColor.withAlpha(0.95f),
                         ZivoFont::Govde());
}

void SonsuzMagazaUI::SatirKur(const SonsuzMeta::Guc& guc, Vec2 boyut, float lower)
{
    const float height = boyut.y;
    // Centre of the row, measured down from the panel's top. With a height of 90.25 and no extra
    // offset, the first is at 156 + 45.125 = 201.125 and the second 102.25 lower.
    const float y = headerHeight + lower + height / 2 + (height + rowGap) * float(satirlar.size());
    const auto row = ui::image(panel, std::string("Guc_") + guc.id, {0.08f, 0.11f, 0.15f, 0.92f})
                         .anchor(ui::top)
                         .at(0, -y)
                         .size(boyut);
    // `rise` is a fraction of the row's height, so the three lines keep their spacing when rows
    // shrink. The width leaves out the button's column.
    const auto line = [&](std::string_view text, int size, float rise, float lineHeight) {
        return YaziYap(row, text, size)
            .pin(ui::left)
            .at(25, rise * height)
            .size(boyut.x - buyWidth - 70, lineHeight)
            .align(ui::left);
    };
    line(guc.Ad(), 26, 0.28f, 34).bold();
    line(guc.Aciklama(), 16, 0, 24).color({0.45f, 0.75f, 1});

    Satir& satir = satirlar.emplace_back();
    // The row and its click handler both keep the power's address. This holds because Gucler()
    // hands out a static table; a temporary copy would leave them dangling.
    satir.guc = &guc;
    satir.etkiYazisi = line("", 16, -0.27f, 24).color({0.62f, 0.65f, 0.6f}).ref();
    satir.seviyeYazisi = YaziYap(row, "", 20)
                             .anchor(ui::right)
                             .at(-107, 0.28f * height)
                             .size(buyWidth, 26)
                             .color(accent)
                             .ref();
    satir.buton = ui::image(row, "SatinAl", buyColor)
                      .anchor(ui::right)
                      .at(-107, -0.14f * height)
                      .size(buyWidth, clamp(height / 2, 34, 52))
                      .onClick(this, [this, &guc] { SatinAl(guc); })
                      .ref();
    satir.fiyatYazisi = YaziYap(satir.buton, "", 19).bold().stretch().ref();
}

void SonsuzMagazaUI::Yenile()
{
    altinYazi->text = Dil::T("ALTIN: ") + std::to_string(Altin::Miktar());
    for (const Satir& row : satirlar) {
        const SonsuzMeta::Guc& power = *row.guc;
        const int level = SonsuzMeta::Seviye(power.id);
        const bool maxed = level >= power.maxSeviye;
        row.seviyeYazisi->text = levelText(power, level);
        // Describes the level already owned, not the one for sale.
        row.etkiYazisi->text = level > 0 ? power.etki(level) : Dil::T("HENÜZ ALINMADI");
        row.fiyatYazisi->text =
            maxed ? Dil::T("TAMAM") : std::to_string(SonsuzMeta::Fiyat(power)) + Dil::T(" ALTIN");
        // A price the balance does not reach is dimmed; a tap still says why it cannot be bought.
        const bool affordable = maxed || Altin::Miktar() >= SonsuzMeta::Fiyat(power);
        // A maxed row counts as affordable, so its caption stays white whatever the balance.
        row.fiyatYazisi->color = affordable ? colors::white : shortCaption;
        row.buton->color = maxed ? maxedColor : affordable ? buyColor : shortColor;
    }
}

void SonsuzMagazaUI::SatinAl(const SonsuzMeta::Guc& guc)
{
    // All rows are redrawn, since the gold just spent can put the other powers out of reach.
    if (SonsuzMeta::SatinAl(guc))
        Yenile();
    else if (SonsuzMeta::Seviye(guc.id) < guc.maxSeviye)
        altinYazi->text = Dil::T("YETERSİZ ALTIN! (") + std::to_string(Altin::Miktar()) + ")";
}
