# The programs refuse what they cannot do with one clear line and a non-zero exit.
set -euo pipefail
build=$1

refuses() {
    local expected=$1 output
    shift
    if output=$("$@" 2>&1) || [[ $output != *"$expected"* || $output == *$'\n'* ]]; then
        echo "$*: expected a failure with one line about '$expected', got: $output"
        exit 1
    fi
}

[[ $("$build/mirvane" --version) == "mirvane "[0-9]* ]]
[[ $("$build/mirvane" --help) == *--data-dir* ]]
refuses --frobnicate "$build/mirvane" --frobnicate
refuses WxH "$build/mirvane" --size 12x
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/mirvane"
refuses "cannot read" "$build/mirvane-drive" no-such-script
refuses "line 2: dance" "$build/mirvane-drive" - <<<$'wait 0.1\ndance'
