/// Textures: pictures of 8-bit sRGB pixels with straight alpha. Row 0 is the bottom.
#pragma once

#include "platform/core/color.h"
#include "platform/core/utility.h"
#include "platform/render/detail/gpu_copy.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

enum class Filter { Point, Bilinear };
enum class Wrap { Repeat, Clamp };

/// The pixels stay readable, and edits show the next time the texture is drawn.
class Texture {
public:
    /// Throws for a side below 1.
    Texture(int width, int height, Color fill = colors::clear);
    static Shared<Texture> create(int width, int height, Color fill = colors::clear);
    static Shared<Texture> paint(int width, int height,
                                 const std::function<Color(int x, int y)>& colorAt);
    /// One shared white pixel.
    static const Shared<Texture>& white();

    std::string name;
    Filter filter = Filter::Bilinear;
    Wrap wrap = Wrap::Repeat;
    /// Keeps a tile from shimmering in the distance. The overlay always draws the full picture.
    bool mipmaps = true;

    int width() const { return width_; }
    int height() const { return height_; }
    Int2 size() const { return {width_, height_}; }

    /// Beyond the edges this follows `wrap`.
    Color pixel(int x, int y) const;
    /// Beyond the edges this does nothing.
    void setPixel(int x, int y, Color color);
    /// Row by row from the bottom. Ask for `editPixels` anew for each round of edits.
    std::span<const Pixel> pixels() const { return pixels_; }
    std::span<Pixel> editPixels();

    /// The colour at texture coordinates, following `filter` and `wrap`.
    Color sample(Vec2 uv) const;
    /// A copy of another size, each pixel the average of what it covers.
    Shared<Texture> resized(int width, int height) const;
    /// False when the file cannot be written.
    bool savePng(const std::string& path) const;

    /// For the renderer.
    gpu::Copy<gpu::Image>& gpuCopy() const { return gpuCopy_; }

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    mutable gpu::Copy<gpu::Image> gpuCopy_;
};
