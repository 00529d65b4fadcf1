#!/usr/bin/env bash
# Path finding against the Node.js "pathfinding" finder on the same grids and queries.
#   bench/pathfinding/run.sh [RELEASE_BUILD_DIR]      (default: build/release of this tree)
# Expects veyrun-bench-pathfinding built there. Writes the grids once, runs the benchmark
# program (JSON), then the peer (npm ci from the lock file), and prints per grid the time per
# search of both, their ratio and both path costs; on 256² every cost that differs from the
# peer's is checked against the list-scan search of the tests.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../../build/release}"
bin="$build/bench/veyrun-bench-pathfinding"
if [[ ! -x "$bin" ]]; then
  echo "no $bin: build it first (cmake --build --preset release --target veyrun-bench-pathfinding)" >&2
  exit 1
fi
repetitions="${VEYRUN_PATH_REPETITIONS:-5}"

work="$(mktemp -d "${TMPDIR:-/tmp}/veyrun-pathfinding.XXXXXX")"
trap 'rm -rf "$work"' EXIT
"$bin" --write-grids "$work/grids"
VEYRUN_PATH_GRIDS="$work/grids" "$bin" --benchmark_filter='GridSearch|HeapSearch' \
  --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/cpp.json" --benchmark_out_format=json >&2
"$bin" --costs "$work/grids" "$work/costs.json"
(cd "$here/peer" && npm ci --no-audit --no-fund --silent >&2)
node "$here/peer/peer.js" "$work/grids" "$repetitions" "$work/peer.json"

python3 - "$work/cpp.json" "$work/costs.json" "$work/peer.json" <<'PY'
import json, sys
cpp = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    kind, grid = b["run_name"].split("/")
    unit = {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
    cpp.setdefault(grid, {})[kind] = b["real_time"] * unit
costs = json.load(open(sys.argv[2]))
peer = json.load(open(sys.argv[3]))
ok = True
print(f"{'grid':<16}{'ours ns':>13}{'heap ns':>12}{'peer ns':>14}{'ratio':>8}  costs: equal/longer/shorter, ours vs peer")
for grid, p in peer.items():
    ours, heap = cpp[grid]["GridSearch"], cpp[grid]["HeapSearch"]
    ratio = p["ns"] / ours
    equal = longer = shorter = 0
    for q, (c, pc) in enumerate(zip(costs[grid], p["costs"])):
        if c["grid"] == pc: equal += 1
        elif c["grid"] > pc: longer += 1
        else: shorter += 1
        if c["grid"] != pc and "listScan" in c and c["listScan"] != c["grid"]:
            print(f"  {grid} query {q}: cost {c['grid']} differs from the peer's {pc} and from the list scan's {c['listScan']}")
            ok = False
    pairs = " ".join(f"{c['grid']}/{pc}" for c, pc in zip(costs[grid], p["costs"]))
    print(f"{grid:<16}{ours:>13.0f}{heap:>12.0f}{p['ns']:>14.0f}{ratio:>8.1f}  {equal}/{longer}/{shorter}  {pairs}")
    target = "512" in grid or "1024" in grid or "511" in grid
    if target and ratio < 10:
        print(f"  target missed on {grid}: {ratio:.1f} times the peer's speed, 10 wanted")
print("the differing costs on 256² are the list scan's" if ok else "a differing cost is not the list scan's")
sys.exit(0 if ok else 1)
PY
