/*
 * Builds a separate soft-dot particle material per call and overrides its queue.
 */
#include "campaign/chapter3/duello_efekt.h"

#include "feedback/effects/effect_kit.h"

Shared<Material> DuelloParcacik(int kuyruk, Blend karisim)
{
    const Shared<Material> mat = Material::particle(karisim, effects::softDot());
    mat->queue = kuyruk;
    return mat;
}
