# Gold, progress and settings outlive the game, and bad stored values are read as sound ones.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
drive() { "$1/mirvane-drive" "${@:2}" -; }

drive "$1" --data-dir "$data" <<'END'
load MainMenu
tap SETTINGS
tap GRAPHICS SETTINGS
tap LOW
tap 30 FPS
load Level1_Vitrin
invulnerable on
teleport 0 1.2 150
wait 1
expect gold == 55
expect unlocked == 2
END

drive "$1" --data-dir "$data" <<'END'
load MainMenu
expect gold == 55
expect text GOLD: 55
tap SELECT LEVEL
expect text LEVEL 1  ✓
tap BACK
tap SETTINGS
tap GRAPHICS SETTINGS
expect text Fewer effects
END

drive "$1" --pref unlockedLevel=9 --pref lastPlayedLevel=-3 --pref ZIVO_Altin=-50 \
    --pref ZIVO_GrafikKalitesi=abc --pref ZIVO_FPS=2.5 --pref ZIVO_Parlaklik=text \
    --pref ZIVO_Dil=7 --pref masterVolume=loud --pref ZIVO_Sens=99.0 <<'END'
load MainMenu
expect gold == 0
expect unlocked == 6
expect text ORO: 0
tap CONTINUAR
load Level1_Vitrin
wait 1
expect health == 100
END
