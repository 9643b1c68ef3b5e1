/// Endless mesh data: for each enemy's mesh, its distant and far versions and a box that holds
/// every pose.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/utility.h"

#include <string>
#include <vector>

class Mesh;

class SonsuzMeshVeri {
public:
    static constexpr const char* YOL = "Sonsuz/SonsuzMeshVeri";

    struct Kayit {
        Shared<Mesh> mesh;
        Bounds sinir;       ///< In the space of the renderer's object.
        Shared<Mesh> lod1;  ///< On the same bones. May be null.
        /// Coarser still, for figures far off, on the same bones. May be null, and is without
        /// `lod1`.
        Shared<Mesh> lod2;
        int ucgen = 0;  ///< The triangle counts of the three.
        int lod1Ucgen = 0;
        int lod2Ucgen = 0;
        std::string kaynak;  ///< The model that it was made from.
    };

    std::vector<Kayit> kayitlar;

    /// The record that has this mesh as any of its versions, or null, in the asset that the
    /// resources hold now. The first call loads it.
    static const Kayit* Bul(const Shared<Mesh>& mesh);
    /// Start-up hook.
    static void Sifirla();
};
