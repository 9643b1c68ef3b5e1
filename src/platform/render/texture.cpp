/*
 * Holds an image's pixels in memory, where they can be painted, sampled, resized and saved as PNG.
 * Reads by coordinate go through `pixel`, which applies the wrap mode; edits go through
 * `editPixels`, which marks the graphics copy stale.
 */
#include "platform/render/texture.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace {

int inside(int coordinate, int size, Wrap wrap)
{
    // A remainder keeps the sign of its dividend, hence the second step: for size 4, −1 gives −1,
    // then 3.
    return wrap == Wrap::Clamp ? clamp(coordinate, 0, size - 1) : (coordinate % size + size) % size;
}

/// Weighted by alpha, so that the colour of clear pixels does not darken an edge.
Color average(const Texture& texture, Int2 from, Int2 to)
{
    Color sum = colors::clear;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color color = texture.pixel(x, y);
            sum = sum + color.scaledRgb(color.a);
        }
    }
    if (sum.a == 0)
        return colors::clear;
    // Colour is divided by the summed alpha, but alpha by the number of pixels: one opaque red and
    // one clear pixel give red at alpha 0.5.
    return sum.scaledRgb(1 / sum.a).withAlpha(sum.a / float((to.x - from.x) * (to.y - from.y)));
}

}  // namespace

Texture::Texture(int width, int height, Color fill) : width_(width), height_(height)
{
    if (width < 1 || height < 1)
        throw std::invalid_argument(fmt::format("A texture cannot be {} by {}", width, height));
    pixels_.assign(std::size_t(width) * height, Pixel::from(fill));
}

Shared<Texture> Texture::create(int width, int height, Color fill)
{
    return std::make_shared<Texture>(width, height, fill);
}

Shared<Texture> Texture::paint(int width, int height,
                               const std::function<Color(int x, int y)>& colorAt)
{
    Shared<Texture> texture = create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            texture->setPixel(x, y, colorAt(x, y));
    }
    return texture;
}

const Shared<Texture>& Texture::white()
{
    static const Shared<Texture> texture = create(1, 1, colors::white);
    return texture;
}

Color Texture::pixel(int x, int y) const
{
    return pixels_[inside(y, height_, wrap) * width_ + inside(x, width_, wrap)].color();
}

void Texture::setPixel(int x, int y, Color color)
{
    // Unlike reading, writing does not wrap: a point outside is ignored.
    if (x >= 0 && x < width_ && y >= 0 && y < height_)
        editPixels()[y * width_ + x] = Pixel::from(color);
}

std::span<Pixel> Texture::editPixels()
{
    // Set when the span is handed out, not when it is written to, so ask for a new span for each
    // round of edits.
    gpuCopy_.stale = true;
    return pixels_;
}

Color Texture::sample(Vec2 uv) const
{
    const Vec2 at = uv * Vec2(size());
    if (filter == Filter::Point)
        return pixel(floorToInt(at.x), floorToInt(at.y));
    // Pixel centres lie at halves. At a width of 4, u = 0.5 is 2 pixels along, which blends pixels
    // 1 and 2 equally.
    const int x = floorToInt(at.x - 0.5f);
    const int y = floorToInt(at.y - 0.5f);
    const Vec2 t = fract(at - 0.5f);
    return lerp(lerp(pixel(x, y), pixel(x + 1, y), t.x),
                lerp(pixel(x, y + 1), pixel(x + 1, y + 1), t.x), t.y);
}

Shared<Texture> Texture::resized(int width, int height) const
{
    const Int2 newSize(width, height);
    Shared<Texture> copy = paint(width, height, [&](int x, int y) {
        const Int2 from = Int2(x, y) * size() / newSize;
        // From 5 pixels to 2, the blocks are 0–1 and 2–4, without gap or overlap. When enlarging,
        // a block can come out empty, so it is given at least one pixel.
        return average(*this, from, glm::max(Int2(x + 1, y + 1) * size() / newSize, from + 1));
    });
    copy->name = name;
    copy->filter = filter;
    copy->wrap = wrap;
    copy->mipmaps = mipmaps;
    return copy;
}

bool Texture::savePng(const std::string& path) const
{
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // PNG stores the top row first, whereas row 0 here is the bottom one. The setting is global to
    // the library, so it is made before each write.
    stbi_flip_vertically_on_write(1);
    const bool encoded = stbi_write_png_to_func(write, &file, width_, height_, sizeof(Pixel),
                                                pixels_.data(), 0) != 0;
    // A file that could not be opened shows up here too, as its stream has already failed.
    return encoded && file.flush().good();
}
