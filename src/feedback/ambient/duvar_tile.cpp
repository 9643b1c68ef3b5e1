/*
 * Writes the tiling to the renderer's own overrides and leaves the shared material alone; without
 * a renderer it does nothing.
 */
#include "feedback/ambient/duvar_tile.h"

#include "platform/render/renderer.h"

void DuvarTile::Uygula()
{
    if (const Ref<Renderer> renderer = get<Renderer>())
        renderer->overrides.set(Property::baseMapTiling, Vec4(tileX, tileY, 0, 0));
}

Ref<DuvarTile> DuvarTile::Ekle(Object& nesne, float tekrarBoyu)
{
    // A repeat of 4 metres gives a tiling of 0.25. `tekrarBoyu` must not be zero.
    return nesne.add<DuvarTile>([&](DuvarTile& it) { it.tileX = it.tileY = 1 / tekrarBoyu; });
}
