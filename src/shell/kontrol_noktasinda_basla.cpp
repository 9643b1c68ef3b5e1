/*
 * Moves its own object to the current scene's checkpoint, or leaves it in place.
 */
#include "shell/kontrol_noktasinda_basla.h"

#include "platform/scene/scenes.h"
#include "shell/kontrol_noktasi.h"

void KontrolNoktasindaBasla::onStart()
{
    if (const std::optional<Vec3> konum = KontrolNoktasi::Al(scenes::currentName()))
        object()->setPosition(*konum);
}
