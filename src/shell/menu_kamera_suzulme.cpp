#include "shell/menu_kamera_suzulme.h"

#include "hud/kanvas_olcegi.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"

void MenuKameraSuzulme::onStart()
{
    taban = position();
    if (const Ref<Camera> camera = get<Camera>())
        dikey = camera->fieldOfView;
}

void MenuKameraSuzulme::onLateUpdate()
{
    const float t = clocks::sinceLaunch() * hiz;
    const Vec3 dalga{std::sin(0.131f * t) + 0.4f * std::sin(0.057f * t + 1.3f),
                     std::sin(0.211f * t + 0.7f), std::sin(0.089f * t + 2.1f)};
    const Vec3 konum = taban + genlik * dalga;
    const Quat yatma = euler(0, 0, yalpa * std::sin(0.173f * t));
    object()->setPose(konum, lookRotation(Kadraj() - konum) * yatma);
}

Vec3 MenuKameraSuzulme::Kadraj()
{
    const Ref<Camera> camera = get<Camera>();
    const float oran = float(screen::width()) / float(std::max(screen::height(), 1));
    if (!camera || oran >= KanvasOlcegi::enDarOran) {
        if (camera && std::exchange(daraldi, false))
            camera->fieldOfView = dikey;
        return hedef;
    }
    // Half the view across, on the narrowest landscape and here.
    const float yari = std::atan(std::tan(dikey * degToRad / 2) * KanvasOlcegi::enDarOran);
    const float yeniDikey = KanvasOlcegi::GenisDikey(dikey, oran, enGenisDikey) * degToRad;
    const float yeniYari = std::atan(std::tan(yeniDikey / 2) * oran);
    camera->fieldOfView = yeniDikey / degToRad;
    daraldi = true;

    // Turned about the upright through where the drift starts, so that the view's right edge
    // stays where it is on the narrowest landscape.
    const Vec3 bakis = hedef - taban;
    const float yatay = std::hypot(bakis.x, bakis.z);
    const float yon = std::atan2(bakis.x, bakis.z) + yari - yeniYari;
    return taban + Vec3(yatay * std::sin(yon), bakis.y, yatay * std::cos(yon));
}
