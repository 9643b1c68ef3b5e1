# The same seed and script print the same lines.
set -euo pipefail
play() { "$1/mirvane-drive" --seed 7 - <<<$'load ProvingGround\nkey w down\nmouse 90 0\nwait 3\nstate\ntree'; }

first=$(play "$1")
[[ $first == *Figure* ]]
diff <(echo "$first") <(play "$1")
