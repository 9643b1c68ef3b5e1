/*
 * Drives a HUD arrow and its label from the player's position. Start looks up the player, his
 * camera, the key, the cabin and the canvas, builds the widgets under the canvas, and disables the
 * component when the player or the canvas is absent. Each update picks a target through HedefSec,
 * hides the widgets near it, and otherwise turns the arrow and rewrites the label only when its
 * name or whole metres have changed.
 */
#include "campaign/story/hedef_pusula.h"

#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr float KatSiniri = 3;
constexpr int OkBoyu = 32;
constexpr Color OkRengi{1, 0.72f, 0.25f, 0.95f};
constexpr Color YaziRengi{1, 0.72f, 0.25f, 0.9f};

/// An upward triangle, its base on row 2 and its tip near the top.
Color OkPikseli(int x, int y)
{
    // On row 2 the half-width is (31 - 2) / 2 = 14.5, which fills columns 1 to 30. On row 30 it is
    // 0.5, which leaves columns 15 and 16 as the tip.
    const bool icinde =
        y >= 2 && std::abs(static_cast<float>(x) - 15.5f) <= static_cast<float>(OkBoyu - 1 - y) / 2;
    return Color::grey(1, icinde ? 1 : 0);
}

Shared<Sprite> OkSprite()
{
    // Painted on the first call and shared by later ones.
    static const Shared<Sprite> sprite = [] {
        const Shared<Texture> resim = Texture::paint(OkBoyu, OkBoyu, OkPikseli);
        resim->wrap = Wrap::Clamp;
        return Sprite::create(resim);
    }();
    return sprite;
}

}  // namespace

void HedefPusula::onStart()
{
    player = findByTag("Player");
    if (!player) {
        setEnabled(false);
        return;
    }
    if (const Ref<Camera> goz = player->getInChildren<Camera>(Search::IncludeInactive))
        kamera = goz->object();
    anahtarGO = findObject("AsansorAnahtari");
    kabin = findObject("Kabin");
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas) {
        setEnabled(false);
        return;
    }
    UIKur(canvas);
}

void HedefPusula::UIKur(Ref<Object> canvas)
{
    const auto kok = ui::node(canvas, "HedefPusulaUI").anchor(0.5f, 1).at(0, -40).size(220, 64);
    kokUI = kok.object();
    okRT = ui::image(kok, "Ok", OkSprite(), OkRengi)
               .anchor(0.5f, 1)
               .at(0, -14)
               .size(24, 24)
               .untouchable()
               .object();
    etiket = ui::label(kok, "Etiket")
                 .anchor(0.5f, 1)
                 .at(0, -40)
                 .size(220, 24)
                 .font(ZivoFont::Hud(ZivoFont::Baslik()), 15)
                 .color(YaziRengi)
                 .shadow();
}

HedefPusula::Hedef HedefPusula::HedefSec(Ref<Object> anahtar, Ref<Object> kabinGO,
                                         Vec3 oyuncu) const
{
    if (anahtar)
        return {Dil::T("ANAHTAR"), anahtar->position()};
    // A player at height 5 with the cabin still at 0 is sent to the exit, not back down to the
    // lift. The point's second coordinate becomes the world's z.
    if (kabinGO && kabinGO->position().y < KatSiniri && oyuncu.y < KatSiniri)
        return {Dil::T("ASANSÖR"), {asansorNoktasi.x, 0, asansorNoktasi.y}};
    // The exit's own words: the menu's "ÇIKIŞ" is its quit button.
    return {Dil::M("ÇIKIŞ", "EXIT", "SALIDA"), cikisNoktasi};
}

Ref<Object> HedefPusula::EnYakinAnahtar(Vec3 oyuncu) const
{
    Ref<Object> enYakin;
    float enKisa = 0;
    for (const Ref<Object>& anahtar : anahtarlar) {
        // An empty reference or an inactive object counts as a key already taken.
        if (!anahtar || !anahtar->isActive())
            continue;
        const float d = flatDistance(oyuncu, anahtar->position());
        // The first key still lying is accepted whatever its distance, so the starting 0 in enKisa
        // is never compared.
        if (!enYakin || d < enKisa) {
            enYakin = anahtar;
            enKisa = d;
        }
    }
    return enYakin;
}

float HedefPusula::OkAcisi(Vec3 bakis, Vec3 yon)
{
    return signedAngle(flat(bakis), flat(yon), axis::up);
}

std::string HedefPusula::Etiket(std::string_view ad, float metre)
{
    return fmt::format("{}  {}m", ad, roundToInt(metre));
}

void HedefPusula::onUpdate()
{
    if (!player || !kokUI)
        return;
    const Vec3 oyuncu = player->position();
    // While anahtarGO is set, the list of keys is not consulted.
    const Hedef hedef = HedefSec(anahtarGO ? anahtarGO : EnYakinAnahtar(oyuncu), kabin, oyuncu);
    const float h = flatDistance(oyuncu, hedef.konum);
    if (h < gizlenmeMesafesi) {
        kokUI->setActive(false);
        return;
    }
    if (!kokUI->isActiveSelf())
        kokUI->setActive(true);
    const Vec3 bakis = (kamera ? kamera : player)->forward();
    // OkAcisi counts clockwise, so the sign is flipped for the widget: a target 90 degrees to the
    // right gives -90.
    ui::edit(okRT).angle(-OkAcisi(bakis, hedef.konum - oyuncu));
    const int metre = roundToInt(h);
    // No distance rounds to the initial -1, so the first frame that gets here writes the label.
    if (metre != _sonMetre || hedef.ad != _sonAd) {
        _sonMetre = metre;
        _sonAd = hedef.ad;
        etiket->text = Etiket(hedef.ad, h);
    }
}
