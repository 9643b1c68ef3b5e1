/*
 * Builds sprites from a whole texture or an area of it, sharing the texture rather than copying
 * its pixels.
 */
#include "platform/ui/sprite.h"

#include "platform/render/texture.h"

Shared<Sprite> Sprite::create(Shared<Texture> texture, float pixelsPerUnit, float border)
{
    const Rect whole = Rect::between(Vec2(0), texture->size());
    Shared<Sprite> sprite = create(std::move(texture), whole);
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = Vec4(border);
    return sprite;
}

Shared<Sprite> Sprite::create(Shared<Texture> texture, Rect area)
{
    auto sprite = std::make_shared<Sprite>();
    // Must come before the move below, which leaves `texture` null.
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->area = area;
    return sprite;
}

Shared<Sprite> Sprite::white()
{
    // Made at the first call, then shared by all callers.
    static const Shared<Sprite> sprite = create(Texture::white());
    return sprite;
}
