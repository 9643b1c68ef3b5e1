/*
 * Computes the vertices of a few simple solids and puts them, or a mesh from the caller, on new
 * objects. Round solids are outlines turned about y by `addLathe`, flat ones are squares from
 * `addFace`; both append to what the mesh already holds, so one solid can be made of several
 * pieces. `createShape` looks up a shared mesh and settles the name, then leaves the object to
 * `createModel`.
 */
#include "platform/render/shapes.h"

namespace {

constexpr float radius = 0.5f;
constexpr int sides = 16;
constexpr int ringsPerQuarter = 5;

/// A point of an outline that is turned about y: x is the distance from the axis.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

void addVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv)
{
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

/// Leaves out the triangles that have collapsed at a pole.
void addTriangle(Mesh& mesh, int a, int b, int c)
{
    const std::vector<Vec3>& at = mesh.positions;
    // At a pole a whole ring shares one point, but the cosine there comes out tiny rather than 0,
    // so the doubled area is held against a threshold.
    if (length(cross(at[b] - at[a], at[c] - at[a])) > 1e-6f)
        mesh.triangles().insert(mesh.triangles().end(), {a, b, c});
}

/// A square that faces along up × right.
void addFace(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up)
{
    const int first = mesh.vertexCount();
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        addVertex(mesh, center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f),
                  normalized(cross(up, right)), uv);
    addTriangle(mesh, first, first + 1, first + 2);
    addTriangle(mesh, first, first + 2, first + 3);
}

/// The outline runs upwards. A flat one is a cap, and is textured from above.
void addLathe(Mesh& mesh, const std::vector<OutlinePoint>& outline)
{
    const float bottom = outline.front().position.y;
    const float top = outline.back().position.y;
    const int first = mesh.vertexCount();
    for (const auto& [position, normal] : outline) {
        // The last side repeats the first one's position with u = 1 instead of 0, so the texture
        // does not run backwards across the seam. A ring thus has 17 vertices, which is the step
        // from `below` to `above`.
        for (int side = 0; side <= sides; ++side) {
            const float turn = float(side) / sides;
            const Vec3 outward = onCircle(turn * tau);
            const Vec3 point = withY(outward * position.x, position.y);
            const Vec2 uv = bottom == top ? Vec2(point.x, point.z) + radius
                                          : Vec2(turn, inverseLerp(bottom, top, position.y));
            addVertex(mesh, point, withY(outward * normal.x, normal.y), uv);
        }
    }
    for (int ring = 0; ring + 1 < countOf(outline); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int below = first + ring * (sides + 1) + side;
            const int above = below + sides + 1;
            addTriangle(mesh, below, above, above + 1);
            addTriangle(mesh, below, above + 1, below + 1);
        }
    }
}

/// Two half spheres whose centres lie `offset` above and below the origin.
void addRounded(Mesh& mesh, float offset)
{
    std::vector<OutlinePoint> outline;
    // The equator comes twice, once for each half. With an offset of 0.5 the gap between the two
    // rings becomes the capsule's straight side; with 0 they coincide, and `addTriangle` drops
    // what lies between.
    for (const int half : {-1, 1}) {
        for (int ring = 0; ring <= ringsPerQuarter; ++ring) {
            const float latitude = (float(ring) / ringsPerQuarter - (half < 0 ? 1 : 0)) * pi / 2;
            const Vec2 normal(std::cos(latitude), std::sin(latitude));
            outline.push_back({normal * radius + Vec2(0, float(half) * offset), normal});
        }
    }
    addLathe(mesh, outline);
}

void addCylinder(Mesh& mesh)
{
    // The three outlines run on from the middle of the bottom, up the side, to the middle of the
    // top; reversing one would flip its winding against the others. The rims are not shared, so
    // each keeps a sharp edge.
    addLathe(mesh, {{{0, -1}, {0, -1}}, {{radius, -1}, {0, -1}}});
    addLathe(mesh, {{{radius, -1}, {1, 0}}, {{radius, 1}, {1, 0}}});
    addLathe(mesh, {{{radius, 1}, {0, 1}}, {{0, 1}, {0, 1}}});
}

void addCube(Mesh& mesh)
{
    for (const Vec3 normal :
         {axis::back, axis::forward, axis::left, axis::right, axis::up, axis::down}) {
        // `up` must not be parallel to the normal, or the cross product below would be zero.
        const Vec3 up = normal.y == 0 ? axis::up : axis::forward;
        addFace(mesh, normal * radius, cross(normal, up), up);
    }
}

Shared<Mesh> build(std::string name, void (*fill)(Mesh&))
{
    Shared<Mesh> mesh = Mesh::create(std::move(name));
    fill(*mesh);
    return mesh;
}

}  // namespace

const Shared<Mesh>& shapeMesh(Shape shape)
{
    // The first call builds them all. Their order must follow the numbers of `Shape`, which index
    // the array; a number outside it makes `at` throw.
    static const std::array meshes{
        build("Sphere", [](Mesh& mesh) { addRounded(mesh, 0); }),
        build("Capsule", [](Mesh& mesh) { addRounded(mesh, radius); }),
        build("Cylinder", addCylinder),
        build("Cube", addCube),
        build("Plane", [](Mesh& mesh) { addFace(mesh, Vec3(0), {10, 0, 0}, {0, 0, 10}); }),
        build("Quad", [](Mesh& mesh) { addFace(mesh, Vec3(0), axis::right, axis::up); }),
    };
    return meshes.at(static_cast<int>(shape));
}

Ref<Object> createShape(Shape shape, std::string name, Ref<Object> parent,
                        Shared<Material> material)
{
    const Shared<Mesh>& mesh = shapeMesh(shape);
    return createModel(mesh, name.empty() ? mesh->name : std::move(name), parent,
                       std::move(material));
}

Ref<Object> createModel(Shared<Mesh> mesh, std::string name, Ref<Object> parent,
                        Shared<Material> material)
{
    const Ref<Object> object = Object::create(std::move(name), parent);
    const Ref<MeshRenderer> renderer = object->add<MeshRenderer>();
    // Each sub-mesh gets a slot with the same material, and a null mesh still gets one. The count
    // is read before `mesh` is moved from.
    renderer->materials.assign(mesh ? mesh->subMeshes.size() : 1,
                               material ? std::move(material) : Material::standard());
    renderer->mesh = std::move(mesh);
    return object;
}
