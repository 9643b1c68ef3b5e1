/*
 * Adds two blocks to the pause panel: a grid of icons for what the run has collected, and a column
 * of statistics. Both measure where the menu's buttons lie, lay themselves out at full size and
 * then scale down as a whole to the room left. Ekle gathers the entries through Topla and draws
 * each with KutuYap; IstatistikPaneli lets a Column write four sections from the top down. On an
 * upright panel Ekle has to run first, because IstatistikPaneli looks up the grid by its node name
 * to see how much width it has taken. The values are read once, when the blocks are built.
 */
#include "endless/screens/sonsuz_duraklat_ozet.h"

#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/autoweapons/oto_kalkan.h"
#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/loot/sonsuz_nadirlik_veri.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "endless/loot/sonsuz_sunak.h"
#include "endless/screens/run_screen_kit.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "player/health_system.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace SonsuzDuraklatOzet {

namespace {

using SonsuzStat::Kanal;

/// One box of the grid.
struct Oge {
    Shared<Sprite> ikon;
    int seviye = 0;
    Color renk;
    std::string kisaAd{};  ///< Shown when there is no icon.
};

// One step of the grid's layout: up to `mostEntries` entries get boxes of side `box`, `perRow` to
// a row.
struct GridSize {
    int mostEntries;
    float box;
    int perRow;
};

// Must stay in rising order of `mostEntries`, because Ekle searches it with lower_bound. The last
// step takes any count, so the search cannot run off the end.
constexpr GridSize gridSizes[] = {
    {8, 68, 4}, {14, 62, 5}, {24, 54, 6}, {std::numeric_limits<int>::max(), 46, 7}};
constexpr float boxGap = 8;
constexpr float gridLeft = 26;
constexpr float gridTop = 118;
constexpr float captionTop = 88;
constexpr float statsWidth = 330;
constexpr float statsMargin = 24;
/// Kept between the menu's buttons and what is set beside them.
constexpr float menuGap = 16;

/// Where the menu's own buttons lie, in the panel's units: how far they reach from its left edge,
/// and how far the lowest reaches below its top edge.
struct MenuAlani {
    float sol;
    float sag;
    float alt;
};

// Measures the direct children that have a Button, so the blocks added here do not count as menu.
// With no buttons it gives the panel's width for `sol` and 0 for the others, which leaves the
// whole width free on both sides.
MenuAlani menuAlani(Ref<Object> panel)
{
    const Ref<UiRect> whole = panel->get<UiRect>();
    const Rect onScreen = whole->screenBounds();
    // Panel units per screen pixel, used for widths and heights alike. A panel 1920 units wide
    // that covers 960 pixels gives 2, so a button that starts 400 pixels in and is 160 wide
    // reaches from 800 to 1120. A panel with no width on the screen gets 1, which avoids a
    // division by zero.
    const float units = onScreen.width > 0 ? whole->width() / onScreen.width : 1;
    MenuAlani alan{.sol = whole->width(), .sag = 0, .alt = 0};
    for (const Ref<Object>& child : panel->children()) {
        if (!child->get<Button>())
            continue;
        const Rect button = child->get<UiRect>()->screenBounds();
        alan.sol = std::min(alan.sol, (button.x - onScreen.x) * units);
        alan.sag = std::max(alan.sag, (button.x + button.width - onScreen.x) * units);
        // Screen heights count upwards, so a button's lower edge is its `y`, and the distance is
        // taken from the panel's top edge.
        alan.alt = std::max(alan.alt, (onScreen.y + onScreen.height - button.y) * units);
    }
    return alan;
}

// Tells which of the two layouts applies; a square panel counts as landscape.
bool dik(Ref<Object> panel)
{
    const Ref<UiRect> whole = panel->get<UiRect>();
    return whole->height() > whole->width();
}

/// The first word after any colon, cut to seven characters.
std::string Kisalt(std::string_view name)
{
    if (name.empty())
        return "?";
    // Without a colon rfind gives npos, the largest value, so the test fails and the name stays
    // whole. A colon at the very end is passed over too, as nothing would be left after it.
    if (const std::size_t colon = name.rfind(':'); colon < name.size() - 1)
        name = text::trim(name.substr(colon + 1));
    // The search for a space starts at the second character, so a space in front cannot give an
    // empty result. "Pasif: Hizli Adim" becomes "Hizli", and "Dayaniklilik" becomes "Dayanik".
    return text::left(name.substr(0, name.find(' ', 1)), 7);
}

// Gathers the grid's entries in the order they are shown: the gun, rings, items, auto-weapons and
// passives, each kind with its own box colour. Ids that the ring or item tables do not know are
// left out, and so are auto-weapons still at level 0. Only the gun and the passives bring a short
// name to stand in for a missing icon.
std::vector<Oge> Topla()
{
    std::vector<Oge> entries;
    const Ref<WeaponSystem> guns = findFirst<WeaponSystem>();
    if (const WeaponData* gun = guns ? guns->CurrentWeapon() : nullptr)
        entries.push_back({SonsuzSilahGorev::Ikon(gun->weaponName),
                           SonsuzSilahSeviye::Seviye(gun->weaponName),
                           {0.55f, 0.42f, 0.16f},
                           Dil::T("SİLAH")});
    for (const std::string& id : SonsuzYuzuk::Takili()) {
        if (const auto* ring = SonsuzYuzuk::Bul(id))
            entries.push_back(
                {SonsuzOtoIkon::Al(ring->ikonId), SonsuzYuzuk::Seviye(id), {0.42f, 0.31f, 0.06f}});
    }
    for (const std::string& id : SonsuzEnvanter::Sirali()) {
        if (const auto* item = SonsuzEsyaVeri::Bul(id)) {
            const Color rarity = SonsuzNadirlikVeri::Renk(static_cast<int>(item->nadirlik));
            entries.push_back({SonsuzOtoIkon::Al(item->ikonId()), SonsuzEnvanter::Seviye(id),
                               rarity.scaledRgb(0.38f)});
        }
    }
    for (const SonsuzOtoSilah::Tanim& weapon : SonsuzOtoSilah::Tumu()) {
        if (const int level = SonsuzOtoSilah::Seviye(weapon.id); level > 0)
            entries.push_back({SonsuzOtoIkon::Al(weapon.id), level, {0.18f, 0.34f, 0.52f}});
    }
    for (const auto* passive : SonsuzYukseltmeler::Alinanlar) {
        const Color color = passive->evrim ? Color{0.48f, 0.2f, 0.52f} : Color{0.24f, 0.3f, 0.24f};
        entries.push_back(
            {SonsuzOtoIkon::PasifIkon(passive->id), passive->seviye, color, Kisalt(passive->ad)});
    }
    return entries;
}

// Draws one box with its icon, or its short name where there is no icon, and a level badge in the
// lower right corner. A level of 0 gets no badge.
void KutuYap(Ref<Object> panel, const Oge& entry, Vec2 corner, float side, const Shared<Font>& font)
{
    const auto box = ui::image(panel, "Yukseltme", entry.renk.withAlpha(0.92f))
                         .box(corner.x, corner.y, side, side)
                         .untouchable();
    if (entry.ikon)
        ui::image(box, "Ikon", entry.ikon).stretch(5).keepAspect();
    else
        run_screen::text(box, entry.kisaAd, 14, {0.92f, 0.94f, 0.96f})
            .font(font)
            .bold()
            .stretch(2)
            .bestFit(6);
    if (entry.seviye > 0) {
        const auto badge = ui::image(box, "Seviye", {0.06f, 0.06f, 0.08f, 0.95f})
                               .pin(ui::bottomRight)
                               .at(-2, 2)
                               .size(28, 22);
        run_screen::text(badge, std::to_string(entry.seviye), 15, {1, 0.84f, 0.34f})
            .font(font)
            .bold()
            .stretch();
    }
}

/// Writes the statistics column from the top down.
class Column {
public:
    Column(Ref<Object> column, Shared<Font> font) : column_(column), font_(std::move(font)) {}

