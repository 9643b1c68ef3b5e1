#include "hud/tus_rehberi.h"

#include "hud/balon_kacisi.h"
#include "hud/hud_stil.h"
#include "hud/kanvas_olcegi.h"
#include "hud/weapon_wheel.h"
#include "platform/render/texture.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "shell/dil.h"
#include "shell/pause_menu.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

#include <functional>

namespace {

constexpr std::string_view KILIT = "rehber";
constexpr float MESAFE = 64;    ///< Between a column of rings and its balloons.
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
/// The least that balloons shrink to on a narrow or crowded screen, where their texts stay legible.
constexpr float enKucukOlcek = 0.75f;
/// A balloon's title and line, their sizes, and the fewest pixels that each grows to on a window
/// so small that they would read smaller, where they still fit in the balloon.
constexpr int BALON_BASLIK = 26;
constexpr int BALON_ALT = 23;
constexpr int BALON_YAZI_EN_AZ = 14;
constexpr float BALON_BASLIK_PIKSEL = 7;
constexpr float BALON_ALT_PIKSEL = 6;
/// HUD pieces in the top corners that the title band must leave clear on a narrow screen.
constexpr std::string_view koseParcalari[] = {"MinimapFrame", "Keys", "DuraklatButonu"};
constexpr Color ALTIN{1, 0.8f, 0.32f};
constexpr Color GOLGE{0.05f, 0.03f, 0.03f, 0.92f};
constexpr Color bodyColor{0.96f, 0.93f, 0.88f};
constexpr Color edgeColor = Color::fromBytes(22, 12, 10, 235);
constexpr int mostMarks = 16;
constexpr float placementInterval = 0.25f;
constexpr float halkaNabzi = 1.08f;  ///< How far a ring grows as it pulses.
constexpr float tapGuard = 0.7f;     ///< A finger that was still playing must not dismiss it.

/// A balloon as the other column's balloons see it: less the gap that each keeps, so that the
/// columns count as meeting only where their balloons would touch.
Rect BalonEngeli(Vec2 merkez, Vec2 boy)
{
    const Vec2 yari = boy / 2.0f - TusRehberi::ARA;
    return Rect::between(merkez - yari, merkez + yari);
}

Shared<Sprite> IkonBul(std::string_view hedef)
{
    using enum HudStil::Ikon;
    constexpr std::pair<std::string_view, HudStil::Ikon> icons[] = {
        {"AtilButonu", Atil},     {"CakilButonu", Cakil},       {"YumrukButonu", Yumruk},
        {"FireButton", Nisangah}, {"ZiplaButton", Zipla},       {"ReloadButton", Doldur},
        {"CarkButonu", Silah},    {"DuraklatButonu", Duraklat},
    };
    for (const auto& [name, icon] : icons) {
        if (name == hedef)
            return HudStil::IkonSprite(icon);
    }
    return nullptr;
}

Shared<Sprite> pixelSprite(std::string name, int side, Color (*colorAt)(int, int))
{
    const Shared<Texture> texture = Texture::paint(side, side, colorAt);
    texture->name = std::move(name);
    texture->filter = Filter::Point;
    texture->wrap = Wrap::Clamp;
    return Sprite::create(texture, float(side));
}

Shared<Sprite> HalkaSprite()
{
    static const Shared<Sprite> sprite = pixelSprite("RehberHalka", 44, [](int x, int y) {
        const float d = distance(Vec2(x, y) + 0.5f, Vec2(22));
        if (d >= 17 && d <= 20.6f)
            return colors::white;
        return d >= 15.9f && d <= 21.7f ? edgeColor : colors::clear;
    });
    return sprite;
}

bool inArrowhead(int x, int y)
{
    return x >= 2 && x <= 11 && std::abs(float(y) - 6.5f) <= float(11 - x) * 0.55f + 0.5f;
}

Shared<Sprite> UcSprite()
{
    static const Shared<Sprite> sprite = pixelSprite("RehberUc", 14, [](int x, int y) {
        if (inArrowhead(x, y))
            return colors::white;
        const bool borders = inArrowhead(x - 1, y) || inArrowhead(x + 1, y) ||
                             inArrowhead(x, y - 1) || inArrowhead(x, y + 1);
        return borders ? edgeColor : colors::clear;
    });
    return sprite;
}

ui::Builder<Image> Img(ui::Parent parent, std::string name, Color color = colors::white)
{
    return ui::image(parent, std::move(name), color).untouchable();
}

ui::Builder<Label> Yazi(ui::Parent parent, std::string name, std::string_view text, Color color)
{
    return ui::label(parent, std::move(name), text)
        .color(color)
        .truncate()
        .outline({2, -2}, {0, 0, 0, 0.9f});
}

void addFrame(ui::Parent parent)
{
    Img(parent, "Cerceve").sprite(HudStil::Cerceve(false)).sliced(1.42f).stretch();
}

Ref<UiRect> BalonKur(ui::Parent layer, std::string_view baslik, std::string_view alt,
                     const Shared<Sprite>& ikon)
{
    const auto balloon = ui::node(layer, "Balon").size(TusRehberi::BALON_G, TusRehberi::BALON_Y);
    Img(balloon, "Zemin", {0.06f, 0.045f, 0.06f, 0.93f}).stretch(5);
    addFrame(balloon);
    if (ikon)
        Img(balloon, "Ikon").sprite(ikon).keepAspect().pin(ui::left).at(18, 0).size(64, 64);

    const float left = ikon ? 96 : 22;
    Yazi(balloon, "Baslik", baslik, ALTIN)
        .font(ZivoFont::Baslik(), BALON_BASLIK)
        .bestFit(BALON_YAZI_EN_AZ)
        .align(ui::topLeft)
        .anchors(ui::topLeft, ui::topRight)
        .offsets({left, -52}, {-16, -16});
    if (!alt.empty()) {
        Yazi(balloon, "Alt", alt, bodyColor)
            .font(ZivoFont::Govde(), BALON_ALT)
            .bestFit(BALON_YAZI_EN_AZ)
            .align(ui::topLeft)
            .stretch()
            .offsets({left, 10}, {-16, -56});
    }
    return balloon;
}

Ref<UiRect> BaslikKur(ui::Parent root, std::string_view baslik, std::string_view aciklama)
{
    const auto band =
        Img(root, "BaslikBandi", {0.04f, 0.03f, 0.04f, 0.9f})
            .pin(ui::top)
            .at(0, BANT_Y)
            .size(BANT_G, aciklama.empty() ? BANT_SATIRSIZ : BANT_SATIR_USTU + SATIR_Y);
    addFrame(band);
    // On one line, which shrinks where the band is narrowed to clear the HUD's top corners.
    Yazi(band, "Baslik", baslik, ALTIN)
        .font(ZivoFont::Baslik(), BASLIK_BOYU)
        .noWrap()
        .bestFit(BASLIK_EN_AZ)
        .anchors(ui::topLeft, ui::topRight)
        .offsets({20, -BASLIK_USTU - BASLIK_Y}, {-20, -BASLIK_USTU});
    if (!aciklama.empty()) {
        Yazi(band, "Aciklama", aciklama, bodyColor)
            .font(ZivoFont::Govde(), SATIR_BOYU)
            .bestFit(SATIR_EN_AZ)
            .anchors(ui::bottomLeft, ui::bottomRight)
            .offsets({24, SATIR_ALTI}, {-24, SATIR_ALTI + SATIR_Y});
    }
    return band.rect();
}

Ref<UiRect> OkKur(ui::Parent layer)
{
    const auto arrow = ui::node(layer, "Ok").size(300, 40);
    Img(arrow, "GovdeGolge", GOLGE).size(236, 18);
    Img(arrow, "Govde", ALTIN).size(228, 10);
    for (const float side : {-1.0f, 1.0f}) {
        const auto head = Img(arrow, "Uc", ALTIN).sprite(UcSprite()).at(128 * side, 0).size(40, 40);
        head.object()->setLocalScale({side, 1, 1});
    }
    return arrow;
}

void CizgiYerlestir(Ref<UiRect> line, Vec2 from, Vec2 to, float thickness)
{
    const Vec2 way = to - from;
    ui::edit(line).at(from).size(length(way), thickness).angle(std::atan2(way.y, way.x) * radToDeg);
}

}  // namespace

