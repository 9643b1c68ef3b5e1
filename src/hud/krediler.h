/// Credits: who and what made the game, for every screen that rolls them.
#pragma once

#include <span>
#include <string_view>

namespace Krediler {

enum class Tur {
    Baslik,  ///< A section's heading.
    Ad,      ///< A name, the same in every language.
    Not,     ///< A remark on the name above it.
};

struct Satir {
    Tur tur;
    std::string_view metin;  ///< Headings and remarks are keys for `Dil::T`.
};

std::span<const Satir> Liste();

}  // namespace Krediler
