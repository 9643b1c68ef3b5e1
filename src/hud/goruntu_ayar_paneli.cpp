/*
 * Builds and drives the overlay for the graphics settings. Ac creates the single instance, stores
 * the callback, builds the controls and pauses the game. The controls write straight to
 * GoruntuAyarlari, and Tazele then repaints texts and button colours from the values it reads back
 * there. Closing and destruction both end in Birak, which saves the settings and lifts the pause
 * once.
 */
#include "hud/goruntu_ayar_paneli.h"

#include "hud/ayar_ui.h"
#include "platform/input/input.h"
#include "platform/storage/prefs.h"
#include "shell/dil.h"
#include "shell/goruntu_ayarlari.h"
#include "shell/safe_area.h"
#include "shell/zaman_yonetici.h"

using AyarUI::Yazi;

namespace {

// Ac and Birak must pass the same reason, so that the pause taken is the one given back.
constexpr std::string_view pauseReason = "goruntu";
// Unless this preference is 1, Tazele adds the note that the quality is automatic.
constexpr std::string_view chosenQualityKey = "ZIVO_KaliteElle";
constexpr Color Turuncu{1, 0.55f, 0.14f};
constexpr Color Koyu{0.16f, 0.18f, 0.22f};
constexpr Color dimming{0, 0, 0, 0.35f};
constexpr Color panelColor{0.06f, 0.07f, 0.09f, 0.98f};
constexpr Vec2 panelSize{620, 610};
// The last entry is the default that Varsayilan restores. `fpsButonlari` has one slot for each
// entry, so the two sizes must change together.
constexpr std::array frameCaps{30, 60};

struct Words {
    std::string_view tr;
    std::string_view en;
    std::string_view es;
};

struct Quality {
    Words name;
    Words description;
};

constexpr Words title{"GRAFİK AYARLARI", "GRAPHICS SETTINGS", "AJUSTES GRÁFICOS"};
// The index is the quality level that goes to KaliteAyarla and comes back from Kalite, so the
// order matters. `kaliteButonlari` must have as many slots.
constexpr Quality qualities[] = {
    {.name{"DÜŞÜK", "LOW", "BAJA"},
     .description{"Daha az efekt, daha hafif görüntü işleme.",
                  "Fewer effects and lighter rendering.", "Menos efectos y menor carga gráfica."}},
    {.name{"ORTA", "MEDIUM", "MEDIA"},
     .description{"Görüntü ve performans arasında denge.", "A balance of visuals and performance.",
                  "Equilibrio entre imagen y rendimiento."}},
    {.name{"YÜKSEK", "HIGH", "ALTA"},
     .description{"Daha net görüntü ve tam efektler.", "Sharper visuals and full effects.",
                  "Imagen más nítida y efectos completos."}},
};

std::string Metin(const Words& words)
{
    return Dil::M(words.tr, words.en, words.es);
}

ui::Builder<Button> Buton(ui::Parent parent, std::string name, std::string_view text, Vec2 position,
                          Vec2 size)
{
    return AyarUI::Buton(parent, std::move(name), text, position, size, 22).color(Koyu);
}

}  // namespace

bool GoruntuAyarPaneli::GeriTusunuYonetiyor()
{
    // In the frame of the close the instance is already empty. The frame number still claims the
    // back key, so that a screen asking later in that frame does not act on the same press.
    return instance || sonKapanmaKaresi == clocks::frame();
}

bool GoruntuAyarPaneli::Onizliyor()
{
    return instance && instance->onizle;
}

void GoruntuAyarPaneli::GirisEkle(Ref<Object> parent, float x, float y, float w, float h)
{
    constexpr const char* name = "GoruntuAyarlariButonu";
    if (parent->findChild(name))
        return;
    // Gizle runs at the click and not when the button is built; what it returns becomes the
    // callback that Kapat runs.
    Buton(parent, name, Metin(title), {x, y}, {w, h})
        .color({0.38f, 0.23f, 0.12f})
        .onClick([parent] { Ac(AyarUI::Gizle(parent)); });
}

void GoruntuAyarPaneli::Ac(std::function<void()> donus)
{
    // With a panel open the call does nothing, and its `donus` is not kept.
    if (instance)
        return;
    instance =
        ui::overlay("GoruntuAyarPaneli", 31000, {1280, 720}).touchable().with<GoruntuAyarPaneli>();
    instance->geri = std::move(donus);
    instance->Kur();
    ZamanYonetici::Durdur(pauseReason, true);
}

