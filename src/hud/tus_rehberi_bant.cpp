// The controls guide's title band: built under the screen's top edge, and fitted between the HUD's
// corner pieces and the style meter, with texts that stay readable on the smallest windows.

#include "hud/rehber_parcalari.h"
#include "hud/tus_rehberi.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "shell/zivo_font.h"

using namespace rehber;

namespace {

constexpr float BANT_G = 1120;  ///< The title band's width, where the corners leave room.
constexpr float BANT_EN_AZ = 640;
constexpr float BANT_Y = -26;  ///< The title band's top, under the screen's top edge.
/// The band's height without a line under its title, and with the title's room above that line.
constexpr float BANT_SATIRSIZ = 84;
constexpr float BANT_SATIR_USTU = 90;
/// The band's line under its title: its size, the least that it shrinks to, its height, and its
/// gap above the band's bottom edge.
constexpr int SATIR_BOYU = 27;
constexpr int SATIR_EN_AZ = 16;
constexpr float SATIR_Y = 44;
constexpr float SATIR_ALTI = 12;
/// On a window so small that the line would shrink under this many pixels, it keeps this size,
/// wraps, and the band grows to hold it.
constexpr float SATIR_EN_AZ_PIKSEL = 7.5f;
/// The band's title: its size, the least that it shrinks to, and its room above the line. On a
/// window so small that it would shrink under this many pixels, it keeps them and takes a second
/// line where one is too short.
constexpr int BASLIK_BOYU = 40;
constexpr int BASLIK_EN_AZ = 24;
constexpr float BASLIK_Y = 60;
constexpr float BASLIK_USTU = 16;
constexpr float BASLIK_EN_AZ_PIKSEL = 9;
/// HUD pieces in the top corners that the title band must leave clear on a narrow screen.
constexpr std::string_view koseParcalari[] = {"MinimapFrame", "Keys", "DuraklatButonu"};

}  // namespace

void TusRehberi::BaslikKur(std::string_view baslik, std::string_view aciklama)
{
    const auto band =
        Img(this, "BaslikBandi", {0.04f, 0.03f, 0.04f, 0.9f})
            .pin(ui::top)
            .at(0, BANT_Y)
            .size(BANT_G, aciklama.empty() ? BANT_SATIRSIZ : BANT_SATIR_USTU + SATIR_Y);
    CerceveKur(band);
    // On one line, which shrinks where the band is narrowed to clear the HUD's top corners.
    Yazi(band, "Baslik", baslik, ALTIN)
        .font(ZivoFont::Baslik(), BASLIK_BOYU)
        .noWrap()
        .bestFit(BASLIK_EN_AZ)
        .anchors(ui::topLeft, ui::topRight)
        .offsets({20, -BASLIK_USTU - BASLIK_Y}, {-20, -BASLIK_USTU});
    if (!aciklama.empty()) {
        Yazi(band, "Aciklama", aciklama, YAZI_RENGI)
            .font(ZivoFont::Govde(), SATIR_BOYU)
            .bestFit(SATIR_EN_AZ)
            .anchors(ui::bottomLeft, ui::bottomRight)
            .offsets({24, SATIR_ALTI}, {-24, SATIR_ALTI + SATIR_Y});
    }
    bant = band.rect();
}

/// Narrows the title band, centred as it is, until it clears the HUD's corner pieces beside it:
/// on a 4:3 screen the full band would lie over the minimap. It leaves the style meter's rank and
/// its bar in view as well, which a lesson may ask the player to watch: where there is room beside
/// the meter, the band moves aside as little as it must and keeps its width; where there is not,
/// it narrows; and where it cannot narrow enough, as on a tall screen, it stands below the whole
/// meter instead. While the meter is faded out the band keeps its own place; once the meter has
/// shown, the band keeps clear of it for as long as it is open, rather than step back and forth as
/// the meter fades in and out.
void TusRehberi::BantSigdir(Vec2 yarim)
{
    if (!bant)
        return;
    std::vector<Rect> parcalar = KoseAlanlari();
    float tepe = BANT_Y;
    float yariGenislik = BantYarisi(yarim, tepe, parcalar);
    float orta = 0;

    const std::optional<StilRutbesi> rutbe = RutbeBul();
    rutbeGoruldu = rutbeGoruldu || (rutbe && rutbe->gorunur);
    if (rutbe && rutbeGoruldu) {
        std::vector<Rect> meterli = parcalar;
        meterli.push_back(rutbe->harf);
        if (rutbe->cubuk)
            meterli.push_back(*rutbe->cubuk);
        const auto [sol, sag] = BantAraligi(yarim, tepe, meterli);
        const float genislik = std::max(2 * yariGenislik, BANT_EN_AZ);
        if (sag - sol >= genislik) {
            orta = std::clamp(0.0f, sol + genislik / 2, sag - genislik / 2);
        } else if (sag - sol >= BANT_EN_AZ) {
            yariGenislik = (sag - sol) / 2;
            orta = (sol + sag) / 2;
        } else {
            tepe = std::min(tepe, rutbe->panel.min().y - ARA - yarim.y);
            yariGenislik = BantYarisi(yarim, tepe, parcalar);
        }
    }
    ui::edit(bant).at(orta, tepe).size(std::max(2 * yariGenislik, BANT_EN_AZ), bant->size().y);
    SatiriSigdir();
}

