# Ten chapters loaded in a row, the first four of them twice: each second visit holds at most 10 %
# more memory than the first, so what a chapter leaves behind does not pile up. Played without
# drawing and drawn, both at once: drawn, the graphics driver's memory counts too.
set -euo pipefail
drive=$1/mirvane-drive
undrawn=$(mktemp)
drawn=$(mktemp)
trap 'rm -f "$undrawn" "$drawn"' EXIT
"$drive" --seed 7 --no-drawing ../benchmarks/ten_chapters.drive >"$undrawn" &
undrawnRun=$!
"$drive" --seed 7 ../benchmarks/ten_chapters.drive >"$drawn" &
drawnRun=$!
wait "$undrawnRun"
wait "$drawnRun"

holds() {
    local how=$1 lines=$2
    local memory
    mapfile -t memory < <(grep '"label":"after"' "$lines" | grep -oE '"rssMb":[0-9]+' | cut -d: -f2)
    echo "$how, resident MB after each chapter: ${memory[*]}"
    ((${#memory[@]} == 10))
    for first in 0 1 2 3; do
        again=$((first + 6))
        if ((memory[again] * 100 > memory[first] * 110)); then
            echo "$how, chapter $((first + 1)) holds ${memory[again]} MB on its second visit" \
                "against ${memory[first]} MB"
            return 1
        fi
    done
}
holds undrawn "$undrawn"
holds drawn "$drawn"
