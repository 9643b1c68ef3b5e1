#include "content/weapons/gun_grain.h"

#include "platform/core/embedded.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace {

/// Brushed plates with a seam between them, and the odd scratch. Mid grey changes nothing.
float metalGrain(int x, int y)
{
    if (y % 16 == 0 || (x + y / 16 * 13) % 32 == 0)
        return 0.3f;
    if ((x + 2 * y) % 23 == 0 && x % 16 < 5)
        return 0.8f;
    return 0.44f + 0.04f * static_cast<float>((x / 5 * 7 + y * y * 3) % 4);
}

/// Pebbled hide, crossed by rows of stitches.
float leatherGrain(int x, int y)
{
    if (y % 16 == 4)
        return x % 4 < 2 ? 0.78f : 0.3f;
    return 0.38f + 0.06f * static_cast<float>((x / 2 * (x / 2 + 3) + y / 2 * (x + 7)) % 5);
}

void registerGrain(std::string_view path, float (*shade)(int, int))
{
    resources::add<Texture>(path, [shade] {
        const Shared<Texture> tile =
            Texture::paint(32, 32, [shade](int x, int y) { return Color::grey(shade(x, y)); });
        tile->filter = Filter::Point;
        return tile;
    });
}

Shared<Shader> definePixelShader()
{
    return Shader::define({.name = "SilahPiksel",
                           .source = embedded::file("gun_pixels.glsl"),
                           .properties = {{"_DetayMap", Shared<Texture>()},
                                          {"_DetayOlcek", 4.0f},
                                          {"_DetayGuc", 0.45f},
                                          {"_Kenar", 0.22f}}});
}

}  // namespace

void registerGunGrain()
{
    resources::add<Shader>("PikselDoku/SilahPiksel", definePixelShader);
    registerGrain("PikselDoku/PD_Metal", metalGrain);
    registerGrain("PikselDoku/PD_Deri", leatherGrain);
}
