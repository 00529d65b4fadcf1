#!/usr/bin/env bash
# Runs every test program of a build once more in one process each, its cases shuffled and
# repeated twice, so a case that leans on another's state (or leaves some behind) fails.
#   scripts/test-shuffled.sh [BUILD_DIR]      (default: build/clang)
# Four programs run at a time, each for 20 minutes at most; a failing program's output is printed
# with the seed that shows it (gtest_random_seed reruns it in that order).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$root/build/clang}"
logs=$(mktemp -d "${TMPDIR:-/tmp}/veyrun-shuffled.XXXXXX")
trap 'rm -rf "$logs"' EXIT
# The largest programs first: the longest runs start at once rather than last.
mapfile -t programs < <(find "$build/tests" -maxdepth 1 -type f -name 'veyrun_tests_*' -perm -u+x -printf '%s %p\n' |
  sort -k1,1rn -k2 | cut -d' ' -f2-)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no test programs in $build/tests" >&2
  exit 1
fi
export VEYRUN_FIXTURES="$root/tests/fixtures"
printf '%s\n' "${programs[@]}" | xargs -P 4 -I{} sh -c \
  'p="$1"; n=$(basename "$p"); if timeout 1200 "$p" --gtest_shuffle --gtest_repeat=2 >"$2/$n.log" 2>&1; then echo "$n: passed"; else echo "$n: FAILED" | tee "$2/$n.failed"; fi' \
  _ {} "$logs"
failed=0
for f in "$logs"/*.failed; do
  [ -e "$f" ] || continue
  failed=1
  n=$(basename "$f" .failed)
  echo "=== $n, shuffled and repeated:"
  grep -E 'Randomizing tests|^\[  FAILED  \]' "$logs/$n.log" | head -20
  grep -E -A4 ': Failure$' "$logs/$n.log" | head -40
done
exit "$failed"
