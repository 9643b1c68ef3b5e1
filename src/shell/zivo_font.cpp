#include "shell/zivo_font.h"

#include "platform/scene/object.h"
#include "platform/ui/font.h"
#include "platform/ui/label.h"

// Both fonts are built into the executable, so neither can be missing.

Shared<Font> ZivoFont::Baslik()
{
    return Font::pixel();
}

Shared<Font> ZivoFont::Govde()
{
    return Font::standard();
}

Shared<Font> ZivoFont::Hud(Shared<Font> yedek)
{
    if (const Ref<Object> ad = findObject("WeaponName"))
        if (const Ref<Label> yazi = ad->get<Label>(); yazi && yazi->font)
            return yazi->font;
    return yedek;
}
