#include "hud/dokunulmazlik_gostergesi.h"

#include "hud/radial_sprite.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

namespace {

constexpr float fadePerSecond = 2.5f;

/// Clear in the middle, and opaque towards the corners.
Shared<Sprite> VinyetUret()
{
    static const Shared<Sprite> vinyet = radialSprite(colors::white, [](float radius, float) {
        return ease::smooth((radius / std::numbers::sqrt2_v<float> - 0.58f) / 0.42f);
    });
    return vinyet;
}

}  // namespace

void DokunulmazlikGostergesi::Goster(Ref<HealthSystem> hs)
{
    if (!hs)
        return;
    if (!aktif) {
        aktif = ui::overlay("DokunulmazlikGostergesi", Katman, {1920, 1080}, 1)
                    .with<DokunulmazlikGostergesi>();
        aktif->Kur();
    }
    aktif->hedef = hs;
}

void DokunulmazlikGostergesi::Kur()
{
    vinyet = ui::image(this, "Vinyet", VinyetUret()).stretch().untouchable();
    etiket = ui::label(this, "Etiket", Dil::T("DOKUNULMAZ"))
                 .font(ZivoFont::Baslik(), 26)
                 .pin(ui::bottom)
                 // Clear of the HUD's weapon name and slot strip below, and of the finisher button
                 // above, which stands over the middle of a 4:3 screen.
                 .at(0, 230)
                 .size(600, 40);
    Ciz();
}

void DokunulmazlikGostergesi::onUpdate()
{
    const bool immune = hedef && hedef->GeciciDokunulmazMi();
    sonme = immune ? 1 : moveTowards(sonme, 0, fadePerSecond * clocks::realDelta());
    Ciz();
    if (sonme <= 0.001f) {
        aktif = {};
        destroy(object());
    }
}

void DokunulmazlikGostergesi::Ciz()
{
    const float pulse = 0.5f + 0.5f * std::sin(7.5f * clocks::realNow());
    // It tells of the world, so it keeps out of the way of any screen that has frozen the world,
    // though its canvas stands above the card screen: a chest closed straight into the cards
    // would otherwise carry the caption across them. The protection waits with the world.
    const float shown = ZamanYonetici::Durgun() ? 0 : sonme;
    vinyet->color = {1, 0.82f, 0.3f, shown * (0.3f + 0.28f * pulse)};
    etiket->color = {1, 0.88f, 0.45f, shown * (0.55f + 0.45f * pulse)};
    etiket->rect()->setScale(1 + 0.05f * pulse);
}
