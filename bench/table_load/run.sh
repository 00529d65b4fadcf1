#!/usr/bin/env bash
# Static-table load: the C++ reader against the Python csv baseline on the same corpora.
#   bench/table_load/run.sh [RELEASE_BUILD_DIR]     (default /work/main/build/rel)
# Expects veyrun-bench-tables already built there; writes the corpora to a temporary folder
# (or $VEYRUN_TABLE_CORPUS when set, kept afterwards) and prints one line per scale.
# The baseline runs on each interpreter of $PYTHON (default: the python3 on PATH), e.g.
# PYTHON="python3 /usr/bin/python3": builds of one Python version differ by nearly half on
# this work, so each block of the output names its interpreter.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-/work/main/build/rel}"
bin="$build/bench/veyrun-bench-tables"
if [[ ! -x "$bin" ]]; then
  echo "no $bin: build it first (ninja -C $build veyrun-bench-tables)" >&2
  exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/veyrun-table-load.XXXXXX")"
trap 'rm -rf "$work"' EXIT
corpus="${VEYRUN_TABLE_CORPUS:-$work/corpus}"

for scale in 1 5 10; do
  "$bin" --write-corpus "$corpus/scale$scale" --scale "$scale"
done

VEYRUN_TABLE_CORPUS="$corpus" "$bin" --benchmark_filter='TableLoad/corpus' \
  --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/cpp.json" --benchmark_out_format=json >&2
read -r -a pythons <<<"${PYTHON:-python3}"
baselines=()
for i in "${!pythons[@]}"; do
  "${pythons[$i]}" "$here/baseline.py" "$corpus" --repeat 3 --json "$work/py$i.json" >&2
  baselines+=("$("${pythons[$i]}" -c 'import platform, sys; print(sys.executable, platform.python_version())')" "$work/py$i.json")
done

python3 - "$work/cpp.json" "${baselines[@]}" <<'PY'
import json, re, sys
cpp = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    m = re.search(r"scale:(\d+)", b["name"])
    # The median of the repetitions.
    if m and b.get("aggregate_name") == "median":
        cpp[int(m.group(1))] = (b["bytes_per_second"] / 1e6, b["rows"], b["table_rows"])
for name, path in zip(sys.argv[2::2], sys.argv[3::2]):
    py = {r["scale"]: r for r in json.load(open(path))}
    print(f"baseline: {name}")
    print(f"{'scale':>5} {'C++ MB/s':>9} {'C++ rows/s':>11} {'Py MB/s':>8} {'Py rows/s':>10} {'ratio':>6}")
    for scale in sorted(cpp):
        mb, rows, table_rows = cpp[scale]
        p = py[scale]
        note = "" if int(table_rows) == p["rows"] else f"  (row counts differ: {int(table_rows)} vs {p['rows']})"
        print(f"{scale:>5} {mb:>9.1f} {rows:>11.0f} {p['mb_per_s']:>8.1f} {p['rows_per_s']:>10.0f} "
              f"{mb / p['mb_per_s']:>5.1f}x{note}")
PY
