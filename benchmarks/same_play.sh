#!/usr/bin/env bash
# Whether two builds play the same game with a horde about: the `state` lines of five seeded
# minutes of an endless run, of an hour-late run whose horde may keep 520 more alive, and of each
# phase of four and eight times the horde, compared byte for byte.
#   benchmarks/same_play.sh OLD_DRIVE NEW_DRIVE [CORES] [-- DRIVE OPTIONS]
# Each pair runs at once, both on CORES (0-10 if not given). The lines stay in $OUT.
set -uo pipefail
old=$1 new=$2
cores=${3:-0-10}
shift $(($# < 3 ? $# : 3))
[[ ${1-} == -- ]] && shift
extra=("$@")
out=${OUT:-/tmp/same_play}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

start=$'load SonsuzMod\ntap SELECTED - CLOSE\ntap BaslaBtn\nwait 1\ntap TAP TO CHOOSE\nwait 0.3
tap OnaySeridi\nwait 3'
five=$'autoplay 100\nstate\nautoplay 100\nstate\nautoplay 100\nstate'
late=$'invulnerable on\nclock 60\ngive cark 5\ngive yildirim 5\ngive atestopu 5\ngive karadelik 5
crowd 520\nautoplay 60\nstate\nautoplay 20\nstate'
top=(--pref ZIVO_KAT_ACIK=2 --pref ZIVO_KAT_SECIM=2)

# A benchmark with a `state` line after its filling and after its profile.
phases()
{
    sed -e 's/^autoplay \([0-9]*\)$/autoplay \1\nstate/' -e '$a state' "$here/$1.drive"
}

# NAME, then the options and the script on standard input, for both builds at once.
compare()
{
    local name=$1
    shift
    local script
    script=$(cat)
    taskset -c "$cores" "$old" --no-drawing "${extra[@]}" "$@" - <<<"$script" |
        grep '^{"scene"' >"$out/$name.old" &
    taskset -c "$cores" "$new" --no-drawing "${extra[@]}" "$@" - <<<"$script" |
        grep '^{"scene"' >"$out/$name.new"
    wait
    if [[ ! -s $out/$name.old ]]; then
        echo "$name: no state lines"
        failed=1
    elif cmp -s "$out/$name.old" "$out/$name.new"; then
        echo "$name: the same ($(wc -l <"$out/$name.old") lines)"
    else
        echo "$name: DIFFERENT"
        diff "$out/$name.old" "$out/$name.new" | head -6
        failed=1
    fi
}

failed=0
for seed in 7 3; do
    compare "five_minutes_$seed" --seed "$seed" <<<"$start"$'\n'"$five"
    compare "hour_late_$seed" --seed "$seed" <<<"$start"$'\n'"$late"
done
for run in horde_4x horde_8x; do
    phases "$run" | compare "$run" --seed 7 "${top[@]}"
done
exit $failed
