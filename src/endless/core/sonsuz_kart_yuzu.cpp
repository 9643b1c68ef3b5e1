/*
 * Builds the face of an upgrade card and restyles it as the player selects. Kart picks the colours
 * by the kind of candidate, then adds the heading, the icon with its description, and the extras
 * some kinds need: an info panel, a gold frame or a badge. It returns handles to the parts that
 * change later, together with the resting colour. Tazele works from those alone, so a face can
 * change state repeatedly without being rebuilt. Positions inside a card are shares of its size,
 * counted from the bottom left.
 */
#include "endless/core/sonsuz_kart_yuzu.h"

#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/loot/sonsuz_nadirlik_veri.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "hud/kanvas_olcegi.h"
#include "platform/host/screen.h"
#include "platform/render/texture.h"
#include "player/weapon_data.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

using SonsuzYukseltmeler::Aday;

constexpr auto Yazi = SonsuzKartYuzu::Yazi;

constexpr Color cardBase{0.035f, 0.046f, 0.06f};
constexpr float kindTint = 0.28f;
constexpr Color pickHint{0.6f, 0.66f, 0.72f};
constexpr Color banishHint{1, 0.4f, 0.35f};

// The fixed looks below keep the default stripe height and label size; only ringLook sets its own.
struct KindLook {
    Color background;
    Color stripe;
    Color label;
    float stripeHeight = 10;
    int labelSize = 26;
};

constexpr KindLook evolutionLook{.background = {0.16f, 0.12f, 0.03f, 0.98f},
                                 .stripe = {1, 0.82f, 0.2f},
                                 .label = {1, 0.85f, 0.3f}};
constexpr KindLook limitBreakLook{.background = {0.13f, 0.07f, 0.17f, 0.97f},
                                  .stripe = {0.85f, 0.55f, 1, 0.95f},
                                  .label = {0.88f, 0.62f, 1}};
constexpr KindLook autoWeaponLook{.background = {0.06f, 0.13f, 0.07f, 0.97f},
                                  .stripe = {0.4f, 1, 0.45f, 0.95f},
                                  .label = {0.55f, 1, 0.6f}};
constexpr KindLook newGunLook{.background = {0.16f, 0.09f, 0.05f, 0.97f},
                              .stripe = {1, 0.45f, 0.1f, 0.95f},
                              .label = {1, 0.6f, 0.25f}};
constexpr KindLook gunLevelLook{.background = {0.07f, 0.09f, 0.15f, 0.97f},
                                .stripe = {0.2f, 0.6f, 1, 0.95f},
                                .label = {0.45f, 0.75f, 1}};

KindLook ringLook(int rarity)
{
    return {.background = SonsuzNadirlikVeri::Zemin(rarity),
            .stripe = SonsuzNadirlikVeri::Renk(rarity),
            .label = SonsuzNadirlikVeri::Parlak(rarity),
            .stripeHeight = SonsuzNadirlikVeri::CerceveKalinlik(rarity),
            .labelSize = 23};
}

// The first match wins. Rings, evolutions and limit breaks are tested before aday.oto, so one that
// also carries an auto-weapon keeps its special look. Whatever matches nothing gets gunLevelLook.
KindLook lookOf(const Aday& aday)
{
    if (aday.YuzukMi())
        return ringLook(aday.Nadirligi());
    if (aday.EvrimMi())
        return evolutionLook;
    if (aday.LimitMi())
        return limitBreakLook;
    if (aday.oto)
        return autoWeaponLook;
    return aday.silahMi ? newGunLook : gunLevelLook;
}

/// Three must fit side by side on a narrow screen. Narrower than the narrowest landscape, they
/// keep its width, and the screen scales to hold them.
Vec2 cardSize()
{
    // The screen's width in units that make its height 1080. Three cards stand 0.26 of the width
    // apart (0.24, 0.5, 0.76), and taking off 24 leaves a gap between them. At 1920 wide that
    // gives 475.2, which the cap brings down to 450. The inner max keeps a height of 0 from
    // dividing by zero.
    const float screenWidth = float(screen::width()) * 1080 / float(std::max(1, screen::height()));
    return {std::min(450.0f, std::max(screenWidth, 1080 * KanvasOlcegi::enDarOran) * 0.26f - 24),
            600};
}