void GoruntuAyarPaneli::Kur()
{
    arkaPlan = ui::edit(this).with<Image>().color(dimming);
    safe = ui::node(this, "SafeArea").stretch().with<SafeArea>();
    panel = ui::image(safe, "Panel", panelColor).size(panelSize);
    normalIcerik = ui::node(panel, "Icerik").stretch();

    Yazi(normalIcerik, "Baslik", Metin(title), {0, 263}, {570, 42}, 30).bold();
    ParlaklikKur();
    SecenekleriKur();
    // A child of the panel and not of `normalIcerik`, like the brightness controls, so that it
    // stays visible to end the preview.
    onizleme = Buton(panel, "Onizleme", "", {0, -209}, {556, 44}).onClick([this] { Onizle(); });
    Buton(normalIcerik, "Geri", Metin({"GERİ", "BACK", "VOLVER"}), {147, -267}, {262, 46})
        .onClick([this] { Kapat(); });
    Buton(normalIcerik, "Varsayilan", Metin({"VARSAYILAN", "DEFAULTS", "PREDETERMINADO"}),
          {-147, -267}, {262, 46})
        .onClick([this] { Varsayilan(); });
    // Fills the labels that were built empty and marks the chosen buttons. It reads widgets from
    // both builders above, so it has to come after them.
    Tazele();
}

void GoruntuAyarPaneli::ParlaklikKur()
{
    constexpr ui::SliderLook look{
        .track = Koyu, .fill = Turuncu, .handle = colors::white, .margin{16, 0}, .handleWidth = 28};
    constexpr Words hint{"Karanlık alanlardaki ayrıntıları görene kadar ayarla.",
                         "Adjust until details in dark areas are visible.",
                         "Ajusta hasta distinguir los detalles en zonas oscuras."};

    deger = Yazi(panel, "ParlaklikDegeri", "", {0, 206}, {540, 36}, 22);
    parlaklik = ui::slider(panel, "Parlaklik", 0, 100, look)
                    .at(0, 160)
                    .size(530, 46)
                    .set(&Slider::wholeNumbers, true)
                    .value(GoruntuAyarlari::Parlaklik());
    // Subscribed only once the slider has its starting value: the handler calls Tazele, which uses
    // widgets that are not built yet at this point, such as `aciklama`.
    parlaklik->changed.subscribe(this, [this](float value) {
        GoruntuAyarlari::ParlaklikAyarla(value);
        Tazele();
    });
    ipucu = Yazi(panel, "ParlaklikIpucu", Metin(hint), {0, 110}, {556, 48}, 18);
}

void GoruntuAyarPaneli::SecenekleriKur()
{
    // Makes a click handler with its own copies of `set` and `value`, which stay valid after the
    // loop and this method have ended.
    const auto choose = [this](void (*set)(int), int value) {
        return [=, this] {
            set(value);
            Tazele();
        };
    };

    Yazi(normalIcerik, "KaliteBaslik",
         Metin({"Grafik kalitesi", "Graphics quality", "Calidad gráfica"}), {0, 53}, {550, 30}, 22);
    for (int i = 0; i < countOf(qualities); ++i) {
        // The three buttons stand 188 units apart round the centre, at x = -188, 0 and 188.
        kaliteButonlari[i] = Buton(normalIcerik, fmt::format("Kalite{}", i),
                                   Metin(qualities[i].name), {188 * i - 188, 7}, {180, 50})
                                 .onClick(choose(GoruntuAyarlari::KaliteAyarla, i));
    }
    aciklama = Yazi(normalIcerik, "KaliteAciklama", "", {0, -46}, {556, 46}, 18);

    Yazi(normalIcerik, "FPSBaslik", Metin({"FPS sınırı", "Frame rate limit", "Límite de FPS"}),
         {0, -100}, {556, 30}, 22);
    for (int i = 0; i < countOf(frameCaps); ++i) {
        const int cap = frameCaps[i];
        fpsButonlari[i] = Buton(normalIcerik, fmt::format("FPS{}", cap), fmt::format("{} FPS", cap),
                                {284 * i - 142, -147}, {274, 48})
                              .onClick(choose(GoruntuAyarlari::FPSAyarla, cap));
    }
}

