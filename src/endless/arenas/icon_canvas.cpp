/*
 * Draws icons pixel by pixel into a point-sampled texture and wraps them as sprites, which the
 * cache keeps by id. The shapes come down to `N`, mostly by way of filled rows, so a later shape
 * replaces the pixels of an earlier one and layers go from back to front. `outline` reads back
 * what has been drawn, so it belongs after the shapes it is to surround.
 */
#include "endless/arenas/icon_canvas.h"

#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

#include <cmath>
#include <vector>

using icon_art::nearest;

int icon_art::nearest(float value)
{
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return int(std::lrint(value));
}

Shared<Sprite> IconCache::get(std::string_view id, const Maker& make)
{
    if (id.empty())
        return nullptr;
    if (const auto kept = sprites_.find(id); kept != sprites_.end())
        return kept->second;
    Shared<Sprite> sprite = make(id);
    // A failed make is not kept, so the next request for that id tries again.
    if (sprite)
        sprites_.emplace(id, sprite);
    return sprite;
}

// Tables are searched in the order given and the first match wins, so an earlier table can
// override a later one. The result points into a table, which must outlive it.
const IconPainter* icon_art::find(std::initializer_list<std::span<const IconPainter>> tables,
                                  std::string_view id)
{
    for (const std::span<const IconPainter> painters : tables)
        for (const IconPainter& painter : painters)
            if (painter.id == id)
                return &painter;
    return nullptr;
}

Int2 icon_art::polar(Int2 centre, float radius, float angle)
{
    // The offset is rounded before the centre is added, so opposite angles land evenly about it.
    // The angle is in radians.
    return centre + Int2{nearest(radius * std::cos(angle)), nearest(radius * std::sin(angle))};
}

IconCanvas::IconCanvas(int height) : texture_(Texture::create(side, height))
{
    texture_->filter = Filter::Point;
    texture_->wrap = Wrap::Clamp;
    texture_->mipmaps = false;
}

Shared<Sprite> IconCanvas::sprite(float pixelsPerUnit) const
{
    return Sprite::create(texture_, pixelsPerUnit);
}

void IconCanvas::N(int x, int y, Color c)
{
    texture_->setPixel(x, y, c);
}

void IconCanvas::Kutu(int x0, int y0, int x1, int y1, Color c)
{
    // Both ends are included, so 0 to 3 fills four pixels. Reversed bounds fill nothing, which
    // shapes with a negative half width rely on.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            N(x, y, c);
}

void IconCanvas::Daire(float cx, float cy, float r, Color c)
{
    Halka(cx, cy, r, 0, c);
}

void IconCanvas::Halka(float cx, float cy, float rDis, float rIc, Color c)
{
    for (int y = int(std::floor(cy - rDis)); y <= int(std::ceil(cy + rDis)); ++y) {
        for (int x = int(std::floor(cx - rDis)); x <= int(std::ceil(cx + rDis)); ++x) {
            const float squared = square(float(x) - cx) + square(float(y) - cy);
            // Comparing squares avoids a root per pixel. Both radii count as inside, so an inner
            // radius of 0 leaves no hole.
            if (squared >= square(rIc) && squared <= square(rDis))
                N(x, y, c);
        }
    }
}

void IconCanvas::Cizgi(int x0, int y0, int x1, int y1, int kalinlik, Color c)
{
    // Bounds the walk. A line takes one stamp more than its longer side, so one of over 4095 steps
    // is cut short.
    constexpr int maxStamps = 4096;
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    int error = dx - dy;
    Int2 at{x0, y0};
    for (int stamp = 0; stamp < maxStamps; ++stamp) {
        // Stamps a square 2 * `kalinlik` + 1 wide, so 0 gives a line of single pixels and 1 a line
        // three wide.
        Kutu(at.x - kalinlik, at.y - kalinlik, at.x + kalinlik, at.y + kalinlik, c);
        if (at.x == x1 && at.y == y1)
            return;
        // Fixed before both tests, so that one pass can step in x and y together. From (0, 0) to
        // (4, 2) the line visits (1, 0), (2, 1) and (3, 1).
        const int doubled = 2 * error;
        if (doubled > -dy) {
            error -= dy;
            at.x += x0 < x1 ? 1 : -1;
        }
        if (doubled < dx) {
            error += dx;
            at.y += y0 < y1 ? 1 : -1;
        }
    }
}

