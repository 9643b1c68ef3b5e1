/*
 * Compares each reading with the one before, so that a lasting state yields a single event. Both
 * watchers change their memory in `Poll`, so each consumer needs its own.
 */
#include "player/hareket_izleyici.h"

#include "player/player_controller.h"
#include "player/ultra_hareket.h"

namespace {

/// Takes up `time` if it is a later moment than `seen`.
bool advance(float& seen, float time)
{
    constexpr float sameMoment = 0.01f;
    // Seen at 5, a time of 5.005 is no news, and 5 is kept.
    const bool later = time > seen + sameMoment;
    if (later)
        seen = time;
    return later;
}

}  // namespace

std::optional<float> InisIzleyici::Poll(Ref<PlayerController> player)
{
    const bool grounded = !player || player->Zeminde();
    const bool wasGrounded = std::exchange(oncekiZemin, grounded);
    if (!grounded) {
        // Keeps the lowest speed of the flight: readings of 4, -3 and -9 report 9 on landing.
        havaDikey = std::min(havaDikey, player->DikeyHiz());
        return std::nullopt;
    }
    const float fallSpeed = -std::exchange(havaDikey, 0.0f);
    return wasGrounded ? std::nullopt : std::optional(fallSpeed);
}

UltraIzleyici::News UltraIzleyici::Poll(Ref<UltraHareket> ultra)
{
    if (!ultra)
        return {};
    // The first look adopts the present times, so neither can count as later.
    if (!std::exchange(hazir, true)) {
        sonAtilma = ultra->SonAtilma();
        sonCakilmaInis = ultra->SonCakilmaInisi();
    }
    return {.dash = advance(sonAtilma, ultra->SonAtilma()),
            .impact = advance(sonCakilmaInis, ultra->SonCakilmaInisi())};
}
