/*
 * Makes each effect material on the first call that asks for it and hands out the same one from
 * then on, so a change to one shows wherever it is used. Three come from `OtoMat::Toplayici` and
 * blend additively; the other three are lit surfaces.
 */
#include "endless/arenas/oto_gorsel3.h"

#include "endless/arenas/oto_mat.h"
#include "feedback/effects/effect_shape.h"

namespace OtoGorsel3 {

const Shared<Material>& Simsek()
{
    static const Shared<Material> material = OtoMat::Toplayici({0.8f, 0.9f, 1}, 3.2f);
    return material;
}

const Shared<Material>& Telegraf()
{
    static const Shared<Material> material = OtoMat::Toplayici({1, 0.42f, 0.12f}, 1.4f);
    return material;
}

const Shared<Material>& Fitil()
{
    static const Shared<Material> material = OtoMat::Toplayici({1, 0.85f, 0.35f}, 2.6f);
    return material;
}

const Shared<Material>& KanDamla()
{
    static const Shared<Material> material = Material::lit({0.72f, 0.05f, 0.1f}, 1.8f);
    return material;
}

const Shared<Material>& MayinGovde()
{
    static const Shared<Material> material = Material::lit({0.17f, 0.16f, 0.15f}, 0.15f);
    return material;
}

const Shared<Material>& MayinLamba()
{
    static const Shared<Material> material = Material::lit({1, 0.16f, 0.1f}, 3);
    return material;
}

Ref<Object> Primitif(Shape tur, Ref<Object> ebeveyn, Shared<Material> mat)
{
    // The material is held by value here, so it can be moved on.
    return effectShape(tur, std::move(mat), {.parent = ebeveyn});
}

}  // namespace OtoGorsel3
