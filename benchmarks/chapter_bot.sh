#!/usr/bin/env bash
# The ordinary bot, open to harm, through one chapter alone, on several seeds at once, each in a
# process of its own: the chapter loaded as the chapter list opens it, its intro skipped, the
# death screen's restart taken after a death (three at most), and a table for docs/drive.md of the
# game minutes from the load to the level's end over every try, the deaths, and the kills and gold
# that the summary shows; where a seed stops, what stopped it.
#   benchmarks/chapter_bot.sh SCENE [SEED...]      (1 to 5 without one; DRIVE names another build)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
drive=${DRIVE:-build/release/mirvane-drive}
scene=${1:?the scene of a chapter, such as Level5}
shift
seeds=("$@")
[[ ${#seeds[@]} -gt 0 ]] || seeds=(1 2 3 4 5)
out=$(mktemp -d)
trap 'rm -r "$out"' EXIT

for seed in "${seeds[@]}"; do
    "$drive" --seed "$seed" --no-drawing - >"$out/$seed.out" 2>"$out/$seed.err" <<END &
load $scene
wait 2.5
tap Atla
wait 2
state
restarts 3
autoplay 1800 until pauses == ["bolumsonu"]
state
wait 12
expect text LEVEL COMPLETE
state
END
done
wait || true

# The seed's cell: its minutes, deaths, kills and gold, or what stopped it.
cell() {
    local stop
    stop=$(grep -o 'line [0-9]*: .*' "$out/$1.err" | head -1 || true)
    grep '^{' "$out/$1.out" | jq -rs --arg stop "$stop" '
        .[0] as $a | .[1] as $over | (map(select(.summary != null)) | last) as $b
        | if $b then ($over.gameSeconds - $a.gameSeconds + $a.sceneSeconds) as $played
          | "\($played / 60 * 10 | round / 10) min, \($b.deaths) death\(if $b.deaths == 1 then "" else "s" end), \($b.summary.kills) kills, \($b.summary.gold) gold"
          else "stopped: \($stop)" end'
}

printf '| Seed | `%s` |\n|---|---|\n' "$scene"
for seed in "${seeds[@]}"; do
    printf '| %s | %s |\n' "$seed" "$(cell "$seed")"
done