void IconCanvas::Alev(float cx, float taban, float yukseklik, float genislik, Color dis, Color ic)
{
    // A height of 0 or less draws no row, so the division below never meets 0.
    for (int row = 0; float(row) < yukseklik; ++row) {
        const float t = float(row) / yukseklik;
        const int y = nearest(taban + float(row));
        // Narrows towards the tip with a ripple of up to 18 percent. Halfway up a flame of width
        // 10 this is 0.75 * 10 * 0.82, about 6.2 to each side.
        const float w = (1 - t * t) * genislik * (1 + 0.18f * std::sin(9 * t));
        // The sway starts at 0, which keeps the base centred on `cx`.
        const float x = cx + std::sin(3.4f * t) * genislik * 0.3f;
        Kutu(int(std::floor(x - w)), y, int(std::ceil(x + w)), y, dis);
        // The inner flame is painted over the outer row and stops at three quarters of the height,
        // leaving the tip in the outer colour.
        if (t < 0.75f)
            Kutu(int(std::floor(x - 0.45f * w)), y, int(std::ceil(x + 0.45f * w)), y, ic);
    }
}

void IconCanvas::Damla(float cx, float cy, float r, float h, Color c)
{
    Daire(cx, cy, r, c);
    for (int row = 0; float(row) <= h; ++row) {
        // Row 0 is as wide as the circle, and the tail closes to a single pixel at row `h`. With r
        // = 6 and h = 8, row 4 gives 4.5, rounded to 4. The lower limit of 1 prevents a division
        // by 0.
        const int w = nearest((1 - square(float(row) / std::max(h, 1.0f))) * r);
        const int y = nearest(cy + float(row));
        Kutu(nearest(cx) - w, y, nearest(cx) + w, y, c);
    }
}

void IconCanvas::Ucgen(int cx, int cy, int r, Color c)
{
    // Widest at `cy`, with its point `r` rows further along y.
    wedge(cx, cy, cy + r, float(r), 0, c);
}

void IconCanvas::path(std::initializer_list<Int2> points, int kalinlik, Color c)
{
    // The first point is joined to itself, so a path of one point still leaves a dot. An empty
    // path never reads `last`.
    const Int2* last = points.begin();
    for (const Int2& point : points) {
        Cizgi(last->x, last->y, point.x, point.y, kalinlik, c);
        last = &point;
    }
}

void IconCanvas::ellipse(float cx, float cy, float a, float b, Color c)
{
    // `a` and `b` are half axes and must not be 0.
    fillWhere([=](int x,
                  int y) { return square((float(x) - cx) / a) + square((float(y) - cy) / b) <= 1; },
              c);
}

void IconCanvas::taper(int cx, int y0, int y1, const std::function<float(float)>& halfWidth,
                       Color c)
{
    for (int y = y0; y <= y1; ++y) {
        // The callback receives 0 at `y0` and 1 at `y1`. A single row gets 0, as the limit of 1
        // keeps the divisor from vanishing.
        const int w = nearest(halfWidth(float(y - y0) / float(std::max(y1 - y0, 1))));
        Kutu(cx - w, y, cx + w, y, c);
    }
}

void IconCanvas::wedge(int cx, int y0, int y1, float halfWidth0, float halfWidth1, Color c)
{
    taper(cx, y0, y1, [=](float t) { return lerp(halfWidth0, halfWidth1, t); }, c);
}

void IconCanvas::arc(Int2 centre, float rDis, float rIc, Int2 min, Int2 max, Color c)
{
    // The box is in canvas coordinates, not relative to the centre, with both corners included. It
    // selects which part of the ring appears.
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            const float squared = lengthSquared(Vec2(Int2{x, y} - centre));
            if (squared >= square(rIc) && squared <= square(rDis))
                N(x, y, c);
        }
    }
}

void IconCanvas::rays(Int2 centre, int count, float first, float from, float to, int kalinlik,
                      Color c)
{
    for (int k = 0; k < count; ++k) {
        // A full turn is split evenly, in radians: with a count of 4 the rays stand a quarter turn
        // apart, starting at `first`.
        const float angle = first + tau * float(k) / float(count);
        path({icon_art::polar(centre, from, angle), icon_art::polar(centre, to, angle)}, kalinlik,
             c);
    }
}

void IconCanvas::fillWhere(const std::function<bool(int x, int y)>& inside, Color c)
{
    for (int y = 0; y < texture_->height(); ++y)
        for (int x = 0; x < side; ++x)
            if (inside(x, y))
                N(x, y, c);
}

void IconCanvas::outline(Color c)
{
    const int height = texture_->height();
    const auto drawn = [&](int x, int y) {
        // Any alpha above 0 counts as drawn. Places off the canvas count as empty, so the outline
        // leaves out a side where the shape touches the edge.
        return x >= 0 && x < side && y >= 0 && y < height && texture_->pixel(x, y).a > 0;
    };
    // The ring is gathered before it is painted. Painted at once, its pixels would count as drawn
    // and the outline would spread across the canvas.
    std::vector<Int2> ring;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!drawn(x, y) &&
                (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1)))
                ring.push_back({x, y});
        }
    }
    for (const Int2 pixel : ring)
        N(pixel.x, pixel.y, c);
}