Ref<TusRehberi> TusRehberi::Ac(const std::vector<Isaret>& isaretler, std::string_view baslik,
                               std::string_view aciklama, bool modal,
                               std::function<void()> kapaninca)
{
    if (Aktif)
        Aktif->Bitir(false);
    // Scaled as the HUD that it points at is.
    Aktif = ui::overlay("TusRehberi", modal ? 3950 : 40, {1920, 1080}, 1)
                .touchable(modal)
                .with<KanvasOlcegi>()
                .with<TusRehberi>();
    Aktif->modal = modal;
    Aktif->kapaninca = std::move(kapaninca);
    Aktif->Kur(isaretler, baslik, aciklama);
    return Aktif;
}

void TusRehberi::KapatAktif()
{
    if (Aktif)
        Aktif->Kapat();
}

Ref<TusRehberi> TusRehberi::OtoKapat(float sn)
{
    otoKapat = clocks::realNow() + sn;
    return this;
}

void TusRehberi::Kur(const std::vector<Isaret>& isaretler, std::string_view baslik,
                     std::string_view aciklama)
{
    acilis = clocks::realNow();
    kok = ui::edit(this);
    grup = ui::edit(this).group(0, modal);
    if (modal) {
        ui::button(this, "Perde", {0, 0, 0, 0.3f}).stretch().noTints().onClick([this] {
            Dokunuldu();
        });
        ZamanYonetici::Durdur(KILIT, true);
    }

    katCizgi = ui::node(this, "Cizgiler").stretch();
    katHalka = ui::node(this, "Halkalar").stretch();
    katBalon = ui::node(this, "Balonlar").stretch();
    for (int i = 0; i < std::min(countOf(isaretler), mostMarks); ++i)
        ParcaKur(isaretler[i]);

    baslikVar = !baslik.empty();
    if (baslikVar)
        bant = BaslikKur(this, baslik, aciklama);
    if (modal) {
        const std::string prompt =
            Dil::M("DEVAM ETMEK İÇİN DOKUN", "TAP TO CONTINUE", "TOCA PARA CONTINUAR");
        dokunYazi = Yazi(this, "Dokun", prompt, ALTIN)
                        .font(ZivoFont::Baslik(), 24)
                        .pin(ui::top)
                        .at(0, baslikVar ? -176 : -40)
                        .size(900, 40);
    }
}

