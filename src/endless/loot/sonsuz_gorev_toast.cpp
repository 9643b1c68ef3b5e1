#include "endless/loot/sonsuz_gorev_toast.h"

#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/loot/sonsuz_gorev.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

#include <set>

namespace {

constexpr float OMUR = 4.2f;
constexpr float GIRIS = 0.28f;
constexpr float CIKIS = 0.45f;
constexpr float hiddenX = 470;
constexpr float shownX = -20;

std::set<int>& takenSlots()
{
    return immortal<std::set<int>>();
}

Ref<Object> toastCanvas()
{
    static Ref<Object> canvas;
    if (!canvas)
        canvas = ui::overlay("BildirimCanvas", 3100).object();
    return canvas;
}

void showCard(std::string name, std::string_view title, std::string_view body,
              std::string_view note, const Shared<Sprite>& icon)
{
    const auto card = ui::image(toastCanvas(), std::move(name), {0.06f, 0.07f, 0.09f, 0.94f})
                          .pin(ui::bottomRight)
                          .size(430, 84)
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
    line(title, 14, 24, 19).bold().color({1, 0.78f, 0.3f});
    line(body, 38, 22, 17);
    if (!note.empty())
        line(note, 60, 20, 14).color({0.55f, 0.85f, 0.55f});
}

std::string rewardNote(const SonsuzGorev::Gorev& quest)
{
    return quest.odulAltin > 0 ? Dil::T("ÖDÜL HAZIR: {0} ALTIN - MAĞAZADAN AL", quest.Altini())
                               : Dil::T("ÖDÜL HAZIR: YENİ SİLAH - MAĞAZADAN AL");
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
    while (!takenSlots().insert(sira).second)
        ++sira;
    hedefY = 26 + 94 * float(sira);
    grup = get<UiGroup>();
    rt = get<UiRect>();
    rt->anchoredPosition = {hiddenX, hedefY};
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
    yas += clocks::realDelta();
    const float remaining = clamp01((OMUR - yas) / CIKIS);
    rt->anchoredPosition = {lerp(hiddenX, shownX, std::min(yas / GIRIS, remaining)), hedefY};
    grup->alpha = remaining;
    if (yas >= OMUR)
        destroy(object());
}

void SonsuzGorevToast::onDestroy()
{
    takenSlots().erase(sira);
}
