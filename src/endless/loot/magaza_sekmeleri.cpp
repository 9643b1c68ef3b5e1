/*
 * Builds the tab row, header and close button of the shop pages and runs the pages' life cycle.
 * MagazaSayfasiniAc builds a page at its first opening and notes the canvas size;
 * MagazaSayfasiniTazele compares that size with the present one and, if they differ, destroys the
 * page and goes through MagazaSayfasiniAc again. Both work on the page's own field by reference,
 * and an empty field is what makes them build. Opening and closing also tell the toasts that the
 * screen has changed.
 */
#include "endless/loot/magaza_sekmeleri.h"

#include "endless/loot/sonsuz_bildirim_noktasi.h"
#include "endless/loot/sonsuz_gorev_toast.h"
#include "endless/loot/sonsuz_gorev_ui.h"
#include "endless/loot/sonsuz_magaza_ui.h"
#include "hud/magaza_ui.h"
#include "hud/modal_arka.h"
#include "platform/ui/canvas.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr float tabTop = 24;
constexpr Vec2 tabSize{170, 46};

struct Tab {
    MagazaSekmesi page;
    const char* name;
    float x;
};

// Each tab starts 180 after the one before: 170 of width and a gap of 10. The rightmost must stay
// last, because the header code takes the end of the row from the last entry, here 390 + 170 =
// 560.
constexpr Tab tabs[] = {
    {.page = MagazaSekmesi::Silahlar, .name = "SİLAHLAR", .x = 30},
    {.page = MagazaSekmesi::SonsuzMod, .name = "SONSUZ MOD", .x = 210},
    {.page = MagazaSekmesi::Gorevler, .name = "GÖREVLER", .x = 390},
};

void openPage(MagazaSekmesi page, Object& owner)
{
    switch (page) {
    case MagazaSekmesi::Silahlar:
        if (const Ref<MagazaUI> guns = findFirst<MagazaUI>())
            guns->MagazaAc();
        break;
    case MagazaSekmesi::SonsuzMod:
        if (const Ref<SonsuzMagazaUI> powers = findFirst<SonsuzMagazaUI>())
            powers->Ac();
        break;
    case MagazaSekmesi::Gorevler:
        // The quest page is added to the owner when none is found, so this tab needs no page set
        // up beforehand.
        const Ref<SonsuzGorevUI> quests = findFirst<SonsuzGorevUI>();
        (quests ? quests : owner.add<SonsuzGorevUI>())->Ac();
        break;
    }
}

}  // namespace

ui::Builder<Image> SekmeYap(Ref<Object> panel, const std::string& ad, float x, bool aktif,
                            Color aktifRenk, const Shared<Font>& font)
{
    const auto back =
        ui::image(panel, "Sekme_" + ad, aktif ? aktifRenk : Color{0.1f, 0.1f, 0.12f, 0.9f})
            .box(x, tabTop, tabSize.x, tabSize.y);
    ui::label(back, "Yazi", ad)
        .font(font, 18)
        .bold()
        .color(Color::grey(aktif ? 1 : 0.6f))
        .stretch(4, 0)
        .bestFit(12);
    return back;
}

float SekmeAltiPayi(const Ref<Label>& baslik, float kanvasGenisligi)
{
    // With these numbers a lowered header moves down by 24 + 46 + 16 - 16 = 70, which puts the top
    // of the title's box 16 below the tabs.
    constexpr float gap = 16;
    // The title's box is 52 high, its middle 42 below the top edge.
    constexpr float below = tabTop + tabSize.y + gap - (42 - 52 / 2);
    const float tabsEnd = std::end(tabs)[-1].x + tabSize.x;
    const float titleStart = (kanvasGenisligi - baslik->preferredWidth()) / 2;
    // The title has to start at 560 + 16 = 576 or further right. One 300 wide does so from a
    // canvas width of 1452 on; at 1280 it would start at 490, so the result is 70. A width below
    // 100, such as the 0 of a missing canvas, gives no offset.
    return kanvasGenisligi < 100 || titleStart >= tabsEnd + gap ? 0 : below;
}

