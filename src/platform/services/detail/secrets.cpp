/*
 * Draws random bytes and takes SHA-256 digests with OpenSSL, and returns both as hexadecimal text.
 */
#include "platform/services/detail/secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace services {

std::string randomHex(int bytes)
{
    std::vector<unsigned char> drawn(static_cast<std::size_t>(bytes));
    if (RAND_bytes(drawn.data(), bytes) != 1)
        throw std::runtime_error("the system has no random numbers to give");
    // Each byte gives two digits, with a leading zero where needed: 10 and 255 make "0aff", and 16
    // bytes make 32 digits.
    return fmt::format("{:02x}", fmt::join(drawn, ""));
}

std::string sha256Hex(std::string_view text)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace services