void TusRehberi::ParcaKur(const Isaret& isaret)
{
    Parca& parca = parcalar.emplace_back();
    parca.ad = isaret.hedef;
    if (isaret.hedef == SAG_ALAN) {
        sagAlanVar = true;
        parca.ok = OkKur(katHalka);
    } else {
        parca.cizgiGolge = Img(katCizgi, "CizgiGolge", GOLGE).pivot(ui::left);
        parca.cizgi = Img(katCizgi, "Cizgi", ALTIN).pivot(ui::left);
        parca.halka = Img(katHalka, "Halka", ALTIN).sprite(HalkaSprite());
    }
    parca.balon = BalonKur(katBalon, isaret.baslik, isaret.alt, IkonBul(isaret.hedef));
}

/// Places every mark: measures the controls, sets the balloons in two columns beside their rings,
/// moves each off what it would cover, and draws them.
void TusRehberi::Yerlestir()
{
    const Vec2 yarim = kok->size() / 2.0f;
    if (yarim.x <= 1 || yarim.y <= 1)
        return;

    // The numbers first, for the rings keep off them.
    sayilar = SayiAlanlari();
    const Kenarlar kenarlar = HedefleriOlc();
    yazilar = YaziAlanlari();
    // The band first, for the balloons keep below it.
    BantSigdir(yarim);
    SutunlariKur(kenarlar, yarim, false);
    if (SutunlarCakisir())
        SutunlariKur(kenarlar, yarim, true);
    BalonlariKacir(yarim);
    for (const Parca& parca : parcalar)
        Ciz(parca);
}

/// Finds every control and rings it. The columns' inner edges are those of their innermost rings.
TusRehberi::Kenarlar TusRehberi::HedefleriOlc()
{
    Kenarlar kenarlar;
    for (Parca& parca : parcalar) {
        parca.gorunur = parca.ok || HedefiOlc(parca);
        if (!parca.gorunur || parca.ok)
            continue;
        if (parca.sagSutun)
            kenarlar.sag = std::min(kenarlar.sag, parca.merkez.x - parca.yaricap);
        else
            kenarlar.sol = std::max(kenarlar.sol, parca.merkez.x + parca.yaricap);
    }
    return kenarlar;
}