// Untouchable, so that decoration does not catch taps meant for the card beneath it.
ui::Builder<Image> Panel(ui::Parent parent, Color color)
{
    return ui::image(parent, "Panel", color).untouchable();
}

Shared<Sprite> YuvarlakSprite()
{
    // Painted once and shared by the info buttons. The alpha comes from the distance between the
    // pixel's centre and the middle of the image: full up to 30, 0.6 at 30.4, nothing from 31 on,
    // which gives the disc a soft edge one pixel wide.
    static const Shared<Sprite> disc = Sprite::create(Texture::paint(64, 64, [](int x, int y) {
        return colors::white.withAlpha(clamp01(31 - distance(Vec2(x, y) + 0.5f, Vec2(32))));
    }));
    return disc;
}

Shared<Sprite> SilahIkonu(const WeaponData& weapon)
{
    return SonsuzSilahGorev::Ikon(weapon.weaponName);
}

// Null when the candidate has none of these; addBody then leaves the picture out and gives its
// room to the text.
Shared<Sprite> iconOf(const Aday& aday, const WeaponData* newGun)
{
    if (newGun)
        return SilahIkonu(*newGun);
    if (aday.yuzuk)
        return SonsuzOtoIkon::Al(aday.yuzuk->ikonId);
    if (aday.oto)
        return SonsuzOtoIkon::Al(aday.oto->id);
    return aday.pasif ? SonsuzOtoIkon::PasifIkon(aday.pasif->id) : nullptr;
}

void addHeading(Ref<Object> card, const Aday& aday, const KindLook& look)
{
    Panel(card, look.stripe)
        .span(ui::topLeft, ui::topRight)
        .pivot(ui::top)
        .size(0, look.stripeHeight);
    // Ends at 0.82 of the width to keep clear of the corner where BilgiTusuKur puts its button.
    Yazi(card, aday.Etiket(), look.labelSize, look.label)
        .span({0.07f, 0.865f}, {0.82f, 0.955f})
        .bold()
        .align(ui::left)
        .truncate();
    Yazi(card, aday.Baslik(), 36, {0.96f, 0.93f, 0.88f})
        .span({0.07f, 0.7f}, {0.93f, 0.855f})
        .bold()
        .align(ui::left)
        .bestFit(22)
        .truncate();
}

/// On an evolution's ingredient both move up, to make room for the badge.
void addBody(Ref<Object> card, const Shared<Sprite>& icon, std::string_view description,
             bool ingredient)
{
    if (icon) {
        ui::image(card, "SilahIkon", icon)
            .span({0.08f, ingredient ? 0.46f : 0.43f}, {0.92f, 0.68f})
            .keepAspect()
            .untouchable();
    }
    // Beneath an icon the text stops at 0.425, just under the picture; without one it reaches up
    // to 0.65. It may shrink from 28 to 20 before it is cut off.
    Yazi(card, description, 28, {0.82f, 0.85f, 0.88f})
        .span({0.07f, ingredient ? 0.25f : 0.19f}, {0.93f, icon ? 0.425f : 0.65f})
        .align(ui::left)
        .bestFit(20)
        .truncate();
}

void addGoldFrame(Ref<Object> card)
{
    constexpr Color gold{1, 0.82f, 0.2f, 0.9f};
    constexpr float thickness = 5;
    // Each pass draws two strips: side 0 the bottom and left edges, side 1 the top and right. The
    // pivot lies on the same side as the edge, so the strip's thickness grows inwards and the
    // frame stays within the card.
    for (const float side : {0.0f, 1.0f}) {
        Panel(card, gold).span({0, side}, {1, side}).pivot({0.5f, side}).size(0, thickness);
        Panel(card, gold).span({side, 0}, {side, 1}).pivot({side, 0.5f}).size(thickness, 0);
    }
}

void addIngredientBadge(Ref<Object> card)
{
    // On a card 600 high this covers 101 to 127, between the confirm strip, which ends at 99, and
    // the raised description, which starts at 150.
    const auto badge = ui::image(card, "EvrimRozet", {0.55f, 0.42f, 0.08f, 0.85f})
                           .anchor(0.5f, 0.19f)
                           .size(280, 26)
                           .untouchable();
    Yazi(badge, Dil::T("★ EVRİM PARÇASI ★"), 17, {1, 0.88f, 0.45f}).stretch();
}

