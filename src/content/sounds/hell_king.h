/// The king of hell's voice and music, as resources: "Ses/KralCehennem/…" (rise, war cry, sword,
/// slam, hurt, rage, death) and his theme, "Muzik/KralCehennem".
#pragma once

#include "content/kit/sequencer.h"

namespace sounds {

void registerHellKing();
/// His theme: a driving riff in a low Phrygian key over double kicks, with a choir and a lead that
/// climbs in its second half.
music::Song hellKingTheme();

}  // namespace sounds
