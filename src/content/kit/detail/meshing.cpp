/*
 * Welds loose triangles into an indexed mesh: each corner gets a texture position from its face,
 * and corners that agree in every field become one vertex. A difference in normal, paint, texture
 * position or binding keeps corners apart, so hard edges stay hard and each vertex has a single
 * binding.
 */
#include "content/kit/detail/meshing.h"

#include <meshoptimizer.h>

namespace kit::detail {

namespace {

// Compared byte by byte when welding, so a new field that leaves padding could keep equal corners
// apart.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Paint paint;
    int binding = -1;
};

// Drops the axis that the face looks along most, so the texture is stretched little. Only the
// proportions of the normal count, so it need not have unit length.
Vec2 projected(Vec3 position, Vec3 faceNormal)
{
    const Vec3 weight = abs(faceNormal);
    if (weight.y > std::max(weight.x, weight.z))
        return {position.x, position.z};
    return {weight.x > weight.z ? position.z : position.x, position.y};
}

}  // namespace

Meshed weld(const Solid& solid, std::string name, float tile)
{
    std::vector<Vertex> loose;
    loose.reserve(3 * solid.faces.size());
    for (const Solid::Face& face : solid.faces) {
        for (const Solid::Corner& corner : face.corners) {
            const Vec2 uv = projected(corner.position, face.areaNormal()) / tile;
            loose.push_back({corner.position, corner.normal, uv, corner.paint, face.binding});
        }
    }
    // Must have its full size before the call below, which writes an index for each corner and
    // returns the number of distinct vertices.
    std::vector<unsigned> indices(loose.size());
    std::vector<Vertex> vertices(meshopt_generateVertexRemap(
        indices.data(), nullptr, loose.size(), loose.data(), loose.size(), sizeof(Vertex)));
    for (std::size_t i = 0; i < loose.size(); ++i)
        vertices[indices[i]] = loose[i];

    Meshed result{.mesh = Mesh::create(std::move(name))};
    Mesh& mesh = *result.mesh;
    mesh.triangles().assign(indices.begin(), indices.end());
    mesh.positions.reserve(vertices.size());
    mesh.normals.reserve(vertices.size());
    mesh.uvs.reserve(vertices.size());
    mesh.colors.reserve(vertices.size());
    mesh.glow.reserve(vertices.size());
    result.bindings.reserve(vertices.size());
    // The lists run in parallel: entry `i` of each one describes vertex `i`.
    for (const Vertex& vertex : vertices) {
        mesh.positions.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
        mesh.uvs.push_back(vertex.uv);
        mesh.colors.push_back(vertex.paint.color);
        mesh.glow.push_back(vertex.paint.glow);
        result.bindings.push_back(vertex.binding);
    }
    return result;
}

}  // namespace kit::detail
