/*
 * Turns the object along the line from the camera to itself, in late update.
 */
#include "feedback/ambient/kamera_bak.h"

#include "platform/render/camera.h"

void KameraBak::onLateUpdate()
{
    if (const Ref<Camera> camera = Camera::main())
        object()->setRotation(lookRotation(position() - camera->position()));
}
