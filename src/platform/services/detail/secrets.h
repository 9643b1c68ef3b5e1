/// Random identifiers and their hashes, as lower-case hexadecimal text.
#pragma once

#include <string>
#include <string_view>

namespace services {

/// Unguessable: drawn from the system's generator, never from the game's seed.
std::string randomHex(int bytes);
std::string sha256Hex(std::string_view text);

}  // namespace services
