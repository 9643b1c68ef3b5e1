#include "shell/menu_kadraji.h"

#include "hud/kanvas_olcegi.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "shell/menu_kamera_suzulme.h"

void MenuKadraji::onStart()
{
    suzulme = get<MenuKameraSuzulme>();
    taban = position();
    if (suzulme)
        hedef = suzulme->hedef;
    if (const Ref<Camera> camera = get<Camera>())
        dikey = camera->fieldOfView;
}

void MenuKadraji::onUpdate()
{
    const Ref<Camera> camera = get<Camera>();
    if (!camera || !suzulme || screen::height() <= 0)
        return;
    const float oran = float(screen::width()) / float(screen::height());
    if (oran >= KanvasOlcegi::enDarOran) {
        camera->fieldOfView = dikey;
        suzulme->hedef = hedef;
        return;
    }
    // Half the view across, on the narrowest landscape and here.
    const float yari = std::atan(std::tan(dikey * degToRad / 2) * KanvasOlcegi::enDarOran);
    const float yeniDikey = std::min(2 * std::atan(std::tan(yari) / oran), enGenisDikey * degToRad);
    const float yeniYari = std::atan(std::tan(yeniDikey / 2) * oran);
    camera->fieldOfView = yeniDikey / degToRad;

    // Turned about the upright through where the drift starts, so that the view's right edge
    // stays where it is on the narrowest landscape.
    const Vec3 bakis = hedef - taban;
    const float yatay = std::hypot(bakis.x, bakis.z);
    const float yon = std::atan2(bakis.x, bakis.z) + yari - yeniYari;
    suzulme->hedef = taban + Vec3(yatay * std::sin(yon), bakis.y, yatay * std::cos(yon));
}
