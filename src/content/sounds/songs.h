#pragma once

#include "content/kit/sequencer.h"

/// The soundtrack, as scores.
namespace songs {

/// "Ember Gate": a slow procession in D minor.
music::Song menu();
/// "Unverified Coordinates": the laboratory's ticking unease.
music::Song prologue();
/// "First Steps in Ash": a steady groove that leaves room to read.
music::Song tutorial();
/// "Four Chains": galloping metal in E Phrygian.
music::Song chapterOne();
/// "Night Shift": a monitor's ping over a cold pulse in B minor, then the band.
music::Song hospital();
/// "No Way Back": the hell plain, fast and relentless.
music::Song hellPlain();
/// "Glass Dunes": hand drums and a reed in the Hijaz mode.
music::Song desert();
/// "Slag": the volcano's half-time forge.
music::Song volcano();
/// "The Eye Opens": tritones over double kick.
music::Song boss();
/// "Lanterns Still Burn": taiko, koto and flute in the old five-note scale on D, then guitars.
music::Song templeVillage();
/// "Torii": a temple bell, voices and a heartbeat, slow and still.
music::Song toriiCorridor();
/// "Grave Bells": a funeral bell and a choir over a limping drum in C minor, then guitars.
music::Song necropolis();
/// "Late Shift": the workshop's figure again, slow and thin, for a tired man at his console.
music::Song lateShift();
/// "Landing": a slow fall in E with a flat second, guitars ringing under a choir.
music::Song hellLanding();
/// "Wrong Hour": a clock's tick and a tolling bell over a nervous pulse in A minor, then the band.
music::Song cityUnderCourt();

}  // namespace songs
