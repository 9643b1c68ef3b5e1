/*
 * Builds a text box once at start and then rewrites its label from fresh screen readings in an
 * endless coroutine. The text is put together in a static method that needs no overlay, so other
 * code can ask for the same lines.
 */
#include "shell/tam_ekran_teshis.h"

#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/scene/persistent.h"
#include "platform/ui/builder.h"
#include "shell/immersive_mod.h"

namespace {

constexpr float YenilemeAraligi = 0.5f;

}  // namespace

void TamEkranTeshis::Kur()
{
    // The search for an existing instance keeps a repeated call from stacking a second overlay.
    if (device::isDevelopmentBuild() && !findFirst<TamEkranTeshis>())
        createPersistent<TamEkranTeshis>("TamEkranTeshis");
}

std::string TamEkranTeshis::Metin()
{
    const Vec2 ekran = screen::size();
    const Vec2 monitor = screen::displaySize();
    const Rect alan = screen::safeArea();
    // Only sizes are compared: a safe area 2300 wide on a 2400 wide screen sets the flag, whatever
    // its position.
    const bool kirpiyor = alan.width < ekran.x || alan.height < ekran.y;
    const bool tamEkran = device::wishes().fullScreen;

    std::string metin =
        fmt::format("IMMERSIVE: {}  (x{})\n", ImmersiveMod::SonDurum, ImmersiveMod::UygulamaSayisi);
    // The divisor is at least 1, so a screen height of 0 cannot divide by zero.
    metin += fmt::format("Screen {}x{}  oran={:.3f}\n", ekran.x, ekran.y,
                         ekran.x / std::max(1.0f, ekran.y));
    metin += fmt::format("safeArea x={} y={} w={} h={}{}\n", alan.x, alan.y, alan.width,
                         alan.height, kirpiyor ? "  <-- SAFE AREA KIRPIYOR" : "");
    metin += fmt::format("fullScreen={} mode={} dpi={:.0f}\n", tamEkran,
                         tamEkran ? "borderless" : "windowed", screen::dpi());
    metin += fmt::format("currentResolution {}x{}{}", monitor.x, monitor.y,
                         monitor != ekran ? "  <-- PENCERE TAM DEGIL" : "");
    return metin;
}

void TamEkranTeshis::onStart()
{
    const auto tuval = ui::overlay("Teshis", std::numeric_limits<int>::max(), Vec2(0), 0, this);
    const auto kutu = ui::image(tuval, "Kutu", {0, 0, 0, 0.55f})
                          .anchors({0, 0}, {0.62f, 0.48f})
                          .offsets({6, 6}, {18, 6});
    // The font size grows with the screen by whole-number division: a height of 1080 gives 25, and
    // heights below 630 give 14.
    start(Yenile(ui::label(kutu, "Metin")
                     .fontSize(std::max(14, screen::height() / 42))
                     .color({1, 0.92f, 0.016f})
                     .align(ui::topLeft)
                     .noMarkup()
                     .stretch(6)));
}

Sequence TamEkranTeshis::Yenile(Ref<Label> yazi)
{
    while (true) {
        yazi->text = Metin();
        // Waits in real time, so the readings stay current while the game's time scale is 0.
        co_await realSeconds(YenilemeAraligi);
    }
}
