#include "endless/loot/sonsuz_gorev_toast.h"

#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/loot/sonsuz_gorev.h"
#include "hud/dokunulmazlik_gostergesi.h"
#include "platform/host/screen.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

namespace {

constexpr float OMUR = 4.2f;
constexpr float GIRIS = 0.28f;
constexpr float CIKIS = 0.45f;
constexpr float hiddenX = 470;
constexpr float shownX = -20;
constexpr Vec2 cardSize{430, 84};
constexpr float lowestY = 26;
constexpr float slotStep = 94;
/// A short stack stays readable: the others wait their turn.
constexpr int mostShown = 4;
/// Kept from the HUD's controls and texts above and below the stack.
constexpr float gap = 14;
/// The run's tip: where it reaches into the stack's column, on a small window, the stack keeps
/// below it. The screens drawn above it come and go themselves, or freeze the run; but for the
/// invulnerability's caption, which lies over the running world as the HUD's texts do, and on a
/// narrow screen reaches into the stack's column.
constexpr int tipLayer = 2900;
/// How fast the stack closes up when a card below leaves, in units a second.
constexpr float closingSpeed = 1200;
/// How often the stack looks at the screen for what moved without saying so.
constexpr float layoutInterval = 0.25f;

/// When the stack was last measured, in real time.
clocks::Moment& measured()
{
    static clocks::Moment at{-infinity};
    return at;
}

/// The live toasts, oldest first: the first ones hold the slots, from the bottom up.
std::vector<const SonsuzGorevToast*>& inLine()
{
    return immortal<std::vector<const SonsuzGorevToast*>>();
}

constexpr Vec2 referenceSize{1920, 1080};
/// The fewest pixels to a unit. The cards scale halfway between the screen's width and height,
/// which on a small window would draw their pixel letters too small to be read: there they keep
/// this size, and take a larger share of the screen.
constexpr float leastScale = 0.5f;

/// Pixels to a unit of a canvas laid out on `referenceSize`, halfway between the screen's width and
/// height.
float halfwayScale(Vec2 screenSize)
{
    const Vec2 ratio = screenSize / referenceSize;
    return std::sqrt(ratio.x * ratio.y);
}

float toastScale(Vec2 screenSize)
{
    return std::max(halfwayScale(screenSize), leastScale);
}

/// Keeps the toast canvas at its fewest pixels to a unit, or more.
class OkunurOlcek : public Component {
    void onCreate() override { Uygula(); }
    void onUpdate() override { Uygula(); }

    void Uygula()
    {
        const Vec2 screenSize = screen::size();
        const float scale = halfwayScale(screenSize);
        // A smaller layout on the same screen: it scales as `toastScale` says.
        if (scale > 0)
            get<Canvas>()->referenceSize = referenceSize * (scale / toastScale(screenSize));
    }
};

Ref<Object> toastCanvas()
{
    static Ref<Object> canvas;
    if (!canvas)
        canvas = ui::overlay("BildirimCanvas", 3100, referenceSize).with<OkunurOlcek>().object();
    return canvas;
}

/// The column at the right edge that the stack stands in, and what the screen shows there
/// (`areas`, in pixels), where a canvas unit is `scale` pixels.
struct YiginSutunu {
    std::span<const ui::SeenArea> areas;
    Vec2 screenSize;
    float scale;
    float left = screenSize.x - (cardSize.x - shownX) * scale;
    float right = screenSize.x + shownX * scale;

    /// Drawn in front of the stack: it need not keep clear.
    static bool inFront(const ui::SeenArea& area)
    {
        return area.sortOrder > tipLayer && area.sortOrder != DokunulmazlikGostergesi::Katman;
    }

    bool inColumn(const ui::SeenArea& area) const
    {
        return area.bounds.max().x > left && area.bounds.min().x < right;
    }

    float card() const { return cardSize.y * scale; }

    /// Whether a card with its foot at `foot` would lie over one of the screen's controls.
    bool coversControl(float foot) const
    {
        const Rect place = Rect::between({left, foot}, {right, foot + card()});
        return std::ranges::any_of(areas, [&](const ui::SeenArea& area) {
            return area.control && !inFront(area) && area.bounds.overlaps(place);
        });
    }