    // Where the next row would start, and so how tall the column is so far.
    float height() const { return y_; }

    void heading(std::string_view title)
    {
        // Sections are set 10 apart, except that the first starts right at `firstLine`, under the
        // panel's title. The first heading stands at 48, its lines at 74, 97 and so on.
        y_ += y_ > firstLine ? 10 : 0;
        run_screen::row(label(column_, Dil::T(title), {0.52f, 0.72f, 0.58f}), y_, 22, 11)
            .bold()
            .align(ui::left);
        y_ += 26;
    }

    // The name is a key that is translated here; the value is shown as given, so callers translate
    // any words in it themselves.
    void line(std::string_view name, std::string_view value, Color color = {0.92f, 0.94f, 0.92f})
    {
        const auto strip = run_screen::row(ui::node(column_, "Satir"), y_, 20, 11);
        const Ref<Label> nameLabel = label(strip, Dil::T(name), {0.7f, 0.73f, 0.7f});
        // Both labels need their text and font before this, since share measures them to choose a
        // size at which they do not meet.
        run_screen::share(strip, nameLabel, label(strip, value, color).bold());
        y_ += 23;
    }

    void highlight(std::string_view name, std::string_view value)
    {
        line(name, value, {1, 0.84f, 0.4f});
    }

private:
    static constexpr float firstLine = 48;

