/// Probe brightness: lifts the indirect light of scenes that are too dark as authored. A scene's
/// ambient light is its one probe.
#pragma once

namespace ProbeParlaklik {

/// Start-up hook, after the first scene.
void Kur();

}  // namespace ProbeParlaklik
