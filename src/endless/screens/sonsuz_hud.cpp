/*
 * Builds the run's HUD once at the start, then polls the run's state each frame and copies it to
 * the labels and images. Each displayed number is kept beside its label, so a text is rebuilt only
 * when its number differs, and a change may also start a short emphasis that later frames wear
 * down. The top-right group has two separate offsets, sideways for the pause button and down for a
 * boss's bar, which are worked out in different passes and applied together.
 */
#include "endless/screens/sonsuz_hud.h"

#include "endless/arenas/sonsuz_ikonlar.h"
#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_mutasyon.h"
#include "endless/core/sonsuz_seviye.h"
#include "endless/loot/sonsuz_gorev_toast.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_kilometre.h"
#include "endless/loot/sonsuz_skor.h"
#include "endless/screens/run_screen_kit.h"
#include "feedback/sound/sonsuz_ses.h"
#include "feedback/titresim.h"
#include "platform/host/screen.h"
#include "shell/dil.h"

namespace {

constexpr Color killColor{0.95f, 0.92f, 0.86f};
constexpr Color killFlash{1, 0.55f, 0.18f};
constexpr Color shortChain{1, 0.45f, 0.7f};
constexpr Color longChain{1, 0.62f, 0.18f};
constexpr Color affordable{0.86f, 0.8f, 0.52f};
constexpr Color unaffordable{0.62f, 0.6f, 0.56f};
constexpr Color farMilestone{0.72f, 0.66f, 0.46f};
constexpr Color nearMilestone{1, 0.82f, 0.28f};
constexpr Color experienceColor{0.15f, 0.9f, 1, 0.95f};

// Measured from the screen's top-right corner in canvas units. The width is the kill box's 300 and
// its margin of 24; the height reaches just past the chest price's foot, at 200 + 24.
constexpr Vec2 cornerZone{324, 230};
/// Between a boss's health bar, or the badge that it moves down, and the top-right group beneath.
constexpr float barGap = 12;
constexpr float alignInterval = 0.25f;
constexpr int milestoneWarning = 30;
constexpr int mutationWarning = 10;
constexpr float experienceFlash = 0.3f;

/// Stores the value, and says whether it is new.
bool changed(int& shown, int value)
{
    // The value is stored by the call itself, so a second call with the same value answers false.
    // The shown numbers start at -1, so a first value of 0 still counts as new.
    return std::exchange(shown, value) != value;
}

Color black(float alpha)
{
    return colors::black.withAlpha(alpha);
}

std::string recordLine(int kills)
{
    return Dil::T("REKOR: ") + std::to_string(kills);
}

}  // namespace

void SonsuzHUD::onStart()
{
    hudCanvas = run_screen::overlay("SonsuzHUD_Canvas", 900);
    BuildCorner();
    BuildClock();
    BuildMutationBadge();
    BuildExperienceBar();

    // Read once, so the mark to beat stays fixed for the whole run. At 0 there is no record line,
    // and no record is announced later.
    kosuBasiRekor = SonsuzSkor::EnIyiKill();
    rekorYazi->text = kosuBasiRekor > 0 ? recordLine(kosuBasiRekor) : "";
}

