/*
 * Fetches the title and body fonts on first request and keeps them in shared handles for later
 * calls. If the title resource is missing, the body font takes its slot, and both getters return
 * the same font. The HUD's font is looked up afresh on each call.
 */
#include "shell/zivo_font.h"

#include "platform/core/log.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/ui/font.h"
#include "platform/ui/label.h"

namespace {

constexpr std::string_view BaslikYolu = "Fonts/PressStart2P-Regular";

Shared<Font> _baslik;
Shared<Font> _govde;

}  // namespace

Shared<Font> ZivoFont::Baslik()
{
    if (_baslik)
        return _baslik;
    _baslik = resources::load<Font>(BaslikYolu);
    if (!_baslik) {
        // Kept, so that the warning is given once and the resource is not looked for again.
        logWarning("ZIVO: PressStart2P bulunamadi (Resources/Fonts/PressStart2P-Regular). Sistem "
                   "fontuna dusuldu.");
        _baslik = Govde();
    }
    return _baslik;
}

Shared<Font> ZivoFont::Govde()
{
    if (!_govde)
        _govde = Font::standard();
    return _govde;
}

Shared<Font> ZivoFont::Hud(Shared<Font> yedek)
{
    // A missing object, label or font each leads to `yedek`.
    if (const Ref<Object> ad = findObject("WeaponName"))
        if (const Ref<Label> yazi = ad->get<Label>(); yazi && yazi->font)
            return yazi->font;
    return yedek;
}
