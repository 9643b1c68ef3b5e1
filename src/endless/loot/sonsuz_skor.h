/// Score: the local table of the best runs.
#pragma once

#include <string_view>

namespace SonsuzSkor {

/// Makes or raises this run's record. `sure` is in seconds.
void KosuGuncelle(std::string_view kosuId, int kill, int seviye, float sure);

}  // namespace SonsuzSkor