void SonsuzHUD::BuildCorner()
{
    // Stretched over the whole canvas, so that its children pin to the screen's corner and moving
    // this one node moves them all.
    sagUst = ui::node(hudCanvas, "SagUstKume").stretch();
    const auto box = ui::image(sagUst, "KillKutu", {0.03f, 0.03f, 0.05f, 0.55f})
                         .pin(ui::topRight)
                         .at(-24, -20)
                         .size(300, 74);
    killKutu = box.rect();
    ui::image(box, "KuruKafa", SonsuzIkonlar::KuruKafa()).pin(ui::left).at(12, 0).size(52, 52);
    killYazi = run_screen::text(box, "0", 44, killColor)
                   .stretch()
                   .offsets({70, 0}, {-16, 0})
                   .align(ui::right)
                   .shadow({2, -2});

    // A rim all round, as the clock has: the hell plain's sun stands behind this corner, and a
    // shadow alone leaves the pale letters' tops and sides against the glare.
    const auto line = [&](int size, Color color, Vec2 at, Vec2 area) {
        return run_screen::text(sagUst, "", size, color)
            .pin(ui::topRight)
            .at(at)
            .size(area)
            .align(ui::right)
            .outline({1.5f, -1.5f}, black(0.8f));
    };
    rekorYazi = line(20, {0.65f, 0.6f, 0.5f}, {-28, -98}, {290, 28});
    // The chain grows for a moment on each new stack: from its foot, so as not to reach the silver.
    zincirYazi = line(40, shortChain, {-28, -128 - 46}, {290, 46}).pivot({1, 0}).shadow({2, -2});
    gumusIkonu = ui::image(sagUst, "GumusIkon", SonsuzOtoIkon::Al("gumus"))
                     .pin(ui::topRight)
                     .at(-28, -168)
                     .size(30, 30)
                     .keepAspect()
                     .hidden();
    // Starts 62 from the edge: the icon's margin of 28, its width of 30 and a gap of 4.
    gumusYazi = line(26, {0.88f, 0.91f, 0.96f}, {-62, -168}, {220, 30}).shadow({2, -2});
    // The lowest line of the group; KumeIndir takes its foot as the group's lower edge.
    kasaFiyatYazi = line(20, unaffordable, {-28, -200}, {260, 24}).shadow({2, -2});
}

void SonsuzHUD::BuildClock()
{
    sureYazi = run_screen::text(hudCanvas, "0:00", 40, {0.9f, 0.87f, 0.8f})
                   .pin(ui::top)
                   .at(0, -18)
                   .size(240, 52)
                   .outline({2, -2}, black(0.85f));
    sureYazi->object()->name = "SureYazi";
    esikYazi = run_screen::text(hudCanvas, "", 20, farMilestone)
                   .pin(ui::top)
                   .at(0, -72)
                   .size(340, 26)
                   .outline({1.5f, -1.5f}, black(0.8f));
    esikYazi->object()->name = "EsikYazi";
}

void SonsuzHUD::BuildMutationBadge()
{
    const auto badge = ui::node(hudCanvas, "MutasyonRozet").pin(ui::top).at(0, -96).size(560, 66);
    // The panel and the strip are switched on and off by ShowMutation, while the texts beside them
    // are just emptied. KumeIndir reads the panel's active state to tell whether the badge is
    // there.
    mutasyonPanel = ui::image(badge, "Kutu", {0.04f, 0.03f, 0.05f, 0.82f}).stretch().hidden();
    mutasyonSerit = ui::image(badge, "Kutu").span({0, 0}, {0.016f, 1}).hidden();
    mutasyonYazi = run_screen::text(badge, "", 26)
                       .span({0.04f, 0.46f}, {0.97f, 0.98f})
                       .align(ui::bottomLeft)
                       .bestFit(14)
                       .outline({1.4f, 1.4f}, black(0.9f));
    mutasyonBedel = run_screen::text(badge, "", 17, {0.86f, 0.84f, 0.8f})
                        .span({0.04f, 0.04f}, {0.97f, 0.46f})
                        .align(ui::topLeft)
                        .bestFit(10)
                        .shadow({1, -1});
}

void SonsuzHUD::BuildExperienceBar()
{
    const auto bar = ui::image(hudCanvas, "XPKutu", {0.05f, 0.05f, 0.08f, 0.7f})
                         .pin(ui::bottom)
                         .at(0, 14)
                         .size(560, 22);
    // The inset of 2 on each side leaves a fill 556 wide inside the 560 bar, which ShowExperience
    // relies on to place the tip.
    xpDolgu = ui::image(bar, "Dolgu", experienceColor).stretch(2).filled(0);
    // Beside the bar, since the ammunition is shown just above it.
    seviyeYazi = run_screen::text(bar, Dil::T("SV ") + "1", 24, {0.7f, 0.95f, 1})
                     .anchor(ui::left)
                     .pivot(ui::right)
                     .at(-10, 0)
                     .align(ui::right)
                     .size(160, 30)
                     .shadow({2, -2});
    xpYazi = run_screen::text(bar, "0 / 0", 16).stretch().outline({1.6f, 1.6f}, black(0.92f));
    xpUc = ui::image(bar, "Uc").anchors(ui::bottomLeft, ui::topLeft).at(2, 0).size(5, -4);
}

