# The enemies, their crowds and their executions read no memory that was never written, and none
# that was freed: a read like that may pass every other test and still decide what a player sees.
set -euo pipefail
suites='EnemyBody.*:Flinch.*:DeathBurst.*:Brain.*:FireBudget.*:Variant.*:Arms.*:*Executions.*'
suites+=':GiantByAxe.*:Bosses.*:Horde.*:ByQuality/CrowdEffects.*'
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
# The test framework prints the raw bytes of a parameter, padding and all, as it names a test.
cat >"$scratch/framework.supp" <<'SUPPRESSIONS'
{
   the-test-names-print-the-bytes-of-a-parameter
   Memcheck:Cond
   ...
   fun:*PrintBytesInObjectTo*
}
{
   the-test-names-print-the-bytes-of-a-parameter
   Memcheck:Value8
   ...
   fun:*PrintBytesInObjectTo*
}
SUPPRESSIONS
cd "$1/tests"
valgrind --quiet --error-exitcode=99 --track-origins=yes \
    --suppressions="$scratch/framework.supp" "$1/mirvane-tests" --gtest_filter="$suites" \
    --gtest_brief=1
