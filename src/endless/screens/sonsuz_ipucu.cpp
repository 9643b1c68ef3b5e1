#include "endless/screens/sonsuz_ipucu.h"

#include "endless/core/sonsuz_kart_ui.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/loot/sonsuz_kasa.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_sunak.h"
#include "endless/screens/run_screen_kit.h"
#include "online/analitik.h"
#include "platform/storage/prefs.h"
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

void SonsuzIpucu::Gosterim()
{
    if (ZamanYonetici::Durgun()) {
        grup->alpha = 0;
    } else if (kalan > 0) {
        kalan -= clocks::realDelta();
        grup->alpha = clamp01(std::min(GOSTERIM - kalan, kalan) / SOLMA);
        if (kalan <= 0)
            bekle = ARA;
    } else if (bekle > 0) {
        bekle -= clocks::realDelta();
    } else if (!kuyruk.empty()) {
        Show(kuyruk.front());
        kuyruk.pop_front();
    }
}

void SonsuzIpucu::Show(const Ipucu& tip)
{
    // Narrower on a narrow screen, where it would cover the build strip.
    const float room = canvasRect->width() - 2 * sideClearance;
    panelRect->sizeDelta.x = std::min(panelSize.x, room);
    yazi->text = Dil::T(tip.metin);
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