    /// How much of the screen's texts a card with its foot at `foot` covers, in square pixels.
    float textCovered(float foot) const
    {
        const Rect place = Rect::between({left, foot}, {right, foot + card()});
        float covered = 0;
        for (const ui::SeenArea& area : areas) {
            const Vec2 low = glm::max(place.min(), area.bounds.min());
            const Vec2 high = glm::min(place.max(), area.bounds.max());
            if (!area.control && !inFront(area) && all(greaterThan(high, low)))
                covered += (high.x - low.x) * (high.y - low.y);
        }
        return covered;
    }

    /// The gaps in the column between the screen's controls, from the bottom up, each as the
    /// heights of its foot and its head, with what is kept from the controls taken off.
    std::vector<std::pair<float, float>> gapsBetweenControls() const
    {
        std::vector<std::pair<float, float>> controls;
        for (const ui::SeenArea& area : areas) {
            if (area.control && !inFront(area) && inColumn(area))
                controls.emplace_back(area.bounds.min().y - gap * scale,
                                      area.bounds.max().y + gap * scale);
        }
        std::ranges::sort(controls);
        controls.emplace_back(screenSize.y, screenSize.y);
        std::vector<std::pair<float, float>> gaps;
        float floor = lowestY * scale;
        for (const auto& [low, high] : controls) {
            gaps.emplace_back(floor, low);
            floor = std::max(floor, high);
        }
        return gaps;
    }

    /// The stack in a gap between the screen's controls that holds a card, at the foot or the
    /// head of the gap, wherever it covers least of the screen's texts, the lowest of equals.
    std::optional<SonsuzGorevToast::Yigin> inGapBetweenControls() const
    {
        std::optional<SonsuzGorevToast::Yigin> best;
        float leastCovered = infinity;
        const auto consider = [&](float foot, int cards) {
            const float covered = textCovered(foot);
            if (covered < leastCovered) {
                leastCovered = covered;
                best = SonsuzGorevToast::Yigin{.taban = foot / scale, .yer = cards};
            }
        };
        for (const auto& [foot, head] : gapsBetweenControls()) {
            if (head - foot >= card()) {
                const int fit = int(((head - foot) / scale - cardSize.y) / slotStep) + 1;
                consider(foot, std::min(fit, mostShown));
                consider(head - card(), 1);
            }
        }
        return best;
    }
};

}  // namespace

/// The stack starts above the HUD's controls and texts in the lower half of the right edge, and
/// holds as many cards as fit below those of the upper half, one at least.
SonsuzGorevToast::Yigin SonsuzGorevToast::YiginHesapla(std::span<const ui::SeenArea> areas,
                                                       Vec2 screenSize, float scale)
{
    const YiginSutunu column{.areas = areas, .screenSize = screenSize, .scale = scale};
    float bottom = lowestY * scale;
    float top = screenSize.y;
    for (const ui::SeenArea& area : areas) {
        if (YiginSutunu::inFront(area) || !column.inColumn(area))
            continue;
        if (area.bounds.center().y < screenSize.y / 2)
            bottom = std::max(bottom, area.bounds.max().y + gap * scale);
        else
            top = std::min(top, area.bounds.min().y - gap * scale);
    }
    const float room = (top - bottom) / scale - cardSize.y;
    if (room >= 0)
        return {.taban = bottom / scale, .yer = std::min(int(room / slotStep) + 1, mostShown)};
    // Above them all it would hide a control, as on a screen of rows of buttons that runs down
    // the right edge: the stack stands in a gap in its column between the screen's controls.
    if (!column.coversControl(bottom))
        return {.taban = bottom / scale, .yer = 1};
    return column.inGapBetweenControls().value_or(Yigin{.taban = bottom / scale, .yer = 1});
}

void SonsuzGorevToast::YerDegisti()
{
    measured() = -infinity;
}

