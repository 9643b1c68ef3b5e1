#include "endless/screens/sonsuz_ipucu.h"

#include "endless/core/sonsuz_kart_ui.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/loot/sonsuz_gorev_toast.h"
#include "endless/loot/sonsuz_kasa.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_sunak.h"
#include "endless/screens/run_screen_kit.h"
#include "hud/kanvas_olcegi.h"
#include "online/analitik.h"
#include "platform/host/screen.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

namespace {

constexpr const char* ONEK = "ZIVO_Ipucu_";
constexpr float GOSTERIM = 5.5f;
constexpr float SOLMA = 0.35f;
constexpr float ARA = 0.8f;
constexpr float scanInterval = 0.3f;
constexpr Vec2 panelSize{1180, 124};
/// Kept free at either side, where the build strip stands under the minimap.
constexpr float sideClearance = 290;
constexpr float panelHeight = 0.75f;
/// The screens drawn from its own layer up: the toasts beside it, and those that freeze the run.
constexpr int hudLayers = 2900;
/// Kept from a HUD line that the panel gives way to, in canvas units.
constexpr float gap = 10;
/// The lowest that the panel goes to clear the HUD's lines, as a share of the screen's height: its
/// bottom edge stays above the crosshair.
constexpr float lowestEdge = 0.52f;
/// How fast it comes back up once a line has gone, in canvas units a second.
constexpr float risingSpeed = 600;

bool within(const Object* object, const Object* root)
{
    for (; object; object = object->parent().get()) {
        if (object == root)
            return true;
    }
    return false;
}

void install()
{
    if (SonsuzKat::AcikKat() == 0 && !findFirst<SonsuzIpucu>())
        Object::create("SonsuzIpucu")->add<SonsuzIpucu>();
}

bool Yakin(const auto& things, Vec3 point, float radius)
{
    return std::ranges::any_of(things, [&](const auto& thing) {
        return thing && distance(thing->position(), point) <= radius;
    });
}

}  // namespace

void SonsuzIpucu::Kur()
{
    run_screen::whenLoaded<install>();
}

bool SonsuzIpucu::Goruldu(std::string_view id)
{
    return prefs::getInt(ONEK + std::string(id)) == 1;
}

void SonsuzIpucu::MarkSeen(std::string_view id)
{
    prefs::setInt(ONEK + std::string(id), 1);
}

void SonsuzIpucu::onCreate()
{
    const auto canvas = run_screen::overlay("IpucuCanvas", 2900, this);
    const auto panel = ui::image(canvas, "Panel", {0.05f, 0.03f, 0.02f, 0.78f})
                           .pin({0.5f, 0.75f})
                           .size(panelSize)
                           .group(0, false);
    grup = panel;
    panelRect = panel.rect();
    canvasRect = canvas.rect();
    yazi = ui::label(panel, "Yazi")
               .stretch(24, 8)
               .font(ZivoFont::Govde(), 34)
               .bestFit(20)
               .truncate()
               .color({1, 0.86f, 0.48f})
               .outline({2, -2}, {0, 0, 0, 0.85f});
}

void SonsuzIpucu::onUpdate()
{
    Gosterim();
    const Ref<SonsuzMod> run = SonsuzMod::Instance;
    if (!run || !run->Oyuncu() || run->Bitti)
        return;
    tara -= clocks::realDelta();
    if (tara <= 0) {
        tara = scanInterval;
        Scan(run->Oyuncu()->position());
    }
}

float SonsuzIpucu::Inis(std::span<const ui::SeenArea> areas, Rect panel, float lowest, float gap)
{
    float drop = 0;
    for (int tries = 0; tries < 8; ++tries) {
        const Rect moved{panel.x, panel.y - drop, panel.width, panel.height};
        float needed = drop;
        for (const ui::SeenArea& area : areas) {
            if (area.bounds.overlaps(moved))
                needed = std::max(needed, panel.max().y - (area.bounds.min().y - gap));
        }
        if (needed == drop)
            return drop;
        if (panel.min().y - needed < lowest)
            return 0;
        drop = needed;
    }
    return 0;
}

