#include "campaign/story/zincir_pusulasi.h"

#include "campaign/story/zincir_diregi.h"
#include "campaign/story/zincir_kapisi.h"
#include "hud/minimap_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/clocks.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "shell/zivo_font.h"

namespace {

constexpr int OkBoyu = 32;
constexpr float SolmaHizi = 4;
constexpr float GorunmeEsigi = 0.01f;
/// The distance's box begins under the arrow, whose tip reaches 17 units right of its middle when
/// it points aside: the digits start this far in, clear of it.
constexpr float MesafePayi = 16;
/// The compass's place from the top, and where it steps down to while a boss's bar holds the top.
constexpr float Tepe = -46;
constexpr float BarAlti = -90;

/// How wide the arrow's base is, against the picture's width. A head about as wide as it is tall
/// has three corners alike, and turned aside it reads as pointing the way that one of its base
/// corners does: a narrow head has one tip.
constexpr float OkGenisligi = 0.55f;

Color OkPikseli(int x, int y)
{
    const float yukseklik = static_cast<float>(y) / OkBoyu;
    const bool icinde =
        std::abs(x - OkBoyu / 2.0f) / (OkBoyu / 2.0f) < OkGenisligi * (1 - yukseklik) &&
        yukseklik > 0.12f;
    return Color::grey(1, icinde ? 1 : 0);
}

}  // namespace

Shared<Sprite> ZincirPusulasi::OkSprite()
{
    static const Shared<Sprite> sprite = [] {
        const Shared<Texture> resim = Texture::paint(OkBoyu, OkBoyu, OkPikseli);
        resim->filter = Filter::Bilinear;
        resim->wrap = Wrap::Clamp;
        return Sprite::create(resim);
    }();
    return sprite;
}

void ZincirPusulasi::onStart()
{
    oyuncu = findByTag("Player");
    const Ref<Object> canvas = findObject("Canvas");
    if (!oyuncu || !canvas) {
        setEnabled(false);
        return;
    }
    if (direkler.empty())
        direkler = findAll<ZincirDiregi>(Search::IncludeInactive);
    // A level started again beyond the gate: the player has been through it, and the posts it
    // leads to lie behind him.
    kapiyaVardi = std::ranges::any_of(direkler, [](const Ref<ZincirDiregi>& direk) {
        return direk && direk->kapi && direk->kapi->KontrolNoktasiOtesinde();
    });
    Kur(canvas);
    if (kapiyaVardi)
        grup->alpha = 0;
}

void ZincirPusulasi::Kur(Ref<Object> canvas)
{
    const auto kutu = ui::node(canvas, "ZincirPusulasi").pin(ui::top).at(0, Tepe).size(220, 60);
    kutuRT = kutu.object();
    tuval = canvas;
    grup = kutu.group(1, false).set(&UiGroup::interactable, false);
    ok = ui::image(kutu, "Ok", OkSprite(), {1, 0.55f, 0.15f, 0.95f})
             .at(-72, -16)
             .size(34, 34)
             .untouchable();
    okRT = ok->object();
    yazi = ui::label(kutu, "Mesafe")
               .at(20, -16)
               .size(170, 34)
               .font(ZivoFont::Baslik(), 20)
               .align(ui::left)
               .inset(MesafePayi)
               .color({1, 0.72f, 0.35f, 0.95f});
}

/// The minimap marks the same place, until the compass has done its work.
void ZincirPusulasi::HaritadaGoster(const Ref<Object>& hedef)
{
    if (!harita)
        harita = findFirst<MinimapController>();
    if (harita)
        harita->HedefAyarla(hedef ? hedef->position() : Vec3(0), hedef && !kapiyaVardi);
}

Ref<Object> ZincirPusulasi::Hedef() const
{
    const Ref<ZincirDiregi> enYakin = EnYakinKirilmamisDirek(direkler, oyuncu->position());
    return enYakin ? enYakin->object() : kapi;
}

void ZincirPusulasi::onUpdate()
{
    if (!grup || !oyuncu)
        return;
    if (!kam)
        kam = Camera::main();
    if (!kam)
        return;
    const Ref<Object> hedef = Hedef();
    HaritadaGoster(hedef);
    if (!hedef) {
        grup->alpha = 0;
        return;
    }
    const float d = flatDistance(oyuncu->position(), hedef->position());
    // The gate is the last place it leads to. Once the player has come to it, the compass has done
    // its work: beyond the gate it would only point back the way he came.
    if (hedef == kapi && d < gizlenmeMesafesi)
        kapiyaVardi = true;
    const bool gizli = kapiyaVardi || d < gizlenmeMesafesi;
    grup->alpha = moveTowards(grup->alpha, gizli ? 0.0f : 1.0f, SolmaHizi * clocks::delta());
    if (grup->alpha <= GorunmeEsigi)
        return;
    BarinAltinaIn();
    const float aci =
        signedAngle(normalized(flat(kam->forward())),
                    normalized(flat(hedef->position() - oyuncu->position())), axis::up);
    ui::edit(okRT).angle(-aci);
    if (const int metre = roundToInt(d); metre != _sonMetre) {
        _sonMetre = metre;
        yazi->text = fmt::format("{}m", metre);
    }
}

/// A boss's health bar, "BossBar" on the same canvas, takes the top of the screen that the compass
/// holds: the compass steps down under it while it shows, and back up once it has gone.
void ZincirPusulasi::BarinAltinaIn()
{
    constexpr int aramaAraligi = 30;  ///< Frames between looks for a bar not yet built.
    if (!bossBar && tuval && scenes::frame() % aramaAraligi == 0)
        bossBar = tuval->findChild("BossBar");
    const bool barVar = bossBar && bossBar->isActive();
    if (std::exchange(barAltinda, barVar) != barVar)
        ui::edit(kutuRT).at(0, barVar ? BarAlti : Tepe);
}
