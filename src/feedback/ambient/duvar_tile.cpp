#include "feedback/ambient/duvar_tile.h"

#include "platform/render/renderer.h"

void DuvarTile::Uygula()
{
    if (const Ref<Renderer> renderer = get<Renderer>())
        renderer->overrides.set(Property::baseMapTiling, Vec4(tileX, tileY, 0, 0));
}
