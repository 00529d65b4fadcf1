#!/usr/bin/env bash
# Path finding against the Node.js "pathfinding" finder on the same grids and queries.
#   bench/pathfinding/run.sh [RELEASE_BUILD_DIR]      (default: build/release of this tree)
# Expects veyrun-bench-pathfinding built there. Writes the grids once, runs the benchmark
# program (JSON), then the peer (npm ci from the lock file) at its default heuristic and at ours,
# and prints per grid the time per search of each, the ratios, the cells each search expanded
# and the path costs; on grids up to 256² every cost that differs from the peer's is checked
# against the list-scan search of the tests. Ends with whether ours is 10 times the peer at our
# heuristic on every grid.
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
    if "expanded" in b:
        cpp[grid][kind + "Expanded"] = b["expanded"]
costs = json.load(open(sys.argv[2]))
peer = json.load(open(sys.argv[3]))
ok = True
missed = []
print("per search: time in ns, expanded = cells taken from the open set (the goal included);")
print("ratio = the peer's time / ours, measured in this run; 'same' is the peer at our heuristic scale")
print("(manhattan, weight 0.1), 'default' at its own (octile, weight 1); costs: ours against the default")
print("peer's, equal/longer/shorter")
print(f"{'grid':<16}{'ours ns':>11}{'expanded':>10} | {'same ns':>12}{'expanded':>10}{'ratio':>7} | "
      f"{'default ns':>12}{'expanded':>10}{'ratio':>7} | {'heap ns':>11}  costs")
for grid, p in peer.items():
    ours, heap = cpp[grid]["GridSearch"], cpp[grid]["HeapSearch"]
    oursExpanded = cpp[grid]["GridSearchExpanded"]
    same, default = p["same"], p["default"]
    sameRatio, defaultRatio = same["ns"] / ours, default["ns"] / ours
    equal = longer = shorter = 0
    for q, (c, pc) in enumerate(zip(costs[grid], default["costs"])):
        if c["grid"] == pc: equal += 1
        elif c["grid"] > pc: longer += 1
        else: shorter += 1
        if c["grid"] != pc and "listScan" in c and c["listScan"] != c["grid"]:
            print(f"  {grid} query {q}: cost {c['grid']} differs from the peer's {pc} and from the list scan's {c['listScan']}")
            ok = False
    print(f"{grid:<16}{ours:>11.0f}{oursExpanded:>10.0f} | {same['ns']:>12.0f}{same['expanded']:>10.0f}{sameRatio:>7.1f} | "
          f"{default['ns']:>12.0f}{default['expanded']:>10.0f}{defaultRatio:>7.1f} | {heap:>11.0f}  {equal}/{longer}/{shorter}")
    if sameRatio < 10:
        missed.append(f"{grid} at {sameRatio:.1f}")
print("the differing costs on grids up to 256² are the list scan's" if ok else "a differing cost is not the list scan's")
print("target (10 times the same-heuristic peer) met on every grid" if not missed else
      "target (10 times the same-heuristic peer) missed: " + ", ".join(missed))
sys.exit(0 if ok else 1)
PY