SatisBasligi SatisBasligiKur(Ref<Object> panel, std::string_view baslik, Color renk,
                             float kanvasGenisligi)
{
    const auto text = [&](std::string_view content, int size) {
        return ui::label(panel, "Yazi", content).font(ZivoFont::Govde(), size).anchor(ui::top);
    };
    const auto title = text(baslik, 38).size(700, 52).color(renk).bold();
    float lower = SekmeAltiPayi(title, kanvasGenisligi);
    // Where the title fits in the top edge's room right of the tabs, it stands there rather than
    // moving the header down, and the rows keep their height.
    constexpr float gap = 16;
    constexpr float margin = 30;
    const float besideTabs = std::end(tabs)[-1].x + tabSize.x + gap;
    const float room = kanvasGenisligi - margin - besideTabs;
    // On a canvas 1280 wide, room is 1280 - 30 - 576 = 674, so a title of 300 fits and its box is
    // centred 576 + 337 - 640 = 273 right of the middle. At 800 only 194 is left, so the title
    // goes down to -112 and the balance to -158. Clearing lower also keeps the balance and the
    // returned offset at their usual height.
    if (lower > 0 && room >= title->preferredWidth()) {
        lower = 0;
        title.size(room, 52).at(besideTabs + room / 2 - kanvasGenisligi / 2, -42);
    } else {
        title.at(0, -42 - lower);
    }
    const auto gold = text("", 26).at(0, -88 - lower).size(500, 36).color({1, 0.85f, 0.3f});
    return {.altin = gold, .asagi = lower};
}

ui::Builder<Button> KapatButonuYap(Ref<Object> panel)
{
    const auto close =
        ui::button(panel, "Kapat", {0.45f, 0.12f, 0.1f}).anchor(ui::bottom).at(0, 58).size(240, 62);
    ui::label(close, "Yazi", Dil::T("KAPAT")).font(ZivoFont::Govde(), 24).bold().stretch();
    return close;
}

void MagazaSekmeleriniKur(Ref<Object> sahip, Ref<Object> panel, MagazaSekmesi aktif,
                          Color aktifRenk, const Shared<Font>& font)
{
    for (const Tab& tab : tabs) {
        const bool current = tab.page == aktif;
        const auto back = SekmeYap(panel, Dil::T(tab.name), tab.x, current, aktifRenk, font);
        // The page's own tab gets no click handler, and no dot if it is the quest tab.
        if (current)
            continue;
        // The page is copied into the handler, which runs long after the loop's reference is gone.
        back.onClick(sahip, [sahip, panel, page = tab.page] {
            panel->setActive(false);
            openPage(page, *sahip);
        });
        if (tab.page == MagazaSekmesi::Gorevler)
            SonsuzBildirimNoktasi::Ekle(back.object());
    }
}

namespace {

Vec2 kanvasBoyu(const Ref<Object>& panel)
{
    const Ref<Canvas> canvas = panel ? panel->getInParents<Canvas>() : nullptr;
    return canvas ? canvas->size() : Vec2(0);
}

}  // namespace

bool MagazaSayfasiniAc(const Ref<Object>& panel, Vec2& boy, const std::function<void()>& kur)
{
    if (!panel) {
        // kur fills the field that panel refers to, so the size is read after it, through the new
        // page's parents, and the test below sees whether a page was made.
        kur();
        boy = kanvasBoyu(panel);
    }
    if (!panel)
        return false;
    panel->setActive(true);
    panel->moveToLastSibling();
    ModalArka::Tak(panel);
    // A toast standing where the page has a button steps aside before the page is first drawn,
    // not at the stack's next look at the screen.
    SonsuzGorevToast::YerDegisti();
    return true;
}

void MagazaSayfasiniKapat(const Ref<Object>& panel)
{
    if (!panel)
        return;
    panel->setActive(false);
    // What the page hid comes back into view, and a toast steps aside for it at once.
    SonsuzGorevToast::YerDegisti();
}

bool MagazaSayfasiniTazele(Ref<Object>& panel, Vec2& boy, const std::function<void()>& kur)
{
    // A hidden page is left as it is, even if the canvas has changed. Once it is open again, the
    // next call finds the old size and rebuilds it.
    if (!panel || !panel->isActive() || kanvasBoyu(panel) == boy)
        return false;
    // At once, so that the new page's name finds no old one beside it.
    destroyNow(std::exchange(panel, {}));
    // The field was emptied above, so this takes the building path and stores the new size in boy.
    return MagazaSayfasiniAc(panel, boy, kur);
}
