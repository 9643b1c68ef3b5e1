/*
 * Recomputes the camera's vertical field of view in each late update from the value stored at
 * start, not from the last result, so the widening never builds up.
 */
#include "campaign/story/dar_ekran_gorusu.h"

#include "hud/kanvas_olcegi.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"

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
    camera->fieldOfView = KanvasOlcegi::GenisDikey(dikey, oran, enGenisDikey);
}
