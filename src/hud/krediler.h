/// Credits: who and what made the game, for every screen that rolls them.
#pragma once

#include <span>
#include <string_view>

namespace Krediler {

enum class Tur {
    Baslik,  ///< A section's heading.
    Ad,      ///< A name, the same in every language.
    Telif,   ///< A copyright line under a name, the same in every language.
    Not,     ///< A remark or a licence, for the names above it.
};

struct Satir {
    Tur tur;
    std::string_view metin;  ///< Headings and remarks are keys for `Dil::T`.
};

/// Only what is true of this build: the libraries that it links and the fonts that it embeds, under
/// the licences that they come with.
std::span<const Satir> Liste();

}  // namespace Krediler
