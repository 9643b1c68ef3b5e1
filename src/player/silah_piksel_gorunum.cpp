/*
 * A hook on scene loads makes the component while pixel textures are on. Once per real-time second
 * it counts the renderers under the main camera and converts their materials when the count has
 * changed. Conversion goes through a shared map, so renderers with the same material get the same
 * copy. A copy no longer has the lit shader, so converting it again returns it unchanged.
 */
#include "player/silah_piksel_gorunum.h"

#include "endless/arenas/piksel_doku.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"

namespace {

void Yuklendi(const std::string& /*scene*/)
{
    // An instance that outlived the load keeps a second one from being made.
    if (PikselDoku::Acik && !findFirst<SilahPikselGorunum>())
        Object::create("SilahPikselGorunum")->add<SilahPikselGorunum>();
}

Shared<Material> pixelCopy(const Material& source, Shared<Shader> shader)
{
    const Shared<Texture> picture = source.texture();
    const std::string names = text::toLower(source.name + " " + (picture ? picture->name : ""));
    const bool hands = text::containsAny(names, {"glove", "arm", "hand"});
    // A material with no picture, or with one of these words in its names, gets detail strength
    // 0.45 instead of 0.2.
    const bool plain =
        !picture || text::containsAny(names, {"pal", "textures_guns", "defaultmaterial"});

    const Shared<Material> copy = source.copy();
    copy->name += "_Piksel";
    copy->setShader(std::move(shader));
    copy->set("_DetayMap",
              resources::load<Texture>(hands ? "PikselDoku/PD_Deri" : "PikselDoku/PD_Metal"));
    copy->set("_DetayOlcek", hands ? 6.0f : 4.0f);
    copy->set("_DetayGuc", plain ? 0.45f : 0.2f);
    copy->set("_Kenar", 0.22f);
    return copy;
}

}  // namespace

void SilahPikselGorunum::Kur()
{
    scenes::followLoads(Yuklendi);
}

void SilahPikselGorunum::onUpdate()
{
    // A missing camera leaves `sonraki` as it was, so the search is repeated on the next frame and
    // not a second later.
    const Ref<Camera> camera = clocks::realNow() >= sonraki ? Camera::main() : nullptr;
    if (!camera)
        return;
    sonraki = clocks::realNow() + 1;
    const auto renderers = camera->getAllInChildren<Renderer>(Search::IncludeInactive);
    // `exchange` stores the new count and hands back the old. As `sonSayi` starts at -1, the first
    // look counts as a change.
    if (std::exchange(sonSayi, countOf(renderers)) != countOf(renderers))
        std::ranges::for_each(renderers, Cevir);
}

void SilahPikselGorunum::Cevir(Ref<Renderer> renderer)
{
    if (!renderer.as<MeshRenderer>() && !renderer.as<SkinnedRenderer>())
        return;
    for (Shared<Material>& material : renderer->materials)
        material = Es(material);
}

Shared<Material> SilahPikselGorunum::Es(const Shared<Material>& material)
{
    static std::map<Shared<Material>, Shared<Material>> esler;
    if (!material || material->shader() != Shader::lit() || material->isTransparent())
        return material;
    Shared<Shader> shader = resources::load<Shader>("PikselDoku/SilahPiksel");
    // Nothing is stored in the map on this path, so a later call tries the shader again.
    if (!shader || !shader->isSupported())
        return material;

    // Copies that nothing shows any more would otherwise pile up from scene to scene.
    std::erase_if(esler, [](const auto& pair) { return pair.first.use_count() == 1; });
    // This refers to the map's own slot: a first request inserts it empty and the assignment below
    // fills it.
    Shared<Material>& counterpart = esler[material];
    if (!counterpart)
        counterpart = pixelCopy(*material, std::move(shader));
    return counterpart;
}