    ui::Builder<Label> label(ui::Parent parent, std::string_view content, Color color) const
    {
        return run_screen::text(parent, content, 16, color).font(font_);
    }

    Ref<Object> column_;
    Shared<Font> font_;
    float y_ = firstLine;
};

std::string times(float factor)
{
    return Dil::Sayi(factor, "0.00") + "x";
}

/// Turkish puts the sign before the number; the other languages after it.
std::string percent(float share)
{
    return Dil::T("%{0}", roundToInt(share * 100));
}

// Gives the translated mark with two spaces before it, ready to be added to a value, or nothing.
std::string markIf(bool marked, std::string_view mark = "TAVAN")
{
    return marked ? "  " + Dil::T(mark) : "";
}

void writeDurability(Column& column)
{
    const Ref<HealthSystem> health = SonsuzYukseltmeler::OyuncuCan();
    // Reads a field by member pointer, so that one check covers a missing health component; the
    // line then shows "-".
    const auto ofHealth = [&](int HealthSystem::* field) {
        return health ? std::to_string((*health).*field) : "-";
    };
    column.heading("DAYANIKLILIK");
    column.line("Maksimum Can", ofHealth(&HealthSystem::maxHealth));
    column.line("Mevcut Can", ofHealth(&HealthSystem::currentHealth));
    column.line("Zirh", ofHealth(&HealthSystem::currentArmor));
    column.line("Can Yenileme",
                Dil::Sayi(SonsuzYukseltmeler::RejenCanSaniye(), "0.#") + Dil::T("/sn"));
    column.line("Kalkan", std::to_string(OtoKalkan::Aktif ? OtoKalkan::Aktif->MaksKalkan() : 0));

    // The factor for damage taken, less 1, is the change: 1.2 is shown as +20 percent and 0.8 as
    // -20 percent. Within 0.005 of zero it would round to 0 percent, so no line is written.
    const float extra = SonsuzStat::AlinanHasarCarpani(SonsuzDavranis::AlinanHasarCarpani()) - 1;
    if (extra > 0.005f)
        column.highlight("Alınan Hasar", "+" + percent(extra));
    else if (extra < -0.005f)
        column.highlight("Alınan Hasar",
                         "-" + percent(-extra) + markIf(SonsuzStat::HasarAzaltma() >= 0.75f));
    if (const float dodge = SonsuzStat::Kacinma(); dodge > 0)
        column.highlight("Kaçınma", percent(dodge) + markIf(dodge >= 0.4f));
    if (const float steal = SonsuzStat::CanCalma(); steal > 0)
        column.line("Can Emişi", Dil::T("kademe ") + Dil::Sayi(steal, "0.#"));
}

void writeAttack(Column& column)
{
    // Factors rest at 1, so those that are listed only when raised are compared with a value just
    // above it, which keeps rounding noise out.
    constexpr float noticeable = 1.001f;
    column.heading("SALDIRI");
    column.highlight("Hasar", times(SonsuzYukseltmeler::HasarCarpan()));
    column.highlight("Saldırı Hızı", times(SonsuzYukseltmeler::SaldiriHizCarpan()) +
                                         markIf(SonsuzStat::TavandaMi(Kanal::AtisHizi)));
    // A chance of 0.25 with a factor of 2 reads as 25 percent and x2.0. From a chance of 1 on, the
    // line carries its own mark in place of the usual one.
    if (const float chance = SonsuzStat::KritikSans(); chance > 0)
        column.highlight("Kritik", percent(chance) + "  x" +
                                       Dil::Sayi(SonsuzStat::KritikHasar(), "0.0") +
                                       markIf(chance >= 1, "AŞIRI KRİTİK"));
    if (const float head = SonsuzStat::Al(Kanal::KafaHasari); head > noticeable)
        column.highlight("Kafa Vuruşu", times(head));
    // Rounded before the test, so a value of 0.4 gives no line, where it would otherwise read
    // "+0".
    if (const int pierce = roundToInt(SonsuzStat::Al(Kanal::Delme)); pierce > 0)
        column.line("Delme", fmt::format("+{}", pierce));
    if (const float reload = SonsuzStat::Al(Kanal::DoldurmaHizi); reload > noticeable)
        column.line("Doldurma", times(reload));
    if (SonsuzStat::Alan() > noticeable)
        column.line("Alan", times(SonsuzStat::Alan()));
    if (SonsuzStat::Itme() > 0)
        column.line("İtme", Dil::Sayi(SonsuzStat::Itme(), "0.#"));
}

void writeMovement(Column& column)
{
    column.heading("HAREKET");
    column.highlight("Hareket Hızı", times(SonsuzYukseltmeler::HizCarpan()));
    column.highlight("Çekim Alanı", times(SonsuzYukseltmeler::MiknatisCarpan()));
    // Luck is a factor that rests at 1, so 1.5 reads as +50 percent.
    column.highlight("Şans",
                     "+" + percent(SonsuzStat::Sans() - 1) + markIf(SonsuzStat::Sans() > 3));
}

void writeSlots(Column& column)
{
    const int guns = SonsuzYukseltmeler::AcikSilahSayisi(findFirst<WeaponSystem>());
    column.heading("SLOTLAR");
    // The count of open guns is cut to 1, as the line is written out of one slot.
    column.line("Silah", fmt::format("{}/1", std::min(guns, 1)));
    column.line("Oto Silah", fmt::format("{}/4", SonsuzOtoSilah::AlinanSayisi()));
    column.highlight("Yüzük", fmt::format("{}/4", SonsuzYuzuk::DoluSlot()));
    column.line("Yenileme Hakkı", std::to_string(SonsuzYukseltmeler::YenilemeHakki));
    column.line("Yok Etme Hakkı", std::to_string(SonsuzYukseltmeler::YokEtmeHakki));
    column.line("Sunak", fmt::format("{}/{} {}", SonsuzSunak::Aktifler.size(),
                                     SonsuzSunak::ToplamSunak, Dil::T("hazır")));
}

}  // namespace