void SonsuzHUD::onUpdate()
{
    KumeHizala();
    const Ref<SonsuzMod> run = SonsuzMod::Instance;
    if (!run)
        return;

    // Compared before ShowKills, which stores the new count; afterwards the two would be equal and
    // ShowRecord would never see a change.
    const bool killsChanged = run->KillSayisi != sonKill;
    ShowKills(run->KillSayisi);
    ShowSilver();
    ShowRecord(run->KillSayisi, killsChanged);
    ShowClock(run->Sure);
    ShowChain();
    ShowMutation();
    if (SonsuzSeviye::Instance)
        ShowExperience(*SonsuzSeviye::Instance);
}

void SonsuzHUD::KumeHizala()
{
    if (clocks::realNow() < sonrakiKumeKontrol)
        return;
    sonrakiKumeKontrol = clocks::realNow() + alignInterval;
    if (!duraklatRt) {
        const Ref<Object> button = findObject("DuraklatButonu");
        duraklatRt = button ? button->get<UiRect>() : nullptr;
    }
    // Looked up before the return below, since KumeIndir needs this canvas even where there is no
    // pause button.
    if (!anaKanvas)
        anaKanvas = findObject("Canvas");
    const float scale = hudCanvas->scaleFactor();
    if (!duraklatRt || scale <= 0)
        return;

    const Vec2 corner = screen::size();
    const Rect button = duraklatRt->screenBounds();
    // The zone is fixed to the corner and doesn't follow the moved group. Otherwise a group that
    // had made way would no longer meet the button, and would slide back and forth.
    const bool inTheWay = button.overlaps(Rect::between(corner - cornerZone * scale, corner));
    // Pixels from the button's left edge to the screen's, turned into canvas units. With the
    // button's edge 120 units in, the shift is 112; with its own margin of 24 the kill box then
    // ends at 136, which is 16 clear of the button.
    const float shift = inTheWay ? std::max(0.0f, (corner.x - button.x) / scale - 8) : 0;
    // Differences under half a unit are ignored, so that rounding doesn't move the group and
    // disturb the toasts.
    if (std::abs(shift - kumeKayma) < 0.5f)
        return;
    kumeKayma = shift;
    KumeyiKonumla();
}

void SonsuzHUD::onLateUpdate()
{
    KumeIndir();
}

/// On a window narrower than a wide landscape the bar, as wide as it is, reaches under the kill
/// box and the lines beneath it. Measured after every update, so that the group makes way in the
/// frame in which the bar comes, and comes back in the frame in which it goes. Where the group,
/// beneath the bar, would meet the mutation badge that the bar moved down, it goes beneath that
/// too.
void SonsuzHUD::KumeIndir()
{
    const Ref<Object> bar = anaKanvas ? anaKanvas->findChild("SonsuzBossBar") : nullptr;
    const float scale = hudCanvas->scaleFactor();
    // The toasts make room for the bar where it reaches into their column.
    const bool gorunur = bar && bar->isActive();
    // The toasts are told only when the bar comes or goes, even if the group itself needn't move.
    if (std::exchange(barGorunur, gorunur) != gorunur)
        SonsuzGorevToast::YerDegisti();
    float drop = 0;
    if (barGorunur && scale > 0) {
        // The group at its own height, as wide as the kill box, down to the chest price's foot.
        const Rect box = killKutu->screenBounds();
        const float foot = kasaFiyatYazi->rect()->screenBounds().min().y;
        // The present drop is added back, so the group is measured where it would stand without
        // it. Measured where it is, a lowered group would miss the bar, return to its place, meet
        // the bar again and jump from frame to frame.
        const Rect group =
            Rect::between({box.x, foot + kumeInis * scale}, box.max() + Vec2(0, kumeInis * scale));
        // Sets the whole drop from the undropped place, not an addition to it. At a scale of 2, a
        // group top at 1040 and a bar foot at 980 give 60 / 2 + 12 = 42 units. An overlap means
        // that the lowered top is still above the piece's foot, so a second step can only increase
        // the drop.
        const auto stepBeneath = [&](const Rect& piece) {
            Rect dropped = group;
            dropped.y -= drop * scale;
            if (dropped.overlaps(piece))
                drop = (group.max().y - piece.min().y) / scale + barGap;
        };
        stepBeneath(bar->get<UiRect>()->screenBounds());
        if (drop > 0 && mutasyonPanel->object()->isActive())
            stepBeneath(mutasyonPanel->rect()->screenBounds());
    }
    if (std::abs(drop - kumeInis) < 0.5f)
        return;
    kumeInis = drop;
    KumeyiKonumla();
}