/// Below its place, where it would cover a line of the HUD's, such as the message line that a
/// boss's banner has moved down, or the next milestone. It gives way at once, and comes back up
/// gently.
void SonsuzIpucu::Yerlestir()
{
    const Ref<Canvas> canvas = canvasRect->get<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    const Vec2 screenSize = screen::size();
    std::vector<ui::SeenArea> areas = ui::seenAreas();
    std::erase_if(areas, [&](const ui::SeenArea& area) {
        return area.sortOrder >= hudLayers || within(area.object, object().get());
    });
    const Vec2 size = panelRect->sizeDelta * scale;
    // Held at three quarters of its height, three quarters up the screen.
    const Vec2 centre{screenSize.x / 2, screenSize.y * panelHeight - size.y * (panelHeight - 0.5f)};
    const Rect panel = Rect::between(centre - size / 2.0f, centre + size / 2.0f);
    const float drop = Inis(areas, panel, lowestEdge * screenSize.y, gap * scale) / scale;
    const float y = panelRect->anchoredPosition.y;
    panelRect->anchoredPosition = {
        0, -drop < y ? -drop : moveTowards(y, -drop, risingSpeed * clocks::realDelta())};
    if (panelRect->anchoredPosition.y != y)
        SonsuzGorevToast::YerDegisti();
}

void SonsuzIpucu::Gosterim()
{
    if (ZamanYonetici::Durgun()) {
        grup->alpha = 0;
    } else if (kalan > 0) {
        Yerlestir();
        kalan -= clocks::realDelta();
        grup->alpha = clamp01(std::min(GOSTERIM - kalan, kalan) / SOLMA);
        if (kalan <= 0) {
            bekle = ARA;
            SonsuzGorevToast::YerDegisti();
        }
    } else if (bekle > 0) {
        bekle -= clocks::realDelta();
    } else if (!kuyruk.empty()) {
        Show(kuyruk.front());
        kuyruk.pop_front();
    }
}

void SonsuzIpucu::Show(const Ipucu& tip)
{
    // Narrower on a narrow screen, where it would cover the build strip, or reach into the
    // column where the toasts stack up at the right. A window narrower than the layouts are made
    // for is laid out as the narrowest of them across its width, as the HUD is: the toasts there
    // stack up in its lower half, well under the tip. On a small window the toasts keep a size
    // that can be read and take more of the width: the tip keeps half its own, and the toasts
    // stack up below it.
    const float room = canvasRect->width() - 2 * sideClearance;
    const Ref<Canvas> canvas = canvasRect->get<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    const Vec2 screenSize = screen::size();
    const Vec2 laidOut{screenSize.x,
                       std::min(screenSize.y, screenSize.x / KanvasOlcegi::enDarOran)};
    const float beside =
        2 * ((SonsuzGorevToast::SolKenar(laidOut) - screenSize.x / 2) / scale - gap);
    panelRect->sizeDelta.x = std::min({panelSize.x, room, std::max(beside, panelSize.x / 2)});
    yazi->text = Dil::T(tip.metin);
    panelRect->anchoredPosition = {0, 0};
    Yerlestir();
    SonsuzGorevToast::YerDegisti();
    kalan = GOSTERIM;
    MarkSeen(tip.id);
    prefs::save();
    Analitik::Olay("ipucu_goruldu", "id", tip.id);
}

void SonsuzIpucu::Scan(Vec3 player)
{
    if (SonsuzMod::Instance->Sure > 1.5f)
        Iste("baslangic",
             "SOL: HAREKET   SAĞ: NİŞAN AL\nNİŞANGAHA GİREN DÜŞMANA SİLAHIN KENDİ ATEŞ EDER");

    if (SonsuzKartUI::Instance && SonsuzKartUI::Instance->Acik())
        kartAcildiGoruldu = true;
    else if (kartAcildiGoruldu)
        Iste("kart", "OTO SİLAHLAR KENDİ ATEŞ EDER (4 YUVA)\nYÜZÜKLER GÜCÜNÜ KATLAR");

    if (Yakin(SonsuzKasa::Aktifler, player, 14))
        Iste("kasa", "HARİTADAKİ KASALAR GÜMÜŞLE AÇILIR\nDÜŞMAN ÖLDÜR, GÜMÜŞ TOPLA, YANINA GİT");
    if (Goruldu("kasa") && SonsuzKese::Yeterli(SonsuzKese::EnUcuzKasaFiyati()))
        Iste("gumus", "KASA AÇACAK KADAR GÜMÜŞÜN VAR\nKASALARI MİNİ HARİTADA ARA");
    if (Yakin(SonsuzSunak::Aktifler, player, 12))
        Iste("sunak", "SUNAK: ÜZERİNDE BEKLE\nDOLUNCA ARMAĞAN SEÇERSİN");
}

void SonsuzIpucu::Iste(std::string_view id, std::string_view metin)
{
    if (!Goruldu(id) && istendi.insert(id).second)
        kuyruk.push_back({id, metin});
}
