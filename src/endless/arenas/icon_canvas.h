/// The icon canvas: 64 × 64 pixels, row 0 at the bottom, with the shapes and the palette of icons.
#pragma once

#include "platform/core/color.h"
#include "platform/core/utility.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

class Texture;
struct Sprite;

/// Starts transparent. Every shape replaces the pixels under it, includes its bounds and is
/// clipped.
class IconCanvas {
public:
    static constexpr int side = 64;

    explicit IconCanvas(int height = side);
    /// The whole canvas, unsmoothed.
    Shared<Sprite> sprite(float pixelsPerUnit = 100) const;

    void N(int x, int y, Color c);
    void Kutu(int x0, int y0, int x1, int y1, Color c);
    void Daire(float cx, float cy, float r, Color c);
    void Halka(float cx, float cy, float rDis, float rIc, Color c);
    /// A line drawn with a square brush of side 2 × `kalinlik` + 1.
    void Cizgi(int x0, int y0, int x1, int y1, int kalinlik, Color c);
    /// A flame standing on row `taban`, with an outer and an inner colour.
    void Alev(float cx, float taban, float yukseklik, float genislik, Color dis, Color ic);
    /// A drop whose point is `h` above the centre of its disc.
    void Damla(float cx, float cy, float r, float h, Color c);
    /// A triangle pointing up from its base on row `cy`.
    void Ucgen(int cx, int cy, int r, Color c);

    void path(std::initializer_list<Int2> points, int kalinlik, Color c);
    void ellipse(float cx, float cy, float a, float b, Color c);
    /// Rows `y0` to `y1` about column `cx`; `halfWidth` is given 0 at the first and 1 at the last.
    void taper(int cx, int y0, int y1, const std::function<float(float)>& halfWidth, Color c);
    /// A taper with straight sides.
    void wedge(int cx, int y0, int y1, float halfWidth0, float halfWidth1, Color c);
    /// The part of a ring that lies within the box from `min` to `max`.
    void arc(Int2 centre, float rDis, float rIc, Int2 min, Int2 max, Color c);
    /// `count` spokes between two radii, evenly spread from the angle `first`.
    void rays(Int2 centre, int count, float first, float from, float to, int kalinlik, Color c);
    void fillWhere(const std::function<bool(int x, int y)>& inside, Color c);
    /// Rings everything drawn so far: each clear pixel beside a drawn one takes `c`.
    void outline(Color c);

private:
    Shared<Texture> texture_;
};

/// Icons made once and kept, by id. A null one is not kept, so it is asked for again.
class IconCache {
public:
    using Maker = std::function<Shared<Sprite>(std::string_view id)>;

    /// Null for an empty id; else the kept icon, or what `make` gives for it.
    Shared<Sprite> get(std::string_view id, const Maker& make);

private:
    std::map<std::string, Shared<Sprite>, std::less<>> sprites_;
};

struct IconPainter {
    std::string_view id;
    void (*paint)(IconCanvas& px);
};

namespace icon_art {

/// Halves go to the even neighbour.
int nearest(float value);
/// The pixel at a distance and an angle, in radians, from a centre.
Int2 polar(Int2 centre, float radius, float angle);

std::span<const IconPainter> autoWeapons();
/// Altar boons, passives and chest rewards.
std::span<const IconPainter> boons();
std::span<const IconPainter> rings();
std::span<const IconPainter> gear();
std::span<const IconPainter> charms();
std::span<const IconPainter> relics();

/// The painter of `id` in the first of `tables` that has one, or none.
const IconPainter* find(std::initializer_list<std::span<const IconPainter>> tables,
                        std::string_view id);

inline constexpr Color SEFFAF = colors::clear;
inline constexpr Color BEYAZ = colors::white;
inline constexpr Color KONTUR = Color::fromBytes(14, 10, 12);
inline constexpr Color ATES_A = Color::fromBytes(255, 214, 92);
inline constexpr Color ATES_O = Color::fromBytes(255, 128, 26);
inline constexpr Color ATES_K = Color::fromBytes(196, 46, 12);
inline constexpr Color MAVI_A = Color::fromBytes(150, 216, 255);
inline constexpr Color MAVI_O = Color::fromBytes(64, 156, 232);
inline constexpr Color MOR_A = Color::fromBytes(206, 150, 255);
inline constexpr Color MOR_O = Color::fromBytes(142, 66, 224);
inline constexpr Color CELIK = Color::fromBytes(206, 212, 224);
inline constexpr Color CELIK_K = Color::fromBytes(120, 130, 148);
inline constexpr Color YESIL = Color::fromBytes(126, 232, 140);
inline constexpr Color YESIL_K = Color::fromBytes(56, 156, 76);
inline constexpr Color ALTIN_A = Color::fromBytes(255, 214, 118);
inline constexpr Color ALTIN_O = Color::fromBytes(206, 156, 52);
inline constexpr Color ALTIN_K = Color::fromBytes(128, 90, 26);
inline constexpr Color KAN = Color::fromBytes(222, 30, 48);
inline constexpr Color KAN_A = Color::fromBytes(255, 110, 120);
inline constexpr Color KEMIK = Color::fromBytes(242, 238, 216);
inline constexpr Color TAS = Color::fromBytes(146, 142, 138);
inline constexpr Color TAS_K = Color::fromBytes(88, 86, 84);
inline constexpr Color DERI = Color::fromBytes(122, 78, 48);
inline constexpr Color DERI_K = Color::fromBytes(72, 44, 26);

constexpr Color rgb(int r, int g, int b, int a = 255)
{
    return Color::fromBytes(r, g, b, a);
}

}  // namespace icon_art
