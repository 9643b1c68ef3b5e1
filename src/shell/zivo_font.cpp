#include "shell/zivo_font.h"

#include "platform/ui/font.h"

// Both fonts are built into the executable, so neither can be missing.

Shared<Font> ZivoFont::Baslik()
{
    return Font::pixel();
}

Shared<Font> ZivoFont::Govde()
{
    return Font::standard();
}
