/*
 * Builds the mode screen from two card descriptions and runs it. Goster builds the panel on first
 * use, shows it and then hides the menu's panels; Kapat hides it and hands back to the menu. A
 * play button calls HikayeBasla or SonsuzBasla, which log the choice, start the mode and end in
 * Secildi, which marks the panel as chosen only if a load is pending. Each update refits the cards
 * to the window, and a back press closes the panel unless it is marked.
 */
#include "hud/mod_secim_ui.h"

#include "hud/ekran_cikisi.h"
#include "online/analitik.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/main_menu_controller.h"
#include "shell/progress_manager.h"
#include "shell/zivo_font.h"

namespace {

constexpr float KART_G = 520;
constexpr float KART_Y = 660;
constexpr float ARA = 60;
/// Room that the title above the cards and the back button below them keep.
constexpr float titleRoom = 250;
constexpr float sideRoom = 40;

// `id` names the card's object and its cover under ModKapak, and is also the value sent with the
// analytics event, so a change to it reaches all three. `x` only holds until Yerlestir places the
// card.
struct Card {
    std::string_view id;
    float x;
    Color accent;
    std::string_view title;
    std::array<std::string_view, 4> features;
    std::string_view badge{};
};

constexpr Card story{
    .id = "hikaye",
    .x = -(KART_G + ARA) / 2,
    .accent{0.85f, 0.3f, 0.16f},
    .title = "HİKÂYE",
    .features{"6 BÖLÜMLÜK CEHENNEM KAMPANYASI", "BOSS SAVAŞLARI VE SİNEMATİKLER",
              "13 SİLAH, HİKÂYE İLERLEDİKÇE AÇILIR", "KALDIĞIN YERDEN DEVAM ET"},
};

constexpr Card endless{
    .id = "sonsuz",
    .x = (KART_G + ARA) / 2,
    .accent{0.25f, 0.65f, 1},
    .title = "SONSUZ MOD",
    .features{"BİTMEYEN DALGALAR, 5 HARİTA, BOSSLAR", "GELİŞTİR, EVRİMLEŞTİR, SINIRI AŞ",
              "19 OTO SİLAH, 57 EŞYA, 14 YÜZÜK", "13 KARAKTER, DÜNYA SIRALAMASI"},
    .badge = "OYUNCULARIN FAVORİSİ",
};

ui::Builder<Label> Yazi(ui::Parent parent, std::string_view text, int size, Color color)
{
    return ui::label(parent, "Yazi", text).font(ZivoFont::Baslik(), size).color(color);
}

ui::Builder<Button> ButonYap(ui::Parent parent, std::string_view tr, Color color)
{
    const auto button = ui::button(parent, "Buton", color.scaledRgb(0.55f)).pin(ui::bottom);
    Yazi(button, Dil::T(tr), 26, colors::white).stretch();
    return button;
}

/// The cover of a card that has no picture: a gradient with faint scan lines.
Shared<Texture> YedekDoku(Color accent)
{
    const Shared<Texture> texture = Texture::paint(64, 96, [accent](int, int y) {
        // Squaring keeps the accent to the far rows: at y 48 about a quarter of the blend is
        // reached, at 95 all of it.
        const Color row = lerp({0.05f, 0.04f, 0.06f}, accent * 0.55f, square(float(y) / 95));
        return y % 4 == 0 ? row * 0.88f : row;
    });
    texture->wrap = Wrap::Clamp;
    return texture;
}

/// Lays a part across its card, `depth` below the top edge.
void hang(ui::Parent part, float depth, float margin, float height)
{
    // Between these two anchors the width counts as a difference from the card's, so a margin of
    // 14 on the 520 wide card leaves 492.
    ui::edit(part)
        .anchors(ui::topLeft, ui::topRight)
        .pivot(ui::top)
        .at(0, -depth)
        .size(-2 * margin, height);
}

/// Returns the card, whose play button runs `play` for `owner`.
Ref<UiRect> KartYap(ui::Parent panel, const Card& card, Ref<const Entity> owner,
                    std::function<void()> play)
{
    const auto face = ui::image(panel, fmt::format("Kart_{}", card.id), {0.09f, 0.08f, 0.11f})
                          .at(card.x, 10)
                          .size(KART_G, KART_Y);
    ui::image(face, "Cerceve", card.accent.withAlpha(0.55f)).stretch(-4);

    const Shared<Texture> cover = resources::load<Texture>(fmt::format("ModKapak/{}", card.id));
    hang(ui::textureImage(face, "Kapak", cover ? cover : YedekDoku(card.accent)).untouchable(), 14,
         14, 300);
    const auto title = Yazi(face, Dil::T(card.title), 34, lerp(card.accent, colors::white, 0.55f));
    hang(title.outline({3, -3}, {0.06f, 0.03f, 0.04f, 0.95f}), 326, 12, 46);

    if (!card.badge.empty()) {
        const auto badge = ui::image(face, "Rozet", card.accent)
                               .pin(ui::topRight)
                               .at(-18, -24)
                               .size(360, 46)
                               .untouchable();
        // On one line, which best fit shrinks: two would not fit the badge's height.
        Yazi(badge, Dil::T(card.badge), 20, {0.05f, 0.05f, 0.07f})
            .bold()
            .noWrap()
            .bestFit(13)
            .stretch(6, 0);
    }
    // The lines start at 384, 428, 472 and 516, below the title, which ends at 372.
    for (int k = 0; k < countOf(card.features); ++k) {
        const auto line = Yazi(face, "• " + Dil::T(card.features[k]), 19, {0.8f, 0.8f, 0.84f});
        // 40 high rather than 42, so that the last line ends above the play button's top edge.
        hang(line.align(ui::left).noWrap().bestFit(12, 19).truncate(), float(384 + 44 * k), 22, 40);
    }
    ButonYap(face, "OYNA", card.accent).at(0, 26).size(460, 78).onClick(owner, std::move(play));
    return face.rect();
}

}  // namespace

