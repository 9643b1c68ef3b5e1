# The include check tells the allowed directions from the forbidden ones.
set -euo pipefail
rules=$PWD/../tools/include_directions.awk
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
cd "$scratch"

while read -r expected file header; do
    install -D <(echo "#include $header") "src/$file"
    awk -f "$rules" "src/$file" >/dev/null && verdict=allowed || verdict=forbidden
    [[ $verdict == "$expected" ]] || { echo "$file including $header is $verdict"; exit 1; }
done <<'CASES'
allowed   content/a.cpp           "campaign/chapter3/a.h"
allowed   campaign/chapter3/a.cpp "campaign/chapter3/a.h"
allowed   platform/host/a.cpp     <SDL.h>
allowed   platform/core/a.h       <glm/glm.hpp>
forbidden platform/host/a.h       <SDL.h>
forbidden platform/ui/a.cpp       "hud/a.h"
forbidden hud/a.cpp               "content/a.h"
forbidden content/a.cpp           "app/a.h"
forbidden endless/core/a.cpp      "campaign/story/a.h"
forbidden campaign/story/a.cpp    "campaign/chapter3/a.h"
forbidden hud/a.cpp               "../content/a.h"
CASES
