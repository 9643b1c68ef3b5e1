# The documents name only files, folders, classes and functions that are in the tree, and the
# check that says so finds a name that is not.
set -euo pipefail
cd "$PWD/.."
tools/lint docs

scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
while read -r quoted; do
    echo "See \`$quoted\`." >"$scratch/doc.md"
    if tools/lint docs "$scratch/doc.md" 2>/dev/null; then
        echo "the docs check let \`$quoted\` pass"
        exit 1
    fi
done <<'CASES'
src/nowhere
content/kit/nothing.h
level9_*.cpp
HealthSystem::TakeDamages
NoSuchClass
CASES
