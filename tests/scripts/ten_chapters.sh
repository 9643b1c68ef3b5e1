# Ten chapters loaded in a row, the first four of them twice: each second visit holds at most 10 %
# more memory than the first, so what a chapter leaves behind does not pile up.
set -euo pipefail
lines=$("$1/mirvane-drive" --seed 7 --no-drawing ../benchmarks/ten_chapters.drive)
mapfile -t memory < <(grep '"label":"after"' <<<"$lines" | grep -oE '"rssMb":[0-9]+' | cut -d: -f2)
echo "resident MB after each chapter: ${memory[*]}"
((${#memory[@]} == 10))
for first in 0 1 2 3; do
    again=$((first + 6))
    if ((memory[again] * 100 > memory[first] * 110)); then
        echo "chapter $((first + 1)) holds ${memory[again]} MB on its second visit against ${memory[first]} MB"
        exit 1
    fi
done