void SonsuzHUD::KumeyiKonumla()
{
    // Equal offsets at both corners move the stretched node without resizing it. Both shifts are
    // written each time, so neither caller undoes the other's.
    sagUst->setOffsets({-kumeKayma, -kumeInis}, {-kumeKayma, -kumeInis});
    SonsuzGorevToast::YerDegisti();
}

void SonsuzHUD::ShowKills(int kills)
{
    if (changed(sonKill, kills)) {
        killYazi->text = std::to_string(kills);
        killVurgu = 1;
    }
    if (killVurgu <= 0)
        return;
    // Runs out in a seventh of a second. The test for zero comes before this step, so the frame
    // that reaches zero still restores the normal size and colour.
    killVurgu = moveTowards(killVurgu, 0, 7 * clocks::realDelta());
    killYazi->rect()->setScale(1 + 0.16f * square(killVurgu));
    killYazi->color = lerp(killColor, killFlash, square(killVurgu));
}

void SonsuzHUD::ShowSilver()
{
    if (changed(sonGumus, SonsuzKese::Gumus())) {
        gumusYazi->text = sonGumus > 0 ? std::to_string(sonGumus) : "";
        gumusIkonu->object()->setActive(sonGumus > 0);
    }
    if (changed(sonKasaFiyat, SonsuzKese::EnUcuzKasaFiyati()))
        kasaFiyatYazi->text = fmt::format("{} {}", Dil::T("KASA"), sonKasaFiyat);
    // Set every frame, because the silver can pass the price while the price itself stays the
    // same.
    kasaFiyatYazi->color = SonsuzKese::Yeterli(sonKasaFiyat) ? affordable : unaffordable;
}

void SonsuzHUD::ShowRecord(int kills, bool killsChanged)
{
    // Happens once a run, and only on beating the old record: with 120 at the start, the 121st
    // kill sets it off, not the 120th.
    if (killsChanged && !rekorKirildi && kosuBasiRekor > 0 && kills > kosuBasiRekor) {
        rekorKirildi = true;
        rekorVurgu = 2.2f;
        rekorYazi->text = Dil::T("YENİ REKOR!");
        rekorYazi->color = {1, 0.85f, 0.25f};
        SonsuzSes::KartAc();
        Titresim::Titret(30, 160);
    } else if (killsChanged && rekorKirildi && rekorVurgu <= 0) {
        rekorYazi->text = recordLine(kills);
    }

    if (rekorVurgu <= 0)
        return;
    rekorVurgu -= clocks::delta();
    // The pulse swells by up to a quarter. Its strength stays full until the last second, then
    // shrinks to nothing, so the text ends at its normal size.
    rekorYazi->rect()->setScale(1 +
                                pingPong(6 * clocks::realNow(), 1) * clamp01(rekorVurgu) * 0.25f);
    // Kills made during the announcement left the text alone, so the count is caught up here.
    if (rekorVurgu <= 0)
        rekorYazi->text = recordLine(kills);
}

void SonsuzHUD::ShowClock(float runSeconds)
{
    if (changed(sonSureSn, floorToInt(runSeconds)))
        sureYazi->text = run_screen::clock(sonSureSn);

    const float minute = SonsuzKilometre::SonrakiDakika();
    // Rounded up, so that zero shows only once the milestone is reached; -1 means that none is
    // left. For a milestone at 5 minutes, 270.4 seconds leave 29.6, shown as 30, which already
    // takes the near colour.
    const int left = minute > 0 ? std::max(0, ceilToInt(minute * 60 - runSeconds)) : -1;
    if (!changed(sonEsikSn, left))
        return;
    esikYazi->text = left < 0 ? "" : Dil::T("EŞİK") + "  " + run_screen::clock(left);
    esikYazi->color = left >= 0 && left <= milestoneWarning ? nearMilestone : farMilestone;
}

