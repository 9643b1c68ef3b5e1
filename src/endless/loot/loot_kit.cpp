/*
 * Small helpers for props and screens, built on the run's singleton and the shape, material and
 * label factories. The run is looked up at every call, so nothing here keeps an object from an
 * earlier run, and outside a run the lookups fall back to empty or 0.
 */
#include "endless/loot/loot_kit.h"

#include "endless/core/sonsuz_mod.h"
#include "endless/loot/sonsuz_nadirlik_veri.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace loot {

Ref<Object> player()
{
    return SonsuzMod::Instance ? SonsuzMod::Instance->Oyuncu() : nullptr;
}

Ref<HealthSystem> playerHealth()
{
    // Empty outside a run, so callers test the result before they use it.
    return player() ? player()->get<HealthSystem>() : nullptr;
}

float minutes()
{
    return SonsuzMod::Instance ? SonsuzMod::Instance->Dakika() : 0;
}

Ref<Renderer> part(Ref<Object> parent, std::string name, Vec3 position, Vec3 scale,
                   Shared<Material> material, Shape shape)
{
    // The parent is set at creation, so the pose below is relative to it.
    const Ref<Object> object = createShape(shape, std::move(name), parent, std::move(material));
    object->setLocalPose(position, {}, scale);
    const Ref<Renderer> renderer = object->get<Renderer>();
    renderer->castsShadows = false;
    return renderer;
}

Shared<Material> finished(Color color, float metallic, float smoothness)
{
    const Shared<Material> material = Material::lit(color);
    material->setFinish(metallic, smoothness);
    return material;
}

ui::Builder<Label> text(ui::Parent parent, std::string_view content, int size, Color color)
{
    return ui::label(parent, "Yazi", content).font(ZivoFont::Baslik(), size).color(color);
}

std::string crateTitle(int tier)
{
    return SonsuzNadirlikVeri::KasaAdi(tier);
}

}  // namespace loot
