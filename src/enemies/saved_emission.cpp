/*
 * Copies a material's emission colour and flag beside a shared handle to it, so that both can be
 * written back.
 */
#include "enemies/saved_emission.h"

#include "platform/render/material.h"

SavedEmission SavedEmission::of(Shared<Material> material)
{
    const Color color = material->emission();
    const bool emissive = material->emissive;
    return {std::move(material), color, emissive};
}

void SavedEmission::restore() const
{
    material->setEmission(color);
    material->emissive = emissive;
}
