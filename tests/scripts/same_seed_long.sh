# Over minutes of play too, an endless run plays by its seed alone: a scene played for a while
# before it in the launch changes none of its states.
set -euo pipefail
run() {
    "$1/mirvane-drive" --seed 7 --no-drawing - <<<"$2"$'\nload SonsuzMod\ntap SELECTED - CLOSE
tap BaslaBtn\nwait 1\ntap TAP TO CHOOSE\nwait 0.3\ntap OnaySeridi\nwait 3\ninvulnerable on
autoplay 60\nstate\nautoplay 120\nstate\nautoplay 420\nstate'
}
alone=$(run "$1" "")
# The run went on past its eighth minute: ten minutes of play, less the pauses for its choices.
[[ ${alone##*$'\n'} =~ \"runSeconds\":([0-9]+) ]]
((BASH_REMATCH[1] >= 480))
# The purse keeps what a level played before earned, and the launch's counts of game time and
# deaths take in its play.
purseless() { sed -E 's/"gold":[0-9]+,//; s/"gameSeconds":[-0-9.e+]+,//; s/"deaths":[0-9]+,//'; }
for before in $'load Tutorial\nwait 37.3' $'load Level1_Vitrin\nautoplay 100'; do
    diff <(purseless <<<"$alone") <(run "$1" "$before" | purseless)
done
