/// Pause summary: the run's build and statistics, shown on the pause panel.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/utility.h"

class Font;
class Object;

namespace SonsuzDuraklatOzet {

/// Both do nothing outside a run.
void Ekle(Ref<Object> panel, Shared<Font> font);
void IstatistikPaneli(Ref<Object> panel, Shared<Font> font);

}  // namespace SonsuzDuraklatOzet
