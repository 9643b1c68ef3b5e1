/// Map palette: the colour grade of each endless map and of the main menu. A key is a map's id or
/// a scene's name.
#pragma once

#include "platform/scene/component.h"

#include <optional>
#include <string>
#include <string_view>

class HaritaPaleti : public Component {
public:
    struct Palet {
        Color golge{};  ///< The tint of shadows.
        Color isik{};   ///< The tint of highlights.
        float denge = 0;
        float kontrast = 0;
        std::optional<float> doygunluk{};  ///< Saturation, where the grade sets it.
    };

    /// Shows the key's grade, or no grade for a key without one.
    static void Uygula(std::string_view anahtar);
    static std::optional<Palet> Bul(std::string_view anahtar);
    /// The key last given to `Uygula`.
    static const std::string& AktifAnahtar();
    /// The colour that the map's fog and light turn towards as doom nears.
    static Color KiyametRengi(std::string_view anahtar);

    /// Start-up hook, at registration.
    static void Sifirla();
    /// Start-up hook, after the first scene.
    static void Kur();
};
