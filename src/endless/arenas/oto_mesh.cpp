/*
 * Builds effect meshes vertex by vertex or out of basic shapes. The fixed shapes are built on
 * first use and kept in statics, while `Halka` and `Hilal` keep a map of variants, filled through
 * the reference that `operator[]` returns. `AraziHalkasi` depends on the ground round its centre,
 * so it is built anew on each call. It shares `buildRing` with `Halka`, and the two differ in how
 * a bearing and a radius become a point.
 */
#include "endless/arenas/oto_mesh.h"

#include "endless/arenas/arena_uretici.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/effect_shape.h"
#include "platform/physics/physics.h"

#include <map>

namespace {

/// Keeps a draped ring from flickering into the ground.
constexpr float groundClearance = 0.12f;
/// How far above and below a ring's centre the ground is looked for.
constexpr float groundReach = 30;

/// `place(radians, radius)` gives each vertex, for radii up to 1.
Shared<Mesh> buildRing(std::string name, float icOran, float zikzak, auto place)
{
    // An even number, so that the zigzag closes: spoke 64 falls on spoke 0 and, like it, is not
    // pulled in.
    constexpr int segments = 64;
    const auto bearing = [](int spoke) { return float(spoke) / segments * tau; };
    const auto pull = [&](int spoke) { return spoke % 2 == 0 ? 0 : zikzak; };
    // The inner edge moves half as far as the outer. With `icOran` 0.8 and `zikzak` 0.1, even
    // spokes run from 0.8 to 1 and odd ones from 0.75 to 0.9.
    const auto inner = [&](int spoke) { return place(bearing(spoke), icOran - pull(spoke) / 2); };
    const auto outer = [&](int spoke) { return place(bearing(spoke), 1 - pull(spoke)); };

    const Shared<Mesh> mesh = Mesh::create(std::move(name));
    Indices& triangles = mesh->triangles();
    for (int i = 0; i < segments; ++i) {
        const int s = mesh->vertexCount();
        // Segments share no corners, so `place` runs 4 * 64 = 256 times; for a draped ring, that
        // is as many ground lookups.
        mesh->positions.insert(mesh->positions.end(),
                               {inner(i), outer(i), outer(i + 1), inner(i + 1)});
        triangles.insert(triangles.end(), {s, s + 1, s + 2, s, s + 2, s + 3});
    }
    mesh->recomputeNormals();
    return mesh;
}

float groundHeight(Vec3 point)
{
    if (EnemyAI::SonsuzZemin)
        return ArenaUretici::GorunenYukseklik(point.x, point.z);
    // The ray starts 30 above the point and ends 30 below it, so it finds the first surface from
    // above. On a miss the point's own height stands in.
    const auto hit = physics::raycast(point + axis::up * groundReach, axis::down, 2 * groundReach,
                                      layers::all, Triggers::Ignore);
    return hit ? hit->point.y : point.y;
}

Shared<Mesh> buildDisc()
{
    constexpr int rings = 5;
    constexpr int spokes = 32;
    const Shared<Mesh> mesh = Mesh::create("ZeminDiski");
    const auto add = [&](Vec3 point) {
        mesh->positions.push_back(point);
        mesh->uvs.push_back(Vec2(point.x, point.z) / 2.0f + 0.5f);
    };
    add(Vec3(0));
    for (int ring = 1; ring <= rings; ++ring) {
        for (int spoke = 0; spoke < spokes; ++spoke)
            add(onCircle(float(spoke) / spokes * tau, float(ring) / rings));
    }
    // The first vertex of a ring, the centre counting as the ring of one.
    const auto at = [](int ring, int spoke) {
        // The remainder brings the last spoke back to the first: at(1, 32) is 1, while at(2, 0) is
        // 33.
        return ring == 0 ? 0 : 1 + (ring - 1) * spokes + spoke % spokes;
    };
    Indices& triangles = mesh->triangles();
    for (int ring = 1; ring <= rings; ++ring) {
        for (int spoke = 0; spoke < spokes; ++spoke) {
            const int outer = at(ring, spoke);
            const int nextOuter = at(ring, spoke + 1);
            triangles.insert(triangles.end(), {outer, at(ring - 1, spoke), nextOuter});
            // Next to the centre both inner corners are vertex 0, so the first ring needs just one
            // triangle per spoke.
            if (ring > 1)
                triangles.insert(triangles.end(),
                                 {nextOuter, at(ring - 1, spoke), at(ring - 1, spoke + 1)});
        }
    }
    mesh->recomputeNormals();
    return mesh;
}

Shared<Mesh> buildCone()
{
    constexpr int facets = 7;
    const auto rim = [](int i) { return onCircle(float(i) / facets * tau, 0.5f); };

    const Shared<Mesh> mesh = Mesh::create("AlevKoni");
    Indices& triangles = mesh->triangles();
    for (int i = 0; i < facets; ++i) {
        // Facets share no vertices, so each gets its own normal and the cone looks faceted.
        mesh->positions.insert(mesh->positions.end(), {rim(i), rim(i + 1), axis::up});
        triangles.insert(triangles.end(), {3 * i, 3 * i + 2, 3 * i + 1});
    }
    mesh->recomputeNormals();
    return mesh;
}

Shared<Mesh> buildShield()
{
    constexpr int steps = 9;
    const auto edge = [](int i, float side) {
        const float t = float(i) / steps;
        return Vec3(side * (1 - std::pow(t, 1.9f)) * 0.26f, 0.3f - 0.64f * t, 0);
    };

    const Shared<Mesh> mesh = Mesh::create("KalkanSiluet");
    mesh->positions.emplace_back(0, 0.02f, 0);
    for (int i = 0; i <= steps; ++i)
        mesh->positions.push_back(edge(i, 1));
    // Goes back up the other side, from the step above the tip. Both sides meet at x = 0 in the
    // tip itself, so it is added only once.
    for (int i = steps - 1; i >= 0; --i)
        mesh->positions.push_back(edge(i, -1));

    // Vertex 0 is the centre, so the outline is 1..19, and 19 % 19 + 1 = 1 closes the fan.
    const int outline = mesh->vertexCount() - 1;
    Indices& triangles = mesh->triangles();
    for (int i = 1; i <= outline; ++i)
        triangles.insert(triangles.end(), {0, i, i % outline + 1});
    mesh->recomputeNormals();
    return mesh;
}

Shared<Mesh> buildCrescent(int degrees)
{
    // One segment for every 6 degrees, within limits: 90 gives 15, 20 is raised to 8 and 340 is
    // cut to 48.
    const int segments = clamp(degrees / 6, 8, 48);
    const float halfArc = float(degrees) / 2 * degToRad;

    const Shared<Mesh> mesh = Mesh::create(fmt::format("Hilal{}", degrees));
    for (int i = 0; i <= segments; ++i) {
        const float t = float(i) / float(segments);
        const float angle = 2 * halfArc * t - halfArc;
        const Vec3 outer(std::sin(angle), 0, std::cos(angle));
        // The crescent is half a radius deep in the middle and comes to a point at both ends. In
        // floats sin(pi) can fall just below 0, which without the clamp would put the inner edge
        // outside the outer.
        const Vec3 inner = outer * (1 - 0.5f * clamp01(std::sin(pi * t)));
        mesh->positions.insert(mesh->positions.end(), {outer, inner});
        mesh->uvs.insert(mesh->uvs.end(), {Vec2(t, 1), Vec2(t, 0)});
    }
    Indices& triangles = mesh->triangles();
    for (int j = 0; j < 2 * segments; j += 2) {
        triangles.insert(triangles.end(), {j, j + 2, j + 1, j + 1, j + 2, j + 3});
        // The same two triangles wound the other way, so the crescent shows from both sides.
        triangles.insert(triangles.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
    }
    mesh->recomputeNormals();
    return mesh;
}

Shared<Mesh> buildArrow()
{
    const Quat alongZ = euler(90, 0, 0);
    const Shared<Mesh> mesh = Mesh::create("OkMesh");
    mesh->append(*shapeMesh(Shape::Cylinder),
                 placement({0, 0, -0.06f}, alongZ, {0.055f, 0.34f, 0.055f}));
    // The cone's base is at z = 0.28 and its height of 1 becomes 0.22, so the arrow's point is at
    // 0.5.
    mesh->append(*OtoMesh::Koni(), placement({0, 0, 0.28f}, alongZ, {0.135f, 0.22f, 0.135f}));
    for (const float roll : {0.0f, 90.0f}) {
        mesh->append(*shapeMesh(Shape::Cube),
                     placement({0, 0, -0.33f}, euler(0, 0, roll), {0.012f, 0.135f, 0.21f}));
    }
    return mesh;
}

Shared<Mesh> buildBone()
{
    const Shared<Mesh> mesh = Mesh::create("KemikMesh");
    mesh->append(*shapeMesh(Shape::Cylinder), placement({}, euler(90, 0, 0), {0.1f, 0.3f, 0.1f}));
    for (const float z : {-0.29f, 0.29f}) {
        for (const float x : {-0.085f, 0.085f}) {
            mesh->append(*shapeMesh(Shape::Cube),
                         placement({x, 0, z}, euler(28, 40, 18), Vec3(0.17f)));
        }
    }
    return mesh;
}

}  // namespace

Shared<Mesh> OtoMesh::Halka(float icOran, float zikzak)
{
    static std::map<int, Shared<Mesh>> halkalar;
    const int key = roundToInt(icOran * 1000) * 31 + roundToInt(zikzak * 1000);
    Shared<Mesh>& mesh = halkalar[key];
    if (!mesh)
        mesh = buildRing(fmt::format("AuraHalka_{}", key), icOran, zikzak, onCircle);
    return mesh;
}

Shared<Mesh> OtoMesh::AraziHalkasi(Vec3 merkez, float disYaricap, float icOran, float zikzak)
{
    return buildRing("AraziHalkasi", icOran, zikzak,
                     [&](float aci, float oran) { return Nokta(merkez, aci, oran * disYaricap); });
}

Shared<Mesh> OtoMesh::Disk()
{
    static const Shared<Mesh> mesh = buildDisc();
    return mesh;
}

Vec3 OtoMesh::Nokta(Vec3 merkez, float aci, float yaricap)
{
    const Vec3 offset = onCircle(aci, yaricap);
    // The height is relative to `merkez`: with the centre at 2 and the ground at 1.5, y is 1.5 - 2
    // + 0.12 = -0.38.
    return withY(offset, groundHeight(merkez + offset) - merkez.y + groundClearance);
}

Shared<Mesh> OtoMesh::Koni()
{
    static const Shared<Mesh> mesh = buildCone();
    return mesh;
}

Shared<Mesh> OtoMesh::Kalkan()
{
    static const Shared<Mesh> mesh = buildShield();
    return mesh;
}

Ref<Object> OtoMesh::Obje(Ref<Object> ebeveyn, Shared<Mesh> mesh, Shared<Material> mat,
                          std::string ad)
{
    return effectShape(std::move(mesh), std::move(mat), {.name = std::move(ad), .parent = ebeveyn});
}

Shared<Mesh> OtoMesh2::Hilal(float aciDerece)
{
    static std::map<int, Shared<Mesh>> hilaller;
    // 93 becomes 95. Both limits are multiples of 5, so rounding after the clamp cannot leave
    // 20..340, and the map holds at most 65 meshes.
    const int degrees = roundToInt(clamp(aciDerece, 20, 340) / 5) * 5;
    Shared<Mesh>& mesh = hilaller[degrees];
    if (!mesh)
        mesh = buildCrescent(degrees);
    return mesh;
}

Shared<Mesh> OtoMesh2::Ok()
{
    static const Shared<Mesh> mesh = buildArrow();
    return mesh;
}

Shared<Mesh> OtoMesh2::Kemik()
{
    static const Shared<Mesh> mesh = buildBone();
    return mesh;
}

Ref<Object> OtoMesh2::Obje(std::string ad, Shared<Mesh> mesh, Shared<Material> mat)
{
    return OtoMesh::Obje({}, std::move(mesh), std::move(mat), std::move(ad));
}
