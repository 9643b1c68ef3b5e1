/// Map palette: the colour grade of each endless map and of the main menu. A key is a map's id or
/// a scene's name.
#pragma once

#include "platform/core/color.h"

#include <optional>
#include <string>
#include <string_view>

namespace HaritaPaleti {

struct Palet {
    Color golge{};  ///< The tint of shadows.
    Color isik{};   ///< The tint of highlights.
    float denge = 0;
    float kontrast = 0;
    std::optional<float> doygunluk{};  ///< Saturation, where the grade sets it.
};

/// Shows the key's grade until the scene ends, or no grade for a key without one.
void Uygula(std::string_view anahtar);
std::optional<Palet> Bul(std::string_view anahtar);
/// The key last given to `Uygula`.
const std::string& AktifAnahtar();
/// The colour that the map's fog and light turn towards as doom nears.
Color KiyametRengi(std::string_view anahtar);

/// Start-up hook, after the first scene.
void Kur();

}  // namespace HaritaPaleti
