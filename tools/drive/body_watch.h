/// How near the eye the enemies' bodies come, watched in every frame that a script plays.
#pragma once

#include <optional>

namespace body_watch {

/// Looks at the frame just played.
void watch();

/// The least distance in metres between the eye and a drawn part of an enemy's body since the
/// scene was loaded, counting what a body's shader fades near the eye as not drawn. Empty while
/// none came within a few metres. Frames of an execution, which frames its victim up close on
/// purpose, are left out.
std::optional<float> nearest();

}  // namespace body_watch
