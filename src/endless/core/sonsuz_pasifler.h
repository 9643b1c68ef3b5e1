/// Passives: the limit breaks that fill a dry upgrade pool, and the evolutions that reward two
/// finished upgrades.
#pragma once

#include "endless/core/sonsuz_yukseltmeler.h"

namespace SonsuzYukseltmeler {

/// Each builds its table afresh, in the current language and with no row taken.
std::vector<Pasif> LimitKur();
std::vector<Pasif> EvrimKur();

}  // namespace SonsuzYukseltmeler
