/*
 * Picks the player's next goal from his position alone and shows it as a turning arrow, a label
 * and a mark on the corner map. The map is configured on creation, while the player, the judge and
 * the canvas are looked up at the start, after which the interface is built under the canvas. Each
 * update then chooses the stage, hides or moves the guide and turns the arrow. The label and the
 * map's mark are refreshed only when the stage or the whole metre changes.
 */
#include "campaign/chapter6/level6_hedef_rehberi.h"

#include "campaign/chapter6/rumetadra.h"
#include "hud/minimap_controller.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr int UcgenBoyu = 32;
/// Where the guide stands under the top of the HUD, and where it stands while the judge's bar and
/// its name take that place: clear below the name.
constexpr float Yer = -78;
constexpr float BarAltindaYer = -98;
constexpr Color OkRengi{1, 0.55f, 0.12f, 0.98f};
constexpr Color YaziRengi{1, 0.72f, 0.3f, 0.96f};

/// The city's square on the map, its picture, and the window of it that follows the player.
constexpr Vec2 HaritaKosesi{-72.5f, -6.5f};
constexpr float HaritaKenari = 280;
constexpr int HaritaCozunurlugu = 512;
constexpr float HaritaGorusu = 88;
// Centred over the map's square: -72.5 + 140 = 67.5 and -6.5 + 140 = 133.5, where 140 is half of
// HaritaKenari and also the camera's orthographic half height. Change these together, or the
// picture no longer matches the positions drawn on it.
constexpr Vec3 HaritaKamerasi{67.5f, 80, 133.5f};
constexpr float HaritaKameraBoyu = 140;
constexpr float HaritaKameraMenzili = 200;

}  // namespace

// Height is tested first, because underground the z tests would choose a street goal. At z = 100 a
// player at y = -5 gets the subway's exit, but at y = 0 the clock tower. No progress is stored, so
// walking back brings an earlier goal back.
Level6HedefRehberi::Asama Level6HedefRehberi::AsamaSec(Vec3 konum) const
{
    if (konum.y < yeraltiSiniri)
        return {1, metroCikis, "METRO ÇIKIŞI"};
    if (konum.z < metroGiris.z)
        return {0, metroGiris, "METRO GİRİŞİ"};
    if (konum.z < saatKulesi.z)
        return {2, saatKulesi, "SAAT KULESİ"};
    return {3, bossNoktasi, "RUMETADRA"};
}

float Level6HedefRehberi::OkAcisi(Vec3 bakis, Vec3 yon)
{
    return signedAngle(normalized(flat(bakis)), normalized(flat(yon)), axis::up);
}

std::string Level6HedefRehberi::Etiket(std::string_view ad, int metre)
{
    return fmt::format("{}  {}m", ad, metre);
}

Color Level6HedefRehberi::UcgenPikseli(int x, int y)
{
    // Counted down from the top row, the triangle widens from a two-pixel apex on the third row
    // to thirty pixels on the bottom one.
    const float ustten = static_cast<float>(UcgenBoyu - 1 - y);
    // 15.5 is the middle between columns 15 and 16. The top two rows reach at most 0.48 from it,
    // short of the 0.5 to the nearest column, and so stay clear.
    const bool icinde = 0.48f * ustten >= std::abs(static_cast<float>(x) - 15.5f);
    return Color::grey(1, icinde ? 1 : 0);
}

// Painted on the first call and shared by later ones.
Shared<Sprite> Level6HedefRehberi::UcgenSprite()
{
    static const Shared<Sprite> sprite = [] {
        const Shared<Texture> resim = Texture::paint(UcgenBoyu, UcgenBoyu, UcgenPikseli);
        resim->name = "L6HedefOku";
        resim->wrap = Wrap::Clamp;
        return Sprite::create(resim);
    }();
    return sprite;
}

// The guide also works without a corner map; later uses of harita check for it.
void Level6HedefRehberi::onCreate()
{
    harita = findFirst<MinimapController>();
    if (harita)
        HaritaKur();
}

