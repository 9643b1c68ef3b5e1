# The profile names a function local to its file by its source's path as the compiler was given it:
# this build hands the compiler a source by the same path as the profile's names, without the
# compiler cache's rewriting of paths too, as on a machine without it.
set -euo pipefail
build=$1
cd "$PWD/.."
source=src/platform/scene/detail/life_cycle.cpp
profiled=$(llvm-profdata-19 show --all-functions cmake/play.profdata |
    sed -n "s|^  \\([^;]*/$source\\);.*|\\1|p" | sort -u)
[[ -n $profiled ]] || { echo "the profile holds no function local to $source"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
object=$(ninja -C "$build" -t targets all | grep -o "^[^:]*/${source}.o")
command=$(ninja -C "$build" -t commands "$object" | tail -1)
# The same compile, to the compiler's own form of the code before it is optimised.
command=$(sed -E 's| -MD -MT [^ ]+ -MF [^ ]+||; s| -o [^ ]+| -o '"$scratch"'/unit.ll -S -emit-llvm -Xclang -disable-llvm-passes|' <<<"$command")
(cd "$build" && export CCACHE_DISABLE=1 && eval "$command")
named=$(sed -n 's/^source_filename = "\(.*\)"$/\1/p' "$scratch/unit.ll")
if [[ $named != "$profiled" ]]; then
    echo "compiled as $named, but the profile names its local functions by $profiled"
    exit 1
fi
