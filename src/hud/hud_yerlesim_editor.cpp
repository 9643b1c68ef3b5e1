/*
 * Runs the overlay in which the player moves, resizes and fades the touch controls of both modes.
 * Ac stops the game, reads both layouts into the drafts in taslaklar and builds the panel; ModSec
 * then fills the preview with a handle for each control of a mode. Presses, drags and sliders
 * change the selected handle's Oge, and Guncelle corrects it, redraws it and copies it into the
 * draft. Only Kapat(true) stores the drafts. The static ins marks the open editor, and Birak
 * clears it and ends the stop.
 */
#include "hud/hud_yerlesim_editor.h"

#include "hud/ayar_ui.h"
#include "hud/hud_yerlesim_uygulayici.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "player/weapon_system.h"
#include "shell/safe_area.h"
#include "shell/zaman_yonetici.h"

using AyarUI::T;
using AyarUI::Yazi;
using HudYerlesimi::Hikaye;
using HudYerlesimi::Oge;
using HudYerlesimi::Sonsuz;

namespace {

// Passed with true on opening and with false in Birak; both calls must name the same reason.
constexpr std::string_view pauseReason = "hud-editor";
constexpr Vec2 referenceScreen{1280, 720};
constexpr Vec2 panelSize{1240, 690};
constexpr int largestHandleFont = 18;
constexpr int smallHandleFont = 7;
/// A handle's name takes a size from its width at the largest size, never under the small one.
/// Where that still runs past the handle, as long names do on the small handles, it shrinks on
/// until it fits; the selected control's name is also shown in full beside the preview.
constexpr int smallestHandleFont = 3;
constexpr Color vurgu{1, 0.57f, 0.2f};
constexpr Color buttonColor{0.16f, 0.19f, 0.24f};

ui::Builder<Button> AyarButon(ui::Parent parent, std::string name, std::string_view text,
                              Vec2 position, Vec2 size)
{
    return AyarUI::Buton(parent, std::move(name), text, position, size, 21).color(buttonColor);
}

std::string title()
{
    return T("KONTROL YERLEŞİMİ", "CUSTOMIZE HUD");
}

std::string modeHint(std::string_view mod)
{
    if (mod == Sonsuz)
        return T("Sonsuz modda ateş otomatik. Bu düzen yalnızca sonsuz modda kullanılır.",
                 "Endless mode fires automatically. This layout applies only to endless mode.");
    return T("Bu düzen tüm hikâye bölümlerinde kullanılır. Kanca, ilgili bölümde görünür.",
             "Shared across story levels. The hook appears in the relevant level.");
}

float safeAspect()
{
    const Rect area = screen::safeArea();
    return area.width / std::max(area.height, 1.0f);
}

/// On a screen taller than wide the panel stands upright, the preview above the tools, so that
/// every piece keeps its size rather than the whole shrinking to the width. Side by side, the
/// pieces keep the places that they are built in.
constexpr Vec2 uprightPanel{690, 1240};

struct Place {
    std::string_view name;
    Vec2 at;
    Vec2 size;
};

// Each name must be that of a piece which Kur or AraclariKur puts straight into the panel, since
// Yerlestir finds it by that name. The order matters too: yanYana is filled in this order and read
// with the same index.
constexpr Place uprightPlaces[] = {
    {"Title", {0, 575}, {590, 48}},          {"Help", {0, 530}, {650, 36}},
    {"Story", {-110, 473}, {200, 48}},       {"Endless", {110, 473}, {200, 48}},
    {"Selected", {0, -235}, {600, 56}},      {"SizeLabel", {-165, -288}, {260, 36}},
    {"Size", {-165, -332}, {252, 46}},       {"OpacityLabel", {165, -288}, {260, 36}},
    {"Opacity", {165, -332}, {252, 46}},     {"ResetControl", {-140, -405}, {260, 48}},
    {"ResetLayout", {140, -405}, {260, 48}}, {"ModeHint", {0, -475}, {640, 56}},
    {"Cancel", {-95, -550}, {162, 50}},      {"Save", {95, -550}, {162, 50}},
};
/// The preview on the upright panel: its middle, and its height, which is larger than side by
/// side, so that the handles of a narrow phone's controls have room for their names.
constexpr Vec2 uprightPreview{0, 125};
constexpr float uprightPreviewHeight = 640;
constexpr float previewHeight = 500;

}  // namespace

