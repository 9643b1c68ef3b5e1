/// Shot diagnostics: says on screen what each ray hit, for debugging the aim on a device.
#pragma once

#include "platform/physics/physics.h"

namespace AtisTeshisi {

/// Reports a ray from `goz`, and the enemy that it came nearest to.
void AtisRaporu(Vec3 goz, Vec3 yon, const std::optional<RayHit>& isabet);
/// Logs the text, and shows it in place of the last.
void TeshisYaz(std::string_view metin);

}  // namespace AtisTeshisi
