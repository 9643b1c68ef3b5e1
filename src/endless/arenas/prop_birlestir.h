/// Prop merger: turns the parts of a chest or an altar into one mesh, shared by all of its kind.
#pragma once

#include "platform/render/renderer.h"

namespace PropBirlestir {

/// Replaces the parts' objects by one child of `kok` named `ad`, with a sub-mesh for each material.
/// Props that give the same key, unless it is empty, all show the first one's mesh. When no part
/// has a mesh, nothing changes and the result is empty.
Ref<MeshRenderer> Birlestir(Ref<Object> kok, std::span<const Ref<Renderer>> parcalar,
                            const std::string& ad, const std::string& anahtar = {});

/// Start-up hook: forgets the meshes.
void Sifirla();

}  // namespace PropBirlestir
