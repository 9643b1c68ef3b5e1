#include "endless/arenas/sonsuz_esya_ikon.h"

#include "endless/arenas/icon_canvas.h"
#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

#include <map>

namespace SonsuzEsyaIkon {
namespace {

/// Items, and the pictures under "OtoIkon/" that may stand in for their own.
constexpr std::pair<std::string_view, const char*> TAKMA_AD[] = {
    {"delici", "delici"}, {"sonmermi", "sonmermi"},     {"sogukkanli", "sogukkanli"},
    {"zincir", "zincir"}, {"kanvergisi", "kanvergisi"}, {"kacamak", "surat"},
    {"balta", "balta"},   {"kor_patlama", "atestopu"},
};

std::map<std::string, Shared<Sprite>, std::less<>> onbellek;

Shared<Sprite> authored(std::string_view id)
{
    const std::string_view item = id.starts_with("e_") ? id.substr(2) : id;
    for (const std::string_view name : {id, item})
        if (auto sprite = resources::load<Sprite>("EsyaIkon/" + std::string(name)))
            return sprite;
    for (const auto& [name, picture] : TAKMA_AD)
        if (name == item)
            return resources::load<Sprite>(std::string("OtoIkon/") + picture);
    return nullptr;
}

}  // namespace

Shared<Sprite> Al(std::string_view id)
{
    if (id.empty())
        return nullptr;
    if (const auto cached = onbellek.find(id); cached != onbellek.end())
        return cached->second;
    Shared<Sprite> sprite = authored(id);
    if (!sprite) {
        IconCanvas px;
        if (!Ciz(px, id))
            return nullptr;
        sprite = px.sprite();
    }
    onbellek.emplace(id, sprite);
    return sprite;
}

bool Ciz(IconCanvas& px, std::string_view id)
{
    const IconPainter* painter =
        icon_art::find({icon_art::gear(), icon_art::charms(), icon_art::relics()}, id);
    if (painter)
        painter->paint(px);
    return painter;
}

}  // namespace SonsuzEsyaIkon
