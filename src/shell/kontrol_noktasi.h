/// Checkpoint: one place to start again, in one scene. It is kept in memory only, and forgotten
/// when another scene loads.
#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"

#include <optional>
#include <string_view>

namespace KontrolNoktasi {

void Kaydet(std::string_view sahne, Vec3 konum);
/// Raised by each `Kaydet`, once the checkpoint is set.
inline Event<> kaydedildi;
/// The checkpoint, if there is one for this scene.
std::optional<Vec3> Al(std::string_view sahne);
/// Forgets it.
void Temizle();
/// Start-up hook, before the first scene: the first scene of a launch forgets what an earlier
/// launch in the same process kept.
void Baglan();

}  // namespace KontrolNoktasi
