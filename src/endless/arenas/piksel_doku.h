/// Pixel textures: gives the arenas' flat-coloured stone a pixel-art skin.
#pragma once

#include "platform/core/utility.h"

class Material;
class Mesh;

namespace PikselDoku {

/// Stone, rock and rune.
enum class Tur { Tas, Kaya, Run };

/// The master switch of the pixel look.
inline bool Acik = true;

/// Marks a material as being of a kind, for as long as it lives.
void Ata(const Shared<Material>& m, Tur tur);
/// Forgets the materials that are gone.
void Temizle();
/// What to draw with: the skinned copy for the material's mark, or itself when it has none.
Shared<Material> Malzeme(const Shared<Material>& kaynak);
/// The same for a given kind. Each copy is made once, and shared.
Shared<Material> Malzeme(const Shared<Material>& kaynak, Tur tur);
/// Metres that one repeat of a skin covers.
inline constexpr float TekrarBoyu = 2;

/// Whether meshes drawn with the material's skin need `KutuUV`.
bool KutuUVGerekli(const Shared<Material>& m);
/// Projects the texture along the axis that each vertex faces most, one unit to a metre; the
/// object that shows the mesh tiles it by `TekrarBoyu`.
void KutuUV(Mesh& mesh);

}  // namespace PikselDoku