float SonsuzGorevToast::SolKenar(Vec2 ekran)
{
    return ekran.x - (cardSize.x - shownX) * toastScale(ekran);
}

namespace {

/// The screen is read from the backdrop of the screen in front, if there is one: what lies behind
/// that is neither read nor pressed.
SonsuzGorevToast::Yigin currentStack()
{
    static SonsuzGorevToast::Yigin stack{lowestY, mostShown};
    static Vec2 measuredSize{0};
    const float now = clocks::realNow();
    if (now - measured() >= layoutInterval || now < measured() || screen::size() != measuredSize) {
        measured() = now;
        measuredSize = screen::size();
        const Ref<Canvas> canvas = toastCanvas()->get<Canvas>();
        stack = SonsuzGorevToast::YiginHesapla(ui::seenAreasInFront(), screen::size(),
                                               canvas ? canvas->scaleFactor() : 1);
    }
    return stack;
}

/// The tops of a card's three lines' boxes, down from its top edge.
constexpr float titleTop = 14;
constexpr float bodyTop = 38;
constexpr float noteTop = 60;

/// Raises all the card's lines, to stand as far from its bottom edge as from its top.
void centreLines(const Ref<UiRect>& card, const Ref<Label>& first, const Ref<Label>& last)
{
    // Text bounds run down from their boxes' top edges.
    const float above = titleTop - first->textBounds().max().y;
    const float below = cardSize.y - noteTop + last->textBounds().min().y;
    for (const Ref<Label>& text : card->object()->getAllInChildren<Label>())
        text->get<UiRect>()->anchoredPosition.y += (above - below) / 2;
}

/// Narrows a note of two lines while its longer line holds more than two thirds of it, keeping to
/// two lines of the same letters: so its break leaves two lines of a like length, not a last word
/// alone. `height` is the height of its two lines.
void balanceLines(const Ref<Label>& note, float height)
{
    UiRect& box = *note->get<UiRect>();
    const int size = note->drawnSize();
    const float whole = note->preferredWidth() * float(size) / float(note->fontSize);
    constexpr float step = 5;
    while (box.sizeDelta.x > 2 * step && note->textBounds().width > whole * 2 / 3) {
        box.sizeDelta.x -= step;
        if (note->textBounds().height > height || note->drawnSize() != size) {
            box.sizeDelta.x += step;
            break;
        }
    }
}

void showCard(std::string name, std::string_view title, std::string_view body,
              std::string_view note, const Shared<Sprite>& icon)
{
    const auto card = ui::image(toastCanvas(), std::move(name), {0.06f, 0.07f, 0.09f, 0.94f})
                          .pin(ui::bottomRight)
                          .size(cardSize.x, cardSize.y)
                          .group(1, false)
                          .with<SonsuzGorevToast>();
    ui::image(card, "Serit", {1, 0.72f, 0.22f})
        .anchors(ui::bottomLeft, ui::topLeft)
        .pivot(ui::left)
        .size(6, 0);
    if (icon)
        ui::image(card, "Ikon", icon).pin(ui::left).at(16, 0).size(56, 56).keepAspect();

    const auto line = [&](std::string_view text, float y, float height, int size) {
        return ui::label(card, "Yazi", text)
            .font(ZivoFont::Baslik(), size)
            .box(icon ? 84 : 16, y, 330, height)
            .align(ui::left)
            .bestFit(9);
    };
    const Ref<Label> first = line(title, titleTop, 24, 19).bold().color({1, 0.78f, 0.3f});
    line(body, bodyTop, 22, 17);
    if (note.empty())
        return;
    const Ref<Label> third = line(note, noteTop, 20, 14).color({0.55f, 0.85f, 0.55f});
    // A note that takes two lines of its smallest letters fills its box down to a hair above the
    // card's edge.
    const float height = third->textBounds().height;
    if (height <= 1.5f * float(third->drawnSize()))
        return;
    centreLines(card.rect(), first, third);
    balanceLines(third, height);
}

std::string rewardNote(const SonsuzGorev::Gorev& quest)
{
    return quest.odulAltin > 0 ? Dil::T("ÖDÜL HAZIR: {0} ALTIN - MAĞAZADAN AL", quest.Altini())
                               : Dil::T("ÖDÜL HAZIR: YENİ SİLAH - MAĞAZADAN AL");
}

/// The height of the stack's slot `place`, counted from the bottom one.
float slotY(const SonsuzGorevToast::Yigin& stack, int place)
{
    return stack.taban + slotStep * float(place);
}

}  // namespace

