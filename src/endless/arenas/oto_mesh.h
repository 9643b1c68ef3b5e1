/// Meshes that effects share, made in code.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/utility.h"

#include <string>

class Material;
class Mesh;
class Object;

namespace OtoMesh {

/// A flat ring of outer radius 1, with every other segment pulled in by `zikzak`.
Shared<Mesh> Halka(float icOran, float zikzak);
/// A new ring that lies on the arena's ground round `merkez`.
Shared<Mesh> AraziHalkasi(Vec3 merkez, float yaricap, float icOran, float zikzak);
/// Open at its base, with its apex at height 1.
Shared<Mesh> Koni();
Shared<Mesh> Kalkan();
/// A new shadowless object that shows the mesh.
Ref<Object> Obje(Ref<Object> parent, Shared<Mesh> mesh, Shared<Material> material,
                 std::string name);

}  // namespace OtoMesh

namespace OtoMesh2 {

/// A flat crescent of outer radius 1, centred on +z.
Shared<Mesh> Hilal(float yayDerece);
Shared<Mesh> Ok();
Shared<Mesh> Kemik();
Ref<Object> Obje(std::string name, Shared<Mesh> mesh, Shared<Material> material);

}  // namespace OtoMesh2