void GoruntuAyarPaneli::Tazele()
{
    deger->text = fmt::format("{}  {}", Metin({"Parlaklık", "Brightness", "Brillo"}),
                              roundToInt(GoruntuAyarlari::Parlaklik()));

    // Serves as an index into `qualities` below, so it must be 0, 1 or 2.
    const int quality = GoruntuAyarlari::Kalite();
    for (int i = 0; i < countOf(qualities); ++i)
        kaliteButonlari[i]->color = i == quality ? AyarUI::SeciliRenk : Koyu;
    for (int i = 0; i < countOf(frameCaps); ++i)
        fpsButonlari[i]->color = frameCaps[i] == GoruntuAyarlari::FPS() ? AyarUI::SeciliRenk : Koyu;

    aciklama->text = Metin(qualities[quality].description);
    if (prefs::getInt(chosenQualityKey) != 1)
        aciklama->text += "  " + Metin({"(Cihazına göre otomatik)", "(Auto for your device)",
                                        "(Automático según tu dispositivo)"});

    onizleme->getInChildren<Label>()->text =
        onizle ? Metin({"AYARLARA DÖN", "RETURN TO SETTINGS", "VOLVER A AJUSTES"})
               : Metin({"GÖRÜNTÜYÜ ÖNİZLE", "PREVIEW BRIGHTNESS", "VISTA PREVIA DEL BRILLO"});
}

void GoruntuAyarPaneli::Onizle()
{
    onizle = !onizle;
    normalIcerik->setActive(!onizle);
    // Only the alpha goes to 0. The panel must stay active, because the controls that remain in
    // the preview are its children.
    arkaPlan->color.a = onizle ? 0 : dimming.a;
    panel->color.a = onizle ? 0 : panelColor.a;
    // Moves the three brightness controls down to just above the preview button at -209, which
    // leaves the middle of the picture free.
    ui::edit(deger).at(0, onizle ? -77 : 206);
    ui::edit(parlaklik).at(0, onizle ? -122 : 160);
    ui::edit(ipucu).at(0, onizle ? -165 : 110);
    Tazele();
}

void GoruntuAyarPaneli::Varsayilan()
{
    GoruntuAyarlari::ParlaklikAyarla(GoruntuAyarlari::VarsayilanParlaklik);
    GoruntuAyarlari::KaliteAyarla(GoruntuAyarlari::VarsayilanKalite());
    // Comes after KaliteAyarla, so that the key is gone whatever the setter stores, and Tazele
    // shows the quality as automatic again.
    prefs::remove(chosenQualityKey);
    GoruntuAyarlari::FPSAyarla(frameCaps.back());
    // Silent, because the `changed` handler would only set the same brightness again and repaint
    // once more.
    parlaklik->setValueSilently(GoruntuAyarlari::Parlaklik());
    Tazele();
}

void GoruntuAyarPaneli::onUpdate()
{
    // Fits the panel into the safe area with 12 units free on each side, and never enlarges it. A
    // safe area of 1280 by 600 gives 576 / 610, a scale of about 0.94. The lower limit keeps the
    // scale positive when the area is tiny or has no size.
    const Vec2 room = (safe->size() - 24.0f) / panelSize;
    panel->rect()->setScale(clamp(std::min(room.x, room.y), 0.1f, 1));

    if (!input::backPressed())
        return;
    // The back key leaves the preview first; only the next press closes the panel.
    if (onizle)
        Onizle();
    else
        Kapat();
}

void GoruntuAyarPaneli::Kapat()
{
    // Noted before Birak empties `instance`, so that GeriTusunuYonetiyor stays true throughout the
    // close.
    sonKapanmaKaresi = clocks::frame();
    Birak();
    object()->setActive(false);
    destroy(object());
    // Runs last, when the pause is lifted and `instance` is empty, so the handler may open the
    // panel again. The exchange empties `geri` first, so that it cannot be called twice.
    if (const auto handler = std::exchange(geri, nullptr))
        handler();
}

void GoruntuAyarPaneli::Birak()
{
    // After Kapat, the destruction calls this a second time. By then `instance` is empty or a
    // newer panel, whose pause must not be lifted.
    if (instance != Ref(this))
        return;
    instance = {};
    GoruntuAyarlari::Kaydet();
    ZamanYonetici::Durdur(pauseReason, false);
}
