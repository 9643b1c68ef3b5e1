/*
 * Resolves an icon id through a chain: an authored sprite, then a painted one, then the item
 * icons. The first two steps sit behind one cache, while the item icons are asked outside it.
 * Passive ids are tried in several spellings through the same chain, and registration publishes
 * the painters' ids with callbacks that lead back into it.
 */
#include "endless/arenas/sonsuz_oto_ikon.h"

#include "endless/arenas/icon_canvas.h"
#include "endless/arenas/sonsuz_esya_ikon.h"
#include "endless/arenas/sonsuz_ikonlar.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "endless/loot/sonsuz_karakter.h"
#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

namespace SonsuzOtoIkon {
namespace {

IconCache onbellek;

Shared<Sprite> authored(std::string_view id)
{
    const std::string folder = "OtoIkon/";
    if (auto sprite = resources::load<Sprite>(folder + std::string(id)))
        return sprite;
    // A ring's file carries the ring's own id, while callers may ask by its icon id. The first
    // ring that matches decides, even when its file is missing.
    for (const auto& ring : SonsuzYuzuk::Tumu())
        if (ring.ikonId == id)
            return resources::load<Sprite>(folder + ring.id);
    return nullptr;
}

Shared<Sprite> painted(std::string_view id)
{
    const IconPainter* painter =
        icon_art::find({icon_art::autoWeapons(), icon_art::boons(), icon_art::rings()}, id);
    if (!painter)
        return nullptr;
    IconCanvas px;
    painter->paint(px);
    return px.sprite();
}

}  // namespace

Shared<Sprite> Al(std::string_view id)
{
    const Shared<Sprite> sprite = onbellek.get(id, [](std::string_view id) {
        Shared<Sprite> own = authored(id);
        return own ? own : painted(id);
    });
    // The rest are items, which keep icons of their own.
    return sprite ? sprite : SonsuzEsyaIkon::Al(id);
}

Shared<Sprite> PasifIkon(std::string_view id)
{
    // Without this, an empty id would be looked up as the bare prefixes "p_" and "e_".
    if (id.empty())
        return nullptr;
    const std::string name(id);
    // The passive's spelling comes first. For "balta" the order is p_balta, balta_pasif, e_balta;
    // the plain id is not tried.
    for (const std::string& candidate :
         {"p_" + name, name == "balta" ? "balta_pasif" : name, "e_" + name})
        if (auto sprite = Al(candidate))
            return sprite;
    return nullptr;
}

void registerSprites()
{
    using namespace icon_art;
    for (const auto painters : {autoWeapons(), boons(), rings(), gear(), charms(), relics()})
        for (const IconPainter& painter : painters)
            resources::add<Sprite>("Icons/" + std::string(painter.id),
                                   [id = painter.id] { return Al(id); });
    resources::add<Sprite>("Icons/KuruKafa", SonsuzIkonlar::KuruKafa);
    resources::add<Sprite>("Icons/Reklam", SonsuzIkonlar::Reklam);
    // The callback holds a reference to the row, so the character list must outlive the
    // registration.
    for (const auto& character : SonsuzKarakter::Liste())
        resources::add<Sprite>(std::string("Icons/Portraits/") + character.id,
                               [&character] { return SonsuzKarakter::Portre(&character); });
}

}  // namespace SonsuzOtoIkon
