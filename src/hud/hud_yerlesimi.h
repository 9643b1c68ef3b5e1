/// HUD layout: the table of touch controls that the player may move, resize and fade, and the
/// stored record of their changes. Each mode, "story" and "endless", has its own.
#pragma once

#include "platform/core/math.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace HudYerlesimi {

inline constexpr std::string_view Hikaye = "story";
inline constexpr std::string_view Sonsuz = "endless";

inline constexpr float EnKucukBoyut = 0.65f;
inline constexpr float EnBuyukBoyut = 1.8f;
inline constexpr float EnAzSaydamlik = 0.25f;

/// One changed control.
struct Oge {
    std::string id;
    float x = 0;  ///< Its centre, in fractions of the safe area.
    float y = 0;
    float boyut = 1;      ///< Multiplies the scale that the scene gave it.
    float saydamlik = 1;  ///< Opacity.

    bool operator==(const Oge&) const = default;
};

/// The layout of one mode. A control with no element stays as the scene made it.
struct Profil {
    int version = 1;
    std::vector<Oge> ogeler{};

    /// The element with this id, or null.
    Oge* Bul(std::string_view id);
};

/// One editable control.
struct Tanim {
    std::string_view id;
    std::string_view nesne;  ///< The name of its object.
    std::string_view tr;
    std::string_view en;
    Vec2 konum;                 ///< Default centre, in fractions of the safe area.
    Vec2 boyut;                 ///< Nominal size on a 1280 by 720 screen.
    bool sadeceHikaye = false;  ///< The endless mode has no such control.

    /// Its label in the current language.
    std::string Ad() const;
    /// An element at its default point.
    Oge Varsayilan() const;
};

/// The first is the movement stick.
extern const std::array<Tanim, 12> Tanimlar;

/// The mode of the current scene.
std::string_view Mod();
/// The preference that holds a mode's record.
std::string Anahtar(std::string_view mod);
/// Null for an unknown id.
const Tanim* TanimBul(std::string_view id);

/// The stored record, repaired. One that is broken or of another version reads as empty.
Profil Oku(std::string_view mod);
/// The stored text of a layout, repaired, which `Oku` reads back.
std::string Yaz(Profil profil);
/// Repairs and saves the record, and has the running scene take it up.
void Kaydet(std::string_view mod, Profil profil);
/// Brings every field into its range. The id must be in the table.
void Duzelt(Oge& oge);
/// `deger` within its limits, or `yedek` if it is not finite.
float Sonlu(float deger, float yedek, float enAz, float enCok);

}  // namespace HudYerlesimi