/// Scales the balloons, sets each beside its ring and spreads each column apart.
///
/// On a narrow screen the two columns' balloons may meet in the middle, where the right column
/// has no room to spare. With `solUstte` the left column's then stand above their rings at the
/// screen's edge, all balloons shrunk as far as it takes for the two columns to pass each other.
void TusRehberi::SutunlariKur(Kenarlar kenarlar, Vec2 yarim, bool solUstte)
{
    balonOlcek = 1;
    if (solUstte) {
        const float room = kenarlar.sag - MESAFE + yarim.x - KENAR - 2 * ARA;
        balonOlcek = std::clamp(room / (2 * BALON_G), enKucukOlcek, 1.0f);
    }
    BalonlariDiz(kenarlar, yarim, solUstte);
    // A column too tall for the room above the HUD's numbers shrinks the balloons as well.
    const float fit = std::min(SigdiranOlcek(true, yarim), SigdiranOlcek(false, yarim));
    if (fit < balonOlcek) {
        balonOlcek = std::max(fit, enKucukOlcek);
        BalonlariDiz(kenarlar, yarim, solUstte);
    }
    for (const Parca& parca : parcalar)
        parca.balon->setScale(balonOlcek);
    BalonYazilariniSigdir();
    Sutun(true, yarim);
    Sutun(false, yarim);
}

/// On a window so small that a balloon's texts would read only a few pixels high, each may grow
/// up to a readable size, as far as it fits in the balloon; elsewhere they keep their own sizes.
void TusRehberi::BalonYazilariniSigdir()
{
    const Ref<Canvas> canvas = object()->get<Canvas>();
    if (!canvas || canvas->scaleFactor() <= 0)
        return;
    const float olcek = canvas->scaleFactor() * balonOlcek;
    const auto sigdir = [olcek](const Ref<Object>& yazi, int boy, float piksel) {
        if (const Ref<Label> label = yazi ? yazi->get<Label>() : nullptr) {
            label->bestFit = {.minSize = BALON_YAZI_EN_AZ,
                              .maxSize = std::max(boy, int(std::ceil(piksel / olcek)))};
        }
    };
    for (const Parca& parca : parcalar) {
        sigdir(parca.balon->object()->findChild("Baslik"), BALON_BASLIK, BALON_BASLIK_PIKSEL);
        sigdir(parca.balon->object()->findChild("Alt"), BALON_ALT, BALON_ALT_PIKSEL);
    }
}

/// Sets each balloon at its first place, beside its ring (or above it, for the left column with
/// `solUstte`), and never past the screen's sides. The look area's stands on its own.
void TusRehberi::BalonlariDiz(Kenarlar kenarlar, Vec2 yarim, bool solUstte)
{
    const Vec2 boy = BalonBoyu();
    const float farthest = yarim.x - KENAR - boy.x / 2;
    for (Parca& parca : parcalar) {
        if (parca.ok)
            parca.balonPoz = yarim * Vec2(0.36f, 0.5f);
        else if (parca.sagSutun)
            parca.balonPoz = {kenarlar.sag - MESAFE - boy.x / 2, parca.merkez.y};
        else if (solUstte)
            parca.balonPoz = {-farthest, parca.merkez.y + parca.dikeyYaricap + ARA + boy.y / 2};
        else
            parca.balonPoz = {kenarlar.sol + MESAFE + boy.x / 2, parca.merkez.y + 30};
        parca.balonPoz.x = std::max(std::min(parca.balonPoz.x, farthest), -farthest);
    }
}