bool Var()
{
    return SonsuzMod::Aktif();
}

void Ekle(Ref<Object> panel, Shared<Font> font)
{
    // A missing panel and a time outside a run both give an empty list, so one test below covers
    // them and an empty build.
    const std::vector<Oge> entries = panel && SonsuzMod::Aktif() ? Topla() : std::vector<Oge>();
    if (entries.empty())
        return;
    font = font ? font : ZivoFont::Baslik();
    // Finds the first step that has room for the count: 8 entries still get boxes of 68, four to a
    // row, while 10 get boxes of 62, five to a row.
    const GridSize& grid =
        *std::ranges::lower_bound(gridSizes, countOf(entries), {}, &GridSize::mostEntries);
    // The last box in a row needs no gap after it, and a row begun counts as a whole one. Ten
    // entries give a pitch of 70, a width of 5 * 70 - 8 = 342 and (10 + 4) / 5 = 2 rows.
    const float pitch = grid.box + boxGap;
    const float width = pitch * static_cast<float>(grid.perRow) - boxGap;
    const int rows = (countOf(entries) + grid.perRow - 1) / grid.perRow;

    // On a narrow screen the whole grid shrinks, rather than run under the menu's buttons; on an
    // upright one it stands under them, beside the statistics.
    const MenuAlani menu = menuAlani(panel);
    const bool upright = dik(panel);
    // Upright, the statistics column is allowed for at its full width, although it is added later
    // and may shrink: a panel 1080 wide leaves 1080 - 24 - 330 - 16 - 26 = 684.
    const float room =
        upright ? panel->get<UiRect>()->width() - statsMargin - statsWidth - menuGap - gridLeft
                : menu.sol - menuGap - gridLeft;
    // The caption stands `captionTop` below the area's top edge, so that much is taken off; it is
    // the caption, not the empty strip above it, that comes `menuGap` under the lowest button.
    const float top = upright ? menu.alt + menuGap - captionTop : 0;
    const auto area =
        ui::node(panel, "Yukseltmeler")
            .box(0, top, gridLeft + width, gridTop + pitch * static_cast<float>(rows));
    // Scales down only. The caption and boxes are children of the area and shrink with it, so
    // their places below are worked out at full size.
    area.scale(std::min(1.0f, room / width));

    const std::string caption = fmt::format("{}    {} {}/4", Dil::T("BU KOŞUDAKİ YÜKSELTMELER"),
                                            Dil::T("YÜZÜK"), SonsuzYuzuk::DoluSlot());
    ui::label(area, "Yazi", caption)
        .font(font, 18)
        .bestFit(8)
        .color({0.62f, 0.66f, 0.72f})
        .align(ui::left)
        .box(gridLeft, captionTop, width, 24);
    for (int i = 0; i < countOf(entries); ++i) {
        // Column and row by whole-number division: with five to a row, entry 7 goes to column 2 of
        // row 1, both counted from 0.
        const Vec2 cell(i % grid.perRow, i / grid.perRow);
        KutuYap(area, entries[i], Vec2(gridLeft, gridTop) + cell * pitch, grid.box, font);
    }
}

