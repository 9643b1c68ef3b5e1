#!/usr/bin/env bash
# The table of scenes in docs/performance.md, measured the same way for every scene:
#   benchmarks/scenes.sh [CORE [DRAWN-CORE [ROUNDS]]] [-- SCENE...]
# - Loads: ROUNDS (10) series pinned to CORE, each a run that loads nothing, then one whole run
#   for each scene with --no-drawing; a scene's load is the median of its runs less the median of
#   the runs that load nothing, and the menu's stands beside it, measured in the same series.
# - The frame's work: each scene's script in benchmarks/scenes/ pinned to CORE with --no-drawing,
#   the bot playing the route in stretches of 10 s. The largest fight is the stretch with the most
#   enemies alive on average; the boss's is the worst stretch while a boss lives (or labelled
#   "boss").
# - Draw calls, triangles and memory: the same scripts drawn at 1280x720 on DRAWN-CORE, a frame
#   drawn every 3 s of the route; the memory is the run's most resident (/usr/bin/time).
# - The late endless run, benchmarks/late_run.drive, both ways.
# The raw lines stay in $OUT (a new temporary folder unless given); the load average is printed
# beside each part.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
D=${DRIVE:-$PWD/build/release/mirvane-drive}
scenes=(MainMenu Prolog Tutorial SonsuzMod Level1_Vitrin Level2 Level3 Level4 Level5Giris Level5
    Level6)
