/*
 * Paints a texture of six die faces, fits a copied cube mesh to it and builds two lit materials
 * that share it. The table of directions ties these together: a face's number picks its direction,
 * the mesh builder turns each vertex normal back into that number, and the number less one picks
 * the tile. The texture, mesh and materials are made at first use and then kept, so callers share
 * the same objects.
 */
#include "endless/autoweapons/zar_gorsel.h"

#include "platform/render/shapes.h"

namespace ZarGorsel {

namespace {

/// The texture holds the faces as tiles, three to a row from the bottom.
constexpr int tile = 128;
constexpr Int2 atlas{3, 2};
constexpr float pipRadius = 11.44f;
// Entry i and entry 5 - i must stay opposite, or opposite faces no longer add up to seven.
constexpr std::array directions{axis::up,   axis::right, axis::forward,
                                axis::back, axis::left,  axis::down};

const std::array<std::vector<Vec2>, 6> YERLESIM{{
    {{0.5f, 0.5f}},
    {{0.28f, 0.72f}, {0.72f, 0.28f}},
    {{0.26f, 0.74f}, {0.5f, 0.5f}, {0.74f, 0.26f}},
    {{0.29f, 0.71f}, {0.71f, 0.71f}, {0.29f, 0.29f}, {0.71f, 0.29f}},
    {{0.28f, 0.72f}, {0.72f, 0.72f}, {0.5f, 0.5f}, {0.28f, 0.28f}, {0.72f, 0.28f}},
    {{0.29f, 0.77f}, {0.29f, 0.5f}, {0.29f, 0.23f}, {0.71f, 0.77f}, {0.71f, 0.5f}, {0.71f, 0.23f}},
}};

int YuzNo(Vec3 normal)
{
    // Face 6 is what remains when the first five fail, so any normal gives a number from 1 to 6.
    int face = 1;
    while (face < 6 && dot(normal, YuzYonu(face)) <= 0.5f)
        ++face;
    return face;
}

Color texel(int x, int y)
{
    constexpr Color rim{0.7f, 0.66f, 0.58f};
    constexpr Color ivory{0.96f, 0.94f, 0.88f};
    constexpr Color pip{0.1f, 0.09f, 0.12f};

    const Int2 inTile{x % tile, y % tile};
    const int fromEdge = std::min({inTile.x, inTile.y, tile - 1 - inTile.x, tile - 1 - inTile.y});
    Color color = lerp(rim, ivory, fromEdge / 6.0f);
    // The whole division comes first: texel (300, 130) is in row 1, column 2, so 1 * 3 + 2 = 5,
    // the six.
    for (const Vec2 center : YERLESIM[y / tile * atlas.x + x / tile])
        color = lerp(pip, color,
                     ease::smooth((distance(Vec2(inTile), center * float(tile)) - pipRadius) / 2));
    return color;
}

Shared<Texture> Doku()
{
    const Shared<Texture> texture = Texture::paint(tile * atlas.x, tile * atlas.y, texel);
    texture->name = "ZarDoku";
    texture->wrap = Wrap::Clamp;
    // Smaller levels would blend neighbouring tiles.
    texture->mipmaps = false;
    return texture;
}

Shared<Material> Mat(Color tint, float emission)
{
    static const Shared<Texture> texture = Doku();
    const Shared<Material> material = Material::lit(tint, emission);
    material->setTexture(texture);
    material->setFinish(0, 0.25f);
    return material;
}

Shared<Mesh> makeMesh()
{
    // A copy, so that the shared cube keeps its own name and coordinates.
    const auto mesh = std::make_shared<Mesh>(*shapeMesh(Shape::Cube));
    mesh->name = "ZarMesh";
    for (int i = 0; i < countOf(mesh->uvs); ++i) {
        const int index = YuzNo(mesh->normals[i]) - 1;
        const Vec2 corner(Int2(index % atlas.x, index / atlas.x));
        // The 4% margin keeps sampling off the neighbouring tiles. For index 4 the corner is (1,
        // 1), so u = 1 becomes 1.96 / 3 = 0.653.
        mesh->uvs[i] = (corner + 0.04f + 0.92f * mesh->uvs[i]) / Vec2(atlas);
    }
    mesh->markChanged();
    return mesh;
}

}  // namespace

const Shared<Mesh>& ZarMesh()
{
    static const Shared<Mesh> mesh = makeMesh();
    return mesh;
}

const Shared<Material>& Duz()
{
    static const Shared<Material> material = Mat(colors::white, 0.18f);
    return material;
}

const Shared<Material>& Altin()
{
    static const Shared<Material> material = Mat({1, 0.8f, 0.26f}, 2.6f);
    return material;
}

Vec3 YuzYonu(int face)
{
    return directions.at(face - 1);
}

}  // namespace ZarGorsel
