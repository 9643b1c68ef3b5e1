/// Die look: its mesh and its two materials. Opposite faces add up to seven.
#pragma once

#include "platform/core/math.h"
#include "platform/core/utility.h"

class Material;
class Mesh;

namespace ZarGorsel {

const Shared<Mesh>& ZarMesh();
const Shared<Material>& Duz();    ///< Plain.
const Shared<Material>& Altin();  ///< Gold, for a six.
/// The way that a face, from 1 to 6, points.
Vec3 YuzYonu(int face);

}  // namespace ZarGorsel
