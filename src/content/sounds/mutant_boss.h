/// The mutant patient's four voices, as samples at 22,050 a second, each from its own fixed noise:
/// a slam, a scream, the wet thud of a thrown corpse and a gurgle of vomit.
#pragma once

#include <cstdint>
#include <vector>

namespace mutantSesleri {

inline constexpr int ornekHizi = 22'050;

/// One step of the clips' noise on `durum`: a value in [−1, 1).
float Rnd(std::uint32_t& durum);

/// A low double thump under a short noisy crack: 0.6 s.
std::vector<float> SentezSlam();
/// A howl that rises, then sinks and roughens: 1.6 s, within ±0.95.
std::vector<float> SentezCiglik();
/// Noise that swells and fades once, loosening as it goes: 0.5 s, within ±0.8.
std::vector<float> SentezCeset();
/// A gurgle that pulses thirteen times a second over wet noise: 0.8 s.
std::vector<float> SentezKusmuk();

/// Registers them as "Ses/Boss/Mutant/Slam", "…/Ciglik", "…/Ceset" and "…/Kusmuk".
void Kaydet();

}  // namespace mutantSesleri
