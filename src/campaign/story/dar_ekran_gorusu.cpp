#include "campaign/story/dar_ekran_gorusu.h"

#include "hud/kanvas_olcegi.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"

float DarEkranGorusu::Dikey(float dikey, float oran, float enGenis)
{
    if (oran >= KanvasOlcegi::enDarOran || oran <= 0)
        return dikey;
    const float yari = std::atan(std::tan(dikey * degToRad / 2) * KanvasOlcegi::enDarOran);
    const float genis = 2 * std::atan(std::tan(yari) / oran) / degToRad;
    return std::clamp(genis, dikey, std::max(dikey, enGenis));
}

void DarEkranGorusu::onStart()
{
    if (const Ref<Camera> camera = get<Camera>())
        dikey = camera->fieldOfView;
}

void DarEkranGorusu::onLateUpdate()
{
    const Ref<Camera> camera = get<Camera>();
    if (!camera)
        return;
    const float oran = float(screen::width()) / float(std::max(screen::height(), 1));
    camera->fieldOfView = Dikey(dikey, oran, enGenisDikey);
}
