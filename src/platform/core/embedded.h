/// Files built into the executable: every `.glsl` and `.tsv` under `src/`, and the fonts.
#pragma once

#include <string_view>

namespace embedded {

/// The contents of the file with this name, given without folders. Throws when there is none.
std::string_view file(std::string_view name);

}  // namespace embedded
