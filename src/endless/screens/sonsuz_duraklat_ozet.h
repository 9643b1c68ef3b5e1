/// Pause summary: the run's build and statistics, shown on the pause panel.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/utility.h"

class Font;
class Object;

namespace SonsuzDuraklatOzet {

/// Whether there is a run, whose build and statistics the two below add. On a panel taller than
/// wide they stand side by side under the menu's buttons, which then stand high to leave them room;
/// elsewhere at either side of the buttons.
bool Var();

/// Both do nothing outside a run.
void Ekle(Ref<Object> panel, Shared<Font> font);
void IstatistikPaneli(Ref<Object> panel, Shared<Font> font);

}  // namespace SonsuzDuraklatOzet
