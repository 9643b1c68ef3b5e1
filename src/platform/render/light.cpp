/*
 * Lights enter a shared list when enabled and leave it when disabled, and the search for the sun
 * walks that list.
 */
#include "platform/render/light.h"

#include "platform/render/detail/running.h"
#include "platform/render/environment.h"

Ref<Light> Light::sun()
{
    if (const Ref<Light> chosen = environment().sun; chosen && chosen->isRunning())
        return chosen;
    // The comparison is strict, so the earliest in the list wins a tie: of 1, 2 and 2, the second
    // is returned. With no directional light the result is null.
    Light* brightest = nullptr;
    for (Light* light : gpu::running().lights) {
        if (light->type == LightType::Directional &&
            (!brightest || light->intensity > brightest->intensity))
            brightest = light;
    }
    return brightest;
}

void Light::onEnable()
{
    gpu::running().lights.push_back(this);
}

void Light::onDisable()
{
    std::erase(gpu::running().lights, this);
}

Ref<Light> addPointLight(Ref<Object> object, Color color, float intensity, float range)
{
    const Ref<Light> light = object->add<Light>();
    light->color = color;
    light->intensity = intensity;
    light->range = range;
    return light;
}
