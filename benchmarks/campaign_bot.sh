#!/usr/bin/env bash
# The ordinary bot through the whole campaign, three seeds at once, each in a process of its own,
# and the table of docs/drive.md from the state lines of benchmarks/campaign_bot.drive: chapter by
# chapter, the game minutes over every try, the deaths, and the kills and gold that the summary
# shows; where a seed stops, what stopped it.
#   benchmarks/campaign_bot.sh [SEED...]      (1 2 3 without one; DRIVE names another build)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
drive=${DRIVE:-build/release/mirvane-drive}
seeds=("$@")
[[ ${#seeds[@]} -gt 0 ]] || seeds=(1 2 3)
out=$(mktemp -d)
trap 'rm -r "$out"' EXIT

for seed in "${seeds[@]}"; do
    "$drive" --seed "$seed" --no-drawing benchmarks/campaign_bot.drive >"$out/$seed.out" \
        2>"$out/$seed.err" &
done
wait || true

# One line a chapter begun: its scene, then its cell.
cells() {
    grep '^{' "$out/$1.out" | jq -rs --arg stop "$(grep -o 'line [0-9]*: .*' "$out/$1.err" | head -1)" '
        map(select(.scene | test("^(Level[0-9](_Vitrin)?)$"))) as $states
        | reduce $states[] as $s ({}; if $s.summary == null then .[$s.scene].start //= $s
                                       else .[$s.scene].end = $s end)
        | to_entries | sort_by(.value.start.gameSeconds)[]
        | .key as $scene | .value.start as $a | .value.end as $b
        | if $b then "\($scene)\t\(($b.gameSeconds - $a.gameSeconds) / 60 * 10 | round / 10) min, \($b.deaths - $a.deaths) death\(if $b.deaths - $a.deaths == 1 then "" else "s" end), \($b.summary.kills) kills, \($b.summary.gold) gold"
          else "\($scene)\tstopped: \($stop)" end'
}

printf '| Chapter |'
for seed in "${seeds[@]}"; do printf ' Seed %s |' "$seed"; done
printf '\n|---|'
for _ in "${seeds[@]}"; do printf -- '---|'; done
printf '\n'
for scene in Level1_Vitrin Level2 Level3 Level4 Level5 Level6; do
    printf '| `%s` |' "$scene"
    for seed in "${seeds[@]}"; do
        cell=$(cells "$seed" | awk -F'\t' -v scene="$scene" '$1 == scene { print $2 }')
        printf ' %s |' "${cell:-not reached}"
    done
    printf '\n'
done
