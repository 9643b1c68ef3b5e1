/*
 * Builds unlit effect materials; the additive kind is the transparent kind with its blend switched
 * afterwards.
 */
#include "endless/arenas/oto_mat.h"

#include "platform/render/material.h"

Shared<Material> OtoMat::Saydam(Color renk, float emisyon)
{
    const Shared<Material> material = Material::unlit(renk, Blend::Alpha);
    // Alpha is set to 1 first, so a faint colour keeps an opaque glow.
    if (emisyon > 0)
        material->setEmission(renk.withAlpha(1) * emisyon);
    return material;
}

Shared<Material> OtoMat::Toplayici(Color renk, float guc)
{
    const Shared<Material> material = Saydam(renk, guc);
    material->blend = Blend::Additive;
    return material;
}
