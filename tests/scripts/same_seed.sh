# The same seed and script print the same lines.
set -euo pipefail
play() { "$1/mirvane-drive" --seed 7 - <<<$'load ProvingGround\nkey w down\nmouse 90 0\nwait 3\nstate\ntree'; }

first=$(play "$1")
[[ $first == *Figure* ]]
diff <(echo "$first") <(play "$1")

# An endless run plays by its seed alone: neither the menu's own objects nor a scene built before
# it, with its objects and random draws, changes any of its fights.
run() {
    "$1/mirvane-drive" --seed 7 - <<<"$2"$'\nload SonsuzMod\ntap SELECTED - CLOSE\ntap BaslaBtn
wait 1\ntap TAP TO CHOOSE\nwait 0.3\ntap OnaySeridi\nwait 3\ntouch 1 down 0.5 0.5\ntouch 1 up 0.5 0.5
wait 1\nspawn Huskling 25\nwait 5\nstate'
}
# The launch's own counts of game time and deaths take in the scene before; nothing else may.
uncounted() { sed -E 's/"gameSeconds":[-0-9.e+]+,//; s/"deaths":[0-9]+,//'; }
alone=$(run "$1" "" | uncounted)
[[ $alone == *'"scene":"SonsuzMod"'* ]]
diff <(echo "$alone") <(run "$1" "tap Oyna" | uncounted)
for before in $'load Level1_Vitrin\nwait 0.1' $'load Tutorial\nwait 0.1'; do
    diff <(echo "$alone") <(run "$1" "$before" | uncounted)
done
