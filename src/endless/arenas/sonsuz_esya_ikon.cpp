#include "endless/arenas/sonsuz_esya_ikon.h"

#include "endless/arenas/icon_canvas.h"
#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

namespace SonsuzEsyaIkon {
namespace {

/// Items, and the pictures under "OtoIkon/" that may stand in for their own.
constexpr std::pair<std::string_view, const char*> TAKMA_AD[] = {
    {"delici", "delici"}, {"sonmermi", "sonmermi"},     {"sogukkanli", "sogukkanli"},
    {"zincir", "zincir"}, {"kanvergisi", "kanvergisi"}, {"kacamak", "surat"},
    {"balta", "balta"},   {"kor_patlama", "atestopu"},
};

IconCache onbellek;

Shared<Sprite> authored(std::string_view id)
{
    // The id "e_kacamak" is tried as "EsyaIkon/e_kacamak", then "EsyaIkon/kacamak", and last as
    // "OtoIkon/surat".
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
    return onbellek.get(id, [](std::string_view id) -> Shared<Sprite> {
        if (Shared<Sprite> sprite = authored(id))
            return sprite;
        IconCanvas px;
        return Ciz(px, id) ? px.sprite() : nullptr;
    });
}

bool Ciz(IconCanvas& px, std::string_view id)
{
    // The painters are looked up by the full id, with its "e_" prefix if it has one.
    const IconPainter* painter =
        icon_art::find({icon_art::gear(), icon_art::charms(), icon_art::relics()}, id);
    if (painter)
        painter->paint(px);
    return painter;
}

}  // namespace SonsuzEsyaIkon
