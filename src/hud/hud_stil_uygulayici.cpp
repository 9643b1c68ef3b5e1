/*
 * Holds a table of the standard buttons, with an icon and a place in each of the two modes, and
 * applies it to the live scene. Creating the component and loading a scene both restart the
 * search; onUpdate then scans about once a second until each rule has found its button or the time
 * is up. A button that is found is placed by Yerlestir and dressed by HudStil::Giydir. The static
 * lookups read the same table, so their callers get the places that the search applies.
 */
#include "hud/hud_stil_uygulayici.h"

#include "hud/guvenli_alan.h"
#include "hud/hud_stil.h"
#include "hud/hud_yerlesimi.h"
#include "platform/host/screen.h"
#include "platform/scene/persistent.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace {

using enum HudStil::Ikon;

/// Real seconds.
constexpr float searchDuration = 15;
constexpr float searchInterval = 1;

using Yer = HudStilUygulayici::Yer;

/// A button with no icon keeps its text.
struct Kural {
    std::string_view ad;
    HudStil::Ikon ikon;
    Yer hikaye;
    Yer sonsuz;
    bool vurgu = false;
    bool ustSag = false;

    // A mode other than Sonsuz gets the story place. The corner is copied from the rule, because
    // the places in the table leave their own ustSag false.
    Yer yer(std::string_view mod = HudYerlesimi::Mod()) const
    {
        Yer here = mod == HudYerlesimi::Sonsuz ? sonsuz : hikaye;
        here.ustSag = ustSag;
        return here;
    }
};

constexpr bool highlighted = true;
constexpr bool atTop = true;

// clang-format off
constexpr Kural KURALLAR[] = {
    {"FireButton",     Nisangah, {{-150, 180}, {120, 120}}, {{-150, 180}, {120, 120}}},
    {"ZiplaButton",    Zipla,    {{-106, 302}, {76, 76}},   {{-135, 150}, {92, 92}}},
    {"AtilButonu",     Atil,     {{-215, 293}, {72, 72}},   {{-223, 238}, {76, 76}}},
    {"YumrukButonu",   Yumruk,   {{-276, 214}, {68, 68}},   {{-113, 273}, {70, 70}}},
    {"CakilButonu",    Cakil,    {{-263, 115}, {68, 68}},   {{-260, 139}, {68, 68}}},
    {"ReloadButton",   Doldur,   {{-184, 60}, {60, 60}},    {{-207, 52}, {60, 60}}},
    {"CarkButonu",     Silah,    {{-56, 64}, {64, 64}},     {{-56, 64}, {64, 64}}},
    {"DuraklatButonu", Duraklat, {{-44, -44}, {52, 52}},    {{-44, -44}, {52, 52}}, false, atTop},
    {"FinisherButton", Yok,      {{-470, 200}, {150, 64}},  {{-400, 200}, {150, 64}}, highlighted},
    {"AcButton",       Yok,      {{-470, 320}, {150, 64}},  {{-400, 340}, {150, 64}}},
    // Off the middle of the view, where a 4:3 screen would put it over the aim.
    {"ZincirButonu",   Yok,      {{-190, 430}, {150, 80}},  {{-190, 430}, {150, 80}}, highlighted},
};
// clang-format on
static_assert(countOf(KURALLAR) == HudStilUygulayici::kuralSayisi);

const Kural* ruleFor(std::string_view name)
{
    const Kural* found = std::ranges::find(KURALLAR, name, &Kural::ad);
    return found == std::end(KURALLAR) ? nullptr : found;
}

/// From a right-hand corner of the screen to that of the safe area, in pixels.
Vec2 safeCornerShift(bool top)
{
    const Rect safe = screen::safeArea();
    // On a 2400 by 1080 screen whose safe area spans x 100 to 2300 and y 60 to 1080, the top
    // corner moves by (-100, 0) and the bottom one by (-100, 60).
    const Vec2 fromTopRight = safe.max() - screen::size();
    return {fromTopRight.x, top ? fromTopRight.y : safe.y};
}

}  // namespace

void HudStilUygulayici::Kur()
{
    createPersistent<HudStilUygulayici>("HudStilUygulayici");
}

bool HudStilUygulayici::Varsayilan(std::string_view ad, Vec2& ofset, float& boy)
{
    const Kural* kural = ruleFor(ad);
    ofset = kural ? kural->yer().ofset : Vec2(0);
    boy = kural ? kural->yer().boy.x : 0;
    return kural != nullptr;
}

std::optional<Yer> HudStilUygulayici::VarsayilanYer(std::string_view ad, std::string_view mod)
{
    const Kural* kural = ruleFor(ad);
    return kural ? std::optional(kural->yer(mod)) : std::nullopt;
}

void HudStilUygulayici::Yerlestir(Ref<UiRect> rt, Vec2 ofset, float kenar, bool ustSag)
{
    Yerlestir(rt, ofset, kenar, kenar, ustSag);
}

void HudStilUygulayici::Yerlestir(Ref<UiRect> rt, Vec2 ofset, float en, float boy, bool ustSag)
{
    if (!rt)
        return;
    // The position below is measured from this anchor to the pivot, so with a centred pivot the
    // offset is that of the button's middle.
    rt->setAnchor(ustSag ? ui::topRight : ui::bottomRight);
    rt->pivot = ui::center;
    // A width of zero or less keeps the size that the button already has.
    if (en > 0)
        rt->setSize({en, boy});

    const Ref<Canvas> canvas = rt->getInParents<Canvas>();
    // The corner shift is in pixels and the position in canvas units: at a scale of 1.5 a shift of
    // -90 pixels becomes -60 units. The lower limit keeps the division from running into zero.
    const float scale = canvas ? std::max(canvas->scaleFactor(), 0.01f) : 1;
    rt->anchoredPosition = ofset + safeCornerShift(ustSag) / scale;
    // A container that fits its children applies its own margins instead.
    GuvenliAlan::TabanGuncelle(rt, ofset);
    // Comes after the new size, from which the icon's size is worked out.
    HudStil::IkonuBoyutla(rt);
}

void HudStilUygulayici::onCreate()
{
    scenes::loaded.subscribe(this, &HudStilUygulayici::Sahne);
    // The first scene is loaded before this component exists, so its search is started by hand.
    Sahne(scenes::currentName());
}

void HudStilUygulayici::Sahne(const std::string& /*ad*/)
{
    yapildi.reset();
    sonraki = 0;
    bitis = clocks::sinceLaunch() + searchDuration;
}

void HudStilUygulayici::onUpdate()
{
    const float now = clocks::sinceLaunch();
    if (now > bitis || now < sonraki || yapildi.all())
        return;
    sonraki = now + searchInterval;

    // Inactive buttons are included, so one that is hidden now is already in place and dressed
    // when it appears.
    for (const Ref<UiRect>& rt : findAll<UiRect>(Search::IncludeInactive)) {
        const Kural* kural = ruleFor(rt->object()->name);
        // The rule's distance from the start of the table is its bit. The bit is set at the first
        // match, so a second object of the same name is passed over until the next load.
        if (!kural || yapildi[kural - KURALLAR])
            continue;
        yapildi.set(kural - KURALLAR);
        const Yer yer = kural->yer();
        // Placing goes first, because Giydir sizes the icon from the button's width and height.
        Yerlestir(rt, yer.ofset, yer.boy.x, yer.boy.y, yer.ustSag);
        HudStil::Giydir(rt, kural->ikon, kural->vurgu, kural->ikon == Yok);
    }
}
