/// Everyday layers that many recipes share. Each peaks at about 1.
#pragma once

#include "content/kit/sound.h"

namespace sfx {

/// The instant of an impact or a shot.
Sound crack(float hz = 2500);
/// Weight: a low tone that drops to `hz`.
Sound thump(float hz, float seconds);
/// A roar that darkens from `hz` as it dies.
Sound blast(float hz, float seconds);
/// Air that swells and falls away.
Sound whoosh(Sweep hz, float seconds);
/// A small metal part snapping home.
Sound latch(float hz);
/// Metal sliding on metal.
Sound scrape(Sweep hz, float seconds);
/// Something wet giving way.
Sound splat(float seconds);
/// Dry things breaking or tumbling: bone when high, rubble when low.
Sound crunch(float hz, float seconds);
/// An electric buzz with sparks in it.
Sound arc(Sweep hz, float seconds);

}  // namespace sfx