void SonsuzGorevToast::Metin(std::string_view ustSatir, std::string_view altSatir,
                             std::string_view altSatir2, Shared<Sprite> ikon)
{
    showCard("BildirimToast", ustSatir, altSatir, altSatir2, ikon);
}

void SonsuzGorevToast::Goster(const SonsuzGorev::Gorev* gorev, bool ilkKez)
{
    if (!gorev)
        return;
    const std::string count = ilkKez ? "" : fmt::format("  x{}", SonsuzGorev::Sayi(gorev->id));
    showCard("GorevToast", Dil::T("GÖREV TAMAMLANDI"), gorev->ad() + count,
             ilkKez ? rewardNote(*gorev) : "", SonsuzOtoIkon::Al(gorev->odulOtoId));
}

void SonsuzGorevToast::onCreate()
{
    inLine().push_back(this);
    grup = get<UiGroup>();
    rt = get<UiRect>();
    grup->alpha = 0;
    rt->anchoredPosition = {hiddenX, lowestY};
}

void SonsuzGorevToast::onUpdate()
{
    // A screen that has frozen the run, such as the cards or the pause panel with its statistics,
    // is there to be read: the toast waits unseen, with its time kept, rather than lie over the
    // screen's own lines and buttons in the corner that it shares with them.
    if (ZamanYonetici::Durgun()) {
        grup->alpha = 0;
        return;
    }
    const Yigin stack = currentStack();
    sira = int(std::ranges::find(inLine(), this) - inLine().begin());
    if (SirasiBekler(stack)) {
        // A card put out of the stack by the HUD's lines coming down over it comes back within
        // the stack, not down through them.
        hedefY = std::min(hedefY, slotY(stack, stack.yer - 1));
        grup->alpha = 0;
        return;
    }
    SlotunaKay(stack);
    yas += clocks::realDelta();
    const float remaining = clamp01((OMUR - yas) / CIKIS);
    rt->anchoredPosition = {lerp(hiddenX, shownX, std::min(yas / GIRIS, remaining)), hedefY};
    grup->alpha = remaining;
    if (yas >= OMUR)
        destroy(object());
}

/// Cards past the few that the stack holds wait, unseen and their time not yet begun, for the
/// lower ones to leave; then the stack closes up beneath them. A card comes in only once those
/// below have closed up, lest they pass through its slot.
bool SonsuzGorevToast::SirasiBekler(const Yigin& stack) const
{
    bool settled = true;
    for (int place = 0; place < sira; ++place) {
        const SonsuzGorevToast& other = *inLine()[place];
        settled = settled && other.yas > 0 && other.hedefY == slotY(stack, place);
    }
    return sira >= stack.yer || (yas <= 0 && !settled);
}

/// A stack sent to another gap of the screen is there at once, not drawn across what lies
/// between; so is one that rises to make room for what came in beneath it, which it would
/// otherwise cover while it glided. One that closes up glides.
void SonsuzGorevToast::SlotunaKay(const Yigin& stack)
{
    const float target = slotY(stack, sira);
    const bool leapt = std::abs(stack.taban - taban) > slotStep || stack.taban > taban;
    taban = stack.taban;
    hedefY = yas <= 0 || leapt ? target
                               : moveTowards(hedefY, target, closingSpeed * clocks::realDelta());
}

/// A screen that froze the run later in the frame than this toast's update hides it at once.
void SonsuzGorevToast::onLateUpdate()
{
    if (ZamanYonetici::Durgun())
        grup->alpha = 0;
}

void SonsuzGorevToast::onDestroy()
{
    std::erase(inLine(), this);
}
