#pragma once

#include "content/kit/sound.h"

/// The band. Each is a `music::Instrument` that peaks near 1; unpitched drums ignore both numbers.
namespace music {

sfx::Sound kickDrum(float hz, float seconds);
sfx::Sound snareDrum(float hz, float seconds);
sfx::Sound closedHat(float hz, float seconds);
sfx::Sound openHat(float hz, float seconds);
sfx::Sound crashCymbal(float hz, float seconds);
sfx::Sound anvil(float hz, float seconds);
/// Pitched: floor toms around A2, hand drums around A3.
sfx::Sound tomDrum(float hz, float seconds);

sfx::Sound growlBass(float hz, float seconds);
/// Plays the note's fifth and octave too. Short notes are palm-muted.
sfx::Sound powerGuitar(float hz, float seconds);
sfx::Sound sawLead(float hz, float seconds);
sfx::Sound reedLead(float hz, float seconds);
sfx::Sound pluckedString(float hz, float seconds);
sfx::Sound bell(float hz, float seconds);
sfx::Sound choirPad(float hz, float seconds);

}  // namespace music
