/// The judge of time's sounds and music, as resources: "Ses/Rumetadra/…" (the bell's toll, the
/// heavy impact, the teleport of his leap) and his two themes, "Muzik/Rumetadra" and
/// "Muzik/RumetadraFaz2".
#pragma once

#include "content/kit/sequencer.h"

namespace sounds {

void registerTimeJudge();
/// His first theme: a clock's tick over a slow march in D minor, a bell on each bar and a choir.
music::Song timeJudgeTheme();
/// His second: the same march quickened, with guitars, double kicks and the lead climbing.
music::Song timeJudgeFaster();

}  // namespace sounds