void BilgiSatiri(Ref<Object> panel, int sira, std::string_view etiket, float oran,
                 std::string_view deger, Color renk)
{
    // Rows are 0.31 apart and 0.24 high: row 0 runs from 0.93 down to 0.69, row 1 from 0.62 to
    // 0.38, row 2 from 0.31 to 0.07. A fourth would fall off the panel. In each row the bar takes
    // the lowest 0.09 and the texts start 0.12 up.
    const float top = 0.93f - 0.31f * float(sira);
    const float bottom = top - 0.24f;
    Yazi(panel, etiket, 20, {0.7f, 0.68f, 0.64f})
        .span({0.07f, bottom + 0.12f}, {0.58f, top})
        .align(ui::bottomLeft);
    Yazi(panel, deger, 20, {0.96f, 0.94f, 0.89f})
        .span({0.58f, bottom + 0.12f}, {0.93f, top})
        .align(ui::bottomRight);
    const auto track = Panel(panel, {1, 1, 1, 0.1f}).span({0.07f, bottom}, {0.93f, bottom + 0.09f});
    // The bar is a child of the track, so its width is a share of the track's. The clamp keeps it
    // from running past the end.
    Panel(track, renk).span({0, 0}, {clamp01(oran), 1});
}

int damagePerShot(const WeaponData& weapon)
{
    // Counts the whole shot, so 8 pellets of 12 weigh 96 against other guns. A pellet count of 0
    // is taken as one.
    return weapon.damage * std::max(1, weapon.pellets);
}

void addComparison(Ref<Object> panel, const WeaponData& gun, std::span<const WeaponData> all)
{
    // Takes a function or a member pointer, as std::invoke accepts both. A gun with 30 where the
    // best has 120 gets 0.25. The best starts at 1, so an empty list or figures of 0 cannot cause
    // a division by zero.
    const auto shareOfBest = [&](auto figure) {
        float best = 1;
        for (const WeaponData& other : all)
            best = std::max(best, float(std::invoke(figure, other)));
        return float(std::invoke(figure, gun)) / best;
    };
    // The text shows the parts, as in "12 x 8", while the bar beside it uses their product.
    const std::string damage = gun.pellets > 1 ? fmt::format("{} x {}", gun.damage, gun.pellets)
                                               : std::to_string(gun.damage);
    BilgiSatiri(panel, 0, Dil::T("HASAR"), shareOfBest(damagePerShot), damage, {1, 0.45f, 0.18f});
    BilgiSatiri(panel, 1, Dil::T("ŞARJÖR"), shareOfBest(&WeaponData::sarjorKapasite),
                std::to_string(gun.sarjorKapasite), {0.35f, 0.68f, 1});
    BilgiSatiri(panel, 2, Dil::T("ATIŞ HIZI"), shareOfBest(&WeaponData::fireRate),
                Dil::Sayi(gun.fireRate, "0.0") + Dil::T(" /sn"), {0.45f, 1, 0.55f});
}

/// The info button, and the panel that compares the gun with the best of them all.
void BilgiTusuKur(Ref<Object> kart, const WeaponData& silah, std::span<const WeaponData> all)
{
    // The panel is a button itself: a tap on it closes it again rather than selecting the card
    // behind.
    const Ref<Object> panel = ui::button(kart, "BilgiPanel", {0.02f, 0.02f, 0.04f, 0.97f})
                                  .span({0.06f, 0.13f}, {0.94f, 0.63f});
    addComparison(panel, silah, all);
    const auto toggle = [panel] { panel->setActive(!panel->isActiveSelf()); };
    ui::edit(panel).onClick(toggle).hidden();

    const auto button = ui::button(kart, "BilgiTusu", {0.85f, 0.88f, 0.95f, 0.26f})
                            .sprite(YuvarlakSprite())
                            .pin(ui::topRight)
                            .at(-14, -20)
                            .size(48, 48)
                            .onClick(toggle);
    Yazi(button, "i", 30, {0.96f, 0.96f, 1}).stretch();
}

}  // namespace

