/// Meshes for effects, made in code. All but `AraziHalkasi` are shared: never edit one.
///
/// The rings face down. Effect materials show both sides; give an opaque one `Cull::None`.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/utility.h"

#include <string>

class Material;
class Mesh;
class Object;

namespace OtoMesh {

/// A flat ring from radius `icOran` to 1, with every other spoke pulled in by `zikzak`.
Shared<Mesh> Halka(float icOran, float zikzak);
/// A new ring that follows the ground round `merkez`, to be shown at that point.
Shared<Mesh> AraziHalkasi(Vec3 merkez, float disYaricap, float icOran, float zikzak);
/// A flat disc of radius 1 that faces up, in rings a fifth of its radius apart, so that
/// `oto::layOnGround` can bend it over the ground. Its picture lies on it as on a cylinder's top.
Shared<Mesh> Disk();
/// The way from `merkez` to just above the ground at a bearing, in radians, and a distance.
Vec3 Nokta(Vec3 merkez, float aci, float yaricap);
/// A cone 1 across, open at its base, with its apex at height 1.
Shared<Mesh> Koni();
/// The outline of a shield, in the xy plane.
Shared<Mesh> Kalkan();
/// A new shadowless object that shows the mesh, at its parent's origin.
Ref<Object> Obje(Ref<Object> ebeveyn, Shared<Mesh> mesh, Shared<Material> mat, std::string ad);

}  // namespace OtoMesh

namespace OtoMesh2 {

/// A flat crescent of outer radius 1, centred on +z. Its arc snaps to 5 degrees, in 20..340.
Shared<Mesh> Hilal(float aciDerece);
/// An arrow that points along +z.
Shared<Mesh> Ok();
/// A bone that lies along z.
Shared<Mesh> Kemik();
/// A new shadowless root object that shows the mesh.
Ref<Object> Obje(std::string ad, Shared<Mesh> mesh, Shared<Material> mat);

}  // namespace OtoMesh2