core=7 drawn_core=8 rounds=10
numbers=()
while (($#)) && [[ $1 != -- ]]; do
    numbers+=("$1")
    shift
done
(($#)) && shift && scenes=("$@")
core=${numbers[0]-$core} drawn_core=${numbers[1]-$drawn_core} rounds=${numbers[2]-$rounds}
out=${OUT:-$(mktemp -d)}
mkdir -p "$out"

load_average() { cut -d' ' -f1 /proc/loadavg; }
# A scene's script: Level1_Vitrin is benchmarks/scenes/level1_vitrin.drive.
script_of() { echo "benchmarks/scenes/$(sed -E 's/([a-z0-9])([A-Z])/\1_\2/g' <<<"$1" | tr A-Z a-z).drive"; }
options_of() { sed -n 's/^# options://p' "$1" | head -1; }
median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# One field of the JSON lines on standard input, one value a line; a list keeps its brackets.
field() { { grep -oE "\"$1\":(\[[^]]*\]|[^,}]*)" || true; } | cut -d: -f2-; }

timed() {
    echo "state" >"$out/none.drive"
    echo "loads: $rounds series on core $core, load average $(load_average)"
    for ((round = 1; round <= rounds; ++round)); do
        for scene in none MainMenu "${scenes[@]}"; do
            [[ $scene == none ]] && file=$out/none.drive || {
                file=$out/load_$scene.drive
                echo "load $scene" >"$file"
            }
            /usr/bin/time -f "$scene %e %U %S" -a -o "$out/loads.txt" \
                taskset -c "$core" "$D" --no-drawing "$file" >/dev/null
        done
    done
    echo "loads done, load average $(load_average)"
    for scene in "${scenes[@]}"; do
        script=$(script_of "$scene")
        echo "$scene timed on core $core, load average $(load_average)" >&2
        # shellcheck disable=SC2046
        taskset -c "$core" "$D" --no-drawing $(options_of "$script") "$script" \
            >"$out/$scene.timed" || echo "$scene: the timed run failed" >&2
    done
    taskset -c "$core" "$D" --seed 7 --pref ZIVO_KAT_ACIK=2 --pref ZIVO_KAT_SECIM=2 --no-drawing \
        benchmarks/late_run.drive | tail -1 >"$out/late_run.timed"
    echo "timed runs done, load average $(load_average)"
}

drawn() {
    for scene in "${scenes[@]}"; do
        script=$(script_of "$scene")
        sed -E 's/^survey ([0-9.]+) [0-9.]+/survey \1 3/' "$script" >"$out/$scene.drawn.drive"
        # shellcheck disable=SC2046
        /usr/bin/time -f %M -o "$out/$scene.peak" taskset -c "$drawn_core" "$D" \
            $(options_of "$script") "$out/$scene.drawn.drive" >"$out/$scene.drawn" ||
            echo "$scene: the drawn run failed" >&2
    done
    /usr/bin/time -f %M -o "$out/late_run.peak" taskset -c "$drawn_core" "$D" --seed 7 \
        --pref ZIVO_KAT_ACIK=2 --pref ZIVO_KAT_SECIM=2 benchmarks/late_run.drive |
        tail -1 >"$out/late_run.drawn"
    echo "drawn runs done, load average $(load_average)"
}

# TABLE_ONLY=1 makes the table again from the lines already in $OUT.
if [[ -z ${TABLE_ONLY-} ]]; then
    timed &
    drawn
    wait
fi

# The median wall time of a scene's whole runs, and of the processor time that they took.
load_median() { awk -v s="$1" '$1 == s { print $2 }' "$out/loads.txt" | median; }
cpu_median() { awk -v s="$1" '$1 == s { print $3 + $4 }' "$out/loads.txt" | median; }
less() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a - b }'; }
none=$(load_median none) none_cpu=$(cpu_median none)
ok() { awk -v v="$1" -v most="$2" 'BEGIN { print (v == "" ? "-" : v <= most ? v : "**" v "**") }'; }
# Each stretch of a run as "fight|boss ALIVE P99 CPU-P99 SECONDS POSITION". A stretch is the boss's
# while his health stands below where it started (a boss waits asleep with his health full), in
# the stretch of his death, or where it is labelled so.
stretches() {
    grep meanMs "$1" | while read -r line; do
        boss=$(field bossHealth <<<"$line")
        label=$(field label <<<"$line")
        echo "$boss ${label:-\"\"} $(field enemies <<<"$line") $(field p99Ms <<<"$line")" \
            "$(field cpuP99Ms <<<"$line") $(field sceneSeconds <<<"$line") $(field position <<<"$line")"
    done | awk '{
        hurt = $1 != "null" && full != "" && $1 + 0 < full + 0
        died = $1 == "null" && last != "null" && last != "" && last + 0 < full + 0
        if ($1 != "null" && full == "") full = $1
        last = $1
        kind = (hurt || died || $2 == "\"boss\"") ? "boss" : "fight"
        printf "%s %.1f %.2f %.2f %.0f %s\n", kind, $3, $4, $5, $6, $7
    }'
}

echo
echo "Whole runs that load nothing: median $none s, processor time $none_cpu s"
echo
echo "| Scene | Load, s: wall (processor); the menu's | Largest fight: p99, ms: wall (thread; alive) | Boss: worst p99, ms: wall (thread) | Draw calls | Triangles | MB drawn (undrawn) |"
echo "|---|---|---|---|---|---|---|"
menu="$(less "$(load_median MainMenu)" "$none") ($(less "$(cpu_median MainMenu)" "$none_cpu"))"
for scene in "${scenes[@]}"; do
    load=$(less "$(load_median "$scene")" "$none")
    load_cpu=$(less "$(cpu_median "$scene")" "$none_cpu")
    stretches "$out/$scene.timed" >"$out/$scene.stretches"
    fight_cell=- boss_cell=-
    # The stretch with the most alive on average; in a scene without a fight, the worst.
    if read -r _ alive p99 cpu _ < <(grep ^fight "$out/$scene.stretches" | sort -k2,2gr -k3,3gr); then
        fight_cell="$(ok "$p99" 2) ($(ok "$cpu" 2); $alive)"
        [[ $alive == 0.0 ]] && fight_cell="no fight: $fight_cell"
    fi
    if read -r _ _ p99 cpu _ < <(grep ^boss "$out/$scene.stretches" | sort -k3 -gr); then
        boss_cell="$(ok "$p99" 2) ($(ok "$cpu" 2))"
    fi
    drawn_lines=$(grep meanMs "$out/$scene.drawn" || true)
    calls=$(field drawCalls <<<"$drawn_lines" | sort -g | tail -1)
    triangles=$(field triangles <<<"$drawn_lines" | sort -g | tail -1)
    peak=$(($(tail -1 "$out/$scene.peak") / 1024))
    undrawn=$(field rssMb <"$out/$scene.timed" | sort -g | tail -1)
    echo "| $scene | $(ok "$load" 1) ($(ok "$load_cpu" 1)); $menu | $fight_cell | $boss_cell | $(ok "$calls" 300) |" \
        "$(ok "$triangles" 200000) | $(ok "$peak" 250) ($undrawn) |"
done
late=$(cat "$out/late_run.timed")
late_drawn=$(cat "$out/late_run.drawn")
two() { printf %.2f "$(field "$1" <<<"$late")"; }
echo "| The late endless run | - | $(ok "$(two p99Ms)" 2) ($(ok "$(two cpuP99Ms)" 2);" \
    "$(printf %.0f "$(field enemies <<<"$late")")) | - | $(ok "$(field drawCalls <<<"$late_drawn")" 300) |" \
    "$(ok "$(field triangles <<<"$late_drawn")" 200000) |" \
    "$(ok $(($(tail -1 "$out/late_run.peak") / 1024)) 250) ($(field rssMb <<<"$late")) |"
echo
echo "Where: the largest fight's stretch and the boss's worst (seconds into the scene, place), and the"
echo "views with the most draw calls and triangles:"
for scene in "${scenes[@]}"; do
    drawn_lines=$(grep meanMs "$out/$scene.drawn" || true)
    most() { paste <(field "$1" <<<"$drawn_lines") <(field sceneSeconds <<<"$drawn_lines") \
        <(field position <<<"$drawn_lines") | sort -gr | head -1 | tr '\t' ' '; }
    echo "- $scene: fight $(grep ^fight "$out/$scene.stretches" | sort -k2 -gr | head -1 | cut -d' ' -f2-);" \
        "boss $(grep ^boss "$out/$scene.stretches" | sort -k3 -gr | head -1 | cut -d' ' -f2-);" \
        "calls $(most drawCalls); triangles $(most triangles); $(grep -c . <<<"$drawn_lines") views"
done
echo "Raw lines in $out"