ui::Builder<Label> SonsuzKartYuzu::Yazi(ui::Parent parent, std::string_view text, int size,
                                        Color color)
{
    return ui::label(parent, "Yazi", text).font(ZivoFont::Govde(), size).color(color);
}

SonsuzKartYuzu SonsuzKartYuzu::Kart(Ref<Object> kok, const Aday& aday, float x,
                                    Ref<WeaponSystem> ws)
{
    const KindLook look = lookOf(aday);
    const bool ingredient = aday.oto && SonsuzYukseltmeler::OtoEvrimParcasiMi(aday.oto->id);
    // Stays null unless the card offers a new gun, and then both the gun's icon and the info panel
    // are skipped.
    const WeaponData* newGun =
        aday.silahMi ? SonsuzYukseltmeler::SilahKaydi(ws, aday.silahIndex) : nullptr;

    // Goes 28% of the way from the dark base to the kind's background, so the kind only tints the
    // card. For an auto-weapon the green channel goes from 0.046 to about 0.07. Tazele computes
    // each state's colour from this one.
    SonsuzKartYuzu face{.aday = aday, .arkaRengi = lerp(cardBase, look.background, kindTint)};
    const KanvasOlcegi::Yatay place = KanvasOlcegi::Yatayda(x, {1920, 1080});
    const auto card = ui::button(kok, "Kart_" + aday.Baslik(), face.arkaRengi)
                          .anchor(place.anchor, 0.47f)
                          .at(place.offset, 0)
                          .size(cardSize())
                          .tints({.highlighted = Color::grey(1.25f), .pressed = Color::grey(0.8f)});
    if (aday.YuzukMi())
        card.outline(Vec2(0.45f * look.stripeHeight), look.label);
    addHeading(card, aday, look);
    addBody(card, iconOf(aday, newGun), aday.Aciklama(ws), ingredient);
    if (newGun)
        BilgiTusuKur(card, *newGun, SonsuzYukseltmeler::SilahListesi(ws));
    if (aday.EvrimMi())
        addGoldFrame(card);
    if (ingredient)
        addIngredientBadge(card);

    face.kart = card;
    // The hint and the confirm text start empty, so Tazele must run once before the card is shown;
    // Dagit does this after laying out the row.
    face.ipucu = Yazi(card, "", 20, pickHint).span({0, 0.03f}, {1, 0.145f});
    // Covers the area of the hint, so on a selected card the confirm strip takes its place.
    face.onaySeridi = ui::button(card, "OnaySeridi", {0.12f, 0.52f, 0.24f, 0.98f})
                          .span({0.06f, 0.02f}, {0.94f, 0.165f})
                          .hidden();
    face.onayYazisi = Yazi(face.onaySeridi, "", 30, {1, 0.98f, 0.94f}).stretch();
    return face;
}

void SonsuzKartYuzu::Tazele(Vurgu vurgu, bool yokEtmeModu) const
{
    ipucu->text = Dil::T(yokEtmeModu ? "YOK ETMEK İÇİN SEÇ" : "SEÇMEK İÇİN DOKUN");
    ipucu->color = yokEtmeModu ? banishHint : pickHint;
    onayYazisi->text = Dil::T(yokEtmeModu ? "YOK ET" : "ONAYLA");
    // The strip's click is what confirms, so only the selected card can be confirmed by a tap.
    onaySeridi->object()->setActive(vurgu == Vurgu::Secili);

    const auto card = ui::edit(kart);
    // Each case sets both scale and colour, always from arkaRengi and never from the current look.
    // Repeated calls therefore do not add up, and any state can follow any other.
    switch (vurgu) {
    case Vurgu::Yok: card.scale(1).color(arkaRengi); break;
    case Vurgu::Secili:
        // The added 0.05 lifts dark channels that multiplying alone would barely change: 0.07
        // becomes about 0.15, against 0.10 without it. Its alpha is 0, so the card's opacity stays
        // the same.
        card.scale(1.05f).color(arkaRengi.scaledRgb(1.45f) + Color::grey(0.05f, 0));
        break;
    case Vurgu::Soluk:
        // Dims and fades together: a channel of 0.07 drops to about 0.043, and the alpha to 85% of
        // its resting value.
        card.scale(0.94f).color(arkaRengi.scaledRgb(0.62f).withAlpha(0.85f * arkaRengi.a));
        break;
    }
}