void Level6HedefRehberi::HaritaKur()
{
    harita->setEnabled(true);
    harita->worldMin = HaritaKosesi;
    harita->worldSize = HaritaKenari;
    harita->haritaCozunurluk = HaritaCozunurlugu;
    harita->yerelGorunum = true;
    harita->gorusAlani = HaritaGorusu;
    if (const Ref<Camera> kamera = harita->minimapCamera) {
        kamera->object()->setPose(HaritaKamerasi, euler(90, 0, 0));
        kamera->orthographic = true;
        kamera->orthographicSize = HaritaKameraBoyu;
        kamera->farClip = HaritaKameraMenzili;
    }
    // The subway's ceiling stays out of the picture, so that the map shows the way beneath it.
    if (const Ref<Object> tavan = findObject("L6_Sehir/E_Metro/Tavan"))
        harita->BakeDisiTut(tavan);
}

void Level6HedefRehberi::onStart()
{
    oyuncu = findByTag("Player");
    if (!oyuncu) {
        setEnabled(false);
        return;
    }
    const Ref<Camera> goz = oyuncu->getInChildren<Camera>(Search::IncludeInactive);
    // The arrow follows the camera's view, or the player's own facing if he has no camera.
    bakis = goz ? goz->object() : oyuncu;
    boss = findObject("Rumetadra");
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas) {
        setEnabled(false);
        return;
    }
    UIKur(canvas);
}

void Level6HedefRehberi::UIKur(Ref<Object> canvas)
{
    const auto kok = ui::node(canvas, "L6HedefRehberiUI").pin(ui::top).at(0, Yer).size(300, 62);
    kokUI = kok.object();
    okRT = ui::image(kok, "Ok", UcgenSprite(), OkRengi)
               .anchor(0.5f, 1)
               .at(0, -12)
               .size(22, 28)
               .untouchable()
               .object();
    etiket = ui::label(kok, "Etiket")
                 .anchor(0.5f, 1)
                 .at(0, -43)
                 .size(300, 24)
                 .font(ZivoFont::Baslik(), 15)
                 .noWrap()
                 .bestFit(10)
                 .color(YaziRengi)
                 .shadow()
                 .untouchable();
}

// A missing judge, component or bar each counts as no bar, which leaves the guide at its upper
// place.
bool Level6HedefRehberi::BarGorunuyor() const
{
    const Ref<Rumetadra> yargic = boss ? boss->get<Rumetadra>() : nullptr;
    const Ref<Object> bar = yargic ? yargic->BarKok() : nullptr;
    return bar && bar->isActive();
}

void Level6HedefRehberi::onUpdate()
{
    if (!oyuncu || !kokUI)
        return;
    const Vec3 konum = oyuncu->position();
    const Asama asama = AsamaSec(konum);
    const float d = flatDistance(konum, asama.hedef);
    // The last goal is shown only while the judge exists; without him the map's mark is switched
    // off too.
    const bool gizli = asama.numara == 3 && !boss;
    // Only the root object is switched off, not this component, so updates go on and can show it
    // again. Near a goal the map keeps its mark.
    kokUI->setActive(!gizli && d > gizlenmeMesafesi);
    if (gizli) {
        if (harita)
            harita->HedefAyarla(asama.hedef, false);
        return;
    }
    ui::edit(kokUI).at(0, BarGorunuyor() ? BarAltindaYer : Yer);
    // The sign is flipped because OkAcisi counts turns to the right as positive, while the
    // interface's angle counts them as negative.
    ui::edit(okRT).angle(
        -OkAcisi(bakis ? bakis->forward() : oyuncu->forward(), asama.hedef - konum));
    const int metre = roundToInt(d);
    // Walking from 120.4 to 119.6 metres leaves the label at 120, so its text is not built again.
    if (asama.numara == sonAsama && metre == sonMetre)
        return;
    sonAsama = asama.numara;
    sonMetre = metre;
    etiket->text = Etiket(Dil::T(asama.anahtar), metre);
    if (harita)
        harita->HedefAyarla(asama.hedef, true);
}