void HudYerlesimSurukle::onPress(const PointerEvent& /*event*/)
{
    editor->Sec(this);
}

void HudYerlesimSurukle::onDrag(const PointerEvent& event)
{
    // Both ends of the movement are converted to the preview's own units before subtracting, so
    // the handle keeps up with the pointer whatever the panel's scale.
    const Ref<UiRect> preview = object()->parent()->get<UiRect>();
    editor->Surukle(this, preview->toLocal(event.position) -
                              preview->toLocal(event.position - event.delta));
}

bool HudYerlesimEditor::Acik()
{
    return static_cast<bool>(ins);
}

bool HudYerlesimEditor::GeriTusunuYonetiyor()
{
    // Stays true for the rest of the frame in which the editor closed, so that code asking later
    // in that frame does not act on the same back press.
    return Acik() || kapandi == clocks::frame();
}

void HudYerlesimEditor::GirisEkle(Ref<Object> parent, float x, float y, float w, float h)
{
    // What Gizle returns becomes the handler that Kapat calls at the very end.
    AyarButon(parent, "KontrolYerlesimi", title(), {x, y}, {w, h})
        .color({0.18f, 0.27f, 0.35f})
        .onClick([parent] { Ac(AyarUI::Gizle(parent)); });
}

void HudYerlesimEditor::Ac(std::function<void()> donus)
{
    if (Acik())
        return;
    ZamanYonetici::Durdur(pauseReason, true);
    for (const Ref<WeaponSystem> weapons : findAll<WeaponSystem>())
        weapons->StopFiring();

    ins = ui::overlay("HudYerlesimEditor", 31500, referenceScreen)
              .touchable()
              .with<HudYerlesimEditor>();
    ins->geri = std::move(donus);
    // Both drafts are read at the start, so changing the mode loses no edits and one save covers
    // both.
    for (const std::string_view mode : {Hikaye, Sonsuz})
        ins->taslaklar[mode] = HudYerlesimi::Oku(mode);
    ins->Kur();
    ins->ModSec(HudYerlesimi::Mod());
}

void HudYerlesimEditor::Kur()
{
    ui::edit(this).with<Image>().color({0.025f, 0.035f, 0.05f});
    safe = ui::node(this, "SafeArea").stretch().with<SafeArea>();
    panel = ui::node(safe, "Panel").size(panelSize);

    Yazi(panel, "Title", title(), {-325, 300}, {590, 48}, 30).bold();
    Yazi(panel, "Help",
         T("Bir kontrol seç, sürükle ve kendine göre ayarla.",
           "Select a control, drag it and make it yours."),
         {-285, 255}, {680, 36}, 21);
    hikaye = AyarButon(panel, "Story", T("HİKÂYE", "STORY"), {270, 294}, {200, 48}).onClick([this] {
        ModSec(Hikaye);
    });
    sonsuz =
        AyarButon(panel, "Endless", T("SONSUZ", "ENDLESS"), {490, 294}, {200, 48}).onClick([this] {
            ModSec(Sonsuz);
        });
    // The preview and the tools must both exist before ModSec runs, which hangs handles on the one
    // and refreshes the other.
    OnizlemeKur();
    AraclariKur();
    durum = Yazi(panel, "ModeHint", "", {-160, -292}, {880, 44}, 18);
    AyarButon(panel, "Cancel", T("VAZGEÇ", "CANCEL"), {357, -293}, {162, 50}).onClick([this] {
        Kapat(false);
    });
    AyarButon(panel, "Save", T("KAYDET", "SAVE"), {540, -293}, {162, 50})
        .color({0.6f, 0.3f, 0.08f})
        .onClick([this] { Kapat(true); });
}

void HudYerlesimEditor::OnizlemeKur()
{
    constexpr Color gridColor{1, 1, 1, 0.07f};
    // It gets no size here; YenidenBoyutlandir works that out from the screen.
    onizleme = ui::image(panel, "LayoutPreview", {0.085f, 0.11f, 0.15f}).at(-150, -12);
    for (const float at : {0.25f, 0.5f, 0.75f}) {
        ui::image(onizleme, "Grid", gridColor).span({at, 0}, {at, 1}).size(1, 0).untouchable();
        ui::image(onizleme, "Grid", gridColor).span({0, at}, {1, at}).size(0, 1).untouchable();
    }
    nisan = Yazi(onizleme, "Aim", "+", {0, 0}, {40, 40}, 30).color({1, 1, 1, 0.25f});
}

