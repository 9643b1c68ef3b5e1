# The horde's shortcut plays the same game. With every figure's renderers tested for being seen, a
# seeded endless run ends its five minutes with the same kills, level, health and place, and so
# does an hour-late run whose horde may keep 520 more alive.
set -euo pipefail
start=$'load SonsuzMod\ntap SELECTED - CLOSE\ntap BaslaBtn\nwait 1\ntap TAP TO CHOOSE\nwait 0.3
tap OnaySeridi\nwait 3'
five=$'autoplay 100\nstate\nautoplay 100\nstate\nautoplay 100\nstate'
late=$'invulnerable on\nclock 60\ngive cark 5\ngive yildirim 5\ngive atestopu 5\ngive karadelik 5
crowd 520\nautoplay 60\nstate\nautoplay 20\nstate'
for play in "$five" "$late"; do
    quick=$("$1/mirvane-drive" --seed 7 --no-drawing - <<<"$start"$'\n'"$play")
    diff <(echo "$quick") <("$1/mirvane-drive" --seed 7 --no-drawing --no-shortcuts - \
        <<<"$start"$'\n'"$play")
    # A run that fought: enemies killed and levels gained, or a horde about.
    [[ ${quick##*$'\n'} =~ \"enemies\":([0-9]+).*\"kills\":([0-9]+).*\"level\":([0-9]+) ]]
    ((BASH_REMATCH[2] >= 200 && BASH_REMATCH[3] >= 8 || BASH_REMATCH[1] >= 500))
done