// Builds the column at its full width first, then measures what was written and sets the final
// height and scale. The number of lines depends on the run, so the height is not known before.
void IstatistikPaneli(Ref<Object> panel, Shared<Font> font)
{
    if (!panel || !SonsuzMod::Aktif())
        return;
    constexpr float width = statsWidth;
    constexpr float leastHeight = 620;
    constexpr float margin = statsMargin;
    constexpr float lift = 40;
    font = font ? font : ZivoFont::Baslik();
    const MenuAlani menu = menuAlani(panel);
    const bool upright = dik(panel);
    // The size is set before any line is written, because share fits each line to its row's width,
    // here 330 less 11 on each side.
    const auto back = ui::image(panel, "Istatistikler", {0.06f, 0.11f, 0.09f, 0.94f});
    if (upright)
        back.pin(ui::topRight).at(-margin, -(menu.alt + menuGap)).size(width, leastHeight);
    else
        back.pin(ui::right).at(-margin, lift).size(width, leastHeight);
    run_screen::row(run_screen::text(back, Dil::T("İSTATİSTİKLER"), 22, {0.85f, 0.92f, 0.8f}), 10,
                    30)
        .font(font)
        .bold();

    Column column(back, font);
    writeDurability(column);
    writeAttack(column);
    writeMovement(column);
    writeSlots(column);

    // A long build lengthens the column, which then shrinks as a whole to stay on the screen, and
    // on a narrow one clear of the menu's buttons; on an upright one, clear of the build's grid
    // beside it.
    const Ref<UiRect> whole = panel->get<UiRect>();
    // A short column keeps the least height, so the panel's back does not shrink with it.
    const float height = std::max(leastHeight, column.height());
    // The column stands `lift` above the middle, so the space over it is that much smaller. Taking
    // it off twice keeps the upper edge on the panel: a height of 1080 leaves 1000.
    float room = whole->height() - 2 * lift;
    float beside = whole->width() - margin - menu.sag - menuGap;
    if (upright) {
        room = whole->height() - menu.alt - menuGap - margin;
        beside = whole->width() - margin - menuGap;
        // The grid's width counts at the scale Ekle gave it. With no grid on the panel, the column
        // may use the whole width inside the margins.
        const Ref<Object> grid = panel->findChild("Yukseltmeler");
        if (const Ref<UiRect> rt = grid ? grid->get<UiRect>() : nullptr)
            beside -= rt->width() * grid->localScale().x;
    }
    // The tighter of the two limits sets one scale for both directions, and it never enlarges. A
    // column 800 high with room for 600 gets 0.75, unless the width asks for less.
    back.size(width, height).scale(std::min({1.0f, room / height, beside / width}));
}

}  // namespace SonsuzDuraklatOzet
