# The main menu's music stands as loud as play does: its mean loudness lies within 3 dB of a fight
# in the first chapter, both as mixed and as a phone's small speaker gives it (what lies below
# 500 Hz taken away). The menu is heard from its first moment, fade-in included.
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$1/mirvane-drive" --seed 5 - <<END >/dev/null
load MainMenu
record $out/menu.wav 30
load Level1_Vitrin
wait 1
tap Atla
autoplay 40 $out/play.wav
END

# The loudness in dB of a recording, through the given effects.
rms() {
    sox "$1" -n "${@:2}" stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'
}

fails=0
for filter in "" "highpass 500"; do
    menu=$(rms "$out/menu.wav" $filter)
    play=$(rms "$out/play.wav" $filter)
    echo "${filter:-mixed}: menu $menu dB, play $play dB"
    if ! awk -v m="$menu" -v p="$play" \
        'BEGIN { d = m - p; if (d < 0) d = -d; exit !(m != "" && p != "" && m > -60 && d <= 3) }'; then
        echo "the menu's music is more than 3 dB from play${filter:+ through $filter}" >&2
        fails=1
    fi
done
exit $fails