void ModSecimUI::Ac()
{
    if (ins)
        ins->Goster();
}

void ModSecimUI::onCreate()
{
    // Ac reaches the instance created last.
    ins = this;
    // A menu above this object wins over another in the scene. There may be none, so each use of
    // `menu` checks it.
    menu = getInParents<MainMenuController>();
    if (!menu)
        menu = findFirst<MainMenuController>();
}

void ModSecimUI::onUpdate()
{
    Yerlestir();
    if (input::backPressed() && panel && panel->isActive() && !EkranCikisi::SecildiMi(panel))
        Kapat();
}

void ModSecimUI::Goster()
{
    if (!panel)
        Kur();
    // Without a canvas Kur leaves the panel empty. Returning here keeps the menu's panels on
    // screen, so the player is not left with nothing.
    if (!panel)
        return;
    EkranCikisi::Ac(panel);
    panel->setActive(true);
    if (!menu)
        return;
    for (const Ref<Object>& other : {menu->anaPanel, menu->levelSecPanel, menu->ayarlarPanel}) {
        if (other)
            other->setActive(false);
    }
}

void ModSecimUI::Kapat()
{
    if (panel)
        panel->setActive(false);
    if (menu)
        menu->GoAna();
}

void ModSecimUI::HikayeBasla()
{
    // The campaign is started through the menu, so without one nothing happens and no event is
    // logged. The endless mode loads its scene itself and needs no menu.
    if (!menu)
        return;
    Analitik::Olay("mod_secildi", "mod", story.id);
    if (ProgressManager::HasSaveData())
        menu->DevamEt();
    else
        menu->YeniOyun();
    // Has to follow the calls that start the mode, since it asks whether a load is pending.
    Secildi();
}

void ModSecimUI::SonsuzBasla()
{
    Analitik::Olay("mod_secildi", "mod", endless.id);
    scenes::load("SonsuzMod");
    Secildi();
}

void ModSecimUI::Secildi() const
{
    // A level without its scene loads nothing, and the choice stays open.
    if (scenes::isLoadPending())
        EkranCikisi::Sec(panel);
}

void ModSecimUI::Kur()
{
    Ref<Canvas> canvas = getInParents<Canvas>();
    if (!canvas)
        canvas = findFirst<Canvas>();
    if (!canvas)
        return;

    panel = ui::image(canvas, "ModSecimPanel", {0.03f, 0.02f, 0.04f, 0.96f}).stretch();
    Yazi(panel, Dil::T("MOD SEÇ"), 46, {1, 0.86f, 0.5f}).pin(ui::top).at(0, -60).size(900, 60);
    // The order counts: Yerlestir puts index 0 on the left, or on top when the cards are stacked.
    kartlar[0] = KartYap(panel, story, this, [this] { HikayeBasla(); });
    kartlar[1] = KartYap(panel, endless, this, [this] { SonsuzBasla(); });
    ButonYap(panel, "GERİ", {0.16f, 0.15f, 0.18f}).at(0, 46).size(300, 74).onClick(this, [this] {
        Kapat();
    });
    // Fits the cards at once rather than at the next update.
    Yerlestir();
}

/// Side by side the cards want a landscape window. Where they would stand larger one above the
/// other, as on an upright phone, they do; and where the window is too small for either, they
/// shrink together.
void ModSecimUI::Yerlestir()
{
    if (!panel || !panel->isActive())
        return;
    const Vec2 room = panel->get<UiRect>()->size() - Vec2(sideRoom, titleRoom);
    // Each scale is the largest, up to full size, at which that arrangement fits: side by side
    // needs 1100 by 660, stacked 520 by 1380. A 1080 by 1920 panel leaves 1040 by 1670, which
    // gives about 0.95 against 1, so the cards are stacked.
    const float yanYana = std::min({1.0f, room.x / (2 * KART_G + ARA), room.y / KART_Y});
    const float ustUste = std::min({1.0f, room.x / KART_G, room.y / (2 * KART_Y + ARA)});
    // On a tie, as in a window with room for both at full size, the cards stand side by side.
    const bool dik = ustUste > yanYana;
    const float olcek = std::max(yanYana, ustUste);
    for (int i = 0; i < countOf(kartlar); ++i) {
        if (!kartlar[i])
            continue;
        const float side = i == 0 ? -1.0f : 1.0f;
        const float step = (dik ? KART_Y : KART_G) + ARA;
        // y grows upwards, so the sign is turned to put the first card on top: 360 above the
        // middle and the second 360 below, or 290 to either side when they stand in a row.
        const Vec2 at = dik ? Vec2(0, -side * step / 2) : Vec2(side * step / 2, 0);
        // The offset shrinks with the cards, so the gap between them keeps its proportion; the
        // lift of 10 stays as it is.
        ui::edit(kartlar[i]).at(at * olcek + Vec2(0, 10)).scale(olcek);
    }
}
