/// The thirteen guns as the player sees them. Each has its grip at the origin and points along +z.
#pragma once

#include "content/kit/solid.h"

#include <string_view>

struct GunModel {
    /// A piece that moves. `SilahMekanik` knows it by its name.
    struct Part {
        std::string name;
        kit::Solid solid;  ///< Modelled in place.
        Vec3 pivot{0};
    };

    kit::Solid body;
    std::vector<Part> parts{};
    Vec3 muzzle{0};
    /// Where the other hand holds it. A pistol has no such place, and is held in both hands.
    std::optional<Vec3> foreGrip{};
};

/// Throws for a name that is no gun's.
GunModel gunModel(std::string_view weaponName);

/// Registers each gun's picture as "SilahIkon/Rust_Pistol" and "MagazaIkon/RustPistol".
void registerGunIcons();