void SonsuzHUD::ShowChain()
{
    const int chain = SonsuzDavranis::ZincirYigin();
    // Tested before the new value is stored below. Only a growing chain pops; one that shrinks or
    // ends just changes its text.
    if (chain > 0 && chain > sonZincir)
        zincirVurgu = 1;
    if (changed(sonZincir, chain))
        zincirYazi->text = chain > 0 ? Dil::T("ZİNCİR x") + std::to_string(chain) : "";

    if (zincirVurgu <= 0)
        return;
    zincirVurgu = moveTowards(zincirVurgu, 0, 4 * clocks::delta());
    zincirYazi->rect()->setScale(1 + 0.35f * zincirVurgu);
    // The colour moves with the chain's length, halfway at 6 and fully the long colour at 12.
    zincirYazi->color = lerp(shortChain, longChain, static_cast<float>(chain) / 12);
}

void SonsuzHUD::ShowMutation()
{
    // An empty name stands for no mutation and gives -1, so that 0 can still be shown as a last
    // moment.
    const int left = SonsuzMutasyon::AktifAd.empty() ? -1 : ceilToInt(SonsuzMutasyon::Kalan);
    const bool running = left >= 0;
    const Color color = SonsuzMutasyon::AktifRenk;
    if (changed(sonMutasyonSn, left)) {
        mutasyonPanel->object()->setActive(running);
        mutasyonSerit->object()->setActive(running);
        mutasyonYazi->text =
            running ? Dil::T(SonsuzMutasyon::AktifAd) + "   " + run_screen::clock(left) : "";
        mutasyonBedel->text = running ? Dil::T(SonsuzMutasyon::AktifBedel) : "";
        mutasyonYazi->color = color;
        mutasyonPanel->color = color.scaledRgb(0.1f).withAlpha(0.86f);
    }
    if (running) {
        // Swings between 0.35 and 1 a little faster than once a second, and is used for the last
        // ten seconds only.
        const float blink = lerp(0.35f, 1.0f, (std::sin(7 * clocks::realNow()) + 1) / 2);
        mutasyonSerit->color = color.withAlpha(left <= mutationWarning ? blink : 1);
    }
}

void SonsuzHUD::ShowExperience(const SonsuzSeviye& level)
{
    // Must come before the check of the experience. The bar starts again from empty instead of
    // running backwards, and the -1 forces the text to be rewritten, since the amount needed
    // differs even if the experience is the same.
    if (changed(sonSeviye, level.seviye)) {
        seviyeYazi->text = Dil::T("SV ") + std::to_string(level.seviye);
        gorunenOran = 0;
        sonXP = -1;
    }
    if (changed(sonXP, level.xp)) {
        const int needed = std::max(1, level.GerekenXP(level.seviye + 1));
        xpYazi->text = fmt::format("{} / {}", level.xp, needed);
        xpVurgu = experienceFlash;
    }

    // The wider the gap, the faster the bar: a gap of 0.4 closes at 2 a second. Below a gap of
    // 0.06 the floor of 0.3 takes over, so that the bar arrives instead of creeping ever more
    // slowly.
    const float speed = std::max(0.3f, 5 * std::abs(level.Oran() - gorunenOran));
    gorunenOran = moveTowards(gorunenOran, level.Oran(), speed * clocks::realDelta());
    xpVurgu = moveTowards(xpVurgu, 0, clocks::realDelta());

    // Falls from 0.7 to 0 as the flash runs out. The tip adds its own 0.3, so it is fully opaque
    // just after a gain.
    const float glow = xpVurgu / experienceFlash * 0.7f;
    xpDolgu->fillAmount = gorunenOran;
    xpDolgu->color = lerp(experienceColor, colors::white, glow);
    // Keeps the tip on the fill's edge, from the inset of 2 across its width of 556: half full
    // gives 280, the middle of the bar.
    xpUc->rect()->anchoredPosition.x = 2 + 556 * gorunenOran;
    xpUc->color = colors::white.withAlpha(0.3f + glow);
}