void HudYerlesimEditor::AraclariKur()
{
    secim = Yazi(panel, "Selected", "", {476, 177}, {260, 56}, 23).bold();
    boyutYazi = Yazi(panel, "SizeLabel", "", {476, 109}, {260, 36}, 21);
    boyut =
        Kaydirici("Size", 64, HudYerlesimi::EnKucukBoyut, HudYerlesimi::EnBuyukBoyut, &Oge::boyut);
    alphaYazi = Yazi(panel, "OpacityLabel", "", {476, -3}, {260, 36}, 21);
    alpha = Kaydirici("Opacity", -47, HudYerlesimi::EnAzSaydamlik, 1, &Oge::saydamlik);
    AyarButon(panel, "ResetControl", T("KONTROLÜ SIFIRLA", "RESET CONTROL"), {476, -124}, {260, 48})
        .onClick([this] { KontrolSifirla(); });
    AyarButon(panel, "ResetLayout", T("DÜZENİ SIFIRLA", "RESET LAYOUT"), {476, -187}, {260, 48})
        .onClick([this] { DuzeniSifirla(); });
}

Ref<Slider> HudYerlesimEditor::Kaydirici(std::string name, float y, float min, float max,
                                         float Oge::* alan)
{
    // The member pointer chooses which value of the Oge the slider drives, so size and opacity
    // share this code. Moving a slider is an edit, hence the true, which lets the control enter
    // the draft.
    const auto change = [this, alan](float value) {
        if (!secili)
            return;
        secili->oge.*alan = value;
        Guncelle(true);
    };
    return ui::slider(panel, std::move(name), min, max, {.fill = colors::clear, .handle = vurgu})
        .at(476, y)
        .size(252, 46)
        .onChange(change);
}

void HudYerlesimEditor::ModSec(std::string_view yeniMod)
{
    mod = yeniMod;
    // The selection is let go before its handle is destroyed. The list is emptied at the same
    // time, so nothing still refers to the old handles when the new ones are added.
    secili = {};
    for (const Ref<HudYerlesimSurukle> tutamac : std::exchange(ogeler, {}))
        destroyNow(tutamac->object());
    for (const HudYerlesimi::Tanim& tanim : HudYerlesimi::Tanimlar) {
        if (mod == Hikaye || !tanim.sadeceHikaye)
            TutamacEkle(tanim);
    }
    // The aim mark stays in sight over the handles: on a screen narrower than 16:9 the middle
    // column of controls stands beside the crosshair, and a handle covered the mark's half.
    nisan->object()->moveToLastSibling();

    hikaye->color = mod == Hikaye ? AyarUI::SeciliRenk : buttonColor;
    sonsuz->color = mod == Sonsuz ? AyarUI::SeciliRenk : buttonColor;
    durum->text = modeHint(mod);
    // Ends in Guncelle, which places the new handles and shows the tools without a selection.
    YenidenBoyutlandir();
}

void HudYerlesimEditor::TutamacEkle(const HudYerlesimi::Tanim& tanim)
{
    const Ref<HudYerlesimSurukle> tutamac =
        ui::image(onizleme, std::string(tanim.id)).with<HudYerlesimSurukle>();
    ui::label(tutamac, "Label", tanim.Ad()).font(AyarUI::Font()).bold().noWrap().stretch(3);

    // The handle works on its own copy: the draft's entry, or the default where the draft has
    // none. A default does not enter the draft until the player edits it.
    const Oge* stored = taslaklar[mod].Bul(tanim.id);
    tutamac->editor = this;
    tutamac->oge = stored ? *stored : HudYerlesimUygulayici::Varsayilan(tanim, mod);
    tutamac->tanim = &tanim;
    ogeler.push_back(tutamac);
}

