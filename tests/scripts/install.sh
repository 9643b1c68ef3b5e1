# `cmake --install` puts the programs, the desktop entry, the icons and the licences in place, and the
# licences document names everything that the credits name and every library that they link.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/mirvane bin/mirvane-server; do
    [[ -x $prefix/$file ]] || { echo "not installed: $file"; exit 1; }
done
for tool in mirvane-drive mirvane-tests mirvane-icon mirvane-benchmarks; do
    [[ ! -e $prefix/bin/$tool ]] || { echo "installed but only for developers: $tool"; exit 1; }
done

entry=$prefix/share/applications/mirvane.desktop
grep -qx 'Exec=mirvane' "$entry" && grep -qx 'Icon=mirvane' "$entry" || {
    echo "$entry does not start mirvane with its icon"
    exit 1
}
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry"
fi

# A PNG's header is its signature, then the IHDR chunk with the width and height as big-endian words.
for size in 48 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/mirvane.png
    header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
    expected=$(printf '89504e470d0a1a0a0000000d49484452%08x%08x' "$size" "$size")
    [[ $header == "$expected" ]] || { echo "$icon is not a $size-pixel PNG: $header"; exit 1; }
done

doc=$prefix/share/doc/mirvane
for file in licences.md PressStart2P-Regular.LICENSE LiberationSans-Regular.LICENSE DejaVuSans.LICENSE \
    GLM.LICENSE stb.LICENSE JSON.LICENSE CLI11.LICENSE; do
    [[ -s $doc/$file ]] || { echo "not installed: $doc/$file"; exit 1; }
done
# The README's pictures stand where its links point.
grep -oP '\]\(\K[^)]+\.png(?=\))' "$doc/README.md" |
    while read -r picture; do
        [[ -s $doc/$picture ]] || { echo "the installed README shows a missing $picture"; exit 1; }
    done
grep -q 'SIL Open Font License' "$doc/PressStart2P-Regular.LICENSE"

# Every library and font that the credits name has its row in the licences document.
grep -oP '\{Ad, "\K[^"]+(?="\})' ../src/hud/krediler.cpp |
    while read -r name; do
        grep -qF "| $name" ../docs/licences.md || { echo "the licences document lacks $name"; exit 1; }
    done

# Every library that the installed programs link, but the C and C++ runtimes, has its row in the
# licences document, by its Debian package.
if command -v dpkg >/dev/null && command -v readelf >/dev/null; then
    readelf -d "$prefix/bin/mirvane" "$prefix/bin/mirvane-server" |
        awk '/\(NEEDED\)/ { gsub(/[][]/, "", $5); print $5 }' | sort -u |
        while read -r library; do
            packages=$(dpkg -S "*/$library" 2>/dev/null | cut -d: -f1 | sort -u)
            [[ -n $packages ]] || { echo "no package holds $library"; exit 1; }
            grep -qxE 'libc6|libgcc-s1|libstdc\+\+6' <<<"$packages" && continue
            grep -qFf <(sed 's/.*/| & |/' <<<"$packages") ../docs/licences.md ||
                { echo "the licences document lacks $library, of $(echo $packages)"; exit 1; }
        done
fi
