/// Works that come round on a period of their own: a work that must keep its frame claims it as
/// it runs, and one that may wait a frame or two runs on the next frame that no other has taken,
/// so that no two of them add their cost to one frame.
#pragma once

namespace beat {

/// This frame bears a work that keeps its own frame.
void claim();
/// Whether a work that may wait runs now: true, and the frame taken, unless another work has
/// claimed or taken it. One that hears false asks again on the next frame.
bool take();
/// Whether some work has claimed or taken this frame.
bool taken();

}  // namespace beat
