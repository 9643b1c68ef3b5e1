#!/usr/bin/env bash
# A contact sheet of the story's seven places, two pictures each at the same moments of their
# routes (the first fight, then the boss once he is hurt; the prologue at two moments), to judge
# them side by side: tools/pictures/story.sh [OUT]. Writes OUT/story.png and the pictures.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
D=${DRIVE:-$here/../../build/release/mirvane-drive}
out=$(readlink -f "${1:-$(mktemp -d)}")
mkdir -p "$out"
places=(prolog tutorial level1_vitrin level2 level3 level4 level5 level6)
captions=("The prologue" "The warm-up" "1: the unknown dimension" "2: the city hospital"
    "3: the nameless village" "4: the cursed necropolis" "5: the heart of hell"
    "6: the city under the court")

for place in "${places[@]}"; do
    script=$here/$place.drive
    # shellcheck disable=SC2046
    (cd "$out" && "$D" --seed 3 $(sed -n 's/^# options://p' "$script") "$script" >/dev/null) &
    while (($(jobs -r | wc -l) >= ${JOBS:-3})); do wait -n; done
done
wait

cells=()
for i in "${!places[@]}"; do
    cells+=(-label "${captions[i]}" "$out/${places[i]}_1.png" -label "" "$out/${places[i]}_2.png")
done
montage -background '#111' -fill '#ddd' -pointsize 18 "${cells[@]}" -tile 2x -geometry 640x360+6+6 \
    "$out/story.png"
echo "$out/story.png"