/// Where the window is so small that the band's title or line would shrink past reading, each
/// keeps a readable size, on more lines where it must, and the band grows downwards to hold them.
void TusRehberi::SatiriSigdir()
{
    const Ref<Canvas> canvas = object()->get<Canvas>();
    if (!canvas || canvas->scaleFactor() <= 0)
        return;
    const float olcek = canvas->scaleFactor();
    const float baslikFazlasi = BasligiSigdir(olcek);
    const Ref<Object> satir = bant->object()->findChild("Aciklama");
    const Ref<Label> yazi = satir ? satir->get<Label>() : nullptr;
    if (!yazi) {
        ui::edit(bant).size(bant->size().x, BANT_SATIRSIZ + baslikFazlasi);
        return;
    }
    const int enAz = std::max(SATIR_EN_AZ, int(std::ceil(SATIR_EN_AZ_PIKSEL / olcek)));
    yazi->bestFit = {.minSize = enAz, .maxSize = std::max(SATIR_BOYU, enAz)};
    float yukseklik = SATIR_Y;
    if (enAz > SATIR_EN_AZ) {
        const int boy = std::exchange(yazi->fontSize, enAz);
        yukseklik = std::max(SATIR_Y, std::ceil(yazi->preferredHeight()));
        yazi->fontSize = boy;
    }
    ui::edit(satir->get<UiRect>()).offsets({24, SATIR_ALTI}, {-24, SATIR_ALTI + yukseklik});
    ui::edit(bant).size(bant->size().x, BANT_SATIR_USTU + yukseklik + baslikFazlasi);
}

/// The band's title keeps readable letters on the smallest windows: where they no longer fit on
/// one line across the band, it wraps. Returns how much taller than its own room it is then.
float TusRehberi::BasligiSigdir(float olcek)
{
    const Ref<Object> baslik = bant->object()->findChild("Baslik");
    const Ref<Label> yazi = baslik ? baslik->get<Label>() : nullptr;
    if (!yazi)
        return 0;
    const int enAz = std::max(BASLIK_EN_AZ, int(std::ceil(BASLIK_EN_AZ_PIKSEL / olcek)));
    yazi->bestFit = {.minSize = enAz, .maxSize = std::max(BASLIK_BOYU, enAz)};
    yazi->wrap = false;
    float yukseklik = BASLIK_Y;
    if (enAz > BASLIK_EN_AZ) {
        const int boy = std::exchange(yazi->fontSize, enAz);
        if (yazi->preferredWidth() > baslik->get<UiRect>()->size().x) {
            yazi->wrap = true;
            yukseklik = std::max(BASLIK_Y, std::ceil(yazi->preferredHeight()));
        }
        yazi->fontSize = boy;
    }
    ui::edit(baslik->get<UiRect>()).offsets({20, -BASLIK_USTU - yukseklik}, {-20, -BASLIK_USTU});
    return yukseklik - BASLIK_Y;
}

/// How far the title band may reach to the left and to the right of the screen's middle, with its
/// top `tepe` below the screen's top edge, where it keeps clear of each of `parcalar` that lies in
/// its rows.
std::pair<float, float> TusRehberi::BantAraligi(Vec2 yarim, float tepe,
                                                std::span<const Rect> parcalar) const
{
    const float ust = yarim.y + tepe;
    const float alt = ust - bant->size().y;
    float sol = -(yarim.x - KENAR);
    float sag = yarim.x - KENAR;
    for (const Rect& alan : parcalar) {
        if (alan.min().y >= ust || alan.max().y <= alt)
            continue;
        if (alan.min().x > 0) {
            sag = std::min(sag, alan.min().x - ARA);
        } else if (alan.max().x < 0) {
            sol = std::max(sol, alan.max().x + ARA);
        } else {
            // A piece across the middle leaves no room on either side.
            sol = std::max(sol, ARA);
            sag = std::min(sag, -ARA);
        }
    }
    return {sol, sag};
}

/// How far the title band, centred as it is, may reach to either side.
float TusRehberi::BantYarisi(Vec2 yarim, float tepe, std::span<const Rect> parcalar) const
{
    const auto [sol, sag] = BantAraligi(yarim, tepe, parcalar);
    return std::min({BANT_G / 2, -sol, sag});
}

/// The HUD's top-corner pieces that are on show, in the guide's frame from its middle.
std::vector<Rect> TusRehberi::KoseAlanlari() const
{
    std::vector<Rect> alanlar;
    for (const std::string_view ad : koseParcalari) {
        const Ref<Object> parca = findObject(ad);
        const Ref<UiRect> rt = parca ? parca->get<UiRect>() : nullptr;
        if (rt && parca->isActive())
            alanlar.push_back(OrtadanAlan(rt->screenBounds()));
    }
    return alanlar;
}

/// The style meter's panel, its rank letter and the bar that fills towards the next rank, while the
/// meter has a rank, else nothing; and whether it is on show or faded out.
std::optional<TusRehberi::StilRutbesi> TusRehberi::RutbeBul() const
{
    const Ref<Object> sayac = findObject("StilHUD");
    const Ref<Object> panel = sayac && sayac->isActive() ? sayac->findChild("Panel") : nullptr;
    const Ref<Object> harf = panel ? panel->findChild("Yazi") : nullptr;
    const Ref<Label> rutbe = harf ? harf->get<Label>() : nullptr;
    if (!rutbe || rutbe->text.empty())
        return {};
    const Ref<UiGroup> solan = sayac->get<UiGroup>();
    StilRutbesi bulunan{.panel = OrtadanAlan(panel->get<UiRect>()->screenBounds()),
                        .harf = OrtadanAlan(rutbe->screenTextBounds()),
                        .gorunur = !solan || solan->alpha > 0.1f};
    const Ref<Object> cubuk = panel->findChild("Kutu");
    if (const Ref<UiRect> rt = cubuk ? cubuk->get<UiRect>() : nullptr)
        bulunan.cubuk = OrtadanAlan(rt->screenBounds());
    return bulunan;
}