void HudYerlesimEditor::YenidenBoyutlandir()
{
    Yerlestir(safeAspect() < 1);
    // The height follows from the capped width, so the preview keeps the safe area's shape. Side
    // by side, 16:9 gives about 889 by 500, while an aspect of 2 would give 1000, is cut to 900
    // and so stands 450 high. Upright, an aspect of 0.5 gives 320 by 640.
    const float width =
        std::min((dikPanel ? uprightPreviewHeight : previewHeight) * safeAspect(), 900.0f);
    onizleme->sizeDelta = {width, width / safeAspect()};
    ekran = screen::size();
    // A new screen size is no edit, so no control is added to the draft.
    Guncelle(false);
}

void HudYerlesimEditor::Yerlestir(bool dik)
{
    if (dik == dikPanel)
        return;
    // The built places are noted once, before the first turn moves anything. Noting them again
    // later could record the upright places as the side-by-side ones.
    if (yanYana.empty()) {
        for (const Place& place : uprightPlaces) {
            const Ref<UiRect> piece = panel->object()->findChild(place.name)->get<UiRect>();
            yanYana.push_back({piece, piece->anchoredPosition, piece->sizeDelta});
        }
        yanYanaOnizleme = onizleme->anchoredPosition;
    }
    dikPanel = dik;
    panel->sizeDelta = dik ? uprightPanel : panelSize;
    onizleme->anchoredPosition = dik ? uprightPreview : yanYanaOnizleme;
    for (int i = 0; i < countOf(yanYana); ++i) {
        const Yer& side = yanYana[i];
        side.rect->anchoredPosition = dik ? uprightPlaces[i].at : side.at;
        side.rect->sizeDelta = dik ? uprightPlaces[i].size : side.size;
    }
}

void HudYerlesimEditor::Guncelle(bool kaydaEkle)
{
    for (const Ref<HudYerlesimSurukle> tutamac : ogeler) {
        TutamaciYerlestir(tutamac);
        // A stored element keeps what the handle has repaired and clamped.
        if (Oge* stored = taslaklar[mod].Bul(tutamac->oge.id))
            *stored = tutamac->oge;
    }
    // Only an edit adds an entry. Controls that were merely selected or redrawn stay out of the
    // draft and go on taking their defaults.
    if (secili && kaydaEkle)
        DegisikligiTut();

    // A value of 0.85 reads as 85%, and without a selection a dash stands in its place.
    const auto percent = [this](float Oge::* alan) {
        return secili ? fmt::format("  {}%", roundToInt(secili->oge.*alan * 100)) : "  —";
    };
    boyut->interactable = alpha->interactable = static_cast<bool>(secili);
    secim->text = secili ? secili->tanim->Ad() : T("BİR KONTROL SEÇ", "SELECT A CONTROL");
    boyutYazi->text = T("Boyut", "Size") + percent(&Oge::boyut);
    alphaYazi->text = T("Görünürlük", "Opacity") + percent(&Oge::saydamlik);
}

void HudYerlesimEditor::TutamaciYerlestir(Ref<HudYerlesimSurukle> tutamac)
{
    Oge& oge = tutamac->oge;
    HudYerlesimi::Duzelt(oge);

    // The preview is the safe area drawn small, and each handle is its control drawn alike, so
    // that the handles stand apart wherever the controls do.
    const Vec2 area = onizleme->size();
    // Preview units for one pixel of the safe area. With a safe area 1080 high and a preview 500
    // high it is about 0.46, so a control 200 pixels wide gets a handle about 93 wide at a boyut
    // of 1.
    const float scale = area.y / std::max(screen::safeArea().height, 1.0f);
    const Vec2 size = HudYerlesimUygulayici::Olcu(*tutamac->tanim, mod) * oge.boyut * scale;
    // The stored position is a share of the safe area from 0 to 1. It is multiplied up to preview
    // units, limited with half the handle's size as margin, and divided back, so the Oge itself
    // holds the limited place.
    const Vec2 point = HudYerlesimUygulayici::Sinirla({0, 0, area.x, area.y},
                                                      Vec2(oge.x, oge.y) * area, size / 2.0f) /
                       area;
    oge.x = point.x;
    oge.y = point.y;

    const Ref<Label> label = tutamac->getInChildren<Label>();
    // The name must be measured at the largest size, because the width depends on the font size
    // set at that moment. A name 104 wide on a handle 60 wide gives (60 - 8) * 18 / 104 = 9.
    label->fontSize = largestHandleFont;
    const float fit = (size.x - 8) * largestHandleFont / std::max(label->preferredWidth(), 1.0f);
    label->fontSize = clamp(floorToInt(fit), smallHandleFont, largestHandleFont);
    label->bestFit = {smallestHandleFont, label->fontSize};

    const auto handle = ui::edit(tutamac).anchor(point).size(size);
    // The lower limits on alpha keep the handle of a nearly transparent control in sight. They
    // affect only the drawing; the opacity in the Oge stays as chosen.
    if (tutamac == secili)
        handle.color({0.58f, 0.3f, 0.09f, std::max(oge.saydamlik, 0.45f)}).outline({2, -2}, vurgu);
    else
        handle.color({0.23f, 0.32f, 0.42f, std::max(oge.saydamlik, 0.3f)})
            .outline({2, -2}, {0.5f, 0.67f, 0.8f});
}

