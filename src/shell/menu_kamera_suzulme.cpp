#include "shell/menu_kamera_suzulme.h"

void MenuKameraSuzulme::onLateUpdate()
{
    const float t = clocks::realNow() * hiz;
    const Vec3 dalga{std::sin(0.131f * t) + 0.4f * std::sin(0.057f * t + 1.3f),
                     std::sin(0.211f * t + 0.7f), std::sin(0.089f * t + 2.1f)};
    const Vec3 konum = taban + genlik * dalga;
    const Quat yatma = euler(0, 0, yalpa * std::sin(0.173f * t));
    object()->setPose(konum, lookRotation(hedef - konum) * yatma);
}