/// Whether a balloon of the left column lies over one of the right's.
bool TusRehberi::SutunlarCakisir() const
{
    for (const Parca& sol : parcalar) {
        if (!sol.gorunur || sol.ok || sol.sagSutun)
            continue;
        for (const Parca& sag : parcalar) {
            if (sag.gorunur && !sag.ok && sag.sagSutun &&
                BalonEngeli(sol.balonPoz, BalonBoyu())
                    .overlaps(BalonEngeli(sag.balonPoz, BalonBoyu())))
                return true;
        }
    }
    return false;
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

/// A box on the screen in the guide's own frame, measured from its middle, as the band is placed.
Rect TusRehberi::OrtadanAlan(Rect ekran) const
{
    const Vec2 orta = kok->localRect().center();
    const Rect alan = Rect::between(kok->toLocal(ekran.min()), kok->toLocal(ekran.max()));
    return Rect::between(alan.min() - orta, alan.max() - orta);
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

/// False when the control is missing or cannot be seen.
bool TusRehberi::HedefiOlc(Parca& parca) const
{
    if (!parca.hedef) {
        if (const Ref<Object> found = findObject(parca.ad))
            parca.hedef = found->get<UiRect>();
    }
    if (!parca.hedef || !parca.hedef->object()->isActive())
        return false;
    if (const Ref<UiGroup> group = parca.hedef->get<UiGroup>(); group && group->alpha <= 0.1f)
        return false;

    const Rect bounds = parca.hedef->screenBounds();
    const Rect area = Rect::between(kok->toLocal(bounds.min()), kok->toLocal(bounds.max()));
    parca.merkez = area.center() - kok->localRect().center();
    // A round control gets a circle. A wide one, such as a labelled button, gets a ring that
    // hugs it, so as not to spill over the controls above and below it.
    constexpr float enUzunDaire = 1.6f;
    if (area.width > enUzunDaire * area.height) {
        parca.yaricap = area.width / 2 * 1.15f + 10;
        parca.dikeyYaricap = area.height / 2 * 1.15f + 4;
    } else {
        const float half = std::max(area.width, area.height) / 2;
        parca.yaricap = half * 1.22f + 10;
        // On a tall screen the stick, at the left, stands close beside the HUD's numbers: its
        // ring, pulsing, stops short of them, though it still goes round the stick. A wide
        // screen's rings, and those of the buttons, keep the size that they have always had.
        const bool stickOnATallScreen = kok->size().y > kok->size().x && parca.merkez.x < 0;
        if (stickOnATallScreen) {
            for (const Rect& sayi : sayilar) {
                const float room =
                    distance(clamp(parca.merkez, sayi.min(), sayi.max()), parca.merkez);
                parca.yaricap = std::max(std::min(parca.yaricap, room / halkaNabzi), half);
            }
        }
        parca.dikeyYaricap = parca.yaricap;
    }
    parca.sagSutun = parca.merkez.x > 0;
    return true;
}

Vec2 TusRehberi::BalonBoyu() const
{
    return Vec2(BALON_G, BALON_Y) * balonOlcek;
}

float TusRehberi::YanUzaklik() const
{
    return (BALON_G / 2 - 4) * balonOlcek;
}

/// The highest that a balloon's middle may stand: below the title band, the tap prompt and the look
/// area's arrow, when there are.
float TusRehberi::Tavan(Vec2 yarim) const
{
    const float yari = BalonBoyu().y / 2;
    const float sag = sagAlanVar ? 170.0f : 0.0f;
    float tavan = yarim.y - KENAR - yari - (baslikVar ? 210.0f : 0.0f) - sag;
    // Under a band that stands lower than its own place, the balloons keep below it.
    if (bant)
        tavan =
            std::min(tavan, yarim.y + bant->anchoredPosition.y - bant->size().y - ARA - yari - sag);
    return tavan;
}

/// The lowest that a balloon's middle may stand in a column: clear of the screen's bottom edge, and
/// of the HUD's numbers in the lower half where the column lies over them.
float TusRehberi::Taban(bool sag, Vec2 yarim) const
{
    const Vec2 boy = BalonBoyu();
    float taban = -(yarim.y - KENAR - boy.y / 2);
    float sol = infinity;
    float sagKenar = -infinity;
    for (const Parca& parca : parcalar) {
        if (parca.gorunur && !parca.ok && parca.sagSutun == sag) {
            sol = std::min(sol, parca.balonPoz.x - boy.x / 2);
            sagKenar = std::max(sagKenar, parca.balonPoz.x + boy.x / 2);
        }
    }
    for (const Rect& sayi : sayilar) {
        if (sayi.max().y < 0 && sayi.max().x > sol && sayi.min().x < sagKenar)
            taban = std::max(taban, sayi.max().y + ARA + boy.y / 2);
    }
    return taban;
}

/// The largest balloon scale at which a column's stack fits between its floor and its ceiling.
float TusRehberi::SigdiranOlcek(bool sag, Vec2 yarim) const
{
    const auto count = float(std::ranges::count_if(parcalar, [sag](const Parca& parca) {
        return parca.gorunur && !parca.ok && parca.sagSutun == sag;
    }));
    if (count == 0)
        return 1;
    const float half = BalonBoyu().y / 2;
    const float room = (Tavan(yarim) + half) - (Taban(sag, yarim) - half);
    return (room - (count - 1) * ARA) / (count * BALON_Y);
}

/// Spreads one column's balloons apart. Too many overlap at the top rather than leave the screen.
void TusRehberi::Sutun(bool sag, Vec2 yarim)
{
    std::vector<Vec2*> sirali;
    for (Parca& parca : parcalar) {
        if (parca.gorunur && !parca.ok && parca.sagSutun == sag)
            sirali.push_back(&parca.balonPoz);
    }
    std::ranges::stable_sort(sirali, std::greater(), [](const Vec2* place) { return place->y; });

    float lowest = infinity;
    for (Vec2* place : sirali)
        lowest = place->y = std::min(place->y, lowest - BalonBoyu().y - ARA);

    const float lift = std::max(Taban(sag, yarim) - lowest, 0.0f);
    for (Vec2* place : sirali)
        place->y = std::min(place->y + lift, Tavan(yarim));
}

void TusRehberi::Ciz(const Parca& parca) const
{
    for (const Ref<UiRect>& part : {parca.balon, parca.halka, parca.cizgi, parca.cizgiGolge}) {
        if (part)
            part->object()->setActive(parca.gorunur);
    }
    if (!parca.gorunur)
        return;
    parca.balon->anchoredPosition = parca.balonPoz;
    if (parca.ok)
        return;

    ui::edit(parca.halka).at(parca.merkez).size(2 * parca.yaricap, 2 * parca.dikeyYaricap);
    const auto [from, to] = rehber::Lider(parca.balonPoz, YanUzaklik(), parca.merkez,
                                          Vec2(parca.yaricap, parca.dikeyYaricap), liderKaymasi);
    CizgiYerlestir(parca.cizgiGolge, from, to, 10);
    CizgiYerlestir(parca.cizgi, from, to, 4);
}

void TusRehberi::onUpdate()
{
    const float now = clocks::realNow();
    // A new screen size moves every control at once: the marks follow in the same frame.
    if (now - sonYerlesim >= placementInterval || kok->size() != sonBoy) {
        sonYerlesim = now;
        sonBoy = kok->size();
        Yerlestir();
    }
    if (now >= otoKapat)
        Kapat();

    if (kapaniyor) {
        solma -= 5 * clocks::realDelta();
        grup->alpha = clamp01(solma);
        if (solma <= 0)
            return Bitir(true);
    } else if (!modal && (WeaponWheel::AcikVar() || PauseMenu::Acik())) {
        // The wheel's slices stand where the balloons do, and the pause panel holds every
        // overlay back: both are given way at once, not after a fade across them.
        grup->alpha = 0;
    } else {
        const bool yields = !modal && (ZamanYonetici::Durgun() || clocks::scale() <= 0);
        grup->alpha = moveTowards(grup->alpha, yields ? 0 : 1, 4 * clocks::realDelta());
    }
    Canlandir();
}

void TusRehberi::Canlandir()
{
    const float now = clocks::realNow();
    for (const Parca& parca : parcalar) {
        if (parca.ok)
            parca.ok->anchoredPosition = parca.balonPoz + Vec2(26 * std::sin(3 * now), -102);
        else
            parca.halka->setScale(1 + (halkaNabzi - 1) * std::sin(6 * now));
    }
    if (dokunYazi)
        dokunYazi->color.a = 0.55f + 0.45f * std::sin(4 * now);
}

void TusRehberi::Dokunuldu()
{
    if (clocks::realNow() - acilis >= tapGuard)
        Kapat();
}

void TusRehberi::Bitir(bool geriCagir)
{
    Birak();
    object()->setActive(false);
    destroy(object());
    if (const auto handler = std::exchange(kapaninca, nullptr); handler && geriCagir)
        handler();
}

/// A guide that was replaced must not release the pause that its successor holds.
void TusRehberi::Birak()
{
    if (Aktif != Ref(this))
        return;
    Aktif = {};
    if (modal)
        ZamanYonetici::Durdur(KILIT, false);
}