void HudYerlesimEditor::DegisikligiTut()
{
    // Adds a copy. Later edits reach it through the loop in Guncelle, which writes the handle's
    // values over the entry with the same id.
    if (!taslaklar[mod].Bul(secili->oge.id))
        taslaklar[mod].ogeler.push_back(secili->oge);
}

void HudYerlesimEditor::Sec(Ref<HudYerlesimSurukle> tutamac)
{
    secili = tutamac;
    // Set silently, because the sliders' callback would treat the new values as an edit and put a
    // control that was only selected into the draft.
    boyut->setValueSilently(secili->oge.boyut);
    alpha->setValueSilently(secili->oge.saydamlik);
    Guncelle(false);
}

void HudYerlesimEditor::Surukle(Ref<HudYerlesimSurukle> tutamac, Vec2 hareket)
{
    if (tutamac != secili)
        Sec(tutamac);
    // The movement becomes a share of the preview: 45 units on a preview 900 wide add 0.05.
    // Guncelle then brings a position that went too far back inside.
    secili->oge.x += hareket.x / onizleme->width();
    secili->oge.y += hareket.y / onizleme->height();
    Guncelle(true);
}

void HudYerlesimEditor::KontrolSifirla()
{
    if (!secili)
        return;
    // The entry has to go before Sec refreshes the handles. Otherwise Guncelle would copy the
    // default into it, and the control would keep a stored entry instead of having none.
    std::erase_if(taslaklar[mod].ogeler, [this](const Oge& it) { return it.id == secili->oge.id; });
    secili->oge = HudYerlesimUygulayici::Varsayilan(*secili->tanim, mod);
    Sec(secili);
}

void HudYerlesimEditor::DuzeniSifirla()
{
    // Clears the draft of the current mode only; ModSec then rebuilds the handles from the
    // defaults. The stored layout does not change until the player saves.
    taslaklar[mod] = {};
    ModSec(mod);
}

void HudYerlesimEditor::onUpdate()
{
    // Leaves 10 units free on each side. The panel shrinks to fit but never grows past its own
    // size: a safe area of 1260 by 640 gives 1 across and 620 / 690 up, so the scale is about 0.9.
    const Vec2 room = (safe->size() - 20.0f) / panel->sizeDelta;
    panel->setScale(std::min({1.0f, room.x, room.y}));
    if (screen::size() != ekran)
        YenidenBoyutlandir();
    if (input::backPressed())
        Kapat(false);
}

void HudYerlesimEditor::Kapat(bool kaydet)
{
    if (kaydet) {
        // Both modes are written, whichever one is on show, since either draft may have been
        // edited.
        for (const std::string_view mode : {Hikaye, Sonsuz})
            HudYerlesimi::Kaydet(mode, taslaklar[mode]);
    }
    // Noted before ins is cleared, so GeriTusunuYonetiyor gives no false answer in between.
    kapandi = clocks::frame();
    Birak();
    object()->setActive(false);
    destroy(object());
    // Called last, when the stop is over and Acik is already false, so the handler may open the
    // editor anew. Taking it out of geri first means that it runs at most once.
    if (const auto handler = std::exchange(geri, nullptr))
        handler();
}

void HudYerlesimEditor::Birak()
{
    // Only the instance held in ins may end the stop, so a second call does nothing.
    if (ins != Ref(this))
        return;
    ins = {};
    ZamanYonetici::Durdur(pauseReason, false);
}
