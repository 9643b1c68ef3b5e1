#!/usr/bin/env bash
# The README's pictures of three chapters, from the contact sheet's (tools/pictures/story.sh),
# made small: 640x360 and at most 128 colours. tools/pictures/readme.sh [SHEET-FOLDER]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
folder=${1:-}
[[ -n $folder && -f $folder/story.png ]] || folder=$(dirname "$("$here/story.sh" "${folder:-$(mktemp -d)}")")
images=$here/../../docs/images
# Each picture of the README, and the sheet's picture it is made from.
while read -r picture from; do
    convert "$folder/$from.png" -resize 640x360 -dither None -colors 128 "$images/$picture.png"
    echo "$images/$picture.png"
done <<'PICTURES'
chapter1 level1_vitrin_1
chapter4 level4_2
chapter6 level6_1
PICTURES
